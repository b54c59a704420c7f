// The unlock tab: one-time unlocks, paid or only required in stock.

#include "SceneFixture.h"

namespace ch2_ui_test {
namespace {

class Unlocks : public Ch2Scene {
protected:
    void SetUp() override {
        StartScene();
        Press("BottomPanel2/B0Panel/B0Button[3]");
    }
    static std::string Item(int i) { return "UnlockPanel/Viewport/Content/Unlock" + std::to_string(i); }
    // This is the live table entry, so a test can rewrite a requirement after the scene has
    // started and the next press already uses it.
    UnlockJson& Row(int i) { return tables().unlocklist.at(i); }
    double& Stock(int k) { return save().ResList.at(k).Amount; }
    // Item 3 as a requirement of two resources: 100 wood and 50 stone.
    void TwoResources(int type) {
        // Type 1 takes the price from the stock, while type 0 only asks that it is there. The
        // stocks 5 and 6 are set by each test itself.
        UnlockJson& r = Row(3);
        r.Need = 2;
        r.Type = type;
        r.CostID1 = 5;
        r.CostNum1 = 100;
        r.CostID2 = 6;
        r.CostNum2 = 50;
    }
};

TEST_F(Unlocks, OfferedItemsShowTheirNames) {
    const auto& name = save().UnlockList.at(0).Name;
    EXPECT_EQ(Label(Item(0)), "[解锁：" + name + "]");
    // Item 39 is not offered in a new village and so has no visible entry.
    EXPECT_FALSE(Visible(Item(39)));
}

TEST_F(Unlocks, AnUnmetRequirementPostsItsLineAndPaysNothing) {
    TwoResources(1);
    Stock(5) = 100;
    // One stone short is enough to refuse. The wood is fully covered but must stay too, since the
    // payment is all or nothing. Lock stays at 0, which means still offered.
    Stock(6) = 49;
    const std::size_t lines = LineCount();
    Press(Item(3));
    EXPECT_EQ(LinesAfter(lines), (std::vector<std::string>{"需消耗：木材100 石材50"}));
    EXPECT_DOUBLE_EQ(Stock(5), 100);
    EXPECT_DOUBLE_EQ(Stock(6), 49);
    EXPECT_EQ(save().UnlockList.at(3).Lock, 0);
}

TEST_F(Unlocks, AMetRequirementUnlocksAndPaysOnlyWhenPaid) {
    for (int type : {0, 1}) {
        // The first pass leaves the item done at -1, so it has to be offered again before the
        // second.
        save().UnlockList.at(3).Lock = 0;
        TwoResources(type);
        Stock(5) = 150;
        Stock(6) = 60;
        const std::size_t lines = LineCount();
        Press(Item(3));
        const std::string name = save().UnlockList.at(3).Name;
        EXPECT_EQ(LinesAfter(lines),
                  (std::vector<std::string>{std::string(type ? "需消耗：" : "需要：") + "木材100 石材50",
                                            "[" + name + "]已解锁"}))
            << type;
        // The paid type leaves 150 - 100 = 50 wood and 60 - 50 = 10 stone; the other type leaves
        // both stocks alone. The opening word of the requirement line differs in the same way.
        EXPECT_DOUBLE_EQ(Stock(5), type ? 50 : 150);
        EXPECT_DOUBLE_EQ(Stock(6), type ? 10 : 60);
        EXPECT_EQ(save().UnlockList.at(3).Lock, -1);
        EXPECT_EQ(Label(Item(3)), name + "[已解锁]");
        // A done item: the tap counts, nothing else happens.
        const std::size_t after = LineCount();
        const int clicks = save().clicktime;
        Press(Item(3));
        EXPECT_EQ(LineCount(), after);
        EXPECT_EQ(save().clicktime, clicks + 1);
    }
}

TEST_F(Unlocks, TheResearchRoomNeedsAHundredVillagers) {
    save().VillagerSum[0] = 99;
    Press(Item(1));
    EXPECT_EQ(LastLine(), "需要：人口100");
    EXPECT_TRUE(save().BuildList.at(10).Locked);
    // The limit is inclusive: 99 villagers are refused and 100 pass. The room then starts with an
    // area of 10, which is taken from the free land.
    save().VillagerSum[0] = 100;
    const int freeLand = save().Area[1];
    Press(Item(1));
    EXPECT_EQ(LastLine(), "[" + save().UnlockList.at(1).Name + "]已解锁");
    EXPECT_FALSE(save().BuildList.at(10).Locked);
    EXPECT_EQ(save().BuildList.at(10).Area, 10);
    EXPECT_EQ(save().Area[1], freeLand - 10);
}

TEST_F(Unlocks, AnItemWithoutRequirementNeverUnlocks) {
    // A Need of 0 does not mean free. The press ends without a line and the item stays offered.
    Row(3).Need = 0;
    const std::size_t lines = LineCount();
    Press(Item(3));
    EXPECT_EQ(LineCount(), lines);
    EXPECT_EQ(save().UnlockList.at(3).Lock, 0);
}

TEST_F(Unlocks, TheStoreItemRevealsUpgradeThree) {
    // The stocks are set to exactly the price, so the unlock goes through. Its effect lies in
    // another list: upgrade 3 changes from hidden to offered when its Lock becomes 0.
    Stock(Row(2).CostID1) = Row(2).CostNum1;
    Stock(Row(2).CostID2) = Row(2).CostNum2;
    ASSERT_NE(save().UpgradeList.at(3).Lock, 0);
    Press(Item(2));
    EXPECT_EQ(save().UpgradeList.at(3).Lock, 0);
}

// Mend: an item that gives land checks the free land before it takes the price.
TEST_F(Unlocks, AnIronMineWithoutFreeLandStaysOffered) {
    Stock(Row(0).CostID1) = Row(0).CostNum1;
    Stock(Row(0).CostID2) = Row(0).CostNum2;
    // The mine needs 10 units, so 9 is the largest amount of free land that still fails. The price
    // is in stock, which leaves land as the only reason.
    save().Area[1] = 9;
    Press(Item(0));
    EXPECT_EQ(LastLine(), "领土已满，无法扩建！");
    EXPECT_DOUBLE_EQ(Stock(Row(0).CostID1), Row(0).CostNum1);
    EXPECT_EQ(save().UnlockList.at(0).Lock, 0);
    EXPECT_TRUE(save().BuildList.at(9).Locked);
    save().Area[1] = 10;
    Press(Item(0));
    EXPECT_EQ(save().UnlockList.at(0).Lock, -1);
    EXPECT_FALSE(save().BuildList.at(9).Locked);
    // The stock held the price exactly once, so ending at 0 shows that the refused press took
    // nothing and the second one paid in full.
    EXPECT_DOUBLE_EQ(Stock(Row(0).CostID1), 0);
}

}  // namespace
}  // namespace ch2_ui_test
