// Drifter arrivals, the daily house expansions and promotions, the monthly growth of debts.

#include <gtest/gtest.h>

#include "economy_messages.h"
#include "economy_world.h"

namespace Tindrel1EX::testing {
namespace {

// The threshold here is 100: two calls of 60 stop at 100 rather than 120, because 10 + 1 heads do
// not fit in a cap of 10. The full counter is kept, so once Max is 11 a single unit more brings
// the newcomer, empties the counter and sets the next interval to 10 * 11 = 110.
TEST(Drifters, AFullHutHoldsTheCounterAtTheThreshold) {
    EconomyWorld w;  // new game: 10 drifters with room for 10
    w.time().VillagerCome(60);
    w.time().VillagerCome(60);
    EXPECT_EQ(w.save().VillagerCome.CurrentCount, 100);
    EXPECT_EQ(w.b(0).Amount, 10);
    w.time().VillagerCome(1);
    EXPECT_EQ(w.save().VillagerCome.CurrentCount, 100);

    w.b(0).Max = 11;
    w.time().VillagerCome(1);
    EXPECT_EQ(w.b(0).Amount, 11);
    EXPECT_EQ(w.b(0).Worker, 7);  // 6 idle + the newcomer
    EXPECT_EQ(w.save().VillagerCome.CurrentCount, 0);
    EXPECT_EQ(w.save().VillagerCome.MaxCount, 110);
}

// An arrival brings NumLev heads at once, and the next interval is worked out from the heads after
// it: 10 * trunc(heads * reduce). In the second row 18 + 2 = 20 heads give trunc(7.2) = 7, so 70.
TEST(Drifters, ArrivalIntervals) {
    struct Case {
        int numLev;
        double heads, reduce;
        int maxCount;
        bool arrives;
    } cases[] = {
        {1, 19, 0.5, 100, true},  // 20 after the arrival: 10 * trunc(10)
        {2, 18, 0.36, 70, true},  // 20 * 0.36 = 7.2
        {1, 0, 0.36, 0, true},    // 1 * 0.36 truncates to 0: the next tick brings the next
        {3, 8, 1.0, 0, false},    // 8 + 3 > 10: no partial arrival
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxCount);
        EconomyWorld w;
        w.save().VillagerCome.NumLev = c.numLev;
        w.save().VillagerComeReduce = c.reduce;
        w.b(0).Amount = c.heads;
        w.b(0).Max = 20;
        if (!c.arrives) w.b(0).Max = 10;
        w.time().VillagerCome(100);
        EXPECT_EQ(w.b(0).Amount, c.arrives ? c.heads + c.numLev : c.heads);
        // The refused row leaves MaxCount unchecked; its 0 is not compared with anything.
        if (c.arrives) {
            EXPECT_EQ(w.save().VillagerCome.MaxCount, c.maxCount);
        }
        if (c.maxCount == 0 && c.arrives) {
            w.time().VillagerCome(1);
            EXPECT_EQ(w.b(0).Amount, c.heads + 2 * c.numLev);
        }
    }
}

// With an interval of 5 and room for 90 more, 120 hours still add one head, and the surplus does
// not carry over into the next interval.
TEST(Drifters, ALongTickBringsAtMostOne) {
    EconomyWorld w;
    w.b(0).Max = 100;
    w.save().VillagerCome.MaxCount = 5;
    w.time().RunTime(120);
    EXPECT_EQ(w.b(0).Amount, 11);
    EXPECT_EQ(w.save().VillagerCome.CurrentCount, 0);
}

// Setting the day runs the rule. Both flagged houses grow by one and each takes one unit of land,
// while house 6 stays at 1 although it could be paid for.
TEST(DailyRule, ExpandsHousesWithAutomaticExpansionWhileThereIsLand) {
    EconomyWorld w;
    MessageWatch box{w};
    for (int n : {0, 6, 12, 18}) w.b(n).Level = 1;
    w.b(0).AutoLevel = true;
    w.b(12).AutoLevel = true;
    for (int n : {1, 2, 4, 11}) w.b(n).Amount = 1e6;
    const double land = w.save().RestArea;
    w.time().Day.SetValue(2);
    EXPECT_EQ(w.save().Day, 2);
    EXPECT_EQ(w.b(0).Max, 11);
    EXPECT_EQ(w.b(6).Max, 1);
    EXPECT_EQ(w.b(12).Max, 2);
    EXPECT_EQ(w.save().RestArea, land - 2);
    EXPECT_EQ(box.Shown(), "石屋已扩建");  // the latest of the two
}

TEST(DailyRule, UnpaidExpansionsAreSilentAndLandBelowOneStopsThem) {
    EconomyWorld w;
    MessageWatch box{w};
    w.b(0).AutoLevel = true;
    w.b(1).Amount = 0;  // the hut cannot be paid
    w.time().Day.SetValue(2);
    EXPECT_EQ(w.b(0).Max, 10);
    EXPECT_EQ(box.Shown(), "");

    // Payment is now possible, so the land of 0.5 alone has to stop the expansion.
    w.b(1).Amount = 1e6;
    w.save().RestArea = 0.5;
    w.time().Day.SetValue(3);
    EXPECT_EQ(w.b(0).Max, 10);
    EXPECT_EQ(box.Shown(), "");
}

// Only negative stocks change, by a factor of 1.00001: -1000 becomes -1000.01, while 0 and 100
// stay exact.
TEST(MonthlyRule, DebtsGrowByOneHundredThousandth) {
    EconomyWorld w;
    w.b(4).Amount = -1000;
    w.b(5).Amount = 0;
    w.b(1).Amount = 100;
    w.b(23).Amount = -0.5;
    w.time().Month.SetValue(2);
    EXPECT_EQ(w.save().Month, 2);
    EXPECT_DOUBLE_EQ(w.b(4).Amount, -1000.01);
    EXPECT_EQ(w.b(5).Amount, 0);
    EXPECT_EQ(w.b(1).Amount, 100);
    EXPECT_DOUBLE_EQ(w.b(23).Amount, -0.500005);
}

}  // namespace
}  // namespace Tindrel1EX::testing
