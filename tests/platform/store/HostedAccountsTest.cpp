// Store accounts on the hosted store named by TINDREL_HOSTED_STORE_ENV (skipped without one):
// the dialog with a password, sign-up, a wrong password refused, the kept session, and the
// sign-out that ends it on the store.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/cloud/testing/HostedTestStore.h"
#include "platform/store/SignInDialog.h"
#include "platform/store/StoreSdk.h"

using namespace platform;
using namespace platform::store;
namespace hosted = platform::cloud::testing;
using engine::Task;

namespace {

const std::string kDialog = "StoreSignIn/Shade/Dialog";

class HostedAccounts : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        const auto server = hosted::FromEnvironment(&why);
        if (!server) GTEST_SKIP() << why;
        store_ = std::make_shared<cloud::HostedCloudStore>(server->Options());
        cloud::InstallStore(store_);
        engine::SceneManager::RegisterScene("Blank", [](engine::Scene&) {});
        harness_.LoadScene("Blank");
        Start();
    }
    void TearDown() override {
        StoreSdk::ResetForTests();
        cloud::InstallStore(nullptr);
    }
    void Start() {
        StoreSdk::ResetForTests();
        StoreSdk::Init({"vutrakesmo4bxhlpzc", "client-token", "https://store.tindrel.invalid", "China", {}});
    }
    // Tries a nickname and password in the open dialog and waits for the store's answer.
    void Try(const std::string& nickname, const std::string& password) {
        ui_.Type(kDialog + "/Nickname", nickname);
        ui_.Type(kDialog + "/Password", password);
        ui_.Press(kDialog + "/Confirm");
        ASSERT_TRUE(hosted::StepUntil(harness_, [&] {
            return !harness_.Find(kDialog + "/Hint") || ui_.Label(kDialog + "/Hint") != SignInDialog::kCheckingHint;
        }));
    }
    StoreAccount SignIn(const std::string& nickname, const std::string& password) {
        Task<StoreAccount> login = StoreSdk::Login();
        harness_.Step(1, 0.0f);
        Try(nickname, password);
        return hosted::Await(harness_, login);
    }
    std::string SessionToken() {
        return nlohmann::json::parse(engine::File::ReadAllText(SessionFile())).value("sessionToken", "");
    }
    std::filesystem::path SessionFile() const { return harness_.dataPath() / "store" / "session.json"; }
    void ExpectNotLogged(const std::string& secret) {
        for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
            for (const auto& line : harness_.log().messages(level))
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    engine::testing::EngineHarness harness_;
    engine::ui::testing::UiDriver ui_{harness_};
    std::shared_ptr<cloud::HostedCloudStore> store_;
};

TEST_F(HostedAccounts, ANewNicknameSignsUpItsSessionIsKeptOwnerOnlyAndIsNeverLogged) {
    const std::string nickname = hosted::FreshNickname("村长");
    const StoreAccount account = SignIn(nickname, "pw-first-1");
    EXPECT_EQ(account.Nickname(), nickname);
    EXPECT_FALSE(account.ObjectId().empty());
    EXPECT_EQ(store_->Account(), account.ObjectId());

    struct stat st {};
    ASSERT_EQ(::stat(SessionFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string token = SessionToken();
    EXPECT_FALSE(token.empty());

    Start();  // the next run finds the account through its session
    Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
    const auto again = hosted::Await(harness_, current);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->ObjectId(), account.ObjectId());
    EXPECT_EQ(again->Nickname(), nickname);
    ExpectNotLogged(token);
    ExpectNotLogged("pw-first-1");
}

TEST_F(HostedAccounts, AWrongPasswordIsRefusedInTheDialogAndSignsNobodyIn) {
    const std::string nickname = hosted::FreshNickname("村长");
    const StoreAccount first = SignIn(nickname, "pw-right-1");
    Task<void> out = StoreSdk::Logout();
    hosted::Await(harness_, out);

    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step(1, 0.0f);
    Try(nickname, "pw-wrong-2");
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), kWrongPasswordHint);
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_EQ(store_->Account(), "");
    EXPECT_FALSE(engine::File::Exists(SessionFile()));

    Try(nickname, "pw-right-1");
    EXPECT_EQ(hosted::Await(harness_, login).ObjectId(), first.ObjectId());
    ExpectNotLogged("pw-wrong-2");
}

TEST_F(HostedAccounts, SignOutEndsTheSessionOnTheStoreSoTheOldTokenIsRefused) {
    SignIn(hosted::FreshNickname("村长"), "pw-first-1");
    const std::string token = SessionToken();
    const std::string id = store_->Account();
    Task<void> out = StoreSdk::Logout();
    hosted::Await(harness_, out);
    EXPECT_FALSE(engine::File::Exists(SessionFile()));
    EXPECT_EQ(harness_.log().Count(engine::LogLevel::Warning), 0u);

    Task<std::optional<cloud::CloudObject>> me = store_->AccountOf(token);
    EXPECT_FALSE(hosted::Await(harness_, me).has_value());
    store_->UseSession(id, token);  // someone who kept the old token
    cloud::CloudQuery version("VersionController");
    Task<std::optional<cloud::CloudObject>> read = store_->First(version);
    try {
        hosted::Await(harness_, read);
        ADD_FAILURE() << "the old token still works";
    } catch (const cloud::CloudError& e) {
        EXPECT_EQ(e.code(), cloud::CloudErrorCode::AccessDenied) << e.what();
        EXPECT_EQ(std::string(e.what()).find(token), std::string::npos);
    }
}

}  // namespace
