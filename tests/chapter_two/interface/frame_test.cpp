// The frame of the interface: bottom toggles, groups, village tabs, refresh, title line, log size.

#include "SceneFixture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace ch2_ui_test {
namespace {

using Frame = Ch2Scene;

// The order is that of the tab buttons, 0 to 4. The tab test compares positions in this list with
// the button number, so a reordered list would break it.
const std::vector<std::string> kVillagePanels = {"TotalPanel", "BuildPanel", "VillagerPanel", "UnlockPanel",
                                                 "UpgradePanel"};

TEST_F(Frame, NewVillageOpensOnTheVillageGroupAndTheOverview) {
    StartScene();
    EXPECT_TRUE(Visible("BottomPanel2/B0Panel"));
    EXPECT_TRUE(Visible("TotalPanel"));
    EXPECT_TRUE(T2UIStatics::TotalPanelon);
    EXPECT_FALSE(Visible("BuildBox"));
    std::vector<std::string> labels;
    for (int i = 0; i < 6; ++i) labels.push_back(Label("BottomPanel/Toggle" + std::to_string(i) + "/Label"));
    // Toggles 2, 3 and 4 carry only their number as a label, while 0, 1 and 5 also name their
    // group.
    EXPECT_EQ(labels, (std::vector<std::string>{"0村庄", "1冒险", "2", "3", "4", "5设置"}));
    std::vector<std::string> tabs;
    for (int i = 0; i < 5; ++i) tabs.push_back(Label("BottomPanel2/B0Panel/B0Button[" + std::to_string(i) + "]"));
    EXPECT_EQ(tabs, (std::vector<std::string>{"总览", "建筑", "人口", "解锁", "升级"}));
    EXPECT_EQ(Label("BottomPanel2/B5Panel/B5Button[0]"), "基本\n设定");
}

TEST_F(Frame, SwitchingTheVillageToggleOffHidesEverythingAndRefreshes) {
    StartScene();
    // A village panel other than the overview is opened first, and the log is expanded below, so
    // that both have something to lose when the toggle goes off.
    Press("BottomPanel2/B0Panel/B0Button[1]");
    save().MSGTime = 1;
    // The year is written only to the save here. It can reach the title line only through the
    // refresh that the toggle triggers.
    save().year = 7;
    const int clicks = save().clicktime;
    ui.SetToggle(kMain + "BottomPanel/Toggle0", false);
    // Switching off covers all five village panels, the four groups and the flags that go with the
    // panels, and it also collapses the log by setting MSGTime back to 0.
    for (const auto& panel : kVillagePanels) EXPECT_FALSE(Visible(panel)) << panel;
    for (const char* group : {"B0Panel", "B1Panel", "B4Panel", "B5Panel"})
        EXPECT_FALSE(Visible(std::string("BottomPanel2/") + group)) << group;
    EXPECT_FALSE(T2UIStatics::TotalPanelon);
    EXPECT_FALSE(Manager()->BuildPanelon);
    EXPECT_EQ(save().MSGTime, 0);
    // The refresh rewrote the title line; the handler and CloseBuildBox count one each.
    EXPECT_NE(Label("TitlePanel/Text").find("Tindrel7年"), std::string::npos);
    EXPECT_EQ(save().clicktime, clicks + 2);
}

// Each step only switches a toggle on; the test never switches the previous one off itself, yet
// the earlier group must vanish.
TEST_F(Frame, TheToggleSwitchedOnDecidesTheGroupShown) {
    StartScene();
    ui.SetToggle(kMain + "BottomPanel/Toggle5", true);
    EXPECT_TRUE(Visible("BottomPanel2/B5Panel"));
    EXPECT_FALSE(Visible("BottomPanel2/B0Panel"));
    ui.SetToggle(kMain + "BottomPanel/Toggle1", true);
    EXPECT_TRUE(Visible("BottomPanel2/B1Panel"));
    EXPECT_FALSE(Visible("BottomPanel2/B5Panel"));
    // Toggles 2, 3 and 4 lead to no group at all. That includes 4, although a B4Panel exists.
    for (int n : {2, 3, 4}) {
        ui.SetToggle(kMain + "BottomPanel/Toggle" + std::to_string(n), true);
        for (const char* group : {"B0Panel", "B1Panel", "B4Panel", "B5Panel"})
            EXPECT_FALSE(Visible(std::string("BottomPanel2/") + group)) << n << " " << group;
    }
    ui.SetToggle(kMain + "BottomPanel/Toggle0", true);
    EXPECT_TRUE(Visible("BottomPanel2/B0Panel"));
    EXPECT_FALSE(Visible("TotalPanel"));  // the tabs open the panels
}

TEST_F(Frame, ATabAddsTwoClicksAndGroupFourOne) {
    StartScene();
    int clicks = save().clicktime;
    Press("BottomPanel2/B0Panel/B0Button[1]");
    EXPECT_EQ(save().clicktime, clicks + 2);
    // Group 4 is shown by no operation of the game; show it to press its buttons.
    harness.Require(kMain + "BottomPanel2/B4Panel").SetActive(true);
    // The count is taken again because the tab pressed above has already added its two clicks.
    clicks = save().clicktime;
    Press("BottomPanel2/B4Panel/B4Button[0]");
    EXPECT_EQ(save().clicktime, clicks + 1);
    EXPECT_TRUE(Visible("BuildPanel"));  // and nothing else
}

TEST_F(Frame, TheTabsOpenOneVillagePanelAtATime) {
    StartScene();
    for (int tab = 0; tab < 5; ++tab) {
        Press("BottomPanel2/B0Panel/B0Button[" + std::to_string(tab) + "]");
        // Every tab is checked against every panel, so a panel left open from the previous tab
        // fails as well as one that does not open.
        for (int p = 0; p < 5; ++p) EXPECT_EQ(Visible(kVillagePanels[p]), p == tab) << tab << " " << kVillagePanels[p];
        T2UIManager& m = *Manager();
        // The open flags must match the visible panels. TotalPanelon is static while the other
        // four belong to the manager, so they are easily changed apart from each other.
        EXPECT_EQ((std::vector<bool>{T2UIStatics::TotalPanelon, m.BuildPanelon, m.VillagerPanelon, m.UnlockPanelon,
                                     m.UpgradePanelon}),
                  (std::vector<bool>{tab == 0, tab == 1, tab == 2, tab == 3, tab == 4}));
    }
}

TEST_F(Frame, TitleLineShowsVersionDateAndTerritory) {
    StartScene();
    save().Area[0] = 5000;
    save().Area[1] = 4000;
    save().year = 1;
    save().mon = 1;
    save().day = 1;
    save().hour = 0;
    save().min = 0;
    Refresh();
    // The land is shown in units of 10000, so 5000 reads 0.5万. The percentage is the land in use:
    // (5000 - 4000) / 5000 = 20%. Day, hour and minute are padded to two digits; year and month
    // are not.
    EXPECT_EQ(Label("TitlePanel/Text"), " v6-12/15   Tindrel1年1月01日00时00分   领土0.5万(20%)");
    save().year = 3;
    save().mon = 11;
    save().day = 9;
    save().hour = 13;
    save().min = 54;
    save().Area[0] = 12345;
    save().Area[1] = 0;
    Refresh();
    // 12345 / 10000 is cut to two decimals as 1.23, and with no free land the used share is 12345
    // / 12345 = 100%.
    EXPECT_EQ(Label("TitlePanel/Text"), " v6-12/15   Tindrel3年11月09日13时54分   领土1.23万(100%)");
}

TEST_F(Frame, TheLogIsTallWhileExpanded) {
    StartScene();
    auto& rect = harness.Get<engine::ui::RectTransform>(kMain + "MsgScrollView");
    // Zero stands for the collapsed log at 320 high, and both 1 and 5 give the tall one at 1640.
    // Ending on 0 again proves that a refresh also shrinks it.
    for (const auto& [msgTime, height] : std::vector<std::pair<int, float>>{{0, 320}, {1, 1640}, {5, 1640}, {0, 320}}) {
        save().MSGTime = msgTime;
        Refresh();
        EXPECT_EQ(rect.rect().width, 1000) << msgTime;
        EXPECT_EQ(rect.rect().height, height) << msgTime;
    }
}

TEST_F(Frame, EveryNewLineScrollsTheLogToItsEnd) {
    StartScene();
    auto& scroll = harness.Get<engine::ui::ScrollRect>(kMain + "MsgScrollView");
    // The log is put at its top, position 1, first. Starting at the end, the final check for 0
    // would pass without any scrolling.
    scroll.SetVerticalNormalizedPosition(1);
    // The count is read after the test's own positioning, so the difference of 2 belongs to the
    // two lines, one scroll for each.
    const auto sets = scroll.positionSets();
    T2UIStatics::MC.Execute("第一行");
    T2UIStatics::MC.Execute("第二行");
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 0);
    EXPECT_EQ(scroll.positionSets(), sets + 2);
}

TEST_F(Frame, ARefreshRedrawsOnlyTheOpenPanels) {
    StartScene();
    Press("BottomPanel2/B0Panel/B0Button[0]");
    save().VillagerSum[0] = 77;
    Refresh();
    EXPECT_NE(Label("TotalPanel/Text").find("村民总数：77"), std::string::npos);
    Press("BottomPanel2/B0Panel/B0Button[1]");
    save().VillagerSum[0] = 88;
    Refresh();
    // The hidden overview can still be read, and it must not have taken the 88: a refresh skips
    // panels that are not open, and their text stays old until they are shown again.
    EXPECT_EQ(Label("TotalPanel/Text").find("村民总数：88"), std::string::npos);
}

}  // namespace
}  // namespace ch2_ui_test
