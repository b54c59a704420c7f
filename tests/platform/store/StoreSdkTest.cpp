#include "platform/store/StoreSdk.h"

#include <chrono>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/testing/BadFiles.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/store/SignInDialog.h"

using namespace platform;
using namespace platform::store;
using engine::Task;

namespace {

const std::string kDialog = "StoreSignIn/Shade/Dialog";
const std::string kToken = "Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB";

class StoreSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Blank", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
        harness_.LoadScene("Blank");
        cloud_ = std::make_shared<cloud::FakeCloudStore>();
        cloud::InstallStore(cloud_);
        Start();
    }
    void TearDown() override {
        StoreSdk::ResetForTests();
        cloud::InstallStore(nullptr);
    }
    // One start of the program: the SDK starts with the client settings.
    void Start() {
        StoreSdk::ResetForTests();
        StoreSdk::Init({"vutrakesmo4bxhlpzc", kToken, "https://store.tindrel.invalid", "China", {}});
    }

    template <class T>
    T Await(Task<T>& t) {
        for (int i = 0; i < 50 && !t.IsCompleted(); ++i) harness_.Step();
        if (!t.IsCompleted()) throw std::runtime_error("never finished");
        return t.Result();
    }
    // The code of the StoreError a finished task failed with (0: it did not fail).
    template <class T>
    int ErrorCode(Task<T>& t, std::string* message = nullptr) {
        try {
            Await(t);
        } catch (const StoreError& e) {
            if (message) *message = e.what();
            return e.code();
        }
        return 0;
    }

    StoreAccount SignIn(const std::string& nickname) {
        Task<StoreAccount> login = StoreSdk::Login();
        harness_.Step();
        ui_.Type(kDialog + "/Nickname", nickname);
        ui_.Press(kDialog + "/Confirm");
        return Await(login);
    }

    engine::testing::EngineHarness harness_;
    engine::ui::testing::UiDriver ui_{harness_};
    std::shared_ptr<cloud::FakeCloudStore> cloud_;
};

TEST_F(StoreSdkTest, CancelEndsTheFlowWithItsCodeThenSignInWorks) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    EXPECT_TRUE(ui_.Visible(kDialog + "/Nickname"));
    EXPECT_EQ(ui_.Label(kDialog + "/Confirm"), "确定");
    ui_.Press(kDialog + "/Cancel");
    std::string message;
    EXPECT_EQ(ErrorCode(login, &message), kLoginCancelled);
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(ui_.Visible(kDialog));  // hidden at once, gone at the end of the frame
    harness_.Step();
    EXPECT_EQ(harness_.Find(SignInDialog::kRootName), nullptr);

    const StoreAccount account = SignIn("  小明 ");
    EXPECT_EQ(account.Nickname(), "小明");
    EXPECT_TRUE(std::regex_match(account.ObjectId(), std::regex("[0-9a-f]{24}")));
    EXPECT_EQ(cloud_->Account(), account.ObjectId());  // the cloud store knows who saves
    auto users = cloud_->All(cloud::kUserClass);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].owner, account.ObjectId());
    EXPECT_EQ(harness_.Find(SignInDialog::kRootName), nullptr);
}

TEST_F(StoreSdkTest, AConfirmWithoutANicknameKeepsTheDialogOpen) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    ui_.Type(kDialog + "/Nickname", "   ");
    ui_.Press(kDialog + "/Confirm");
    harness_.Step(3);
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), "昵称不能为空");
    // A second flow while this one is open is refused.
    Task<StoreAccount> second = StoreSdk::Login();
    EXPECT_FALSE(second.IsCompleted());  // refused later, like every answer
    EXPECT_EQ(ErrorCode(second), kLoginInProgress);
    ui_.Type(kDialog + "/Nickname", "阿花");
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), "") << "a fine nickname clears the hint as it is typed";
    ui_.Submit(kDialog + "/Nickname");  // Enter confirms too
    EXPECT_EQ(Await(login).Nickname(), "阿花");
}

TEST_F(StoreSdkTest, ANicknameTooLongIsNamedAsTypedAndNeverCut) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    const std::string sixteen = "一二三四五六七八九十甲乙丙丁戊己";
    ui_.Type(kDialog + "/Nickname", sixteen + "庚");
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), SignInDialog::kTooLongHint);
    EXPECT_EQ(harness_.Get<engine::ui::InputField>(kDialog + "/Nickname").text(), sixteen + "庚");
    ui_.Press(kDialog + "/Confirm");
    harness_.Step(3);
    EXPECT_FALSE(login.IsCompleted()) << "a long nickname is refused, not cut";
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), SignInDialog::kTooLongHint);
    ui_.Type(kDialog + "/Nickname", " " + sixteen + " ");  // blanks around it do not count
    EXPECT_EQ(ui_.Label(kDialog + "/Hint"), "");
    ui_.Press(kDialog + "/Confirm");
    EXPECT_EQ(Await(login).Nickname(), sixteen);
}

