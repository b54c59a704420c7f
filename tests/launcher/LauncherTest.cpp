// The first scene: start-up, sign-in through the store's dialog, the real-name check, entry to
// the title, sign-out, consent, and the identity the later scenes rely on.
#include <gtest/gtest.h>

#include <regex>

#include "LauncherFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "launcher/TapSDKController.h"
#include "platform/realname/RealNameService.h"
#include "platform/store/StoreSdk.h"

namespace launchertest {
namespace {

using engine::PlayerPrefs;
using platform::realname::RealNameService;

TEST_F(LauncherTest, FirstStartSignsInThroughTheDialogPassesTheCheckAndEnters) {
    StartFirstScene();
    EXPECT_EQ(CountLog("========TapSDK初始化========"), 1u);
    EXPECT_EQ(CountLog("开始检测实名"), 1u);
    EXPECT_TRUE(platform::store::StoreSdk::IsInitialised());
    EXPECT_TRUE(RealNameService::IsInitialised());
    EXPECT_EQ(RealNameService::GameId(), "vutrakesmo4bxhlpzc");
    EXPECT_FALSE(RealNameService::SwitchAccount());

    h.Step(2);  // the lookup finds nobody: the store's dialog opens
    EXPECT_EQ(CountLog("开始Tap登录"), 1u);
    EXPECT_TRUE(Shown(kDialog + "/Nickname"));
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "TapLogout"));
    EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
    EXPECT_FALSE(Shown(kPanel + "Anti"));
    EXPECT_FALSE(Shown("Canvas/yinsi"));  // start-up never shows the privacy panel
    EXPECT_EQ(ui.Label(kPanel + "TapLogin/Hint"), "登录账号后即可进入村庄");
    EXPECT_TRUE(Shown(kPanel + "TapLogin/Hint"));

    h.StepSeconds(1.0);  // the start-up's real-name check finds nobody signed in
    EXPECT_FALSE(h.log().Contains("code: "));

    SignInThroughDialog("小村长");
    const std::string id = TapSDKController::用户ID;
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{24}")));
    EXPECT_EQ(TapSDKController::用户名, "小村长");
    EXPECT_EQ(PlayerPrefs::GetString("objectId"), id);
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "小村长");
    const std::string identity = "{\"nickname\":\"小村长\",\"objectId\":\"" + id + "\"}";
    EXPECT_EQ(CountLog("login success:" + identity), 1u);
    EXPECT_EQ(CountLog("profile: " + identity), 1u);
    EXPECT_EQ(CountLog("登录成功"), 1u);
    EXPECT_EQ(Status(), "用户：小村长已登录");
    EXPECT_FALSE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "TapLogin/Hint")) << "the sign-in hint goes with the sign-in";
    EXPECT_TRUE(Shown(kPanel + "TapLogout"));
    EXPECT_TRUE(Shown(kPanel + "BtnEnter"));

    h.StepSeconds(0.6);  // the sign-in scheduled its own check
    EXPECT_EQ(CountLog("code: 500 error Message: 实名认证通过"), 1u);
    EXPECT_EQ(CountLog("实名制通过"), 1u);
    EXPECT_EQ(RealNameService::LastCheckedUser(), "小村长") << "the check names the nickname, not the id";
    EXPECT_TRUE(RealNameService::LastCheckWasStoreUser());
    EXPECT_TRUE(RealNameService::GameEntered());
    EXPECT_FALSE(Shown(kPanel + "Anti"));

    ui.Press(kPanel + "BtnEnter");
    h.Step(2);
    EXPECT_EQ(SceneName(), "SceneTitle");
    EXPECT_EQ(TapSDKController::用户ID, id);  // the statics outlive the first scene
    EXPECT_EQ(TapSDKController::用户名, "小村长");
    ExpectNoSecretsLogged();
}

