#include "platform/settings/Settings.h"
#include "platform/settings/ServiceAddress.h"
#include "engine/testing/BadFiles.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform::settings;

namespace {

const std::string kDefaultToken = "Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tindrel-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(SettingsFile, FirstStartCreatesOwnerOnlyFileWithDefaults) {
    const fs::path file = dir_ / "data" / kSettingsFileName;
    const Settings s = LoadOrCreate(file);

    ASSERT_TRUE(fs::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(s.StoreClientId(), "vutrakesmo4bxhlpzc");
    EXPECT_EQ(s.StoreClientToken(), kDefaultToken);
    EXPECT_EQ(s.StoreRegion(), "China");
    EXPECT_EQ(s.V2AccountId(), "9ce1b7a3f08d6e2c5b4a7f19");
    EXPECT_EQ(s.NetTimeAddress(), "https://www.baidu.com/");
    EXPECT_EQ(s.CloudStoreKind(), CloudKind::Embedded);
    EXPECT_EQ(s.CloudDatabasePath("/d"), fs::path("/d/cloud.sqlite3"));
    EXPECT_EQ(s.VersionRecordSeed(), (VersionSeed{35, 35, 35, 10}));
    EXPECT_EQ(s.RealNameResultCode(), 500);
    EXPECT_FALSE(s.RemakeAcceptedChecksum().has_value());

    // The written file reads back to the same values, and a second start does not rewrite it.
    const std::string text = Read(file);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["store"]["client_id"], "vutrakesmo4bxhlpzc");
    EXPECT_TRUE(json["remake"]["accepted_checksum"].is_null());
    EXPECT_EQ(LoadOrCreate(file).ToJson(), s.ToJson());
    EXPECT_EQ(Read(file), text);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(SettingsFile, FileValuesOverrideDefaultsAndMissingKeysKeepThem) {
    const fs::path file = dir_ / "s.json";
    Write(file, R"({"store": {"client_id": "abc"}, "realname": {"result_code": 1030},
                  "remake": {"accepted_checksum": "12345678"},
                  "cloud": {"database": "/var/x.db", "version": {"ranking_size": 3}},
                  "something_else": true})");
    const Settings s = LoadOrCreate(file);
    EXPECT_EQ(s.StoreClientId(), "abc");
    EXPECT_EQ(s.StoreClientToken(), kDefaultToken);
    EXPECT_EQ(s.RealNameResultCode(), 1030);
    EXPECT_EQ(s.RemakeAcceptedChecksum(), std::optional<std::string>("12345678"));
    EXPECT_EQ(s.CloudDatabasePath("/d"), fs::path("/var/x.db"));
    EXPECT_EQ(s.VersionRecordSeed(), (VersionSeed{35, 35, 35, 3}));
}

TEST_F(SettingsFile, BadFilesAreReportedAndNeverOverwritten) {
    struct Case {
        const char* text;
        const char* expected_in_message;
    };
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"store": 3})", "store.client_id"},
        {R"({"store": {"client_token": 12345}})", "store.client_token must be a text"},
        {R"({"realname": {"result_code": "500"}})", "realname.result_code must be a whole number"},
        {R"({"realname": {"result_code": 2.5}})", "whole number"},
        {R"({"realname": {"result_code": 12345e999}})", "number out of range"},
        {R"({"cloud": {"version": {"newest": 99999999999}}})", "whole number"},
        {R"({"cloud": {"kind": "shared"}})", "cloud.kind"},
        {R"({"cloud": {"address": "http://store.example/parse"}})", "plain http is only for this machine"},
        {R"({"cloud": {"address": "https://u:12345@store.example/"}})", "user name or password"},
        {R"({"cloud": {"timeout_seconds": 0}})", "cloud.timeout_seconds"},
        {R"({"remake": {"accepted_checksum": "1234"}})", "exactly 8 characters"},
        {R"({"remake": {"accepted_checksum": 12345678}})", "text or null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = dir_ / "bad.json";
        Write(file, c.text);
        try {
            LoadOrCreate(file);
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected_in_message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("12345"), std::string::npos) << "value echoed: " << e.what();
        }
        EXPECT_EQ(Read(file), c.text);
    }
}

