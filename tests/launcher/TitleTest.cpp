// The title screen: the three variant buttons, the V2 lock, missing variant scenes, re-entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"
#include "launcher/Register.h"
#include "launcher/SceneTitle.h"
#include "launcher/TapSDKController.h"
#include "platform/settings/Settings.h"

namespace {

using engine::testing::EngineHarness;
using engine::ui::testing::UiDriver;
namespace fs = std::filesystem;

constexpr const char* kV2Id = "9ce1b7a3f08d6e2c5b4a7f19";

// An assets folder holding only the title scene, so variant scenes that land later in the
// source tree do not change what these tests see.
class TitleAssets {
public:
    TitleAssets() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and root_ is taken from it only after the call succeeded.
        std::string pattern = (fs::temp_directory_path() / "tindrel-title-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "Scenes");
        fs::copy_file(fs::path(TINDREL_ASSETS_DIR) / "Scenes" / "SceneTitle.json",
                      root_ / "Scenes" / "SceneTitle.json");
    }
    ~TitleAssets() {
        // With an error code remove_all reports a failed delete instead of throwing, which a
        // destructor must not do; a folder left behind does not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

EngineHarness::Options WithAssets(const fs::path& root) {
    EngineHarness::Options o;
    o.assetsRoot = root;
    return o;
}

// A stand-in variant scene: one root object named after the scene.
void RegisterVariant(const std::string& name) {
    // The name is captured by copy because the builder runs later, when the scene loads, and the
    // caller's string may be gone by then. "Tindrel1" gives a root object "Tindrel1Root".
    engine::SceneManager::RegisterScene(name, [name](engine::Scene&) { engine::GameObject::Create(name + "Root"); });
}

// Each test gets its own assets folder and engine, with the static account and the global settings
// emptied before and after, so no test depends on the one before it.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::RegisterUiComponents();
        launcher::RegisterLauncherComponents();
        platform::settings::SetCurrent(platform::settings::Settings());
        TapSDKController::用户ID.clear();
        TapSDKController::用户名.clear();
    }
    void TearDown() override {
        TapSDKController::用户ID.clear();
        TapSDKController::用户名.clear();
        platform::settings::SetCurrent(platform::settings::Settings());
    }
    void EnterTitle() {
        // A failed ASSERT leaves only this helper, not the test that called it; the checks that
        // follow in the test still run.
        ASSERT_TRUE(h.LoadScene("SceneTitle"));
        h.Step(1);
    }
    std::string SceneName() { return h.engine().scene().name(); }

    // The order of these three members matters: the harness is built from the folder's path and
    // the driver from the harness. Destruction runs the other way, so the folder is deleted only
    // after the engine is gone.
    TitleAssets assets;
    EngineHarness h{WithAssets(assets.root())};
    UiDriver ui{h};
};

TEST_F(TitleTest, ClassicAndRemakeButtonsLoadTheirScenes) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // Both variants are registered in each round, so a button wired to the wrong one would load
    // the other scene and show up in the name check. The second round enters the title again from
    // the scene the first one opened.
    for (const Case& c : {Case{"Button1", "Tindrel1"}, Case{"Button1EX", "Tindrel1EX"}}) {
        SCOPED_TRACE(c.button);
        RegisterVariant("Tindrel1");
        RegisterVariant("Tindrel1EX");
        EnterTitle();
        ui.Press(std::string("Canvas/Panel/") + c.button);
        EXPECT_EQ(SceneName(), "SceneTitle");  // scene loads wait for the end of the frame
        h.Step(1);
        EXPECT_EQ(SceneName(), c.scene);
        // The scene name alone would not show that the builder ran; the root object it creates
        // does.
        EXPECT_NE(h.Find(std::string(c.scene) + "Root"), nullptr);
    }
}

