// The remake's scene start: the bootstrap's order, the container build, the panels in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

using ::testing::ElementsAreArray;

// Checks what the scene start leaves behind: the order of its log lines, the binding between model
// and save record, and the state of the panels, labels and toggle groups. Tests that care about
// the moment before the first frame call LoadScene and step by hand, while the others use
// StartScene. Save edits go through WriteSave before the start, so they pass through the real
// loading, with its migration and its refill from the tables.
class Startup : public RemakeScene {};

// Lines whose text the save file decides (the new checksum) are compared by their start.
std::vector<std::string> Normalised(std::vector<std::string> lines) {
    // The vector came in by value, so cutting the lines here leaves the log itself alone. A search
    // fixed at position 0 is a starts-with test.
    for (auto& l : lines)
        if (l.rfind("当前CRC为：", 0) == 0) l = "当前CRC为：";
    return lines;
}

TEST_F(Startup, DebugLinesOfAFirstStartComeInTheBootstrapsOrder) {
    // Loading alone runs the Awake and Init work. The Start lines come only with the first frame,
    // which is why the test steps separately further down.
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    EXPECT_THAT(Normalised(DebugLines()),
                ElementsAreArray({"========脚本初始化========", "GameController Awake", "MySave Init", "当前CRC为：",
                                  "存档已写入", "UIController Init", "TopPanelController Init",
                                  "UpPanelController Init", "MiddlePanelController Init", "BuildPanelController Init",
                                  "MachinePanelController Init", "ReadmePanelController Init",
                                  "SetPanelController Init", "========注册模块========", "GameModel Init",
                                  "TimeSystem Init", "AchievementSystem Init", "UpgradeSystem Init"}));

    // Empties the log so that the next comparison holds the first frame's lines alone. The matcher
    // wants the exact lines in the exact order, so an added or dropped line fails as well.
    harness.log().Clear();
    harness.Step(1);
    // First-frame steps in the order the behaviours were added; the start-up credit of a save
    // written this very second is none.
    EXPECT_THAT(DebugLines(), ElementsAreArray({"========GameController Start========", "离线检测",
                                                "TopPanelController Start", "UpPanelController Start",
                                                "MiddlePanelController Start", "BuildPanelController Start",
                                                "MachinePanelController Start", "AchievePanelController Start",
                                                "ReadmePanelController Start", "SetPanelController Start"}));
    // Counted since the log was cleared, so these two checks speak for the first frame.
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(Startup, TheModelBindsToTheSaveLoadedFromTheFile) {
    // Two kinds of values are planted. The names and the work amount must be overwritten by the
    // tables, for example WorkAmount 3 becomes 8, while the points and the day count must survive
    // the load.
    WriteSave([](MySave& s) {
        s.Builds[5].Name = "x";
        s.Builds[5].WorkAmount = 3;
        s.Builds[9].ResName = "y";
        s.AchievePoints = 1234;
        s.TimeData.TotalDay = 17;
    });
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    EXPECT_TRUE(harness.log().Contains("存档已读取"));
    // The model took the record's values before the achievement grant changed the record.
    EXPECT_EQ(model().AchievePoints.Value(), 1234);
    EXPECT_EQ(model().TotalDay.Value(), 17);
    // Compares addresses: the model holds a pointer to the record's own building list and not a
    // copy, so the list must stay in place as long as the model is in use.
    EXPECT_EQ(model().Builds.Value(), &save().Builds);
    // The tables, not the file, name the buildings.
    EXPECT_EQ(save().Builds[5].Name, "小学");
    EXPECT_EQ(save().Builds[5].WorkAmount, 8);
    EXPECT_EQ(save().Builds[9].ResName, "工具");
}

TEST_F(Startup, TheModelWritesItsBoundValuesBackAndOnlyOnAChange) {
    StartScene();
    const int day = save().TimeData.TotalDay;
    save().TimeData.TotalDay = -5;  // a marker: an equal set must not write back
    // Sets the value the model already holds. Had this been written back, the record would show
    // the old day instead of the marker.
    model().TotalDay.SetValue(model().TotalDay.Value());
    EXPECT_EQ(save().TimeData.TotalDay, -5);
    // The model still holds the old day, since it never saw the marker, so one more is a real
    // change and reaches the record.
    model().TotalDay.SetValue(day + 1);
    EXPECT_EQ(save().TimeData.TotalDay, day + 1);
    model().AchievePoints.SetValue(4321);
    EXPECT_EQ(save().AchievePoints, 4321);
    // A building changed through the model is changed in the record: one list.
    (*model().Builds.Value())[3].Amount = 77;
    EXPECT_EQ(save().Builds[3].Amount, 77);
}

TEST_F(Startup, EveryPanelSitsUnderMainPanelWithScaleOneAndNoOffsets) {
    StartScene();
    const char* panels[] = {"TopPanel",     "UpPanel",      "MiddlePanel", "MessageBOX", "BuildPanel",
                            "MachinePanel", "AchievePanel", "ReadmePanel", "SetPanel"};
    engine::GameObject& main = harness.Require("Canvas/MainPanel");
    // Asserted, because the loop below fetches children by index and relies on this count.
    ASSERT_EQ(main.childCount(), std::size(panels));
    for (std::size_t i = 0; i < std::size(panels); ++i) {
        engine::GameObject* p = main.GetChild(i);
        // Names are compared by position, so the order of the siblings is fixed too: child 3 must
        // be MessageBOX, for example.
        EXPECT_EQ(p->name(), panels[i]);
        auto* rect = p->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << panels[i];
        EXPECT_EQ(rect->localScale, (engine::ui::Vector3{1, 1, 1})) << panels[i];
        EXPECT_EQ(rect->offsetMin(), (engine::ui::Vector2{0, 0})) << panels[i];
        EXPECT_EQ(rect->offsetMax(), (engine::ui::Vector2{0, 0})) << panels[i];
    }
    // The four always on view, and the rest hidden.
    for (const char* shown : {"TopPanel", "UpPanel", "MiddlePanel", "BuildPanel"})
        EXPECT_TRUE(harness.Require(std::string("Canvas/MainPanel/") + shown).activeSelf()) << shown;
    for (const char* hidden : {"MessageBOX", "MachinePanel", "AchievePanel", "ReadmePanel", "SetPanel"})
        EXPECT_FALSE(harness.Require(std::string("Canvas/MainPanel/") + hidden).activeSelf()) << hidden;
}

TEST_F(Startup, ViewsStartWithTheirLabelsAndFirstTabs) {
    // An older version number makes the load migrate the save. The label is drawn from the result,
    // 35, shown as V0.35.
    WriteSave([](MySave& s) { s.Version = 34; });
    StartScene();
    // The version after the migration, not the file's.
    EXPECT_EQ(ui.Label("Canvas/MainPanel/TopPanel/VersionText"), "Tindrel重制V0.35");
    const char* tabs[] = {"建筑", "设备", "成就", "说明", "设置"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(ui.Label("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle" + std::to_string(k) + "/MiddleText" +
                           std::to_string(k)),
                  tabs[k]);
    const char* tiers[] = {"一", "二", "三", "四"};
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ui.Label("Canvas/MainPanel/BuildPanel/LeftPanel/LeftToggle" + std::to_string(t) + "/LeftText" +
                           std::to_string(t)),
                  tiers[t]);
    // The first tab and the first tier are on without any press, which matches the panels found
    // active at the start.
    EXPECT_TRUE(ui.IsOn("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle0"));
    EXPECT_TRUE(ui.IsOn("Canvas/MainPanel/BuildPanel/LeftPanel/LeftToggle0"));
    auto* achieve = platform::panels::UIKit::GetPanel<AchievePanel>();
    // The achievement view has two lists in one place. It starts with the first one shown, its top
    // text on view and the second one hidden.
    EXPECT_TRUE(achieve->Panel0->gameObject().activeSelf());
    EXPECT_FALSE(achieve->Panel1->gameObject().activeSelf());
    EXPECT_TRUE(achieve->TopText->gameObject().activeSelf());
}

TEST_F(Startup, TabsAndTiersAreExclusiveGroups) {
    StartScene();
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle2", true);
    // All five toggles are read, so a second one left on fails the test just as much as the chosen
    // one being off.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(ui.IsOn("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle" + std::to_string(k)), k == 2) << k;
    // The tiers sit on the building tab.
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle0", true);
    ui.SetToggle("Canvas/MainPanel/BuildPanel/LeftPanel/LeftToggle3", true);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ui.IsOn("Canvas/MainPanel/BuildPanel/LeftPanel/LeftToggle" + std::to_string(t)), t == 3) << t;
}

}  // namespace
}  // namespace remake_test
