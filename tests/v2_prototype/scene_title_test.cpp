// The way into V2: the title's V2 button opens the scene for the configured account only.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "launcher/Register.h"
#include "launcher/TapSDKController.h"
#include "v2_fixture.h"

namespace v2_test {
namespace {

// The title scene needs the launcher's components registered before it loads, so the constructor
// does it ahead of each test body.
class FromTheTitle : public V2Test {
protected:
    FromTheTitle() { launcher::RegisterLauncherComponents(); }
    void PressV2() {
        // A failed assertion here leaves PressV2 only; the calling test goes on.
        ASSERT_TRUE(harness.LoadScene("SceneTitle"));
        harness.Step(1);
        Tap("Canvas/Panel/ButtonV2");
        // Gives the scene change a frame to take effect.
        harness.Step(1);
    }
};

TEST_F(FromTheTitle, TheConfiguredAccountOpensV2) {
    platform::settings::Settings s;
    s.Set("v2.account_id", "5f3a9c0d2e7b4a1c8d6e0f12");
    platform::settings::SetCurrent(s);
    TapSDKController::用户ID = "5f3a9c0d2e7b4a1c8d6e0f12";
    TapSDKController::用户名 = "小村长";
    PressV2();
    EXPECT_EQ(harness.engine().scene().name(), "TindrelV2");
    EXPECT_EQ(Labels(kRegions), (std::vector<std::string>{"村庄0", "郊外0"}));
    // The name set on TapSDKController has reached the new world.
    EXPECT_EQ(save().用户名, "小村长");
}

TEST_F(FromTheTitle, AnotherAccountStaysOnTheTitle) {
    // The same account as above, but v2.account_id is not set here, so the button does not let it
    // through.
    TapSDKController::用户ID = "5f3a9c0d2e7b4a1c8d6e0f12";
    PressV2();
    EXPECT_EQ(harness.engine().scene().name(), "SceneTitle");
    // Still null: the save was not even initialised.
    EXPECT_EQ(V2Save::Instance, nullptr);
}

}  // namespace
}  // namespace v2_test
