// The overview tab, the land and resource details and the speed switch.

#include <algorithm>

#include "SceneFixture.h"

namespace ch2_ui_test {
namespace {

using Overview = Ch2Scene;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Overview, SummarisesTheVillage) {
    StartScene();
    // The values are written before the tab is pressed, because the press is what redraws the
    // overview with them.
    save().Area[0] = 5000;
    save().Area[1] = 4000;
    save().Area[2] = 200;
    save().VillagerExp[0] = 0;
    save().onlineTime = 12;
    save().offlineTimeSum = 0;
    Press("BottomPanel2/B0Panel/B0Button[0]");
    const std::string text = Label("TotalPanel/Text");
    // A new village has no name: the heading keeps its brackets around nothing.
    EXPECT_EQ(text.rfind("【的村庄】\n领土：5000\n   空地：4000\n   建筑：200\n   其他：800\n效率：", 0), 0u) << text;
    EXPECT_TRUE(Has(text, "当前经验：<color=#ff0000>0</color>\n")) << text;
    EXPECT_TRUE(Has(text, "村民总数：30\n")) << text;
    EXPECT_TRUE(Has(text, "\n在线时间：12\n离线时间：<color=#ff0000>0</color>")) << text;
    // The expected ability is asked of the controller, so the check follows the rules for workers
    // and levels without repeating them.
    EXPECT_TRUE(Has(text, "总生产力：" + std::to_string(controller().GetTotalAbility()) + "\n")) << text;
}

TEST_F(Overview, NamesTheOwnerWhenTheSaveHasOne) {
    StartScene();
    save().用户名 = "阿明";
    Press("BottomPanel2/B0Panel/B0Button[0]");
    EXPECT_EQ(Label("TotalPanel/Text").rfind("【阿明的村庄】\n", 0), 0u);
}

TEST_F(Overview, ResourceDetailsSkipEmptyStocksAndLineUpTheNames) {
    StartScene();
    // Every stock is emptied first so that the four set below are the complete list; the full
    // comparison of the text then also proves that zero stocks are left out.
    for (auto& [key, res] : save().ResList) res.Amount = 0;
    save().ResList.at(1).Amount = 250;   // 饮水: two characters, four blanks
    save().ResList.at(4).Amount = -7.6;  // 食物: negative, listed in red
    save().ResList.at(8).Amount = 12;    // 研究点: three characters, no blanks
    save().ResList.at(5).Name = "木";
    save().ResList.at(5).Amount = 3;  // one character, eight blanks
    Press("TotalPanel/DetailButton2");
    EXPECT_TRUE(Visible("DetailPanel"));
    // Names are filled up to three characters with four blanks for each one missing, so one
    // character gets 8, two get 4 and three get none. Amounts are rounded, which turns -7.6 into
    // -8, and the lines follow the resource keys 1, 4, 5, 8.
    EXPECT_EQ(Label("DetailPanel/Text"),
              "【资源详情】\n\n"
              "  饮水：    250\n"
              "  食物：    <color=#ff0000>-8</color>\n"
              "  木：        3\n"
              "  研究点：12\n");
    // One rate line per listed stock, so that the columns stay in step.
    const std::string right = Label("DetailPanel/Text2");
    // The two line breaks stand beside the heading and its empty line in the left column, and the
    // 4 are the listed resources.
    EXPECT_EQ(std::count(right.begin(), right.end(), '\n'), 2 + 4);
    EXPECT_EQ(right.rfind("\n\n                                (", 0), 0u) << right;
    EXPECT_TRUE(Has(right, "/时)\n"));
}

TEST_F(Overview, LandDetailsListEveryReserveKind) {
    StartScene();
    save().AreaData1[3] = 0;
    save().AreaData1[4] = 123456;
    save().Area[6] = 0;
    Press("TotalPanel/DetailButton1");
    const std::string text = Label("DetailPanel/Text");
    EXPECT_EQ(text.rfind("【领土详情】\n\n  领土：5000\n  空地：3780\n  建筑：220\n", 0), 0u) << text;
    EXPECT_TRUE(Has(text, "  水源：200 +<color=#ff0000>0</color>\n")) << text;
    // 123456 / 10000 = 12.3456, shown as 12.35万. The empty reserve above is printed as a red 0.
    EXPECT_TRUE(Has(text, "  树林：300 +12.35万\n")) << text;
    // A kind with no land keeps its line here, unlike an empty stock in the resource details.
    EXPECT_TRUE(Has(text, "  铁矿：0 +")) << text;
    // The second column belongs to the resource details and must be blank for the land.
    EXPECT_EQ(Label("DetailPanel/Text2"), "");
    Press("DetailPanel/Close");
    EXPECT_FALSE(Visible("DetailPanel"));
}

TEST_F(Overview, TheDetailsShowTheMomentTheyWereOpened) {
    StartScene();
    Press("TotalPanel/DetailButton1");
    const std::string before = Label("DetailPanel/Text");
    save().Area[1] = 1;
    Refresh();
    // A refresh does not touch an open details panel, so the text keeps the old free land although
    // the save now says 1.
    EXPECT_EQ(Label("DetailPanel/Text"), before);
}

TEST_F(Overview, TheSpeedButtonSwitchesAcceleration) {
    StartScene();
    const int m = save().UpgradeList.at(2).Data;
    // The bank of saved offline time is made just large enough for this test to switch on: with a
    // factor of 10 it holds 9 * 10 = 90.
    save().offlineTimeSum = (m - 1) * 10;
    Press("TotalPanel/SpeedUpButton");
    EXPECT_EQ(controller().OfflineTimes, m);
    EXPECT_EQ(Label("TotalPanel/SpeedUpButton/Text"), "生产速度\nX" + std::to_string(m));
    Press("TotalPanel/SpeedUpButton");
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(Label("TotalPanel/SpeedUpButton/Text"), "生产速度\nX1");
    EXPECT_EQ(LastLine(), "生产速度恢复正常。");
}

TEST_F(Overview, SwitchingAccelerationRedrawsTheBuildingRows) {
    StartScene();
    Press("BottomPanel2/B0Panel/B0Button[1]");
    const std::string row = "BuildPanel/Viewport/Content/Build3/BuildSlider/Text";
    const std::string before = Label(row);
    save().offlineTimeSum = 1000;
    T2UIStatics::ChangeOfflineTimes();
    // If acceleration had not started, the comparisons below would say nothing about the redraw,
    // so the test stops here.
    ASSERT_GT(controller().OfflineTimes, 1);
    const std::string accelerated = Label(row);
    EXPECT_NE(accelerated, before);
    T2UIStatics::ChangeOfflineTimes();
    // The switch itself must redraw the open rows in both directions, as no refresh is called in
    // between.
    EXPECT_NE(Label(row), accelerated);
}

}  // namespace
}  // namespace ch2_ui_test
