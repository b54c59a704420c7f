// The game clock: fixed-step accumulator, gaps between ticks, calendar, daily and yearly steps,
// stores growing by themselves.
#include <gtest/gtest.h>

#include <filesystem>

#include <initializer_list>
#include <tuple>
#include <utility>

#include "classic_fixture.h"

namespace classic_test {
namespace {

class Clock : public ClassicScene {};

// Each step adds 100 and the tick comes at 5000, so 49 steps leave 4900 and the fiftieth brings it
// back to 0.
TEST_F(Clock, FiftyFixedStepsMakeOneTickAndTheAccumulatorRestartsFromZero) {
    StartScene();
    const int hour = save().hour;
    for (int i = 0; i < 49; ++i) main().FixedUpdate();
    EXPECT_EQ(save().hour, hour);
    EXPECT_EQ(main().timerSec, 4900.0f);
    main().FixedUpdate();
    EXPECT_EQ(save().hour, hour + 1);
    EXPECT_EQ(main().timerSec, 0.0f);
    main().gaming = false;
    // While gaming is false the steps add nothing; otherwise sixty of them would tick once and
    // leave 1000.
    for (int i = 0; i < 60; ++i) main().FixedUpdate();
    EXPECT_EQ(main().timerSec, 0.0f);
}

TEST_F(Clock, RealFramesTickOncePerSecond) {
    StartScene();
    const int online = save().onlineTime;
    harness.StepSeconds(10.0, 0.02f);
    // The last tick may fall just past the end of the ten seconds, so nine will do.
    EXPECT_GE(save().onlineTime - online, 9);
    EXPECT_LE(save().onlineTime - online, 10);
    EXPECT_GT(save().build1.Amount, 0.0);  // one-second gaps produce
}

TEST_F(Clock, OnlyAOneSecondGapProduces) {
    StartScene();
    const int online = save().onlineTime;
    const double water = save().build1.Amount;
    TickAfter(0);  // the same second: nothing produced, the calendar still moves
    EXPECT_EQ(save().build1.Amount, water);
    EXPECT_EQ(save().onlineTime, online + 1);
    TickAfter(1);
    // A tick is one game hour and the rate is per day, hence the 24.
    const double afterOne = water + main().ResGetSpeed.at(101) / 24;
    EXPECT_EQ(save().build1.Amount, afterOne);
    // Two seconds is neither the ordinary gap nor long enough to count as an absence.
    TickAfter(2);
    EXPECT_EQ(save().build1.Amount, afterOne);
}

TEST_F(Clock, TenSecondsAwayProduceNothingElevenAreCredited) {
    StartScene();
    const double water = save().build1.Amount;
    const double rate = main().ResGetSpeed.at(101);
    TickAfter(10);
    EXPECT_EQ(save().build1.Amount, water);
    EXPECT_FALSE(LogHas("您刚刚离开了10秒"));
    TickAfter(11);
    EXPECT_TRUE(LogHas("您刚刚离开了11秒")) << LogText();
    // Eleven seconds of offline credit, then the ordinary hour.
    EXPECT_EQ(save().build1.Amount, water + rate / 24 * 11 + rate / 24);
    EXPECT_EQ(main().timedelta, 1);
}

TEST_F(Clock, AClockSetBackStopsSavingForTheRun) {
    StartScene();
    const double water = save().build1.Amount;
    const int hour = save().hour;
    TickAfter(-3);
    EXPECT_EQ(save().build1.Amount, water);
    EXPECT_EQ(save().hour, hour + 1);
    EXPECT_FALSE(Main::SaveCheck);
    EXPECT_FALSE(SingleSave::Save());
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
    // Told the moment it stops, once.
    EXPECT_EQ(LogCount("系统时间异常，存档已停止"), 1) << LogText();
    TickAfter(-3);
    // From hour 23 the next tick ends the day, which is when a save is tried.
    save().hour = 23;
    TickAfter(1);  // the daily save, refused
    EXPECT_EQ(LogCount("系统时间异常，存档已停止"), 1) << LogText();
    EXPECT_EQ(LogCount("存档写入失败，未能保存！"), 0);
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
}

TEST_F(Clock, ADailySaveThatCannotBeWrittenIsToldOnceAndTriedEveryDay) {
    // A folder where the file goes: a new village whose saves all fail.
    std::filesystem::create_directories(SingleSave::Path());
    StartScene();
    auto nextDay = [&] {
        save().hour = 23;
        TickAfter(1);
    };
    nextDay();
    nextDay();
    EXPECT_EQ(LogCount("存档写入失败，未能保存！"), 1) << LogText();
    // A failed write, unlike a clock set back, leaves saving on, so the next day can try again.
    EXPECT_TRUE(Main::SaveCheck);
    // The folder gone, the next day writes the file.
    std::filesystem::remove(SingleSave::Path());
    nextDay();
    EXPECT_TRUE(engine::File::Exists(SingleSave::Path()));
    EXPECT_EQ(LogCount("存档写入失败，未能保存！"), 1);
    // A failure after a good save is told again.
    {
        FullDisk full;
        nextDay();
    }
    EXPECT_EQ(LogCount("存档写入失败，未能保存！"), 2) << LogText();
}

TEST_F(Clock, TheYearRollsOverAfterTheDailyStepAndBeforeTheYearlyOne) {
    StartScene();
    save().year = 3;
    save().mon = 12;
    save().day = 30;
    save().hour = 23;
    int dayAtDailyStep = 0;
    // Listens to the unlock event, which fires during the daily step, and notes the day as it
    // stands at that moment.
    struct Spy {
        int* day;
        void OnUnLock() { *day = SingleSave::Instance->day; }
    } spy{&dayAtDailyStep};
    UnLockEvent::Register(&spy, &Spy::OnUnLock);
    TickAfter(1);
    // The spy is a local object, so it must leave the event before the test ends, or a later
    // trigger would call into a dead object.
    UnLockEvent::UnRegister(&spy, &Spy::OnUnLock);
    // Months have 30 days: 31 shows that the day was counted up but not yet rolled over into the
    // next month.
    EXPECT_EQ(dayAtDailyStep, 31);
    EXPECT_EQ(save().year, 4);
    EXPECT_EQ(save().mon, 1);
    EXPECT_EQ(save().day, 1);
    EXPECT_EQ(save().hour, 0);
    // This is 9.5. Run before the year changed, the yearly step would have left year 3's 8.
    EXPECT_EQ(save().humComingBase, 20.0f - 1.5f * 7.0f);   // year 4
    EXPECT_TRUE(engine::File::Exists(SingleSave::Path()));  // the daily save
}

TEST_F(Clock, TheYearlyStepSetsTheArrivalBase) {
    StartScene();
    // The base is 5 in year 1 and gains 1.5 a year up to 20 in year 11, where it stays: year 10
    // gives 5 + 9 × 1.5 = 18.5.
    for (auto [year, base] :
         std::initializer_list<std::pair<int, float>>{{1, 5.0f}, {2, 6.5f}, {10, 18.5f}, {11, 20.0f}, {50, 20.0f}}) {
        save().year = year;
        main().TimerYear();
        EXPECT_EQ(save().humComingBase, base) << year;
    }
}

TEST_F(Clock, ADayWithANegativeRateWarnsOnce) {
    StartScene();
    main().ResGetSpeed.at(104) = -1;
    main().ResGetSpeed.at(133) = -5;
    main().TimerDay();
    EXPECT_EQ(LogCount("资源生产速度为负，注意调整！"), 1);
    // A rate just above -1 does not warn, so the count stays at 1.
    main().ResGetSpeed.at(104) = -0.99;
    main().ResGetSpeed.at(133) = 0;
    main().TimerDay();
    EXPECT_EQ(LogCount("资源生产速度为负，注意调整！"), 1);
}

TEST_F(Clock, AFailedDailySaveDoesNotStopTheClock) {
    StartScene();
    save().hour = 23;
    {
        FullDisk full;
        TickAfter(1);
    }
    EXPECT_EQ(save().hour, 0);
    EXPECT_EQ(save().day, 2);
    // The stamp moves on although nothing was written, so the next tick does not measure its gap
    // from an older one.
    EXPECT_EQ(save().lastTimeStamp, NowStamp());
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

TEST_F(Clock, YearCalcFollowsTheRealSecondsSinceTheFirstStart) {
    StartScene();
    // One real second is one game hour, and 24 × 30 × 12 = 8640 of them make a year. 725 is 30 ×
    // 24 + 5: month 2, day 1, hour 5. A first start 25 seconds ahead divides towards zero: -25 /
    // 24 is -1 with remainder -1, hence day 0 and hour -1.
    for (auto [a, y, m, d, h] : std::initializer_list<std::tuple<int, int, int, int, int>>{
             {8640, 2, 1, 1, 0}, {8639, 1, 12, 30, 23}, {725, 1, 2, 1, 5}, {-25, 1, 1, 0, -1}}) {
        save().firstTimeStamp = NowStamp() - a;
        main().YearCalc();
        EXPECT_EQ(save().year, y) << a;
        EXPECT_EQ(save().mon, m) << a;
        EXPECT_EQ(save().day, d) << a;
        EXPECT_EQ(save().hour, h) << a;
    }
}

TEST_F(Clock, FullStoresGrowDuringTheFirstHundredYears) {
    StartScene();
    auto& b = save().build3;
    // Year 100 is the last that grows. Growth would take Max from 200 to about 206, and an area of
    // 205 falls short of that.
    for (auto [year, area, grows] :
         std::initializer_list<std::tuple<int, int, bool>>{{100, 1000, true}, {100, 205, false}, {101, 1000, false}}) {
        b.OverAmount = 200;
        b.Max = 200;
        b.Level = 1;
        save().year = year;
        save().totalArea = area;
        // Hour 5 keeps the end of the day out of this tick, and a gap of 0 produces nothing, so
        // the growth rule is seen alone.
        save().hour = 5;
        TickAfter(0);
        if (grows) {
            // The factor is the float 1.03f, slightly less than 1.03 once widened to double, so
            // the result is not exactly 206.
            EXPECT_EQ(b.Max, 205.9999942779541);
            EXPECT_EQ(b.Max, 200 * static_cast<double>(1.03f));
            EXPECT_EQ(b.OverAmount, 0.0);
            EXPECT_EQ(b.Level, 2);
        } else {
            EXPECT_EQ(b.Max, 200.0) << year << " " << area;
            EXPECT_EQ(b.Level, 1);
        }
    }
}

TEST_F(Clock, AStoreWithoutCapNeverGrows) {
    StartScene();
    // A Max of 0 means no cap, so 50 in OverAmount does not make the store full.
    save().build5.Max = 0;
    save().build5.OverAmount = 50;
    TickAfter(0);
    EXPECT_EQ(save().build5.Level, 1);
    EXPECT_EQ(save().build5.OverAmount, 50.0);
}

TEST_F(Clock, AClockBeyondTheStampRangeSkipsTheTick) {
    StartScene();
    const int hour = save().hour;
    // Stamps count seconds from 2022 in an int, which lasts about 68 years; 2100 is 78 years on.
    // GetTimeStamp throws, but the tick turns that into a warning, one for both calls.
    harness.clock().Set(engine::DateTime(2100, 1, 1));
    main().TimerSecond();
    main().TimerSecond();
    EXPECT_EQ(save().hour, hour);
    int lines = 0;
    for (const auto& m : harness.log().messages(engine::LogLevel::Warning))
        lines += m.find("时间戳") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_THROW(Main::GetTimeStamp(engine::DateTime(2100, 1, 1)), std::overflow_error);
}

TEST_F(Clock, TimeStampsRoundToTheNearestSecondWithHalvesToEven) {
    const engine::DateTime epoch(2022, 1, 1);
    EXPECT_EQ(Main::GetTimeStamp(epoch), 0);
    // A half goes to the even neighbour: 0.5 to 0, 1.5 to 2 and -1.5 to -2, where cutting off the
    // fraction would give 0, 1 and -1.
    EXPECT_EQ(Main::GetTimeStamp(epoch.AddMilliseconds(500)), 0);
    EXPECT_EQ(Main::GetTimeStamp(epoch.AddMilliseconds(1500)), 2);
    EXPECT_EQ(Main::GetTimeStamp(epoch.AddMilliseconds(1499)), 1);
    EXPECT_EQ(Main::GetTimeStamp(epoch.AddMilliseconds(-1500)), -2);
    EXPECT_EQ(Main::GetTimeStamp(engine::DateTime(2022, 1, 2)), 86400);
}

}  // namespace
}  // namespace classic_test
