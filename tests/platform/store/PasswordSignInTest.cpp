// The store accounts of a store whose accounts have passwords (the hosted store), over a fake
// account service: the dialog with its password, sign-up and log-in, refused tries, the kept
// session and the sign-out that ends it.
#include <sys/stat.h>

#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/store/SignInDialog.h"
#include "platform/store/StoreSdk.h"

using namespace platform;
using namespace platform::store;
using cloud::CloudError;
using cloud::CloudErrorCode;
using engine::Task;

namespace {

const std::string kDialog = "StoreSignIn/Shade/Dialog";

// Accounts by nickname with passwords; sessions as live tokens. Answers come a frame later, or
// wait while held.
class FakeAccounts : public cloud::PasswordAccounts {
public:
    Task<cloud::AccountSession> SignUp(std::string nickname, std::string password) override {
        requests.push_back("sign-up " + nickname);
        auto gate = Gate();
        co_await gate;
        Check();
        if (accounts_.count(nickname)) throw CloudError(CloudErrorCode::BadRequest, "taken", cloud::kNicknameTaken);
        accounts_[nickname] = {password, "U" + std::to_string(accounts_.size() + 1)};
        co_return Session(nickname);
    }
    Task<cloud::AccountSession> LogIn(std::string nickname, std::string password) override {
        requests.push_back("log-in " + nickname);
        auto gate = Gate();
        co_await gate;
        Check();
        auto it = accounts_.find(nickname);
        if (it == accounts_.end() || it->second.first != password)
            throw CloudError(CloudErrorCode::AccessDenied, "Invalid username/password.", cloud::kWrongPassword);
        co_return Session(nickname);
    }
    Task<std::optional<cloud::CloudObject>> AccountOf(std::string token) override {
        requests.push_back("account check");
        auto gate = Gate();
        co_await gate;
        Check();
        auto it = live_.find(token);
        if (it == live_.end()) co_return std::nullopt;
        co_return Account(it->second);
    }
    Task<void> EndSession(std::string token) override {
        requests.push_back("sign-out");
        auto gate = Gate();
        co_await gate;
        Check();
        live_.erase(token);
    }
    void UseSession(std::string account_id, std::string token) override { in_use = {account_id, token}; }

    bool IsLive(const std::string& token) const { return live_.count(token) > 0; }

    bool unreachable = false;
    std::shared_ptr<engine::TaskCompletionSource<bool>> held;  // set: answers wait for it
    std::vector<std::string> requests;
    std::pair<std::string, std::string> in_use;

private:
    Task<bool> Gate() {
        if (held) return held->GetTask();
        return Later();
    }
    static Task<bool> Later() {
        engine::Delay next(0.0f);
        co_await next;
        co_return true;
    }
    void Check() const {
        if (unreachable) throw CloudError(CloudErrorCode::Unavailable, "the cloud store did not answer: Connection");
    }
    cloud::CloudObject Account(const std::string& nickname) const {
        const std::string& id = accounts_.at(nickname).second;
        return cloud::CloudObject::FromRecord({cloud::kUserClass, id, id, {{"nickname", cloud::Value(nickname)}}});
    }
    cloud::AccountSession Session(const std::string& nickname) {
        const std::string token = "r:SECRET" + std::to_string(++tokens_) + "xyz";
        live_[token] = nickname;
        return {Account(nickname), token};
    }
    std::map<std::string, std::pair<std::string, std::string>> accounts_;  // nickname -> password, id
    std::map<std::string, std::string> live_;                              // token -> nickname
    int tokens_ = 0;
};

class StoreWithPasswords : public cloud::FakeCloudStore {
public:
    cloud::PasswordAccounts* Accounts() override { return &accounts; }
    FakeAccounts accounts;
};

class PasswordSignIn : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Blank", [](engine::Scene&) {});
        harness_.LoadScene("Blank");
        cloud::InstallStore(store_);
        Start();
    }
    void TearDown() override {
        StoreSdk::ResetForTests();
        cloud::InstallStore(nullptr);
        // No secret in any line of the log.
        for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
            for (const auto& line : harness_.log().messages(level)) {
                EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
                EXPECT_EQ(line.find("pass-word"), std::string::npos) << line;
            }
    }
    void Start() {
        StoreSdk::ResetForTests();
        StoreSdk::Init({"vutrakesmo4bxhlpzc", "client-token", "https://store.tindrel.invalid", "China", {}});
    }
    template <class T>
    T Await(Task<T>& t) {
        for (int i = 0; i < 50 && !t.IsCompleted(); ++i) harness_.Step();
        if (!t.IsCompleted()) throw std::runtime_error("never finished");
        return t.Result();
    }
    void Try(const std::string& nickname, const std::string& password) {
        ui_.Type(kDialog + "/Nickname", nickname);
        ui_.Type(kDialog + "/Password", password);
        ui_.Press(kDialog + "/Confirm");
    }
    StoreAccount SignIn(const std::string& nickname, const std::string& password) {
        Task<StoreAccount> login = StoreSdk::Login();
        harness_.Step();
        Try(nickname, password);
        return Await(login);
    }
    std::filesystem::path SessionFile() const { return harness_.dataPath() / "store" / "session.json"; }
    FakeAccounts& accounts() { return store_->accounts; }

    engine::testing::EngineHarness harness_;
    engine::ui::testing::UiDriver ui_{harness_};
    std::shared_ptr<StoreWithPasswords> store_ = std::make_shared<StoreWithPasswords>();
};

