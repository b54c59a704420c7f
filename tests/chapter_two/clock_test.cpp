// The game clock: ticks from fixed steps, hours, days, the calendar from real time, absences.
#include "t2_fixture.h"

#include "chapter_two/core/Event.h"

namespace t2_test {
namespace {

// Checks how real time becomes game time, both by ticks and by timestamps. Tests either run fixed
// steps, call MinTrigger directly with the fake clock standing still, or move the clock first so
// that the tick sees a gap. A tick is 6 game minutes, so ten make an hour and 240 a day. Gaps
// above ten seconds count as an absence, which is banked and sets the calendar from real time.
class T2Clock : public T2Scene {
protected:
    // Counts the refreshes.
    struct Refreshes {
        int count = 0;
        void Hit() { ++count; }
        // The event is static and is given this object's address, so the destructor has to take it
        // out again before the object goes.
        Refreshes() { ShowTextPerSecondEvent::Register(this, &Refreshes::Hit); }
        ~Refreshes() { ShowTextPerSecondEvent::UnRegister(this, &Refreshes::Hit); }
    };
    // One real second later, then one tick.
    void TickAfter(double seconds) {
        // The clock has to move before the trigger, because the tick measures the gap up to the
        // current time.
        harness().clock().AdvanceSeconds(seconds);
        controller().MinTrigger();
    }
};

TEST_F(T2Clock, TheFirstTickComesOnThe51stFixedStepThenEvery51) {
    StartScene();  // a frame of 1/60 s: no fixed step yet
    int steps = 0;
    // The limit of 200 ends the loop if no tick ever comes; the check on 51 then fails instead of
    // the test hanging.
    while (save().onlineTime == 0 && steps < 200) {
        harness().Step(1, 0.02f);  // one fixed step a frame
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(save().min, 6);
    // 50 further steps are one short of the next tick, so onlineTime is still 1 until the single
    // step below.
    harness().Step(50, 0.02f);
    EXPECT_EQ(save().onlineTime, 1);
    harness().Step(1, 0.02f);
    EXPECT_EQ(save().onlineTime, 2);
}

TEST_F(T2Clock, TenTicksMakeAnHourWithOneHourStep) {
    StartScene();
    Refreshes refreshes;
    const double pool = save().VillagerExp[0];
    for (int t = 1; t <= 9; ++t) {
        // The clock does not move here, so no gap is seen and only the tick's own work shows.
        controller().MinTrigger();
        EXPECT_EQ(save().min, 6 * t);
        EXPECT_EQ(save().hour, 0);
    }
    EXPECT_EQ(refreshes.count, 9);
    EXPECT_EQ(save().VillagerExp[0], pool);  // no hour step yet
    controller().MinTrigger();
    EXPECT_EQ(save().min, 0);
    EXPECT_EQ(save().hour, 1);
    EXPECT_EQ(refreshes.count, 10);  // the tenth from the hour step
    EXPECT_GT(save().VillagerExp[0], pool);
    EXPECT_EQ(save().onlineTime, 10);
}

TEST_F(T2Clock, DaysMonthsAndYearsRollOver) {
    StartScene();
    harness().log().Clear();
    // 23:54 is one tick before midnight, so a single trigger carries the hour and the day.
    save().hour = 23;
    save().min = 54;
    controller().MinTrigger();
    EXPECT_EQ(save().hour, 0);
    EXPECT_EQ(save().day, 2);
    EXPECT_TRUE(harness().log().Contains("存档已自动保存"));
    // The file already holds day 2, so the automatic save is written after the day has moved on.
    EXPECT_NE(FileText().find("\"day\": 2,"), std::string::npos);

    // Months have 30 days: day 30 is followed by day 1 of the next month.
    save().day = 30;
    save().hour = 23;
    save().min = 54;
    controller().MinTrigger();
    EXPECT_EQ(save().day, 1);
    EXPECT_EQ(save().mon, 2);

    save().mon = 12;
    save().day = 30;
    save().hour = 23;
    save().min = 54;
    controller().MinTrigger();
    EXPECT_EQ(save().mon, 1);
    EXPECT_EQ(save().year, 2);
    EXPECT_FALSE(LogHas("村庄迎来了新的一年，每日奖励已发放"));
    // The yearly gift comes with the next hour step, an hour into the year.
    const int villagers = save().VillagerSum[0];
    // Ten ticks make the hour whose step hands out the gift, one villager, and sets lastyear to
    // the new year.
    for (int t = 0; t < 10; ++t) controller().MinTrigger();
    EXPECT_TRUE(LogHas("村庄迎来了新的一年，每日奖励已发放"));
    EXPECT_EQ(save().lastyear, 2);
    EXPECT_EQ(save().VillagerSum[0], villagers + 1);
}

TEST_F(T2Clock, DateCalcFollowsRealTime) {
    StartScene();
    // A game hour is 10 real seconds, a day 240, a month 7200 and a year 86400. So 3600 s are 15
    // days, which is day 16; 86405 s are one year and 5 s, or 30 minutes; 239 s are 23 hours and 9
    // s, or 54 minutes.
    const struct {
        int seconds, year, mon, day, hour, min;
    } cases[] = {{3600, 1, 1, 16, 0, 0},
                 {7200, 1, 2, 1, 0, 0},
                 {86405, 2, 1, 1, 0, 30},
                 {0, 1, 1, 1, 0, 0},
                 {239, 1, 1, 1, 23, 54}};
    const int now = T2Controller::GetTimeStamp(engine::Clock::Current().Now());
    for (const auto& c : cases) {
        save().firstTimeStamp = now - c.seconds;
        controller().DateCalc();
        EXPECT_EQ(save().year, c.year) << c.seconds;
        EXPECT_EQ(save().mon, c.mon) << c.seconds;
        EXPECT_EQ(save().day, c.day) << c.seconds;
        EXPECT_EQ(save().hour, c.hour) << c.seconds;
        EXPECT_EQ(save().min, c.min) << c.seconds;
    }
}

TEST_F(T2Clock, TimeStampsCountFromTheEpochHalvesToEven) {
    using engine::DateTime;
    EXPECT_EQ(T2Controller::GetTimeStamp(DateTime(2022, 9, 1)), 0);
    EXPECT_EQ(T2Controller::GetTimeStamp(DateTime(2022, 9, 2)), 86400);
    EXPECT_EQ(T2Controller::GetTimeStamp(DateTime(2022, 8, 31, 23, 59, 59)), -1);
    // Half a second rounds down to the even 0, and one and a half rounds up to the even 2.
    EXPECT_EQ(T2Controller::GetTimeStamp(DateTime(2022, 9, 1, 0, 0, 0, 500)), 0);
    EXPECT_EQ(T2Controller::GetTimeStamp(DateTime(2022, 9, 1, 0, 0, 1, 500)), 2);
}

TEST_F(T2Clock, AnAbsenceOfElevenSecondsIsBankedAndResetsTheCalendar) {
    StartScene();
    save().offlineTimeSum = 0;
    save().offlineTimeMax = 1000;
    // An hour that real time would not give, so the check for hour 1 proves the calendar was
    // replaced.
    save().hour = 5;
    TickAfter(11);
    EXPECT_TRUE(LogHas("你刚刚离开了11秒"));
    EXPECT_EQ(save().offlineTimeSum, 11);
    // The calendar from real time: 11 s after the first start is the first hour, minute 6.
    EXPECT_EQ(save().hour, 1);
    EXPECT_EQ(save().min, 6);
    EXPECT_EQ(save().lastTimeStamp, T2Controller::GetTimeStamp(engine::Clock::Current().Now()));
}

TEST_F(T2Clock, AGapOfTenSecondsRunsNothing) {
    StartScene();
    save().offlineTimeSum = 0;
    // The same value makes the land check take 10 in the one-second test below, so an unchanged
    // 200 shows that the check did not run.
    save().AreaData1[3] = -5;
    TickAfter(10);
    EXPECT_EQ(save().offlineTimeSum, 0);
    EXPECT_EQ(save().Area[3], 200);  // no land check
    EXPECT_FALSE(LogHas("你刚刚离开了10秒"));
}

TEST_F(T2Clock, AGapOfOneSecondRunsTheLandCheckAndTheRate) {
    StartScene();
    save().AreaData1[3] = -5;
    // Zeroed so that a positive value afterwards can only come from the tick working the rate out
    // again.
    controller().ResTimes = 0;
    TickAfter(1);
    EXPECT_EQ(save().Area[3], 190);
    EXPECT_GT(controller().ResTimes, 0);
}

TEST_F(T2Clock, AnAbsenceIsBankedUpToTheCap) {
    StartScene();
    save().offlineTimeSum = 5;
    save().offlineTimeMax = 100;
    TickAfter(500);
    // The cap limits what one absence adds, not the sum: 500 s are cut to 100 and added to the 5
    // already banked.
    EXPECT_EQ(save().offlineTimeSum, 105);
}

TEST_F(T2Clock, AnUntrustedSaveChangesNothingAtATick) {
    StartScene();
    controller().crcCheck = false;
    controller().gaming = false;
    const int last = save().lastTimeStamp;
    const std::string before = T2Save::Serialize(save());
    // Thirty ticks would be three game hours, and the 60 s gap after them an absence; neither may
    // touch the save.
    for (int t = 0; t < 30; ++t) TickAfter(1);
    TickAfter(60);
    EXPECT_EQ(save().lastTimeStamp, last);
    EXPECT_EQ(T2Save::Serialize(save()), before);
}

TEST_F(T2Clock, CoolDownsStopAtZero) {
    StartScene();
    controller().SaveTimer = 2;
    controller().CloudTimer = 1;
    // Three ticks are more than either timer holds, so counting on past zero would leave -1 and
    // -2.
    for (int t = 0; t < 3; ++t) controller().MinTrigger();
    EXPECT_EQ(controller().SaveTimer, 0);
    EXPECT_EQ(controller().CloudTimer, 0);
}

TEST(T2GameTime, RealSecondsAsGameTime) {
    // The text has the two largest units, or hours alone below a day. 200000 s are 2 years
    // (172800) with 27200 left, which holds 3 months of 7200. A negative time gives an empty text.
    const struct {
        int s;
        const char* text;
    } cases[] = {{0, "0时"},       {9, "0时"},          {239, "23时"},     {240, "1天0时"},    {7199, "29天23时"},
                 {7200, "1月0天"}, {86399, "11月29天"}, {86400, "1年0月"}, {200000, "2年3月"}, {-5, ""}};
    for (const auto& c : cases) EXPECT_EQ(T2Controller::ToGameTime(c.s), c.text) << c.s;
}

}  // namespace
}  // namespace t2_test
