// Navigation and selection on the real scene: the first frame, which page shows, which action
// buttons are usable for which item, the detail button, and the settings page.
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

class Navigation : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    bool Usable(int button) { return ui.Interactable(ActionButton(button)); }
    // Opens every building item, upgrade, device and army item, as if all were unlocked.
    void OpenEverything() {
        for (auto* locks : {&save().resLock100, &save().resLock110, &save().resLock120, &save().resLock130})
            std::fill(locks->begin(), locks->end(), 0);
        std::fill(save().page210Lock.begin(), save().page210Lock.end(), 0);
        std::fill(save().page220Lock.begin(), save().page220Lock.end(), 0);
        Unlocks();
    }
};

TEST_F(Navigation, FirstFrameShowsTierOneItemsZeroToFourWithTheActionBarHidden) {
    EXPECT_EQ(Ui()->ToggleNumber, -1);
    EXPECT_TRUE(ui.Visible(kDown + "/Page10"));
    EXPECT_TRUE(ui.Visible(kDown + "/Page100"));
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(ui.Visible(TierItem(0, k))) << k;
    EXPECT_FALSE(ui.Visible(TierItem(0, 5)));
    for (const char* page :
         {"Page110", "Page120", "Page130", "Page20", "Page200", "Page210", "Page220", "Page300", "Page400", "Page500"})
        EXPECT_FALSE(ui.Visible(kDown + "/" + page)) << page;
    EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
    EXPECT_TRUE(ui.Visible(kDetail));
    EXPECT_FALSE(ui.Visible(kDetailButton));
    EXPECT_EQ(Label(kDetail), "");
    // The lists were made with the lengths of the save's lock arrays.
    EXPECT_EQ(Ui()->Page100Toggle.size(), 6u);
    EXPECT_EQ(Ui()->Page200Button.size(), 37u);
    EXPECT_EQ(Ui()->Page210Toggle.size(), 15u);
    EXPECT_EQ(Ui()->Page220Toggle.size(), 7u);
    EXPECT_EQ(Ui()->Page400Item.size(), 12u);
}

TEST_F(Navigation, TheFirstHouseOffersOnlyExpandAndUpgrade) {
    ui.SetToggle(TierItem(0, 0), true);
    EXPECT_EQ(Ui()->ToggleNumber, 100);
    EXPECT_TRUE(ui.Visible(kMain + "/Bottom"));
    EXPECT_TRUE(Usable(0));
    EXPECT_TRUE(Usable(1));
    EXPECT_FALSE(Usable(2));
    EXPECT_FALSE(Usable(3));
    EXPECT_FALSE(Usable(4));
    EXPECT_EQ(Label(kDetail), "流民：5/10,下一人：0天\n扩建需要清水和食物各100。");
}