TEST_F(StoreSdkTest, TheAccountIsRememberedAcrossRunsAndReusedByNickname) {
    const StoreAccount first = SignIn("玩家甲");

    Start();  // the next run
    Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
    EXPECT_FALSE(current.IsCompleted());
    const auto remembered = Await(current);
    ASSERT_TRUE(remembered.has_value());
    EXPECT_EQ(remembered->ObjectId(), first.ObjectId());
    EXPECT_EQ(remembered->Nickname(), "玩家甲");

    Task<void> out = StoreSdk::Logout();
    Await(out);
    EXPECT_EQ(cloud_->Account(), "");
    Start();
    Task<std::optional<StoreAccount>> none = StoreSdk::GetCurrentUser();
    EXPECT_FALSE(Await(none).has_value());

    // The same nickname signs in to the same account; another makes a new one.
    EXPECT_EQ(SignIn("玩家甲").ObjectId(), first.ObjectId());
    EXPECT_NE(SignIn("玩家乙").ObjectId(), first.ObjectId());
    EXPECT_EQ(cloud_->All(cloud::kUserClass).size(), 2u);
}

TEST_F(StoreSdkTest, ASessionFileThatIsNoRegularFileIsSaidByNameAndNobodyIsSignedIn) {
    using engine::testing::BadFile;
    const auto file = harness_.dataPath() / "store" / "session.json";
    for (const auto& c : engine::testing::BadFiles()) {
        if (c.kind == BadFile::Folder) continue;  // no file at all: the first scene's concern
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        engine::testing::MakeBadFile(c.kind, file, 64 * 1024);
        harness_.log().Clear();
        Start();
        Task<std::optional<StoreAccount>> current = StoreSdk::GetCurrentUser();
        EXPECT_FALSE(Await(current).has_value());
        EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Warning, c.why));
        EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Warning, file.string()));
        // Signing in again writes a session of its own in its place.
        const StoreAccount account = SignIn("玩家甲");
        EXPECT_NE(engine::File::ReadAllText(file).find(account.ObjectId()), std::string::npos);
    }
}

TEST_F(StoreSdkTest, TheProfileIsJsonWithoutSecrets) {
    Task<std::string> early = StoreSdk::FetchProfile();
    EXPECT_EQ(ErrorCode(early), kNotSignedIn);

    const StoreAccount account = SignIn("小红");
    Task<std::string> profile = StoreSdk::FetchProfile();
    const auto json = nlohmann::json::parse(Await(profile));
    EXPECT_EQ(json["nickname"], "小红");
    EXPECT_EQ(json["objectId"], account.ObjectId());
    EXPECT_EQ(json.dump().find(kToken), std::string::npos);
    EXPECT_EQ(account.ToText().find(kToken), std::string::npos);
    EXPECT_FALSE(harness_.log().Contains(kToken));
}

TEST_F(StoreSdkTest, TheDialogEndingWithItsSceneCountsAsCancelled) {
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(ErrorCode(login), kLoginCancelled);
    // A new flow can start in the new scene.
    EXPECT_EQ(SignIn("新来的").Nickname(), "新来的");
}

TEST_F(StoreSdkTest, FailuresCarryCodes) {
    cloud_->FailNext(1);
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    ui_.Type(kDialog + "/Nickname", "x");
    ui_.Press(kDialog + "/Confirm");
    EXPECT_EQ(ErrorCode(login), kStoreUnavailable);
    EXPECT_EQ(cloud_->Account(), "");

    StoreSdk::ResetForTests();
    Task<std::optional<StoreAccount>> before = StoreSdk::GetCurrentUser();
    EXPECT_EQ(ErrorCode(before), kNotInitialised);
    Task<StoreAccount> login_before = StoreSdk::Login();
    EXPECT_FALSE(login_before.IsCompleted());
    EXPECT_EQ(ErrorCode(login_before), kNotInitialised);
}

TEST_F(StoreSdkTest, AccountsLiveInTheEmbeddedStoreToo) {
    auto embedded = std::make_shared<cloud::EmbeddedCloudStore>(
        cloud::EmbeddedCloudStore::Options{harness_.dataPath() / "cloud.sqlite3", {}, nullptr});
    cloud::InstallStore(embedded);
    Task<StoreAccount> login = StoreSdk::Login();
    harness_.Step();
    ui_.Type(kDialog + "/Nickname", "落地");
    ui_.Press(kDialog + "/Confirm");
    StoreAccount account = [&] {
        for (int i = 0; i < 2000 && !login.IsCompleted(); ++i) {
            harness_.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return login.Result();
    }();
    EXPECT_EQ(embedded->Account(), account.ObjectId());
    EXPECT_TRUE(engine::File::Exists(harness_.dataPath() / "store" / "session.json"));
}

}  // namespace
