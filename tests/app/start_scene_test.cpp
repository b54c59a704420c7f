// The scene a start opens (--scene): chapter two, which shows the village under the signed-in
// player's name and has no sign-in of its own, passes through the first scene; the real scenes
// on an engine with a fake clock and the store over a fake cloud store.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Components.h"
#include "app/StartScene.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "chapter_two/interface/T2FightManager.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/testing/UiDriver.h"
#include "launcher/TapSDKController.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/realname/RealNameService.h"
#include "platform/settings/Settings.h"
#include "platform/store/SignedInAccount.h"
#include "platform/store/StoreSdk.h"

namespace {

using tindrel::app::OpenStartScene;

const std::string kDialog = "StoreSignIn/Shade/Dialog";
const std::string kVillage = "Canvas/MainPanel/TotalPanel/Text";

class AStart : public ::testing::Test {
protected:
    AStart() : h((tindrel::app::RegisterAllComponents(), engine::testing::EngineHarness::Options{})), ui(h) {
        platform::settings::SetCurrent(platform::settings::Settings());
        platform::cloud::InstallStore(cloud);
        NextRun();
    }
    ~AStart() override {
        NextRun();
        TapSDKController::GoStraightTo("");
        platform::cloud::InstallStore(nullptr);
    }

    // What a new run of the program starts from: only the data folder and the cloud store remain.
    void NextRun() {
        platform::store::StoreSdk::ResetForTests();
        platform::realname::RealNameService::ResetForTests();
        platform::store::SignedInAccount() = {};
        tindrel2::T2UIStatics::ResetForTests();
        tindrel2::T2FightManager::ResetForTests();
        tindrel2::T2Save::Instance.reset();
        h.log().Clear();
    }
    std::string Scene() { return h.engine().scene().name(); }
    void SignInThroughTheDialog(const std::string& nickname) {
        for (int i = 0; i < 10 && !h.Find(kDialog); ++i) h.Step();
        ASSERT_NE(h.Find(kDialog), nullptr);
        ui.Type(kDialog + "/Nickname", nickname);
        ui.Press(kDialog + "/Confirm");
        h.Step(10);
    }
    // The overview's heading, shown on chapter two's first frame.
    std::string VillageHeading() {
        const std::string text = ui.Label(kVillage);
        return text.substr(0, text.find('\n'));
    }

    std::shared_ptr<platform::cloud::FakeCloudStore> cloud = std::make_shared<platform::cloud::FakeCloudStore>();
    engine::testing::EngineHarness h;
    engine::ui::testing::UiDriver ui;
};

TEST_F(AStart, InChapterTwoWithARememberedAccountOpensTheVillageUnderItsName) {
    ASSERT_TRUE(OpenStartScene(h.engine(), std::nullopt));  // an earlier run signed in
    SignInThroughTheDialog("老玩家");
    ASSERT_EQ(TapSDKController::用户名, "老玩家");
    NextRun();

    ASSERT_TRUE(OpenStartScene(h.engine(), "Tindrel2"));
    for (int i = 0; i < 10 && Scene() != "Tindrel2"; ++i) h.Step();
    ASSERT_EQ(Scene(), "Tindrel2");
    EXPECT_FALSE(h.log().Contains("开始Tap登录")) << "no sign-in for a remembered account";
    h.Step();
    EXPECT_EQ(VillageHeading(), "【老玩家的村庄】");
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(AStart, InChapterTwoWithoutAnAccountSignsInOnTheFirstSceneAndEntersTheVillage) {
    ASSERT_TRUE(OpenStartScene(h.engine(), "Tindrel2"));
    EXPECT_EQ(Scene(), "SceneStart");
    SignInThroughTheDialog("新玩家");
    h.StepSeconds(0.6);  // the real-name check passes
    ui.Press("Canvas/MainPanel/BtnEnter");
    h.Step(2);
    ASSERT_EQ(Scene(), "Tindrel2") << "the enter button leads to the chapter asked for, not the title";
    EXPECT_EQ(VillageHeading(), "【新玩家的村庄】");

    // The way through the first scene was for this start only: a later visit goes to the title.
    NextRun();
    ASSERT_TRUE(OpenStartScene(h.engine(), std::nullopt));
    h.StepSeconds(0.6);
    ui.Press("Canvas/MainPanel/BtnEnter");
    h.Step(2);
    EXPECT_EQ(Scene(), "SceneTitle");
}

TEST_F(AStart, InAnyOtherSceneOpensItDirectly) {
    struct Case {
        std::optional<std::string> asked;
        bool opens;
        const char* scene;
    };
    const Case cases[] = {
        {std::nullopt, true, "SceneStart"},
        {"UiDemo", true, "UiDemo"},
        {"SceneTitle", true, "SceneTitle"},
        {"NoSuchScene", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.value_or("(none)"));
        EXPECT_EQ(OpenStartScene(h.engine(), c.asked), c.opens);
        if (c.scene) {
            EXPECT_EQ(Scene(), c.scene);
        }
        NextRun();
    }
}

}  // namespace
