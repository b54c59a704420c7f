// The action bar: expansions, staffing, promotions, the batch size, and the events of every press.
#include <gtest/gtest.h>

#include "classic/rules/BottomButtonCommand.h"
#include "classic_fixture.h"
#include "event_spy.h"

namespace classic_test {
namespace {

class Bottom : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        MSGManager::Instance()->CurrentText.clear();
    }
    // The first number is the button: 0 expands, 2 adds workers or promotes, 3 takes workers away
    // and 4 changes the batch size. The item says what it acts on.
    void Press(int index, int item) { BottomButtonCommand{}.Execute(index, item); }
    SingleSave& s() { return save(); }
};

TEST_F(Bottom, ButtonOneOnlyRaisesTheThreeEvents) {
    const std::string before = SingleSave::Serialize(s());
    // The spy is created after the scene has started, so it records the events of the press alone.
    EventSpy spy;
    Press(1, 101);
    EXPECT_EQ(spy.raised, (std::vector<std::string>{"ResGetSpeed", "ShowTextOnce", "UpText"}));
    EXPECT_EQ(SingleSave::Serialize(s()), before);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(Bottom, TheBatchSizeCyclesAndAnOddValueStays) {
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        Press(4, -1);
        sizes.push_back(s().switchNum);
    }
    // The size starts at 1, so four presses go through 10, 100 and 1 and come back to 10.
    EXPECT_EQ(sizes, (std::vector<int>{10, 100, 1, 10}));
    // A size outside the cycle is kept, yet the press still raises its events, with BottomText
    // ahead of the usual three.
    s().switchNum = 5;
    EventSpy spy;
    Press(4, 999);
    EXPECT_EQ(s().switchNum, 5);
    EXPECT_EQ(spy.raised, (std::vector<std::string>{"BottomText", "ResGetSpeed", "ShowTextOnce", "UpText"}));
}

// The price is 10 of each for every place the house already has: 10 places cost 100, and the next
// step at 11 costs 110, so 109.9 water is refused although there is food enough.
TEST_F(Bottom, TheFirstHouseGrowsForTenWaterAndFoodAPlace) {
    s().build1.Amount = 100;
    s().build2.Amount = 100;
    Press(0, 100);
    EXPECT_EQ(s().build1.Amount, 0.0);
    EXPECT_EQ(s().build2.Amount, 0.0);
    EXPECT_EQ(s().build0.Max, 11.0);
    EXPECT_TRUE(LogHas("草屋的空间增加了1"));
    s().build1.Amount = 109.9;
    s().build2.Amount = 200;
    Press(0, 100);
    EXPECT_EQ(s().build0.Max, 11.0);
}

// Prices grow with the places already there. Two places cost 2 x 100 = 200 of stores 5 and 3 for
// item 110, and 2 x 1000 of store 21 with 2 x 200 of store 25 for item 130, so 399 is refused.
TEST_F(Bottom, TierHousesGrowByOneForTheirPrices) {
    s().build10.Max = 2;
    s().build5.Amount = 200;
    s().build3.Amount = 200;
    Press(0, 110);
    EXPECT_EQ(s().build10.Max, 3.0);
    EXPECT_EQ(s().build5.Amount, 0.0);
    EXPECT_EQ(s().build3.Amount, 0.0);
    EXPECT_TRUE(LogHas("木屋的空间增加了1"));
    s().build30.Max = 2;
    s().build21.Amount = 2000;
    s().build25.Amount = 399;
    Press(0, 130);
    EXPECT_EQ(s().build30.Max, 2.0);
    s().build25.Amount = 400;
    Press(0, 130);
    EXPECT_EQ(s().build30.Max, 3.0);
    EXPECT_EQ(s().build21.Amount, 0.0);
}

TEST_F(Bottom, AStoreCapIsPaidFromTheOverflowFirst) {
    auto& well = s().build1;
    well.Max = 200;
    well.OverAmount = 200;
    well.Amount = 150;
    Press(0, 101);
    EXPECT_EQ(well.OverAmount, 0.0);
    EXPECT_EQ(well.Amount, 150.0);
    // The factor 1.03 is held in single precision, which makes 200 x 1.03 fall a hair short of
    // 206. The exact figure pins that down; computing in double throughout would change it.
    EXPECT_EQ(well.Max, 205.9999942779541);
    EXPECT_EQ(well.Level, 2);
    EXPECT_TRUE(LogHas("清水存储上限已增加"));

    well.Max = 200;
    // With the overflow one short of the cap of 200 none of it is used, and 100 comes out of the
    // store itself instead.
    well.OverAmount = 199;
    well.Amount = 100;
    Press(0, 101);
    EXPECT_EQ(well.OverAmount, 199.0);
    EXPECT_EQ(well.Amount, 0.0);
    EXPECT_EQ(well.Level, 3);

    well.Max = 990;
    well.OverAmount = 5000;
    well.Amount = 5000;
    Press(0, 101);  // 990 x 1.03 is past the territory of 1000
    EXPECT_EQ(well.Max, 990.0);
}