TEST_F(SettingsFile, WhatIsNoRegularFileIsRefusedByNameAtOnce) {
    for (const auto& c : engine::testing::BadFiles()) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / (std::to_string(static_cast<int>(c.kind)) + ".json");
        engine::testing::MakeBadFile(c.kind, file, 1u << 20);
        try {
            LoadOrCreate(file);
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find("cannot read settings file"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file)) &&
                     fs::file_size(file) < (1u << 20));  // not replaced
    }
}

TEST(SettingsCommandLine, ParsesItsOptionsAndLeavesTheRest) {
    const char* argv[] = {"tindrel",
                          "--port",
                          "0",
                          "--set",
                          "store.region=CN",
                          "--settings",
                          "/tmp/a.json",
                          "--set=v2.account_id=x=y",
                          "--settings=/tmp/b.json",
                          "play"};
    const CommandLine cl = ParseCommandLine(std::size(argv), argv);
    EXPECT_EQ(cl.settings_file, fs::path("/tmp/b.json"));  // the last one wins
    ASSERT_EQ(cl.overrides.size(), 2u);
    EXPECT_EQ(cl.overrides[0], (std::pair<std::string, std::string>{"store.region", "CN"}));
    // Only the first "=" splits: values may contain "=".
    EXPECT_EQ(cl.overrides[1], (std::pair<std::string, std::string>{"v2.account_id", "x=y"}));
    EXPECT_EQ(cl.rest, (std::vector<std::string>{"--port", "0", "play"}));
}

TEST(SettingsCommandLine, RejectsIncompleteOptions) {
    const std::vector<std::vector<const char*>> cases = {
        {"t", "--set"},       {"t", "--settings"}, {"t", "--set", "novalue"},
        {"t", "--set", "=v"}, {"t", "--set="},     {"t", "--settings="}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        EXPECT_THROW(ParseCommandLine(static_cast<int>(args.size()), args.data()), SettingsError);
    }
}

TEST(SettingsSet, TypedValuesAndTheirErrors) {
    Settings s;
    s.Set("cloud.version.newest", "36");
    s.Set("cloud.version.forced", "-1");
    s.Set("remake.accepted_checksum", "ABCDEFGH");
    s.Set("net_time.address", "https://example.invalid/");
    EXPECT_EQ(s.VersionRecordSeed(), (VersionSeed{36, 35, -1, 10}));
    EXPECT_EQ(s.RemakeAcceptedChecksum(), std::optional<std::string>("ABCDEFGH"));
    EXPECT_EQ(s.NetTimeAddress(), "https://example.invalid/");
    s.Set("remake.accepted_checksum", "");
    EXPECT_FALSE(s.RemakeAcceptedChecksum().has_value());

    const std::pair<const char*, const char*> bad[] = {{"cloud.version.newest", "3x"},
                                                       {"cloud.version.newest", ""},
                                                       {"realname.result_code", "99999999999"},
                                                       {"remake.accepted_checksum", "1234567"},
                                                       {"no.such.key", "1"},
                                                       {"store", "x"},
                                                       {"cloud.database", ""}};
    for (const auto& [key, value] : bad) {
        SCOPED_TRACE(key);
        EXPECT_THROW(s.Set(key, value), SettingsError);
    }
    EXPECT_EQ(s.VersionRecordSeed().newest, 36);  // a refused value changes nothing
}

TEST_F(SettingsFile, RunSettingsUseTheChosenFileAndOverridesInOrderWithoutWritingThem) {
    const fs::path chosen = dir_ / "elsewhere" / "mine.json";
    const char* argv[] = {
        "t", "--settings", chosen.c_str(), "--set", "realname.result_code=1", "--set", "realname.result_code=2"};
    const Settings s = LoadForRun(ParseCommandLine(std::size(argv), argv), dir_ / "data");
    EXPECT_EQ(s.RealNameResultCode(), 2);
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists(dir_ / "data" / kSettingsFileName));
    EXPECT_EQ(LoadOrCreate(chosen).RealNameResultCode(), 500);  // overrides last one run only

    const char* bad[] = {"t", "--set", "nope=1"};
    EXPECT_THROW(LoadForRun(ParseCommandLine(std::size(bad), bad), dir_ / "data"), SettingsError);
}

