// The population tab: villagers by level and the automatic promotion switch.

#include "SceneFixture.h"

namespace ch2_ui_test {
namespace {

using Villagers = Ch2Scene;

// With Data at 5, 30 villagers allow 30 / 5 = 6 on the level above, less those already there, so 4
// above leave 2. With 9 above the result stops at zero instead of going to -3. Five villagers give
// none although 5 / 5 is one; six give one.
TEST_F(Villagers, PromotableCountsFollowTheRatio) {
    StartScene();
    save().UpgradeList.at(1).Data = 5;
    struct Case {
        int level, here, above, expected;
    };
    for (const Case& c : std::vector<Case>{{1, 30, 0, 6},
                                           {1, 30, 4, 2},
                                           {1, 30, 6, 0},
                                           {1, 30, 9, 0},
                                           {1, 5, 0, 0},
                                           {1, 6, 0, 1},
                                           {1, 0, 0, 0},
                                           {19, 30, 0, 6}}) {
        save().VillagerSum[c.level] = c.here;
        save().VillagerSum[c.level + 1] = c.above;
        EXPECT_EQ(Manager()->VillagerLevelUpNum(c.level), c.expected) << c.level << " " << c.here << " " << c.above;
    }
    // Level 20 yields zero however many it holds, while level 19 above is still measured against
    // index 20.
    save().VillagerSum[20] = 100;
    EXPECT_EQ(Manager()->VillagerLevelUpNum(20), 0);
}

TEST_F(Villagers, TheColumnsListEveryLevelUpToTheHighest) {
    StartScene();
    save().UpgradeList.at(1).Data = 5;
    save().VillagerSum[1] = 30;
    save().VillagerIdle[1] = 2;
    save().VillagerSum[3] = 4;
    save().VillagerIdle[3] = 4;
    controller().VillagerLevelMax = 3;
    // The tab is opened after the save is filled, so its first drawing shows these numbers: sum
    // less idle (30 - 2 = 28), idle, sum, and promotable (30 / 5 = 6, while 4 / 5 gives 0).
    Press("BottomPanel2/B0Panel/B0Button[2]");
    const std::string content = "VillagerPanel/Viewport/Content/";
    EXPECT_EQ(Label(content + "Villager0/Text"), "Lv 1\nLv 2\n<color=#008000>Lv 3</color>\n");
    EXPECT_EQ(Label(content + "Villager1/Text"), "28\n0\n0\n");
    EXPECT_EQ(Label(content + "Villager2/Text"), "2\n0\n4\n");
    EXPECT_EQ(Label(content + "Villager3/Text"), "30\n0\n4\n");
    EXPECT_EQ(Label(content + "Villager4/Text"), "6\n0\n0\n");
    // Redrawn on every refresh while open.
    save().VillagerIdle[1] = 1;
    Refresh();
    EXPECT_EQ(Label(content + "Villager2/Text"), "1\n0\n4\n");
    // A highest level of zero leaves the column empty, without a line for level 0.
    controller().VillagerLevelMax = 0;
    Refresh();
    EXPECT_EQ(Label(content + "Villager0/Text"), "");
}

TEST_F(Villagers, TheSwitchTurnsAutomaticPromotionOnAndOff) {
    StartScene();
    Press("BottomPanel2/B0Panel/B0Button[2]");
    const std::string button = "VillagerPanel/Viewport/Content/VillagerTitle/AutoLvlUpButton";
    // Read once the tab is open, so that only the two presses of the switch lie between the
    // readings.
    const int clicks = save().clicktime;
    Press(button);
    EXPECT_TRUE(controller().AutolLvlUp);
    EXPECT_EQ(Label(button + "/Text"), "村民升级[开]");
    EXPECT_EQ(LastLine(), "村民自动升级已开启");
    Press(button);
    EXPECT_FALSE(controller().AutolLvlUp);
    EXPECT_EQ(Label(button + "/Text"), "村民升级[关]");
    EXPECT_EQ(LastLine(), "村民自动升级已关闭");
    EXPECT_EQ(save().clicktime, clicks);
}

}  // namespace
}  // namespace ch2_ui_test