TEST_F(Bottom, DevicesAreBuiltAndStaffedOneCitizenAUnit) {
    s().build25.Amount = 4000;
    s().build32.Amount = 400;
    s().build33.Amount = 400;
    Press(0, 220);
    EXPECT_EQ(s().build90.Max, 2.0);
    EXPECT_EQ(s().build25.Amount, 0.0);
    EXPECT_TRUE(LogHas("[水力发电机组]数量已增加"));

    s().hum30.Idle = 20;
    s().build91.Max = 1;
    // There are 20 idle citizens but a single place, so a batch of 10 is refused as a whole and
    // does not fill the one place.
    s().switchNum = 10;
    Press(2, 221);
    EXPECT_EQ(s().build91.Amount, 0.0);
    s().switchNum = 1;
    Press(2, 221);
    // The second press finds the device full and must leave the citizens alone, which the 19 idle
    // below confirm.
    Press(2, 221);
    EXPECT_EQ(s().build91.Amount, 1.0);
    EXPECT_EQ(s().hum30.Idle, 19);
    Press(3, 221);
    EXPECT_EQ(s().build91.Amount, 0.0);
    EXPECT_EQ(s().hum30.Idle, 20);
}

// A batch moves completely or not at all, in both directions: 9 idle villagers do not fill a batch
// of 10, and 9 workers cannot be called back by 10. Staffing writes nothing to the log.
TEST_F(Bottom, OnlyWholeBatchesOfWorkersMove) {
    s().hum10.Idle = 9;
    s().switchNum = 10;
    Press(2, 113);
    EXPECT_EQ(s().hum10.Build3, 0);
    s().switchNum = 1;
    for (int i = 0; i < 9; ++i) Press(2, 113);
    EXPECT_EQ(s().hum10.Build3, 9);
    EXPECT_EQ(s().hum10.Idle, 0);
    s().switchNum = 10;
    Press(3, 113);
    EXPECT_EQ(s().hum10.Build3, 9);
    s().switchNum = 1;
    Press(3, 113);
    EXPECT_EQ(s().hum10.Build3, 8);
    EXPECT_EQ(s().hum10.Idle, 1);
    EXPECT_TRUE(LogLines().empty());
}

// The price is multiplied by the size of the class promoted into, which is still 0 here, so the
// water stays as it was. The Amounts of both houses must follow the head counts.
TEST_F(Bottom, TheFirstVillagerIsPromotedForNothing) {
    s().build10.Max = 2;
    const double water = s().build1.Amount;
    Press(2, 110);
    EXPECT_EQ(s().hum0.Sum, 4);
    EXPECT_EQ(s().hum0.Idle, 0);
    EXPECT_EQ(s().hum10.Sum, 1);
    EXPECT_EQ(s().hum10.Idle, 1);
    EXPECT_EQ(s().build10.Amount, 1.0);
    EXPECT_EQ(s().build0.Amount, 4.0);
    EXPECT_EQ(s().build1.Amount, water);
    EXPECT_TRUE(LogHas("一位流民升级成了村民"));
}

TEST_F(Bottom, PromotionsNeedAnIdlePersonAndRoomAndPayByTheClassSize) {
    s().hum10.Sum = s().hum10.Idle = 3;
    s().build10.Amount = 3;
    // An idle drifter is at hand, so the full house alone is the reason for the first refusal.
    s().build10.Max = 3;  // full
    s().hum20.Sum = 2;
    s().build20.Amount = 2;
    s().build20.Max = 5;
    s().build1.Amount = s().build2.Amount = s().build5.Amount = 1000;
    Press(2, 110);
    EXPECT_EQ(s().hum10.Sum, 3);
    Press(2, 120);  // 2 x 100 x 5
    EXPECT_EQ(s().hum20.Sum, 3);
    EXPECT_EQ(s().build1.Amount, 0.0);
    EXPECT_EQ(s().build5.Amount, 0.0);
    s().hum10.Idle = 0;
    // The stocks are made far larger than any price here, so the missing idle villager is what
    // stops the last press.
    s().build1.Amount = s().build2.Amount = s().build5.Amount = 1e9;
    Press(2, 120);
    EXPECT_EQ(s().hum20.Sum, 3);
}

TEST_F(Bottom, AHugeClassNeverMakesANegativePromotionPrice) {
    // The price is 2000000 x 100 x 20 = 4000000000, above the 32-bit limit of 2147483647. Wrapped
    // round it would be negative, so a stock of 100 would seem to cover it and paying would add to
    // the stock.
    s().hum30.Sum = 2000000;  // x 100 x 20 does not fit 32 bits
    s().build30.Max = 3e6;
    s().build30.Amount = 2000000;
    s().hum20.Idle = s().hum20.Sum = 1;
    s().build1.Amount = s().build2.Amount = s().build5.Amount = 100;
    Press(2, 130);
    EXPECT_EQ(s().hum30.Sum, 2000000);
    EXPECT_EQ(s().build1.Amount, 100.0);
}

TEST_F(Bottom, ItemsWithoutARuleChangeNothing) {
    // Idle drifters are provided so that the presses for item 100 are not refused merely for lack
    // of people.
    s().hum0.Idle = 5;
    const std::string before = SingleSave::Serialize(s());
    // The pairs mix known buttons with items that have no rule for them, unknown items such as 99
    // and 224, and buttons outside the range, such as 5 and -1. The save is compared after the
    // last one, so a change left by any of them shows.
    for (auto [index, item] : std::initializer_list<std::pair<int, int>>{
             {2, 100}, {3, 100}, {3, 110}, {0, 136}, {2, 99}, {0, 224}, {5, 101}, {-1, 101}, {0, -1}})
        Press(index, item);
    EXPECT_EQ(SingleSave::Serialize(s()), before);
}

}  // namespace
}  // namespace classic_test