TEST_F(Navigation, TheOtherHousesAlsoPromoteAndProducersOfferEveryButton) {
    OpenEverything();
    struct Case {
        int tier, item, number;
        bool usable[5];
    };
    const Case cases[] = {
        {1, 0, 110, {true, true, true, false, false}}, {2, 0, 120, {true, true, true, false, false}},
        {3, 0, 130, {true, true, true, false, false}}, {0, 1, 101, {true, true, true, true, true}},
        {3, 5, 135, {true, true, true, true, true}},   {0, 0, 100, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        ui.SetToggle(TierTab(c.tier), true);
        // A tier tab may already have turned the item on; choose another first, as a player would.
        if (ui.IsOn(TierItem(c.tier, c.item))) ui.SetToggle(TierItem(c.tier, c.item == 0 ? 1 : 0), true);
        ui.SetToggle(TierItem(c.tier, c.item), true);
        EXPECT_EQ(Ui()->ToggleNumber, c.number);
        for (int b = 0; b < 5; ++b) EXPECT_EQ(Usable(b), c.usable[b]) << c.number << " button " << b;
    }
}

TEST_F(Navigation, ATierTabTurnsItsHouseOnAndSelectsIt) {
    // Every item of tier 2 is locked and hidden; its house is still turned on and selected.
    ui.SetToggle(TierTab(1), true);
    EXPECT_TRUE(ui.Visible(kDown + "/Page110"));
    EXPECT_FALSE(ui.Visible(kDown + "/Page100"));
    EXPECT_FALSE(ui.Visible(TierItem(1, 0)));
    EXPECT_TRUE(ui.IsOn(TierItem(1, 0)));
    EXPECT_EQ(Ui()->ToggleNumber, 110);
    EXPECT_TRUE(ui.Visible(kMain + "/Bottom"));
    EXPECT_FALSE(Usable(3));
    // Back to tier 1: leaving it had run its tab's step once more (turned off), which turned its
    // house on; so nothing nested runs now and the selection is the tier itself, without the bar.
    ui.SetToggle(TierTab(0), true);
    EXPECT_TRUE(ui.IsOn(TierItem(0, 0)));
    EXPECT_EQ(Ui()->ToggleNumber, 10);
    EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
    EXPECT_EQ(Label(kDetail), "");
}

TEST_F(Navigation, MainTabOneWithItsFirstEntriesAlreadyOnRunsNoNestedStep) {
    ui.SetToggle(TierItem(0, 0), true);
    ui.SetToggle(MainTab(3), true);
    EXPECT_EQ(Ui()->ToggleNumber, 4);
    ui.SetToggle(MainTab(0), true);
    // Tier tab 0 and item 0 were still on: nothing nested runs.
    EXPECT_EQ(Ui()->ToggleNumber, 1);
    EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
    EXPECT_EQ(Label(kDetail), "");
    EXPECT_TRUE(ui.Visible(kDown + "/Page100"));
}

TEST_F(Navigation, TabsThreeFourAndFiveHideTheActionBarAndClearTheDetailLine) {
    ui.SetToggle(TierItem(0, 1), true);
    ASSERT_NE(Label(kDetail), "");
    const struct {
        int tab;
        const char* page;
    } cases[] = {{2, "Page300"}, {3, "Page400"}, {4, "Page500"}};
    for (const auto& c : cases) {
        ui.SetToggle(MainTab(c.tab), true);
        EXPECT_EQ(Ui()->ToggleNumber, c.tab + 1);
        EXPECT_TRUE(ui.Visible(kDown + "/" + c.page));
        EXPECT_FALSE(ui.Visible(kDown + "/Page10"));
        EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
        EXPECT_FALSE(ui.Visible(kDetailButton));
        EXPECT_EQ(Label(kDetail), "");
    }
}

TEST_F(Navigation, TheAutomaticUpgradesHideTheDetailButton) {
    OpenEverything();
    ui.SetToggle(MainTab(1), true);
    // The unlock sub-tab is on from the start: no nested step, the selection is the tab.
    EXPECT_EQ(Ui()->ToggleNumber, 2);
    EXPECT_TRUE(ui.Visible(kDown + "/Page200"));
    ui.SetToggle(SubTab(1), true);
    EXPECT_EQ(Ui()->ToggleNumber, 210);
    EXPECT_TRUE(ui.Visible(kDetailButton));
    const struct {
        int item;
        bool button;
    } cases[] = {{4, false}, {5, true}, {6, false}, {7, false}, {3, true}};
    for (const auto& c : cases) {
        ui.SetToggle(UpgradeItem(c.item), true);
        EXPECT_EQ(Ui()->ToggleNumber, 210 + c.item);
        EXPECT_EQ(ui.Visible(kDetailButton), c.button) << 210 + c.item;
        // An upgrade leaves the action bar alone.
        EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
    }
}

TEST_F(Navigation, ADeviceThenTheUnlockSubTabKeepsTheActionBar) {
    OpenEverything();
    ui.SetToggle(MainTab(1), true);
    ui.SetToggle(SubTab(2), true);
    EXPECT_EQ(Ui()->ToggleNumber, 220);
    ui.SetToggle(DeviceItem(2), true);
    EXPECT_EQ(Ui()->ToggleNumber, 222);
    EXPECT_TRUE(ui.Visible(kMain + "/Bottom"));
    for (int b = 0; b < 5; ++b) EXPECT_TRUE(Usable(b)) << b;
    ui.SetToggle(SubTab(0), true);
    EXPECT_EQ(Ui()->ToggleNumber, 20);
    EXPECT_TRUE(ui.Visible(kDown + "/Page200"));
    EXPECT_TRUE(ui.Visible(kMain + "/Bottom"));
    EXPECT_EQ(Label(kDetail), "");
    // The buttons still take taps and act on the new selection.
    EXPECT_TRUE(ui.TryPress(ActionButton(4)));
}

TEST_F(Navigation, ATabTurnedOffByItsGroupRunsItsOwnStepFirst) {
    std::vector<int> seen;
    auto* probe = Ui();
    for (auto* t : probe->MiddleToggle)
        t->onValueChanged.AddListener([&seen, probe](bool) { seen.push_back(probe->ToggleNumber); });
    ui.SetToggle(MainTab(4), true);
    // Tab 1 turned off first: its step ran, and turned the first house on, which selected it
    // (100); then tab 5's step (5). The screen ends in tab 5's state.
    EXPECT_EQ(seen, (std::vector<int>{100, 5}));
    EXPECT_TRUE(ui.IsOn(TierItem(0, 0)));
    EXPECT_FALSE(ui.Visible(kMain + "/Bottom"));
    EXPECT_TRUE(ui.Visible(kDown + "/Page500"));
    EXPECT_FALSE(ui.Visible(kDown + "/Page10"));
}

}  // namespace
}  // namespace classic_ui_test