// A phone of 390 CSS pixels shows a label of kMinLegibleFontSize units 14 pixels high: every
// label on the way in, the store's dialog included, is at least that large.
TEST_F(LauncherTest, EveryLabelOnTheWayInIsLegibleOnAPhone) {
    auto check = [this](const char* where) {
        for (engine::GameObject* root : h.engine().scene().GetRootGameObjects()) {
            for (auto* t : root->GetComponentsInChildren<engine::ui::Text>(true))
                EXPECT_GE(t->fontSize, engine::ui::kMinLegibleFontSize) << where << ": " << t->gameObject().GetPath();
            for (auto* f : root->GetComponentsInChildren<engine::ui::InputField>(true))
                EXPECT_GE(f->fontSize, engine::ui::kMinLegibleFontSize) << where << ": " << f->gameObject().GetPath();
        }
    };
    StartFirstScene();
    h.Step(2);
    ASSERT_NE(h.Find("StoreSignIn"), nullptr);
    check("first scene");
    SignInThroughDialog("读者");
    h.StepSeconds(0.6);
    ui.Press(kPanel + "BtnEnter");
    h.Step(2);
    ASSERT_EQ(SceneName(), "SceneTitle");
    check("title");
}

TEST_F(LauncherTest, AnExistingAccountIsSignedInWithoutTheDialog) {
    const std::string id = SignedInEarlier("老玩家");
    StartFirstScene();
    h.Step(3);
    EXPECT_EQ(CountLog("Tap已登录"), 1u);
    EXPECT_EQ(CountLog("开始Tap登录"), 0u);
    EXPECT_EQ(h.Find("StoreSignIn"), nullptr);
    EXPECT_EQ(TapSDKController::用户ID, id);
    EXPECT_EQ(TapSDKController::用户名, "老玩家");
    EXPECT_EQ(Status(), "用户：老玩家已登录");
    EXPECT_FALSE(Shown(kPanel + "TapLogin"));
    EXPECT_TRUE(Shown(kPanel + "TapLogout"));
    EXPECT_TRUE(Shown(kPanel + "BtnEnter"));

    // Only the start-up's check runs for an existing account; until it passes the enter button
    // is shown but takes no taps, and entering stays closed.
    EXPECT_FALSE(ui.Interactable(kPanel + "BtnEnter"));
    h.Get<TapSDKController>("Canvas").EnterGame();
    h.Step(2);
    EXPECT_EQ(SceneName(), kStartScene) << "entry waits for the real-name check";
    h.StepSeconds(0.6);
    EXPECT_EQ(CountLog("实名制通过"), 1u);
    EXPECT_TRUE(ui.Interactable(kPanel + "BtnEnter"));
    ui.Press(kPanel + "BtnEnter");
    h.Step(2);
    EXPECT_EQ(SceneName(), "SceneTitle");
}

// Both schedules of the real-name check, the start-up's and a fresh sign-in's, come due half a
// second later, not sooner.
TEST_F(LauncherTest, TheRealNameCheckComesDueHalfASecondAfterItIsScheduled) {
    SignedInEarlier("守时");
    StartFirstScene();  // scheduled at once by the start-up
    h.StepSeconds(0.45);
    EXPECT_EQ(CountLog("Tap已登录"), 1u) << "the lookup finished well before the check";
    EXPECT_EQ(RealNameService::LastCheckedUser(), "");
    h.StepSeconds(0.1);
    EXPECT_EQ(RealNameService::LastCheckedUser(), "守时");

    // Signed out and in again: the sign-in schedules its own check from the moment it finished.
    ui.Press(kPanel + "TapLogout");
    h.Step(3);
    ui.Press(kPanel + "TapLogin");
    h.Step(2);
    ui.Type(kDialog + "/Nickname", "准点");
    ui.Press(kDialog + "/Confirm");
    for (int i = 0; i < 30 && CountLog("登录成功") == 0; ++i) h.Step(1);
    ASSERT_EQ(CountLog("登录成功"), 1u);
    h.StepSeconds(0.45);
    EXPECT_EQ(RealNameService::LastCheckedUser(), "守时");
    h.StepSeconds(0.1);
    EXPECT_EQ(RealNameService::LastCheckedUser(), "准点");
}

