// The saved lists aligned with the tables at every start with a trusted save.
#include "t2_fixture.h"

namespace t2_test {
namespace {

class T2Lists : public T2Scene {
protected:
    void SetUp() override { StartScene(); }
};

TEST_F(T2Lists, ResourcesTakeTheTableNamesAndLoseOneSurplusEntryPerRow) {
    save().ResList.at(2).Name = "旧";
    for (int k = 9; k < 20; ++k) save().ResList.add(k, ResData{"多余", 1});
    controller().InitResList();
    EXPECT_EQ(save().ResList.at(2).Name, "粮食");
    // Nine rows visited, one surplus entry (the last key) removed at each.
    EXPECT_EQ(save().ResList.size(), 11u);
    EXPECT_TRUE(save().ResList.contains(10));
    EXPECT_FALSE(save().ResList.contains(11));
    controller().InitResList();
    EXPECT_EQ(save().ResList.size(), 9u);
}

TEST_F(T2Lists, UnlockItemsKeepTheirSavedState) {
    save().UnlockList.at(0).Lock = -1;
    save().UnlockList.at(1).Name = "旧";
    save().UnlockList.add(30, UnlockData{0, "多余", 1});
    controller().InitUnlockList();
    EXPECT_EQ(save().UnlockList.at(0).Lock, -1);
    EXPECT_EQ(save().UnlockList.at(1).Name, "研究室");
    EXPECT_TRUE(save().UnlockList.contains(30));  // surplus entries stay
}

TEST_F(T2Lists, UpgradesFollowTheRowOfTheirLevelButKeepTextTypeAndLock) {
    UpgradeData& u = save().UpgradeList.at(1);
    u.Lv = 3;
    u.Text = "存档里的说明";
    u.Lock = 7;
    u.Data = 99;
    controller().InitUpgradeList();
    const UpgradeJson* row = tables().FindUpgrade(1, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(u.Data, row->Data);
    EXPECT_EQ(u.CostNum, row->CostNum);
    EXPECT_EQ(u.Text, "存档里的说明");
    EXPECT_EQ(u.Lock, 7);
    EXPECT_EQ(save().UpgradeList.size(), 5u);
}

TEST_F(T2Lists, ALevelWithoutARowKeepsItsValues) {
    UpgradeData& u = save().UpgradeList.at(2);
    u.Lv = 9;  // beyond the table
    u.Data = 77;
    controller().InitUpgradeList();
    EXPECT_EQ(u.Data, 77);
}

}  // namespace
}  // namespace t2_test
