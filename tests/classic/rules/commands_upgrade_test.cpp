// The upgrade purchase: prices in single precision, strict tests, caps, items without a rule.
#include <gtest/gtest.h>

#include "classic/rules/DetailButtonCommand.h"
#include "classic_fixture.h"
#include "event_spy.h"

namespace classic_test {
namespace {

class Upgrade : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    // The item number selects the upgrade: 210 raises upgrade0 and 213 raises upgrade3.
    void Buy(int item) { DetailButtonCommand{}.Execute(0, item); }
    SingleSave& s() { return save(); }
    void Fill(std::initializer_list<int> stores, double amount) {
        for (int n : stores) s().Build(n)->Amount = amount;
    }
};

TEST_F(Upgrade, ALevelCostsTwoToTheLevelTimesTheBasePriceOfEachPayingStock) {
    // At level 0 the price is 500 times 2^0, so each of the five stocks drops from 600 to 100.
    Fill({1, 2, 3, 4, 5}, 600);
    const double rate = main().ResGetSpeed.at(101);
    EventSpy spy;
    Buy(210);
    EXPECT_EQ(s().upgrade0.Level, 1);
    for (int n : {1, 2, 3, 4, 5}) EXPECT_EQ(s().Build(n)->Amount, 100.0) << n;
    EXPECT_EQ(main().ResGetSpeed.at(101), rate);  // until the next recomputation
    EXPECT_TRUE(spy.raised.empty());
}

TEST_F(Upgrade, AStockEqualToThePriceRefuses) {
    Fill({1, 2, 3, 4, 5}, 600);
    // Only build4 sits exactly on the price of 500. Build1 keeping its 600 shows that one failed
    // test stops the payment from the other stocks too.
    s().build4.Amount = 500;
    Buy(210);
    EXPECT_EQ(s().upgrade0.Level, 0);
    EXPECT_EQ(s().build1.Amount, 600.0);
}

TEST_F(Upgrade, AtItsCapNothingHappens) {
    // The stocks far exceed the price, so the cap of 15 alone explains the refusal.
    Fill({1, 2, 3, 4, 5}, 1e12);
    s().upgrade0.Level = 15;
    Buy(210);
    EXPECT_EQ(s().upgrade0.Level, 15);
    EXPECT_EQ(s().build1.Amount, 1e12);
}

TEST_F(Upgrade, CooperationAtLevelThreeCostsFourThousandOfWeaponsArmourAndHerbs) {
    // 500 times 2^3 is 4000, which leaves 1000 in stocks 13 to 15. Stocks 11 and 12 are filled as
    // well to show that they don't pay.
    Fill({11, 12, 13, 14, 15}, 5000);
    s().upgrade3.Level = 3;
    Buy(213);
    EXPECT_EQ(s().upgrade3.Level, 4);
    for (int n : {13, 14, 15}) EXPECT_EQ(s().Build(n)->Amount, 1000.0) << n;
    for (int n : {11, 12}) EXPECT_EQ(s().Build(n)->Amount, 5000.0) << n;
}

TEST_F(Upgrade, TheLastLevelOfTheFirstAutomationCostsFiveHundredTimesTwoToTheFourteenth) {
    // The price is 8192000, and the extra 1 is needed because an equal stock refuses. Both numbers
    // are below 2^24, so single precision holds them exactly.
    Fill({1, 2, 3, 4, 5}, 500.0 * 16384 + 1);
    s().upgrade0.Level = 14;
    Buy(210);
    EXPECT_EQ(s().upgrade0.Level, 15);
    EXPECT_EQ(s().build5.Amount, 1.0);
}

TEST_F(Upgrade, DerivedUpgradesAndOtherItemsBuyNothing) {
    Fill({1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35}, 1e9);
    // Comparing the whole serialized save catches a change to any saved field, not just to levels
    // and stocks.
    const std::string before = SingleSave::Serialize(s());
    for (int item : {214, 216, 217, 218, 209, 220, -1, 100}) Buy(item);
    EXPECT_EQ(SingleSave::Serialize(s()), before);
}

}  // namespace
}  // namespace classic_test
