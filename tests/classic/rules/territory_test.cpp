// Territory from the conquests and the army camps.
#include <gtest/gtest.h>

#include "classic_fixture.h"

namespace classic_test {
namespace {

// The tests set conquest levels and camp sizes on the live save, call CalcTotalArea and read the
// result from totalArea.
class Territory : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
};

TEST_F(Territory, NoConquestsHold1000) {
    main().CalcTotalArea();
    // 1000 is the base that the other totals in these tests build on.
    EXPECT_EQ(save().totalArea, 1000);
}

TEST_F(Territory, EachAreaAddsItsStepTimesLevelTimesLevelLessOneHalved) {
    struct Case {
        int area, level;
        double camp;
        int total;
    };
    // Level 3 gives 3 x 2 / 2 = 3 steps: a camp of 250 makes the step 12, so 36 is added, and a
    // camp of 300 makes it 13, so 39. Level 1 gives 1 x 0 / 2 = 0, so even a camp of 900 adds
    // nothing. Area 3 at level 4 gives 6 steps of 40, which is 240.
    for (Case c : {Case{0, 3, 250, 1036}, Case{0, 3, 300, 1039}, Case{0, 1, 900, 1000}, Case{4, 2, 0, 1020},
                   Case{1, 2, 199, 1022}, Case{3, 4, 0, 1240}}) {
        // The cases share one save, so what the previous case set has to go before the next total
        // is taken.
        for (int k = 0; k < 5; ++k) save().Fight(k)->Level = 0;
        for (int k = 0; k < 4; ++k) save().Build(80 + k)->Amount = 0;
        save().Fight(c.area)->Level = c.level;
        // The camps are builds 80 to 83 for areas 0 to 3; area 4 is worked out without one.
        if (c.area < 4) save().Build(80 + c.area)->Amount = c.camp;
        main().CalcTotalArea();
        EXPECT_EQ(save().totalArea, c.total) << c.area << " Lv" << c.level;
    }
}

TEST_F(Territory, AHugeConquestLevelSaturatesInsteadOfWrapping) {
    save().fight4.Level = 100000;
    main().CalcTotalArea();
    // 100000 x 99999 / 2 steps of 20 come to about 1e11, far above INT32_MAX.
    EXPECT_EQ(save().totalArea, INT32_MAX);
}

TEST_F(Territory, LevelsAndCampsAtTheEndsOfTheirRangesSaturateBothWays) {
    struct Case {
        int level;
        double camp;
        int total;
    };
    // Products of three such values pass 64 bits; only the sign of the exact sum decides.
    for (Case c : {Case{INT32_MAX, 1e300, INT32_MAX}, Case{INT32_MIN, 1e300, INT32_MAX},
                   Case{INT32_MAX, -1e300, INT32_MIN}, Case{INT32_MIN, -1e300, INT32_MIN}}) {
        for (int k = 0; k < 4; ++k) {
            save().Fight(k)->Level = c.level;
            save().Build(80 + k)->Amount = c.camp;
        }
        save().fight4.Level = 0;
        main().CalcTotalArea();
        EXPECT_EQ(save().totalArea, c.total) << c.level << " " << c.camp;
    }
    // The camps still hold -1e300 from the last case, but level 0 makes their product zero, so
    // only the fifth area counts below.
    for (int k = 0; k < 4; ++k) save().Fight(k)->Level = 0;
    save().fight4.Level = INT32_MIN;  // times one less: a positive product past 64 bits
    main().CalcTotalArea();
    EXPECT_EQ(save().totalArea, INT32_MAX);
}

TEST_F(Territory, StartUpRecomputesIt) {
    // SetUp has already started a scene; it is left first so that the next StartScene loads the
    // save written here.
    LeaveScene();
    WriteSaveAgo(1, [](SingleSave& s) {
        s.fight4.Level = 2;
        s.totalArea = 5;
    });
    StartScene();
    // Level 2 in the fifth area adds 1 x 20 to 1000, and the stored 5 is replaced.
    EXPECT_EQ(save().totalArea, 1020);
}

}  // namespace
}  // namespace classic_test
