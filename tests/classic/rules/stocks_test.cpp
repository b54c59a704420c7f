// The hourly stock update: water and food first, the guarded production chain, arrivals, the
// credited-absence cap, storage caps and overflow.
#include <gtest/gtest.h>

#include "classic_fixture.h"

namespace classic_test {
namespace {

// Each test begins with the production rates at zero and an empty message log, so a change in
// stock or a log line comes from what the test itself set up.
class Stocks : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        // The rates are zeroed in place and the keys stay, because SetRate uses at(), which throws
        // for a key that is not in the map.
        for (auto& [key, rate] : main().ResGetSpeed) rate = 0;
        MSGManager::Instance()->CurrentText.clear();
    }
    // Rates are per day while one AddRes call is an hour: 24 adds 1 to the stock, -24 takes 1
    // away. Key 100 + n belongs to build n, as 104 does to build4.
    void SetRate(int key, double perDay) { main().ResGetSpeed.at(key) = perDay; }
    SingleSave& s() { return save(); }
};

TEST_F(Stocks, WithoutWaterOrFoodOnlyWaterAndFoodMove) {
    s().build1.Amount = 0.3;
    s().build2.Amount = -0.2;
    SetRate(103, 24);
    s().population = 7;
    const double count = s().humComingCount;
    main().AddRes();
    EXPECT_TRUE(LogHas("食物或水不足！！！"));
    // The rate of 24 would have made this 1.0, so 0.0 shows that the shortage skipped production.
    EXPECT_EQ(s().build3.Amount, 0.0);
    EXPECT_EQ(s().humComingCount, count + 1);  // arrivals still count
    // The absence cap is 100 seconds per head, here 7 x 100, and it is refreshed in an hour of
    // shortage too.
    EXPECT_EQ(s().offlineTime, 700);
}

TEST_F(Stocks, TheStockGuardLetsAStoreFallWhileAboveMinusOne) {
    // Ample water and food keep AddRes out of the shortage branch, which would skip the chain
    // under test.
    s().build1.Amount = s().build2.Amount = 100;
    struct Case {
        double stock;
        double rate;
        double after;
    };
    // -0.5 is above -1, so a full hour is taken and the stock ends at -1.5, below the guard. From
    // there a falling rate is ignored, while a rising one still applies and brings it back to
    // -0.5.
    for (Case c : {Case{-0.5, -24, -1.5}, Case{-1.5, -24, -1.5}, Case{-1.5, 24, -0.5}}) {
        s().build4.Amount = c.stock;
        SetRate(104, c.rate);
        main().AddRes();
        EXPECT_EQ(s().build4.Amount, c.after) << c.stock << " " << c.rate;
    }
}

TEST_F(Stocks, IronOreBelowZeroStopsIronAndWeaponsButNotTheSteelTest) {
    s().build1.Amount = s().build2.Amount = 100;
    s().build11.Amount = -0.5;
    SetRate(111, -24);
    SetRate(113, 24);
    SetRate(123, 24);
    main().AddRes();
    // The ore's own rate of -24 is held back as well; with the plain guard of the test above, -0.5
    // would have gone to -1.5.
    EXPECT_EQ(s().build11.Amount, -0.5);
    EXPECT_EQ(s().build13.Amount, 0.0);
    EXPECT_EQ(s().build23.Amount, 1.0);  // row 9 tests iron ore for more than -1
}

TEST_F(Stocks, ArrivalsNeedRoomInTheFirstHouse) {
    s().build1.Amount = s().build2.Amount = 100;
    s().build0.Max = 10;
    s().hum0.Sum = 9;
    s().build0.Amount = 9;
    s().humComingSpeed = 2;
    s().humComingCount = 17;  // one tick short of 9 x 2
    main().AddRes();
    // The counter goes from 17 to 18 = 9 x 2, so one person is due, and 9 + 1 just fits the Max of
    // 10.
    EXPECT_EQ(s().build0.Amount, 10.0);
    EXPECT_EQ(s().hum0.Sum, 10);
    EXPECT_EQ(s().population, 10);
    // 10 x 100: the cap already counts the person who has just arrived.
    EXPECT_EQ(s().offlineTime, 1000);
    EXPECT_TRUE(LogHas("村里收留了1位流民，人口增加了"));

    s().build0.Amount = 9;
    s().hum0.Sum = 9;
    s().upgrade4.Level = 1;  // two at a time: no room
    s().humComingCount = 17;
    // The first half logged an arrival, which would make the check for an empty log below fail.
    MSGManager::Instance()->CurrentText.clear();
    main().AddRes();
    // 9 + 2 would be 11, over the Max of 10, and the pair is turned away whole instead of one of
    // them being let in.
    EXPECT_EQ(s().build0.Amount, 9.0);
    EXPECT_EQ(s().hum0.Sum, 9);
    EXPECT_EQ(s().humComingCount, 0.0);  // spent all the same
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(Stocks, CapsMoveTheExcessIntoTheOverflowExceptForPower) {
    s().build1.Amount = s().build2.Amount = 100;
    s().build3.Amount = 450;
    s().upgrade7.Level = 1;
    main().AddRes();
    // At level 1 the store holds 240, so 450 splits into 240 kept and 210 overflow. This pass goes
    // through AddRes to show that the hourly update applies the caps itself; the later ones call
    // ResFull alone.
    EXPECT_EQ(s().build3.Amount, 240.0);
    EXPECT_EQ(s().build3.OverAmount, 210.0);

    s().upgrade7.Level = 5;
    s().build3.Amount = 450;
    s().build3.OverAmount = 0;
    main().ResFull();
    EXPECT_EQ(s().build3.Amount, 400.0);

    s().upgrade7.Level = 0;
    s().build24.Amount = 500;
    s().build93.Amount = 1;
    main().ResFull();
    // Power is cut from 500 to 400, but the 100 above the cap is lost and does not go to
    // OverAmount.
    EXPECT_EQ(s().build24.Amount, 400.0);
    EXPECT_EQ(s().build24.OverAmount, 0.0);
}

TEST_F(Stocks, HousesDevicesAndCampsAreNotCapped) {
    // 500 is above both caps met in the test before, 240 and 400, so a cap of that size would
    // show.
    s().build0.Amount = 500;
    s().build90.Amount = 500;
    s().build80.Amount = 500;
    main().ResFull();
    EXPECT_EQ(s().build0.Amount, 500.0);
    EXPECT_EQ(s().build90.Amount, 500.0);
    EXPECT_EQ(s().build80.Amount, 500.0);
}

TEST_F(Stocks, TheCreditedAbsenceFollowsThePopulationEveryHourSaturated) {
    s().build1.Amount = s().build2.Amount = 100;
    s().population = 30000000;  // 3e9 seconds would not fit
    main().AddRes();
    // 30,000,000 x 100 is 3,000,000,000, above INT32_MAX (2,147,483,647); the result stops there
    // and does not wrap to a negative time.
    EXPECT_EQ(s().offlineTime, INT32_MAX);
}

}  // namespace
}  // namespace classic_test