// The account statics key every cloud record and the V2 lock: with a current account they come
// from the account, and the two preferences are put right.
TEST_F(LauncherTest, TheCurrentAccountDecidesTheIdentityAndCorrectsThePreferences) {
    struct Case {
        const char* what;
        std::optional<std::string> objectId, nickname;  // preferences before the start
        bool corrected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt, true},
        {"another id", std::string("9ce1b7a3f08d6e2c5b4a7f19"), std::string("真玩家"), true},
        {"another nickname", std::nullopt, std::string("冒名者"), true},
        {"matching", std::string(), std::string("真玩家"), false},  // empty id: filled in below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = SignedInEarlier("真玩家");
        PlayerPrefs::DeleteAll();
        if (c.objectId) PlayerPrefs::SetString("objectId", c.objectId->empty() ? id : *c.objectId);
        if (c.nickname) PlayerPrefs::SetString("nickname", *c.nickname);
        StartFirstScene();
        h.Step(3);
        EXPECT_EQ(TapSDKController::用户ID, id);
        EXPECT_EQ(TapSDKController::用户名, "真玩家");
        EXPECT_EQ(PlayerPrefs::GetString("objectId"), id);
        EXPECT_EQ(PlayerPrefs::GetString("nickname"), "真玩家");
        std::size_t notes = 0;
        for (const auto& m : h.log().messages()) {
            if (m.find("corrected") == std::string::npos) continue;
            ++notes;
            EXPECT_EQ(m.find(id), std::string::npos) << "the note never shows the values";
            EXPECT_EQ(m.find("冒名者"), std::string::npos);
            EXPECT_EQ(m.find("9ce1b7a3f08d6e2c5b4a7f19"), std::string::npos);
        }
        EXPECT_EQ(notes, c.corrected ? 1u : 0u);
    }
}

TEST_F(LauncherTest, ACancelledSignInKeepsTheLoginShownAndCanBeRetried) {
    StartFirstScene();
    h.Step(2);
    ui.Press(kDialog + "/Cancel");
    h.Step(3);
    EXPECT_EQ(CountLog("encounter exception:80002 message:用户取消登录"), 1u);
    EXPECT_EQ(CountLog("登录取消"), 1u);
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
    EXPECT_TRUE(TapSDKController::用户ID.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("objectId"));
    h.StepSeconds(0.6);  // past the start-up's check, which finds nobody signed in

    ui.Press(kPanel + "TapLogin");  // asks the store again; nobody is signed in, so the dialog opens
    h.Step(2);
    ASSERT_TRUE(Shown(kDialog + "/Nickname"));
    SignInThroughDialog("回头客");
    EXPECT_EQ(TapSDKController::用户名, "回头客");
    EXPECT_TRUE(Shown(kPanel + "BtnEnter"));
    h.StepSeconds(0.6);
    EXPECT_EQ(CountLog("实名制通过"), 1u);
}

// A store whose accounts come back without an object id.
class NoIdCloud : public platform::cloud::ICloudStore {
public:
    engine::Task<std::vector<platform::cloud::CloudObject>> Find(platform::cloud::CloudQuery) override {
        co_return std::vector<platform::cloud::CloudObject>{};
    }
    engine::Task<void> Save(platform::cloud::CloudObject) override { co_return; }
    void SetAccount(std::string account) override { account_ = std::move(account); }
    const std::string& Account() const override { return account_; }

private:
    std::string account_;
};

