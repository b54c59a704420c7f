// The tab bar on the real scene: one content panel per tab, the devices tab's condition, and the
// settings panel's ranking and cloud buttons.
#include <gtest/gtest.h>

#include <string>

#include "scene_fixture.h"

namespace remake_test {
namespace {

// Switches tabs and reads back which content panels are on view. The names stand in tab order, so
// kContent[k] is the panel of tab k. What a tab shows is worked out at the moment its toggle
// changes, so tests set the state first and then switch, and they leave a tab before entering it
// again.
const char* kContent[] = {"BuildPanel", "MachinePanel", "AchievePanel", "ReadmePanel", "SetPanel"};

class Tabs : public RemakeScene {
protected:
    void Tab(int k) { ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle" + std::to_string(k), true); }
    // The content panels on view.
    std::vector<std::string> Shown() {
        // Collected in the order of kContent. Comparing with a one-name list therefore proves that
        // the other four are hidden.
        std::vector<std::string> shown;
        for (const char* p : kContent)
            if (ui.Visible(std::string("Canvas/MainPanel/") + p)) shown.push_back(p);
        return shown;
    }
    // Reads the object's own flag, whatever its parents do. The button test needs this, as it
    // looks at the settings buttons after that panel has been left.
    bool ActiveSelf(const std::string& path) { return harness.Require(path).activeSelf(); }
};

TEST_F(Tabs, EachTabShowsExactlyItsOwnPanel) {
    // Unlocks the devices tab; without it tab 1 would show no panel and the loop would fail at its
    // first step.
    WriteSave([](MySave& s) { s.Builds[18].Level = 1; });
    StartScene();
    EXPECT_EQ(Shown(), std::vector<std::string>{"BuildPanel"});
    for (int k : {1, 2, 3, 4, 0, 4, 2}) {
        Tab(k);
        EXPECT_EQ(Shown(), std::vector<std::string>{kContent[k]}) << k;
    }
}

TEST_F(Tabs, TheDevicesTabStaysEmptyUntilTheCitizensHouseIsUnlocked) {
    StartScene();
    Tab(1);
    EXPECT_TRUE(Shown().empty());
    save().Builds[18].Level = 1;
    Tab(1);  // already on: nothing changes
    EXPECT_TRUE(Shown().empty());
    // Leaving and returning makes the toggle change again, and only then is the new level looked
    // at.
    Tab(0);
    Tab(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"MachinePanel"});
}

TEST_F(Tabs, TheAchievementsTabRedrawsTheAchievementList) {
    StartScene();
    // Changed after the start, so the label can show Lv1 only if opening the tab redraws it.
    save().Achievements[2].Level = 1;
    Tab(2);
    // The length is in bytes: five three-byte characters make 15, and Lv1 adds 3.
    EXPECT_EQ(ui.Label("Canvas/MainPanel/AchievePanel/Panel0/Viewport/Content/Text2").substr(0, 18), "在线天数：Lv1");
}

TEST_F(Tabs, RankingAndCloudButtonsFollowTheLinkAndThePopulation) {
    const std::string link = "Canvas/MainPanel/SetPanel/Panel/Buttons/LinkButton";
    const std::string cloud = "Canvas/MainPanel/SetPanel/Panel/Buttons/CloudButton";
    StartScene();
    struct Case {
        bool linked;
        int pop;
        bool link, cloud;
    };
    // With the link present the first button needs a population of 20 and the second 30; 19 and 29
    // lie just below. Without the link 30 is not enough for either.
    const Case cases[] = {{false, 100, false, false}, {true, 19, false, false}, {true, 20, true, false},
                          {true, 29, true, false},    {true, 30, true, true},   {false, 30, false, false}};
    for (const Case& c : cases) {
        GameController::TapLinked = c.linked;
        GameController::pop = c.pop;
        Tab(4);
        EXPECT_EQ(ActiveSelf(link), c.link) << c.linked << " " << c.pop;
        EXPECT_EQ(ActiveSelf(cloud), c.cloud) << c.linked << " " << c.pop;
        // Back to the first tab, so that the next pass enters tab 4 as a real change.
        Tab(0);
    }
    // Leaving the tab looks again, with the values of that moment.
    Tab(4);
    GameController::TapLinked = true;
    GameController::pop = 30;
    Tab(3);
    EXPECT_TRUE(ActiveSelf(link));
    EXPECT_TRUE(ActiveSelf(cloud));
}

}  // namespace
}  // namespace remake_test