TEST_F(PasswordSignIn, ANewNicknameSignsUpAndItsSessionIsKeptForTheNextRunOwnerOnly) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    EXPECT_EQ(harness_.Get<engine::ui::InputField>(kDialog + "/Password").contentType.get(),
              engine::ui::InputField::ContentType::Password);
    Try("甲村长", "pass-word-1");
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), SignInDialog::kCheckingHint);
    EXPECT_FALSE(ui_.Interactable(kDialog + "/Confirm"));  // one try at a time
    const StoreAccount account = Await(login);
    EXPECT_EQ(account.Nickname(), "甲村长");
    EXPECT_EQ(account.ObjectId(), "U1");
    EXPECT_EQ(accounts().requests, std::vector<std::string>{"sign-up 甲村长"});
    EXPECT_EQ(accounts().in_use.first, "U1");
    const std::string token = accounts().in_use.second;
    EXPECT_TRUE(accounts().IsLive(token));

    struct stat st {};
    ASSERT_EQ(::stat(SessionFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto kept = nlohmann::json::parse(engine::File::ReadAllText(SessionFile()));
    EXPECT_EQ(kept["objectId"], "U1");
    EXPECT_EQ(kept["sessionToken"], token);

    Start();  // the next run: the store is asked whether the session still holds
    Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
    const auto again = Await(current);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->ObjectId(), "U1");
    EXPECT_EQ(accounts().requests.back(), "account check");
    Task<std::string> profile = StoreSdk::FetchProfile();
    EXPECT_EQ(Await(profile).find("SECRET"), std::string::npos);
}

TEST_F(PasswordSignIn, AWrongPasswordIsSaidInTheDialogAndSignsNobodyInUntilTheRightOne) {
    SignIn("甲村长", "pass-word-1");
    Task<void> out = StoreSdk::Logout();
    Await(out);

    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    Try("甲村长", "pass-word-2");
    harness_.Step(5);
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), kWrongPasswordHint);
    EXPECT_TRUE(ui_.Interactable(kDialog + "/Confirm"));
    EXPECT_EQ(accounts().in_use.first, "");  // nobody signed in
    EXPECT_FALSE(engine::File::Exists(SessionFile()));

    ui_.Type(kDialog + "/Password", "pass-word-1");
    ui_.Submit(kDialog + "/Password");  // Enter confirms too
    EXPECT_EQ(Await(login).ObjectId(), "U1");
    EXPECT_EQ(accounts().requests, (std::vector<std::string>{"sign-up 甲村长", "sign-out", "sign-up 甲村长",
                                                             "log-in 甲村长", "sign-up 甲村长", "log-in 甲村长"}));
}

TEST_F(PasswordSignIn, AnEmptyPasswordAsksNothingOfTheStore) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    Try("甲村长", "");
    harness_.Step(3);
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), SignInDialog::kEmptyPasswordHint);
    EXPECT_TRUE(accounts().requests.empty());
    EXPECT_FALSE(login.IsCompleted());
}

TEST_F(PasswordSignIn, SignOutEndsTheSessionOnTheStoreSoTheOldTokenIsRefused) {
    SignIn("乙村长", "pass-word-1");
    const std::string token = accounts().in_use.second;
    Task<void> out = StoreSdk::Logout();
    Await(out);
    EXPECT_FALSE(accounts().IsLive(token));
    EXPECT_FALSE(engine::File::Exists(SessionFile()));
    EXPECT_EQ(accounts().in_use, (std::pair<std::string, std::string>{"", ""}));

    // A session file put back by hand holds a token the store no longer takes: nobody.
    engine::Directory::CreateDirectory(SessionFile().parent_path());
    engine::File::WriteAllText(SessionFile(), nlohmann::json{{"objectId", "U1"}, {"sessionToken", token}}.dump());
    Start();
    Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
    EXPECT_FALSE(Await(current).has_value());
    EXPECT_FALSE(engine::File::Exists(SessionFile()));
}

TEST_F(PasswordSignIn, AStoreOutOfReachIsSaidInTheDialogOnceWarnedAndCancelEndsTheFlow) {
    accounts().unreachable = true;
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    Try("丙村长", "pass-word-1");
    harness_.Step(5);
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), kStoreUnreachableHint);
    EXPECT_EQ(harness_.log().Count(engine::LogLevel::Warning), 1u);
    ui_.Press(kDialog + "/Cancel");
    try {
        Await(login);
        ADD_FAILURE() << "signed in";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.code(), kLoginCancelled);
    }

    // Out of reach at the next start: the lookup fails and the kept session stays for later.
    accounts().unreachable = false;
    SignIn("丙村长", "pass-word-1");
    accounts().unreachable = true;
    Start();
    Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
    try {
        Await(current);
        ADD_FAILURE() << "answered";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.code(), kStoreUnavailable);
    }
    EXPECT_TRUE(engine::File::Exists(SessionFile()));
}

TEST_F(PasswordSignIn, ACancelWhileTheStoreIsAskedSignsNobodyInWhenTheAnswerComes) {
    accounts().held = std::make_shared<engine::TaskCompletionSource<bool>>();
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    Try("丁村长", "pass-word-1");
    harness_.Step(2);
    EXPECT_TRUE(ui_.Interactable(kDialog + "/Cancel"));
    ui_.Press(kDialog + "/Cancel");
    auto held = accounts().held;
    accounts().held.reset();
    held->SetResult(true);
    try {
        Await(login);
        ADD_FAILURE() << "signed in";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.code(), kLoginCancelled);
    }
    EXPECT_FALSE(engine::File::Exists(SessionFile()));
    EXPECT_EQ(accounts().in_use.first, "");
}

}  // namespace