TEST_F(LauncherTest, AnAccountWithoutObjectIdChangesNothing) {
    UseCloud(std::make_shared<NoIdCloud>());
    StartFirstScene();
    h.Step(2);
    SignInThroughDialog("无名氏");
    EXPECT_EQ(CountLog("login success:{\"nickname\":\"无名氏\",\"objectId\":\"\"}"), 1u);
    EXPECT_EQ(CountLog("登录成功"), 0u);
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(TapSDKController::用户ID.empty());
    EXPECT_TRUE(TapSDKController::用户名.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("objectId"));
    h.StepSeconds(1.0);
    EXPECT_EQ(CountLog("实名制通过"), 0u) << "not signed in: no real-name check";
    h.Get<TapSDKController>("Canvas").EnterGame();
    h.Step(2);
    EXPECT_EQ(SceneName(), kStartScene);
}

TEST_F(LauncherTest, ARejectedCheckShowsTheWarningAndKeepsTheEntryClosed) {
    for (int code : {0, 1030, 1050, 9002, 499, 501}) {
        SCOPED_TRACE(code);
        SignedInEarlier("未成年" + std::to_string(code));
        RealNameService::SetPolicyForTests(code);
        StartFirstScene();
        h.StepSeconds(0.7);
        EXPECT_EQ(CountLog("code: " + std::to_string(code) + " error Message: 实名认证未通过"), 1u);
        EXPECT_EQ(CountLog("实名制未通过"), 1u);
        EXPECT_TRUE(Shown(kPanel + "Anti"));
        EXPECT_TRUE(Shown(kPanel + "BtnEnter"));
        EXPECT_FALSE(ui.Interactable(kPanel + "BtnEnter")) << "a closed entry does not look open";
        const std::size_t lines = h.log().messages().size();
        h.Get<TapSDKController>("Canvas").EnterGame();
        h.Step(2);
        EXPECT_EQ(SceneName(), kStartScene);
        EXPECT_EQ(h.log().messages().size(), lines) << "a closed entry is silent";
        EXPECT_FALSE(RealNameService::GameEntered());

        // A later pass opens it: sign out, sign in again, the new check passes.
        RealNameService::SetPolicyForTests(500);
        ui.Press(kPanel + "TapLogout");
        h.Step(3);
        EXPECT_FALSE(Shown(kPanel + "Anti")) << "the warning spoke of the account that signed out";
        ui.Press(kPanel + "TapLogin");
        h.Step(2);
        SignInThroughDialog("成年人");
        h.StepSeconds(0.6);
        EXPECT_FALSE(Shown(kPanel + "Anti"));
        ui.Press(kPanel + "BtnEnter");
        h.Step(2);
        EXPECT_EQ(SceneName(), "SceneTitle");
    }
}

TEST_F(LauncherTest, SignOutEmptiesTheStaticsPreferencesAndStatus) {
    SignedInEarlier("要走的人");
    StartFirstScene();
    h.StepSeconds(0.7);
    ASSERT_EQ(CountLog("实名制通过"), 1u);
    ASSERT_FALSE(TapSDKController::用户ID.empty());

    ui.Press(kPanel + "TapLogout");
    h.Step(3);
    EXPECT_EQ(CountLog("已退出登录"), 1u);
    EXPECT_TRUE(TapSDKController::用户ID.empty());
    EXPECT_TRUE(TapSDKController::用户名.empty());
    EXPECT_TRUE(PlayerPrefs::HasKey("objectId"));
    EXPECT_EQ(PlayerPrefs::GetString("objectId", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nickname", "x"), "");
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "TapLogout"));
    EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
    h.Get<TapSDKController>("Canvas").EnterGame();  // the check passed before, but no more
    h.Step(2);
    EXPECT_EQ(SceneName(), kStartScene);

    // The store forgot the account too: the next run asks for a sign-in.
    platform::store::StoreSdk::ResetForTests();
    h.log().Clear();
    StartFirstScene();
    h.Step(2);
    EXPECT_EQ(CountLog("开始Tap登录"), 1u);
}

