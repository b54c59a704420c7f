// The V2 scene's start: the bootstrap's order, the container build, the panels in place, quitting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "v2_fixture.h"
#include "v2_prototype/MainMenuController.h"
#include "v2_prototype/TopPanelController.h"

namespace v2_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Loading the scene runs the Awake steps at once, while the Start steps wait for the first frame;
// the tests here rely on that split.
class Startup : public V2Test {};

TEST_F(Startup, DebugLinesComeInTheBootstrapsOrder) {
    ASSERT_TRUE(harness.LoadScene("TindrelV2"));
    // The save is initialised during GameController's Awake, before the panels wake, and the clock
    // comes last, since it starts from the saved time.
    EXPECT_THAT(Log(),
                ElementsAreArray({"========V2Controller脚本初始化========", "GameController Awake", "V2Save Init",
                                  "UIController Awake", "AreaPanelController Awake", "TopPanelController Awake",
                                  "MainMenuController Awake", "========注册模块========", "TimeSystem Init"}));
    // Leaves only the lines of the first frame for the next comparison.
    harness.log().Clear();
    harness.Step(1);
    EXPECT_THAT(
        Log(), ElementsAreArray({"========Start脚本运行========", "GameController Start", "UIController Start",
                                 "AreaPanelController Start", "TopPanelController Start", "MainMenuController Start"}));
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(Startup, TheBootstrapAddsEachBehaviourOnceInOrder) {
    StartScene();
    std::vector<std::string> kinds;
    // typeid on the dereferenced pointer gives the component's actual class, not the base class
    // the list is declared with.
    for (const auto& c : harness.Require("TindrelV2").components()) kinds.push_back(engine::ShortTypeName(typeid(*c)));
    EXPECT_THAT(kinds, ElementsAre("V2Controller", "GameController", "UIController", "AreaPanelController",
                                   "TopPanelController", "MainMenuController"));
}

TEST_F(Startup, ThePanelsFillMainPanelInTheOrderMapTopLineMenu) {
    StartScene();
    std::vector<std::string> names;
    // Compared in order, so a panel attached earlier or later than expected fails the test, not
    // only a missing one.
    for (engine::GameObject* child : harness.Require("Canvas/MainPanel").children()) names.push_back(child->name());
    EXPECT_THAT(names, ElementsAre("V2AreaPanel", "V2TopPanel", "V2MainMenu"));
    for (const std::string& name : names) {
        auto& rect = harness.Get<engine::ui::RectTransform>("Canvas/MainPanel/" + name);
        // Checks that attaching a panel left its scale at 1 and no inset at its left and top
        // edges.
        EXPECT_EQ(rect.localScale.x, 1);
        EXPECT_EQ(rect.offsetMin().x, 0);
        EXPECT_EQ(rect.offsetMax().y, 0);
    }
}

TEST_F(Startup, TheFirstFrameShowsTheRegionsTheDateAndTheLocation) {
    StartScene();
    EXPECT_TRUE(ui.Visible(kMap));
    EXPECT_THAT(Names(kRegions), ElementsAre("村庄", "郊外"));
    // Month, day and hour are padded to two digits: month 1 reads 01 and hour 0 reads 00.
    EXPECT_EQ(DateLine(), "2023年01月01日00时");
    EXPECT_EQ(Location(), "[地图]");
    EXPECT_EQ(HourLog(), "");
    EXPECT_FALSE(ui.Visible(kDetails));
    // The world lives in memory only.
    EXPECT_FALSE(engine::File::Exists(V2Save::SavePath()));
}

TEST_F(Startup, QuittingWritesNoSave) {
    StartScene();
    // 100 frames of 0.25 s are 25 s, about a day of game time, so there is a changed world that
    // could have been written.
    harness.Step(100, 0.25f);
    engine::Application::Quit();
    // One more frame lets the quit run its course before the disk is checked.
    harness.Step(1);
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_FALSE(engine::File::Exists(V2Save::SavePath()));
}

TEST_F(Startup, ASavedWorldIsTheOneShown) {
    // The file must exist before the scene loads, because the save is read during Awake.
    WriteSaveFile(DataFile("Save2-version5.txt"));
    StartScene();
    EXPECT_TRUE(Logged("CRC校验通过"));
    // The saved hour is shown unchanged, because the first frame is far shorter than the second an
    // hour takes. One hour more would carry the date into 2024.
    EXPECT_EQ(DateLine(), "2023年12月30日23时");
    Tap(std::string(kRegions) + "/郊外");
    // The 1234 is the Amount stored in the file; a new world would show 0 here.
    EXPECT_THAT(Labels(kRegions), ElementsAre("河流[100]\n1234/10000", "草地[100]\n0/10000"));
}

}  // namespace
}  // namespace v2_test