TEST_F(TitleTest, V2OpensOnlyForTheConfiguredAccount) {
    struct Case {
        const char* userId;
        const char* configured;
        bool opens;
    };
    // Each row pairs the signed-in id with the configured one. Two equal empty strings still
    // refuse, so a player who is not signed in cannot match a blank setting, and the last row
    // opens for an id other than kV2Id, which rules out a fixed id in the code.
    const Case cases[] = {
        {kV2Id, kV2Id, true},
        {"9CE1B7A3F08D6E2C5B4A7F19", kV2Id, false},  // ordinal: case counts
        {"9ce1b7a3f08d6e2c5b4a7f1", kV2Id, false},   // a prefix is not the id
        {"5f0c1e9a7b3d2c4e6f8a0b1c", kV2Id, false},
        {"", kV2Id, false},
        {"", "", false},                                                 // an empty id never matches
        {"aaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaa", true},  // the setting decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("user '") + c.userId + "' configured '" + c.configured + "'");
        platform::settings::Settings s;
        s.Set("v2.account_id", c.configured);
        // Settings and account are both in place before the title loads, so the result is the same
        // whether they are read on entry or on the press.
        platform::settings::SetCurrent(s);
        TapSDKController::用户ID = c.userId;
        // Registered for the refused rows too: staying on the title then comes from the lock and
        // not from a scene that cannot be found.
        RegisterVariant("TindrelV2");
        EnterTitle();
        // Drops what loading the title logged, so the empty-log check below covers the press
        // alone.
        h.log().Clear();
        ui.Press("Canvas/Panel/ButtonV2");
        h.Step(2);
        EXPECT_EQ(SceneName(), c.opens ? "TindrelV2" : "SceneTitle");
        if (!c.opens) {
            EXPECT_TRUE(h.log().messages().empty()) << "a refused V2 press shows and logs nothing";
        }
    }
}

TEST_F(TitleTest, MissingVariantSceneLogsAnErrorAndKeepsTheTitle) {
    EnterTitle();
    for (const char* button : {"Button1", "Button1EX"}) {
        SCOPED_TRACE(button);
        h.log().Clear();
        ui.Press(std::string("Canvas/Panel/") + button);
        h.Step(2);
        EXPECT_EQ(SceneName(), "SceneTitle");
        // The quotes are part of the search: without the closing one, Tindrel1 would also be found
        // in a message about Tindrel1EX.
        const std::string wanted = std::string(button) == "Button1" ? "'Tindrel1'" : "'Tindrel1EX'";
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, wanted)) << "the error names the missing scene";
        EXPECT_TRUE(ui.Visible(std::string("Canvas/Panel/") + button));
    }
}

TEST_F(TitleTest, EnteringTheTitleAgainBindsEachButtonOnce) {
    RegisterVariant("Tindrel1");
    EnterTitle();
    ui.Press("Canvas/Panel/Button1");
    h.Step(1);
    // An ASSERT, since the listener counts below mean something only if the title was really left
    // and entered a second time.
    ASSERT_EQ(SceneName(), "Tindrel1");
    // The classic chapter returns to the title after saving.
    engine::SceneManager::LoadScene("SceneTitle");
    h.Step(2);
    ASSERT_EQ(SceneName(), "SceneTitle");
    for (const char* button : {"Button1", "Button1EX", "ButtonV2"}) {
        SCOPED_TRACE(button);
        // Listeners carried over from the first visit, or bound twice on the second, would make
        // this 2.
        EXPECT_EQ(h.Get<engine::ui::Button>(std::string("Canvas/Panel/") + button).onClick.listenerCount(), 1u);
    }
    // Stepping on does not bind again.
    h.Step(5);
    EXPECT_EQ(h.Get<engine::ui::Button>("Canvas/Panel/Button1").onClick.listenerCount(), 1u);
}

TEST_F(TitleTest, ButtonCaptionsNameTheVariants) {
    EnterTitle();
    // Only a part of each caption is looked for, so the rest of the wording can change without
    // breaking the test.
    EXPECT_NE(ui.Label("Canvas/Panel/Button1").find("经典"), std::string::npos);
    EXPECT_NE(ui.Label("Canvas/Panel/Button1EX").find("重制"), std::string::npos);
    EXPECT_NE(ui.Label("Canvas/Panel/ButtonV2").find("V2"), std::string::npos);
}

}  // namespace
