// The clock driven by engine frames: ticks, speed-up, automatic save, calendar and wall-clock gaps.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "economy_messages.h"
#include "economy_world.h"

namespace Tindrel1EX::testing {
namespace {

nlohmann::json SavedFile() {
    std::ifstream in(MySave::SavePath());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(Clock, OneTickOfOneHourPerSecondAtSpeedOne) {
    EconomyWorld w;
    // A default frame is a sixtieth of a second, so 59 frames stay just short of the first tick
    // and the next one brings it.
    w.harness.Step(59);
    EXPECT_EQ(w.time().Hour.Value(), 0);
    w.harness.Step(1);
    EXPECT_EQ(w.time().Hour.Value(), 1);
    EXPECT_EQ(w.save().Hour, 1);
    w.harness.StepSeconds(9);
    EXPECT_EQ(w.time().Hour.Value(), 10);
    EXPECT_EQ(w.save().TotalOnlineTime, 10);
    EXPECT_EQ(w.save().TotalOfflineTime, 630000);  // speed 1 spends nothing
    EXPECT_EQ(w.save().VillagerCome.CurrentCount, 10);
}

TEST(Clock, ALongFrameGivesOneLongerTickNeverTwo) {
    EconomyWorld w;
    w.model().TimeSpeed.SetValue(10);
    // Still no tick: at speed ten it comes only when ten units have gathered, and 9 are not
    // enough.
    w.harness.Step(54);  // 54 * 10/60 = 9 units
    EXPECT_EQ(w.save().TotalOnlineTime, 0);
    // One tick takes all 12 whole units at once, so the bank pays 9 a single time although more
    // than ten hours have passed.
    w.harness.Step(1, 1.0f / 3.0f);  // + 3.33: 12.33 units
    EXPECT_EQ(w.save().TotalOnlineTime, 12);
    EXPECT_EQ(w.time().Hour.Value(), 12);
    EXPECT_EQ(w.save().TotalOfflineTime, 630000 - 9);  // one tick spends factor - 1
    w.harness.Step(1);
    EXPECT_EQ(w.save().TotalOnlineTime, 12);
    // The 0.33 left from the long frame plus 10/60 of the next one gives 0.5.
    EXPECT_NEAR(w.time().OnlineTimer - w.time().CurrentOnlineTime, 0.5, 1e-5);  // the fraction stays
}

TEST(Clock, TheEngineCapsAFrameAtAThirdOfASecond) {
    EconomyWorld w;
    w.harness.Step(1, 3.4f);
    EXPECT_EQ(w.save().TotalOnlineTime, 0);
    // Each frame counts as a third of a second whatever its real length, so the third one
    // completes the first second.
    w.harness.Step(2, 3.4f);
    EXPECT_EQ(w.save().TotalOnlineTime, 1);
}

TEST(Clock, SpeedTenSpendsNineSecondsOfTheBankPerTick) {
    EconomyWorld w;
    w.time().TotalOfflineTime.SetValue(5000);
    w.model().TimeSpeed.SetValue(10);
    // Three seconds are three ticks of ten hours, and each spends 9, together 27. The 30 hours are
    // one day and six hours, counted from day 1.
    w.harness.StepSeconds(3);
    EXPECT_EQ(w.save().TotalOnlineTime, 30);
    EXPECT_EQ(w.save().TotalOfflineTime, 5000 - 27);
    EXPECT_EQ(w.time().Day.Value(), 2);  // 30 hours
    EXPECT_EQ(w.time().Hour.Value(), 6);
}

TEST(Clock, SpeedFallsBackToOneWithItsTwoMessages) {
    // The bank must be larger than the factor: 10 fails and 11 passes. It is looked at before the
    // stocks, so when both conditions fail the message is the one about the bank.
    struct Case {
        const char* why;
        int bank;
        bool negativeStock;
        int speedAfter;
        const char* text;
    } cases[] = {
        {"bank equal to the factor", 10, false, 1, "离线时间不足，加速结束"},
        {"bank below the factor", 3, false, 1, "离线时间不足，加速结束"},
        {"negative stock", 5000, true, 1, "有资源为负数，禁止加速"},
        {"negative stock but the bank too small", 10, true, 1, "离线时间不足，加速结束"},
        {"enough and nothing negative", 11, false, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EconomyWorld w;
        MessageWatch box{w};
        w.time().TotalOfflineTime.SetValue(c.bank);
        if (c.negativeStock) w.b(4).Amount = -1;
        w.model().TimeSpeed.SetValue(10);
        // A single frame is enough, so the fall-back does not wait for a tick.
        w.harness.Step(1);
        EXPECT_EQ(w.model().TimeSpeed.Value(), c.speedAfter);
        EXPECT_EQ(box.Shown(), c.text);
    }
}

TEST(Clock, TheSixtiethTickSavesBeforeItsProduction) {
    EconomyWorld w;
    w.b(3).Worker = 6;  // wood: 1.001 an hour
    // Leaves the automatic save one tick short of its turn.
    w.RunTicks(59);
    const int stampBefore = SavedFile()["TimeData"]["LastTimeStamp"];
    const double wood59 = w.b(3).Amount;
    w.harness.clock().AdvanceSeconds(5);  // the file's stamp shows when it was written
    w.RunTicks(1);
    const nlohmann::json file = SavedFile();
    EXPECT_GT(static_cast<int>(file["TimeData"]["LastTimeStamp"]), stampBefore);
    // The file holds hour 11, the state after 59 ticks, though the sixtieth has already moved the
    // clock on. The exact wood amount below shows the same for the production.
    EXPECT_EQ(file["Hour"], 59 % 24);
    EXPECT_EQ(file["Builds"][3]["Amount"], wood59);
    EXPECT_GT(w.b(3).Amount, wood59);
    EXPECT_EQ(w.time().AutoSaveTimer, 0);
}

TEST(Calendar, LoadingTheCalendarRunsNoRule) {
    EconomyWorld w;
    // Drops the running system so that the call to Interface further down builds a new one, which
    // has to load the edited calendar.
    EconomyArch::DestroyForTests();
    w.save().Year = 3;
    w.save().Month = 7;
    w.save().Day = 12;
    w.save().Hour = 5;
    w.b(0).AutoLevel = true;  // a day rule would expand the hut
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    w.b(4).Amount = -1000;  // a month rule would grow this debt
    EconomyArch::Interface();
    // Answers the network time check of the new start with the present moment, so no time
    // difference comes into play.
    w.net.Answer(w.harness.clock().Now());
    EXPECT_EQ(w.time().Year.Value(), 3);
    EXPECT_EQ(w.time().Month.Value(), 7);
    EXPECT_EQ(w.time().Day.Value(), 12);
    EXPECT_EQ(w.time().Hour.Value(), 5);
    // Still 10. One run of the day rule would have made it 11, since the stores were filled to pay
    // for it.
    EXPECT_EQ(w.b(0).Max, 10);
    EXPECT_EQ(w.b(4).Amount, -1000);
    EXPECT_EQ(w.time().MessageBoxTimer.Value(), 5.0f);
}

TEST(Calendar, HourWrapsIntoTheDay) {
    EconomyWorld w;
    std::vector<int> hours;
    w.time().Hour.Register([&](const int& h) { hours.push_back(h); });
    w.time().Hour.SetValue(22);
    // Throws away what the setup reported, so the list holds only the changes made by RunTime.
    hours.clear();
    w.time().RunTime(5);
    // Listeners see the overflowing hour first, 22 + 5 = 27, and then the wrapped 3. Code that
    // registers here must cope with values beyond 23.
    EXPECT_EQ(hours, (std::vector<int>{27, 3}));
    EXPECT_EQ(w.time().Day.Value(), 2);
    EXPECT_EQ(w.save().Hour, 3);
    EXPECT_EQ(w.save().Day, 2);
}

TEST(Calendar, MonthEndRunsTheDayRuleTwiceAndYearEndTheMonthRuleTwice) {
    EconomyWorld w;
    std::vector<int> days, months;
    w.time().Day.Register([&](const int& d) { days.push_back(d); });
    w.time().Month.Register([&](const int& m) { months.push_back(m); });
    // Month, day and hour are placed at the last hour of the year, so one more hour carries
    // through all of them.
    w.time().Month.SetValue(12);
    w.time().Day.SetValue(30);
    w.time().Hour.SetValue(23);
    days.clear();
    months.clear();
    w.b(4).Amount = -1000;
    w.b(0).AutoLevel = true;  // one house expansion per run of the day rule
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    const int year = w.time().Year.Value();
    w.time().RunTime(1);
    // Day 31 is published before it wraps to 1, and month 13 likewise. Both are real changes, so
    // each runs the rule, which explains the doubled effects checked below.
    EXPECT_EQ(days, (std::vector<int>{31, 1}));
    EXPECT_EQ(months, (std::vector<int>{13, 1}));
    EXPECT_EQ(w.time().Year.Value(), year + 1);
    EXPECT_EQ(w.save().Year, year + 1);
    EXPECT_EQ(w.b(0).Max, 12);                                   // day rule twice
    EXPECT_DOUBLE_EQ(w.b(4).Amount, -1000 * 1.00001 * 1.00001);  // month rule twice
}

TEST(Calendar, ALongTickRunsTheDayRuleOnce) {
    EconomyWorld w;
    w.time().Day.SetValue(10);
    w.b(0).AutoLevel = true;
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    // The 120 hours are five days added in one change, from 10 to 15, so the rule runs once and
    // the house limit goes from 10 to 11, not to 15.
    w.time().RunTime(120);
    EXPECT_EQ(w.time().Day.Value(), 15);
    EXPECT_EQ(w.b(0).Max, 11);
}

TEST(WallClock, GapsBetweenTicks) {
    // The gap is credited from 60 seconds on, and from 10000 a network check is started as well;
    // 59 and 9999 lie just below these limits.
    struct Case {
        int gap;
        bool credited;
        int requests;  // network checks started
    } cases[] = {{59, false, 0}, {60, true, 0}, {9999, true, 0}, {10000, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        EconomyWorld w(StillClock());
        MessageWatch box{w};
        // The first tick stores a time stamp to measure the gap from. The baselines for bank and
        // requests are taken after it, so that the start does not count.
        w.RunTicks(1);
        const int bank = w.save().TotalOfflineTime;
        const int requests = w.net.requests;
        box.Clear();
        w.harness.clock().AdvanceSeconds(c.gap);
        w.RunTicks(1);
        // The tick moves the stamp to the present, so a gap is not credited again by the next one.
        EXPECT_EQ(w.save().TimeData.CurrentTimeStamp, TimeSystem::GetTotalSeconds());
        EXPECT_EQ(w.net.requests - requests, c.requests);
        EXPECT_EQ(w.save().TotalOfflineTime, bank + (c.credited ? c.gap : 0));
        const std::string line =
            "您刚刚离开了" + std::to_string(c.gap) + "秒，离线时间增加" + std::to_string(c.gap) + "秒。";
        EXPECT_EQ(box.LastLogLine(), c.credited ? line : "");
        EXPECT_TRUE(GameController::SaveCheck);
    }
}

TEST(WallClock, OfflineFactorIsTruncated) {
    EconomyWorld w(StillClock());
    MessageWatch box{w};
    w.save().OfflineX = 1.75;
    w.RunTicks(1);
    const int bank = w.save().TotalOfflineTime;
    w.harness.clock().AdvanceSeconds(101);
    w.RunTicks(1);
    // 101 × 1.75 is 176.75, and the fraction is dropped rather than rounded up to 177.
    EXPECT_EQ(w.save().TotalOfflineTime, bank + 176);
    EXPECT_EQ(box.LastLogLine(), "您刚刚离开了101秒，离线时间增加176秒。");
}

TEST(WallClock, BankedOfflineTimeSaturates) {
    EconomyWorld w(StillClock());
    w.RunTicks(1);
    // Only 100 below the largest int, so adding 5000 would overflow. The bank must stop at the
    // maximum and not turn negative.
    w.time().TotalOfflineTime.SetValue(std::numeric_limits<int>::max() - 100);
    w.harness.clock().AdvanceSeconds(5000);
    w.RunTicks(1);
    EXPECT_EQ(w.save().TotalOfflineTime, std::numeric_limits<int>::max());
}

TEST(WallClock, ClockSetBackBarsSavingAndStopsTheClock) {
    EconomyWorld w(StillClock());
    MessageWatch box{w};
    w.RunTicks(1);
    // One second backwards is already enough.
    w.harness.clock().AdvanceSeconds(-1);
    w.RunTicks(1);
    EXPECT_FALSE(GameController::SaveCheck);
    EXPECT_EQ(box.LastLogLine(), "时间不正确，请退出后重新登录");
    const int hours = w.save().TotalOnlineTime;
    // Five seconds of frames would normally bring five hours. The total stays put, so the clock
    // itself has stopped, not just the saving.
    w.harness.Step(300);
    EXPECT_EQ(w.save().TotalOnlineTime, hours);
}

TEST(WallClock, NothingRunsWhileEitherFlagIsClear) {
    // Each pass clears exactly one of the two flags, first CRCCheck and then SaveCheck, so either
    // one alone must stop the clock.
    for (bool crc : {false, true}) {
        EconomyWorld w;
        GameController::CRCCheck = crc;
        GameController::SaveCheck = !crc;
        w.harness.Step(300);
        EXPECT_EQ(w.save().TotalOnlineTime, 0);
        EXPECT_EQ(w.time().MessageBoxTimer.Value(), 5.0f);
    }
}

TEST(WallClock, APumpThatOutlivesItsSystemDoesNothing) {
    EconomyWorld w;
    // The system is gone, but the object that passes the frames on is still in the scene and keeps
    // being updated.
    EconomyArch::DestroyForTests();
    w.harness.Step(120);
    // Makes sure that object still exists; otherwise the unchanged total would prove nothing.
    ASSERT_NE(w.harness.Find("TimeSystemMono"), nullptr);
    EXPECT_EQ(w.save().TotalOnlineTime, 0);
}

TEST(TimeStamps, SecondsHoursAndDaysSinceTheEpoch) {
    EconomyWorld w(StillClock());
    // Counted from midnight on 26 June 2023 and rounded to the nearest whole, with halves going to
    // the even neighbour: half a day gives 0 and one and a half days give 2. Hours follow the same
    // rule, so 11:59:59 is already 12. Moments before the epoch come out negative.
    struct Case {
        engine::DateTime now;
        int seconds, hours, days;
    } cases[] = {
        {engine::DateTime(2023, 6, 26), 0, 0, 0},
        {engine::DateTime(2023, 6, 26, 11, 59, 59), 43199, 12, 0},
        {engine::DateTime(2023, 6, 26, 12, 0, 0), 43200, 12, 0},  // half a day: to even
        {engine::DateTime(2023, 6, 27, 12, 0, 0), 129600, 36, 2},
        {engine::DateTime(2023, 6, 26, 0, 0, 0, 500), 0, 0, 0},  // half a second: to even
        {engine::DateTime(2023, 6, 26, 0, 0, 1, 500), 2, 0, 0},
        {engine::DateTime(2023, 6, 25), -86400, -24, -1},
    };
    for (const Case& c : cases) {
        // The three totals read the engine's clock, so it is set first. GetTimeStamp takes the
        // moment as an argument and must agree with the seconds.
        w.harness.clock().Set(c.now);
        EXPECT_EQ(TimeSystem::GetTotalSeconds(), c.seconds);
        EXPECT_EQ(TimeSystem::GetTotalHours(), c.hours);
        EXPECT_EQ(TimeSystem::GetTotalDays(), c.days);
        EXPECT_EQ(TimeSystem::GetTimeStamp(c.now), c.seconds);
    }
}

}  // namespace
}  // namespace Tindrel1EX::testing
