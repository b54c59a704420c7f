// Head counts and production rates: the new game's first rates, rest-room bands, automation,
// consumers, devices, and divisors a damaged record can make 0.
#include <gtest/gtest.h>

#include <cmath>

#include "classic_fixture.h"

namespace classic_test {
namespace {

class Rates : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    double R(int key) { return main().ResGetSpeed.at(key); }
    void Recompute() { ResGetSpeedEvent::Trigger(); }
};

TEST_F(Rates, ANewGameStartsWithSevenPointZeroSevenWaterAndFood) {
    // The first-frame step computes the rates before it raises the world factor to 10.
    EXPECT_EQ(R(101), 1.01 * 7);
    EXPECT_EQ(R(102), 1.01 * 7);
    EXPECT_NEAR(R(101), 7.07, 1e-12);
    for (int key : {103, 104, 105, 111, 112, 113, 114, 115, 121, 122, 123, 124, 125, 131, 132, 133, 134, 135})
        EXPECT_EQ(R(key), 0.0) << key;
    Recompute();
    EXPECT_NEAR(R(101), 70.7, 1e-9);
    EXPECT_EQ(R(101), 1.01 * 10.0 * 7);
}

TEST_F(Rates, TheRestRoomBandsGiveTheBonusFactor) {
    struct Band {
        int level;
        double plus;
    };
    for (Band b : {Band{0, 1.0}, Band{1, 1.01}, Band{100, 2.0}, Band{101, 2.02}, Band{150, 3.0}, Band{200, 4.0},
                   Band{300, 7.0}, Band{400, 11.0}, Band{1000, 11.0}}) {
        save().build31.Level = b.level;
        Recompute();
        EXPECT_NEAR(save().workSpeedPlus, b.plus, 1e-12) << b.level;
    }
}

TEST_F(Rates, AutomationLevelsCountAsWorkersOnlyWithTheUpgrade) {
    save().hum0.Build3 = 0;
    save().build3.Level = 30;
    Recompute();
    EXPECT_EQ(R(103), 0.0);
    save().upgrade0.Level = 15;  // divisor 1: every level is a worker
    Recompute();
    const double P = save().workSpeedPlus * 10.0;
    EXPECT_EQ(R(103), P * 1.0 / 6 * 24 * 30);
    save().upgrade0.Level = 6;  // divisor 10
    Recompute();
    EXPECT_EQ(R(103), P * 1.0 / 6 * 24 * 3);
}

TEST_F(Rates, AConsumerWithoutProducersMakesItsInputNegative) {
    save().hum20.Build3 = 2;  // steel furnace, no coal miners
    Recompute();
    EXPECT_LT(R(122), 0.0);
    EXPECT_GT(R(123), 0.0);
    EXPECT_LT(R(111), 0.0);  // and iron ore
}

TEST_F(Rates, UnlockedDevicesCostPartsWhetherOperatedOrNot) {
    Recompute();
    const double base = R(132);
    const double P = save().workSpeedPlus * 10.0;
    save().page220Lock[0] = 0;
    Recompute();
    EXPECT_EQ(R(132), base - P * (1 + 0) * 0.5);
    save().build90.Max = 0;
    Recompute();
    EXPECT_EQ(R(132), base);
    save().build90.Amount = 2;  // operators on the hydro sets add power
    Recompute();
    EXPECT_EQ(R(124), P * (20 * 2.0 - 0 - 0));
}

TEST_F(Rates, HeadCountsGoIntoHousesAndCamps) {
    save().hum80.Sum = 12;
    save().build80.Amount = 3.5;
    save().hum30.Sum = 4;
    CalcHumAmountEvent::Trigger();
    EXPECT_EQ(save().build80.Amount, 12.0);
    EXPECT_EQ(save().build30.Amount, 4.0);
    EXPECT_EQ(save().build0.Amount, 5.0);
}

TEST_F(Rates, DivisorsADamagedRecordMakesZeroGiveNoShare) {
    save().upgrade1.Level = 16;  // 16 - Level = 0
    save().build11.Level = 9;
    save().hum10.Build1 = 1;
    save().res12.WorkAmount = 0;
    save().res3.WorkAmount = 0;
    save().hum0.Build3 = 3;
    Recompute();
    for (const auto& [key, rate] : main().ResGetSpeed) EXPECT_TRUE(std::isfinite(rate)) << key;
    const double P = save().workSpeedPlus * 10.0;
    EXPECT_EQ(R(111), P * 2.0 / 12 * 24 * 1);  // one worker, no level share
    EXPECT_EQ(R(103), 0.0);
}

TEST_F(Rates, TheDailyUseLineShowsTheWaterNeedTwice) {
    main().ShowHumSumText();
    EXPECT_TRUE(LogHas("村庄每天合计消耗清水5，食物5")) << LogText();
}

}  // namespace
}  // namespace classic_test