TEST_F(SettingsFile, AHostedStoreNeedsItsAddressWhichTheCommandLineMayGive) {
    const fs::path file = dir_ / "s.json";
    Write(file, R"({"cloud": {"kind": "hosted"}})");
    const char* alone[] = {"t", "--settings", file.c_str()};
    try {
        LoadForRun(ParseCommandLine(std::size(alone), alone), dir_);
        ADD_FAILURE() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find("cloud.address is empty"), std::string::npos) << e.what();
    }
    const char* given[] = {"t", "--settings", file.c_str(), "--set", "cloud.address=http://127.0.0.1:1337/parse"};
    const Settings s = LoadForRun(ParseCommandLine(std::size(given), given), dir_);
    EXPECT_EQ(s.CloudStoreKind(), CloudKind::Hosted);
    EXPECT_EQ(s.CloudAddress(), "http://127.0.0.1:1337/parse");
    EXPECT_EQ(s.CloudAppId(), "tindrel");
    EXPECT_EQ(s.CloudTimeoutSeconds(), 5);
    EXPECT_EQ(Settings().CloudStoreKind(), CloudKind::Embedded);
}

TEST(ServiceAddresses, HttpsAnywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* text;
        bool ok;
        const char* origin;
        const char* base_path;
    };
    const Case cases[] = {
        {"https://store.example.com/parse", true, "https://store.example.com:443", "/parse"},
        {"https://store.example.com:8443/", true, "https://store.example.com:8443", ""},
        {"http://127.0.0.1:1337/parse/", true, "http://127.0.0.1:1337", "/parse"},
        {"http://localhost/parse", true, "http://localhost:80", "/parse"},
        {"http://[::1]:9/p", true, "http://[::1]:9", "/p"},
        {"http://127.0.0.2/parse", false, "", ""},
        {"http://store.example.com/parse", false, "", ""},
        {"ftp://127.0.0.1/", false, "", ""},
        {"https:///parse", false, "", ""},
        {"https://host:0/", false, "", ""},
        {"https://host:99999/", false, "", ""},
        {"https://host/parse?x=1", false, "", ""},
        {"https://host/pa rse", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        const auto a = ParseServiceAddress(c.text, &problem);
        ASSERT_EQ(a.has_value(), c.ok) << problem;
        if (!a) {
            EXPECT_FALSE(problem.empty());
            continue;
        }
        EXPECT_EQ(a->Origin(), c.origin);
        EXPECT_EQ(a->base_path, c.base_path);
    }
}

TEST(SettingsLog, DescribesEveryKeyButNeverTheToken) {
    Settings s;
    s.Set("store.client_token", "SecretTokenValue0123456789");
    const std::string text = s.DescribeForLog();
    EXPECT_EQ(text.find("SecretTokenValue0123456789"), std::string::npos);
    EXPECT_NE(text.find("store.client_token = (hidden)"), std::string::npos);
    for (const std::string& key : Settings::Keys()) EXPECT_NE(text.find(key + " = "), std::string::npos) << key;
    EXPECT_NE(text.find("store.client_id = \"vutrakesmo4bxhlpzc\""), std::string::npos);
    EXPECT_NE(text.find("remake.accepted_checksum = (unset)"), std::string::npos);
    // The token does reach the file form, which only the owner-only writer uses.
    EXPECT_EQ(s.ToJson()["store"]["client_token"], "SecretTokenValue0123456789");
}

TEST(SettingsCurrent, InstalledSettingsAreWhatServicesRead) {
    Settings s;
    s.Set("v2.account_id", "000000000000000000000001");
    SetCurrent(s);
    EXPECT_EQ(Current().V2AccountId(), "000000000000000000000001");
    SetCurrent(Settings{});
    EXPECT_EQ(Current().V2AccountId(), "9ce1b7a3f08d6e2c5b4a7f19");
}

}  // namespace
