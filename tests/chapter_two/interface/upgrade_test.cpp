// The upgrade tab: the levels of the five upgrades and their prices.

#include "SceneFixture.h"

namespace ch2_ui_test {
namespace {

// Upgrade ids run from 1 to 5 and match the item numbers in the panel. The helpers return
// references into the save, so a test can set a price or a stock directly before it presses.
class Upgrades : public Ch2Scene {
protected:
    void SetUp() override {
        StartScene();
        Press("BottomPanel2/B0Panel/B0Button[4]");
    }
    static std::string Item(int i) { return "UpgradePanel/Viewport/Content/Upgrade" + std::to_string(i); }
    UpgradeData& U(int id) { return save().UpgradeList.at(id); }
    double& Stock(int k) { return save().ResList.at(k).Amount; }
    // Builds the line that a press posts first for an upgrade that does not rise, using the level
    // and value held at the time of the call.
    std::string LevelLine(int id) {
        const UpgradeData& u = U(id);
        return u.Name + "Lv" + std::to_string(u.Lv) + "：" + u.Text + " " + std::to_string(u.Data);
    }
};

TEST_F(Upgrades, VisibleUpgradesShowTheirLevels) {
    EXPECT_EQ(Label(Item(1)), U(1).Name + "Lv1");
    EXPECT_FALSE(Visible(Item(3)));  // hidden until its unlock
    U(1).Lv = U(1).LvMax;
    // The level was changed behind the panel's back, so it has to be redrawn before the label is
    // read.
    Manager()->ShowUpgradePanel(0);
    EXPECT_EQ(Label(Item(1)), U(1).Name + "LvMax");
    const std::size_t lines = LineCount();
    Press(Item(1));
    // At the top level a press posts only the current level; there is no line for a next one.
    EXPECT_EQ(LinesAfter(lines), (std::vector<std::string>{LevelLine(1)}));
}

TEST_F(Upgrades, TheStoreUpgradeTakesResearchAndATenthInIron) {
    U(3).Lock = 0;
    // The iron price is a tenth of the research price, with the fraction dropped: 25 / 10 = 2. One
    // iron is therefore too little and two are enough.
    U(3).CostNum = 25;
    Stock(8) = 25;
    Stock(7) = 1;
    Manager()->ShowUpgradePanel(0);
    std::size_t lines = LineCount();
    Press(Item(3));
    EXPECT_EQ(LinesAfter(lines), (std::vector<std::string>{LevelLine(3), "下一级：" + U(3).CostText + " 25、2"}));
    EXPECT_EQ(U(3).Lv, 1);
    // The research was sufficient on its own but must not be taken while the iron is short.
    EXPECT_DOUBLE_EQ(Stock(8), 25);

    Stock(7) = 2;
    lines = LineCount();
    Press(Item(3));
    EXPECT_EQ(U(3).Lv, 2);
    EXPECT_DOUBLE_EQ(Stock(8), 0);
    EXPECT_DOUBLE_EQ(Stock(7), 0);
    EXPECT_EQ(LinesAfter(lines).front(), U(3).Name + "已升级到Lv2！");
    // The new level's value is the store's capacity per unit of area, at once.
    EXPECT_EQ(controller().ResRoomNum, U(3).Data);
    const BuildData& store = save().BuildList.at(1);
    // The capacity is value times area times level of building 1, and it must be worked out anew
    // by the upgrade itself, as no refresh or tick runs here.
    EXPECT_DOUBLE_EQ(save().ResRoom1Max, static_cast<double>(U(3).Data) * store.Area * store.Level);
    EXPECT_EQ(Label(Item(3)), U(3).Name + "Lv2");
}

TEST_F(Upgrades, TheSpeedUpgradeNeedsTheBankButLeavesIt) {
    U(2).CostNum = 3600;
    save().offlineTimeSum = 5000;
    Press(Item(2));
    EXPECT_EQ(U(2).Lv, 2);
    // The saved offline time is only compared with the price of 3600. All 5000 remain after the
    // upgrade.
    EXPECT_EQ(save().offlineTimeSum, 5000);
    for (const UpgradeJson& row : tables().upgradelist)
        if (row.ID == 2 && row.Lv == 2) {
            // After the rise, both the value and the next price come from the table row for level
            // 2, which replaces the 3600 set above.
            EXPECT_EQ(U(2).Data, row.Data);
            EXPECT_EQ(U(2).CostNum, row.CostNum);
        }
}

TEST_F(Upgrades, ThePromotionUpgradeTestsTheAbilityAndTakesNothing) {
    const int ability = controller().GetTotalAbility();
    // One more than the village's ability fails, and a price equal to it passes, so the limit is
    // inclusive.
    U(1).CostNum = ability + 1;
    std::size_t lines = LineCount();
    Press(Item(1));
    EXPECT_EQ(U(1).Lv, 1);
    EXPECT_EQ(LinesAfter(lines).back(), "下一级：" + U(1).CostText + " " + std::to_string(ability + 1));
    U(1).CostNum = ability;
    Press(Item(1));
    EXPECT_EQ(U(1).Lv, 2);
}

TEST_F(Upgrades, TheRecruitDiscountTakesWaterAndGrain) {
    U(5).CostNum = 40;
    Stock(0) = 40;
    // Water and grain are each charged the full 40, not half. With 39 grain the upgrade is
    // refused, and the water is still there for the second press.
    Stock(2) = 39;
    std::size_t lines = LineCount();
    Press(Item(5));
    EXPECT_EQ(LinesAfter(lines).back(), "下一级：" + U(5).CostText + " 40、40");
    Stock(2) = 40;
    Press(Item(5));
    EXPECT_EQ(U(5).Lv, 2);
    EXPECT_DOUBLE_EQ(Stock(0), 0);
    EXPECT_DOUBLE_EQ(Stock(2), 0);
}

TEST_F(Upgrades, AnUpgradeBeyondTheFiveOnlyRedraws) {
    const int clicks = save().clicktime;
    const std::size_t lines = LineCount();
    // The handler is called directly with an id outside 1 to 5. It must get by without an entry
    // for it: the click counts, but no line is posted.
    Manager()->ClickUpgradeItem(7);
    EXPECT_EQ(save().clicktime, clicks + 1);
    EXPECT_EQ(LineCount(), lines);
}

}  // namespace
}  // namespace ch2_ui_test
