// Damaged and unreadable files, and writes that fail or are cut off.
#include <signal.h>
#include <sys/resource.h>

#include "platform/format/Convert.h"
#include "save_fixture.h"

namespace save_test {
namespace {

// A text of exactly n UTF-16 units: the JSON object, then blanks.
std::string Padded(const std::string& json, std::size_t n) {
    std::string text = json;
    while (platform::format::Utf16Length(text) < n) text += ' ';
    EXPECT_EQ(platform::format::Utf16Length(text), n);
    return text;
}

void ExpectCompleteDefaultRecord() {
    const MySave& s = *MySave::Instance;
    EXPECT_EQ(s.Builds.size(), 24u);
    EXPECT_EQ(s.Machines.size(), 4u);
    EXPECT_EQ(s.Achievements.size(), 8u);
    EXPECT_EQ(s.UpgradeItems.size(), 6u);
    EXPECT_EQ(s.Version, 35);
    EXPECT_EQ(s.Year, 1);
}

TEST_F(SaveTest, ShortTextStartsANewGameOnAFreshRecord) {
    // Under 41 characters (the Chinese text is longer in bytes than in characters).
    for (const std::string& shortText : {std::string(), Padded(R"({"Year": 5, "Builds": []})", 40),
                                         Padded(R"({"总览信息": "中文中文中文中文", "Year": 5})", 40)}) {
        MySave::Instance.reset();
        GameController::CRCCheck = false;
        WriteFile(MySave::SavePath(), shortText);
        harness.log().Clear();
        MySave::Init();
        EXPECT_TRUE(GameController::CRCCheck);
        EXPECT_TRUE(GameController::SaveCheck);
        EXPECT_TRUE(Logged("存档损坏，重新创建"));
        ExpectCompleteDefaultRecord();  // nothing of the short text carries over
        EXPECT_FALSE(MySave::Instance->总览信息.has_value());
        // A new game was written; the damaged text is kept beside it.
        const std::string written = ReadFile(MySave::SavePath());
        EXPECT_EQ(written, MySave::Serialize(*MySave::Instance));
        bool kept = false;
        for (const auto& p : Beside("damaged")) kept = kept || ReadFile(p) == shortText;
        EXPECT_TRUE(kept) << shortText;
    }
    EXPECT_EQ(Beside("damaged").size(), 3u);
}

TEST_F(SaveTest, FortyOneCharactersAreReadAndTested) {
    const std::string text = Padded(R"({"Year": 5})", 41);
    WriteFile(MySave::SavePath(), text);
    MySave::Init();
    // Read, and found to be no playable record: not a new game.
    EXPECT_FALSE(Logged("存档损坏，重新创建"));
    EXPECT_FALSE(GameController::CRCCheck);
}

TEST_F(SaveTest, UnreadableTextIsKeptAndNothingIsWritten) {
    const std::string good = WriteNewGame();
    const std::string cases[] = {
        "This is not JSON, and it is longer than forty-one characters.",
        Replace(good, "\"Year\": 1,", "\"Year\": \"1\","),
        Replace(good, "\"TimeData\": {", "\"TimeData\": null, \"X\": {"),
        Replace(good, "\"Builds\": [", "\"Builds\": [], \"X\": ["),
        Replace(good, "\"Machines\": [", "\"Machines\": [], \"X\": ["),
        Replace(good, "\"Achievements\": [", "\"Achievements\": [], \"X\": ["),
        Replace(good, "\"Level\": 0,\n      \"Number\": 0.0\n    }\n  ],\n  \"UpgradeItems\"",
                "\"Level\": 11,\n      \"Number\": 0.0\n    }\n  ],\n  \"UpgradeItems\""),  // device kind 7: 10 thresholds
        Replace(good, "\"Name\": \"加速倍数加成\",\n      \"Level\": 0,", "\"Name\": \"加速倍数加成\",\n      \"Level\": 11,"),
        Replace(good, "\"Name\": \"加速倍数加成\",\n      \"Level\": 0,", "\"Name\": \"加速倍数加成\",\n      \"Level\": -1,"),
        "[" + good + "]",
        good.substr(0, good.size() / 2),  // cut off half way
    };
    for (const std::string& text : cases) {
        for (const auto& p : Beside("damaged")) std::filesystem::remove(p);
        MySave::Instance.reset();
        GameController::CRCCheck = true;
        GameController::SaveCheck = true;
        WriteFile(MySave::SavePath(), text);
        harness.log().Clear();
        MySave::Init();
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_FALSE(GameController::CRCCheck);
        EXPECT_FALSE(GameController::SaveCheck);
        EXPECT_TRUE(Logged("存档校验失败，文件已被修改"));
        ExpectCompleteDefaultRecord();
        const auto kept = Beside("damaged");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), text);
        // Nothing reaches the file in this run.
        EXPECT_FALSE(MySave::Save());
        EXPECT_FALSE(MySave::SaveCloud().has_value());
        EXPECT_FALSE(engine::File::Exists(MySave::SavePath()));
    }
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousFileAndSaysSo) {
    WriteNewGame();
    MySave::Init();
    const std::string before = ReadFile(MySave::SavePath());
    harness.log().Clear();
    // A full disk: writes past 200 bytes fail.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    MySave::Instance->Year = 7;
    const bool written = MySave::Save();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(MySave::SavePath()), before);
    EXPECT_FALSE(Logged("存档已写入"));
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

TEST_F(SaveTest, SaveInterruptedMidWriteLeavesThePreviousFile) {
    GTEST_FLAG_SET(death_test_style, "fast");
    WriteNewGame();
    MySave::Init();
    const std::string before = ReadFile(MySave::SavePath());
    MySave::Instance->Year = 7;
    // The process is killed by the file-size signal in the middle of writing the new text.
    EXPECT_EXIT(
        {
            struct rlimit small {};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 300;
            setrlimit(RLIMIT_FSIZE, &small);
            signal(SIGXFSZ, SIG_DFL);
            MySave::Save();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(MySave::SavePath()), before);
    MySave::Instance.reset();
    harness.log().Clear();
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_EQ(MySave::Instance->Year, 1);
}

}  // namespace
}  // namespace save_test