TEST_F(LauncherTest, ASignOutThatFinishesAfterEnteringStillEmptiesTheStatics) {
    SignedInEarlier("匆忙");
    StartFirstScene();
    h.StepSeconds(0.7);
    ui.Press(kPanel + "TapLogout");
    ui.Press(kPanel + "BtnEnter");  // same frame: the title loads before the sign-out finishes
    h.Step(5);
    EXPECT_EQ(SceneName(), "SceneTitle");
    EXPECT_TRUE(TapSDKController::用户ID.empty());
    EXPECT_EQ(PlayerPrefs::GetString("objectId", "x"), "");
}

TEST_F(LauncherTest, ALookupFinishingAfterTheCheckWasDueLeavesTheEntryClosed) {
    SignedInEarlier("慢网络");
    cloud->Hold();
    StartFirstScene();
    h.StepSeconds(1.0);  // the check came due while the lookup still waited
    EXPECT_EQ(CountLog("Tap已登录"), 0u);
    cloud->Release();
    h.Step(3);
    EXPECT_EQ(CountLog("Tap已登录"), 1u);
    EXPECT_TRUE(Shown(kPanel + "BtnEnter"));
    h.StepSeconds(1.0);
    EXPECT_EQ(CountLog("实名制通过"), 0u);
    EXPECT_FALSE(Shown(kPanel + "Anti"));
    EXPECT_FALSE(ui.Interactable(kPanel + "BtnEnter"));
    h.Get<TapSDKController>("Canvas").EnterGame();
    h.Step(2);
    EXPECT_EQ(SceneName(), kStartScene);
}

TEST_F(LauncherTest, AFailedLookupIsOneWarningAndLeavesTheSignInButtonOffered) {
    SignedInEarlier("断线");
    cloud->FailNext(1);
    StartFirstScene();
    h.StepSeconds(1.0);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);  // an expected failure, not an unhandled one
    const auto warnings = h.log().messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("injected failure"), std::string::npos) << warnings[0];
    EXPECT_EQ(CountLog("Tap已登录"), 0u);
    EXPECT_EQ(CountLog("开始Tap登录"), 0u);
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
    EXPECT_TRUE(TapSDKController::用户ID.empty());
    // Trying again once the store answers signs the remembered account in.
    ui.Press(kPanel + "TapLogin");
    h.Step(3);
    EXPECT_EQ(CountLog("Tap已登录"), 1u);
    EXPECT_EQ(TapSDKController::用户名, "断线");
}

TEST_F(LauncherTest, ThePrivacyPanelAgreeRunsTheAccountCheckOnlyAndRefuseQuits) {
    StartFirstScene();
    h.Step(2);
    ui.Press(kDialog + "/Cancel");
    h.StepSeconds(0.6);  // the start-up's check has run
    ui.Press("Canvas/BtnYinsi");
    EXPECT_TRUE(Shown("Canvas/yinsi"));
    ui.Press("Canvas/yinsi/Card/Agree");
    EXPECT_FALSE(Shown("Canvas/yinsi"));
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi", -1), 1);
    EXPECT_FALSE(h.Get<TapSDKController>("Canvas").IsInvoking("CallAnti"));
    h.Step(2);
    EXPECT_EQ(CountLog("开始Tap登录"), 2u);   // the account check ran again
    EXPECT_EQ(CountLog("开始检测实名"), 1u);  // the real-name service did not start again
    ui.Press(kDialog + "/Cancel");
    h.Step(2);

    ui.Press("Canvas/BtnYinsi");
    ui.Press("Canvas/yinsi/Card/Refuse");
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi", -1), 0);
    h.Step(1);
    EXPECT_TRUE(h.engine().hasQuit());
}

TEST_F(LauncherTest, AStoredRefusalStillStartsTheAccountCheck) {
    PlayerPrefs::SetInt("CheckYinsi", 0);
    StartFirstScene();
    EXPECT_FALSE(Shown("Canvas/yinsi"));
    EXPECT_TRUE(h.Get<TapSDKController>("Canvas").IsInvoking("CallAnti"));
    h.Step(2);
    EXPECT_EQ(CountLog("开始Tap登录"), 1u);
}

}  // namespace
}  // namespace launchertest
