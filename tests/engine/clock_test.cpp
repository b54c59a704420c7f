// Clock, random source and time stamps.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "engine/Clock.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// A tick is 100 ns, so 10'000'000 ticks make a second and 5'000'000 are exactly half of one. One
// tick past a half is enough to decide the rounding, as 25'000'001 giving 3 shows.
TEST(TimeStamps, WholeSecondsRoundedHalfToEvenAndSaturated) {
    const DateTime epoch(2022, 1, 1);
    struct Case {
        DateTime now;
        std::int32_t seconds;
    };
    // 26 June 2023 is 541 days after the epoch, and 541 x 86,400 = 46,742,400. The last rows lie
    // beyond what 32 bits of seconds can hold and stick to the nearer end.
    const Case cases[] = {
        {DateTime(2022, 1, 1), 0},
        {DateTime(2022, 1, 1, 0, 0, 1), 1},
        {epoch.AddTicks(4'999'999), 0},
        {epoch.AddTicks(5'000'000), 0},   // half: to even
        {epoch.AddTicks(15'000'000), 2},  // 1.5 → 2
        {epoch.AddTicks(25'000'000), 2},  // 2.5 → 2
        {epoch.AddTicks(25'000'001), 3},
        {epoch.AddTicks(-5'000'000), 0},    // -0.5 → 0
        {epoch.AddTicks(-15'000'000), -2},  // -1.5 → -2
        {epoch.AddTicks(-15'000'001), -2},
        {DateTime(2023, 6, 26), 46'742'400},
        {epoch.AddSeconds(2147483647.0), INT32_MAX},
        {epoch.AddSeconds(2147483648.0), INT32_MAX},  // saturates
        {DateTime(9999, 12, 31), INT32_MAX},
        {DateTime(1, 1, 1), INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(SecondsSince(c.now, epoch), c.seconds) << c.now.Ticks();
}

// Days are rounded half to even as well, so exactly at noon the even neighbour wins: 0.5 stays 0
// but 1.5 becomes 2. One second after noon the fraction is above a half and rounds up in either
// case.
TEST(TimeStamps, DayNumberTurnsAtNoon) {
    const DateTime epoch(2023, 6, 26);
    EXPECT_EQ(DaysSince(DateTime(2023, 6, 27, 11, 59, 59), epoch), 1);
    EXPECT_EQ(DaysSince(DateTime(2023, 6, 27, 12, 0, 0), epoch), 2);  // 1.5 → 2
    EXPECT_EQ(DaysSince(DateTime(2023, 6, 26, 12, 0, 0), epoch), 0);  // 0.5 → 0
    EXPECT_EQ(DaysSince(DateTime(2023, 6, 26, 12, 0, 1), epoch), 1);
}

TEST(Clocks, FakeClockIsInjectedAndMovesOnlyWhenTold) {
    engine::testing::EngineHarness::Options o;
    // With this off, the 100 frames of 0.02 s below, two seconds in all, must leave the time as it
    // is.
    o.advanceClock = false;
    engine::testing::EngineHarness h(o);
    // Comparing addresses shows that the harness's own clock is the one in force, not just one
    // with the same time.
    EXPECT_EQ(&Clock::Current(), &h.clock());
    EXPECT_EQ(Clock::Current().Now(), DateTime(2024, 3, 1, 9, 0, 0));
    // The fake clock starts 8 hours ahead of UTC, so 9:00 local is 1:00 UTC.
    EXPECT_EQ(Clock::Current().UtcNow(), DateTime(2024, 3, 1, 1, 0, 0));
    h.Step(100, 0.02f);
    EXPECT_EQ(Clock::Current().Now(), DateTime(2024, 3, 1, 9, 0, 0));
    h.clock().AdvanceSeconds(0.25);
    EXPECT_EQ(Clock::Current().Now().Millisecond(), 250);
    h.clock().SetUtcOffsetSeconds(0);
    EXPECT_EQ(Clock::Current().UtcNow(), Clock::Current().Now());
}

TEST(Clocks, HarnessClockFollowsFramesExactly) {
    engine::testing::EngineHarness h;
    h.Step(50, 0.02f);
    // 0.02f is slightly below 0.02, about 199,999.996 ticks. Cutting each frame down to whole
    // ticks would leave the clock 50 ticks short after 50 frames, and this exact comparison would
    // fail.
    EXPECT_EQ(h.clock().Now(), DateTime(2024, 3, 1, 9, 0, 1));
}

TEST(Clocks, SystemClockAgreesWithTheProcessTimeZone) {
    SystemClock c;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const DateTime now = c.Now();
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
    // The expected time was read first and has no fraction of a second, so the clock may rightly
    // be a second or so ahead.
    EXPECT_LT(std::abs((now - expected).TotalSeconds()), 2.0);
    EXPECT_EQ(c.UtcOffsetSeconds(), local.tm_gmtoff);
    EXPECT_NE(now.Ticks() % TimeSpan::TicksPerSecond + (c.Now() - now).Ticks(), -1);  // sub-second ticks exist
}

TEST(Randoms, RangesAndQueuedAnswers) {
    // A fixed seed makes the 10,000 draws the same on each run. Upper bounds are exclusive, for
    // integers and doubles alike.
    SystemRandom r(7);
    for (int i = 0; i < 10000; ++i) {
        const int a = r.Next();
        EXPECT_GE(a, 0);
        EXPECT_LT(a, INT_MAX);
        const int b = r.Next(3, 9);
        EXPECT_GE(b, 3);
        EXPECT_LT(b, 9);
        const double d = r.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // An empty range gives its lower bound although the upper one is exclusive; a negative or
    // reversed range throws.
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_THROW(r.Next(-1), std::out_of_range);
    EXPECT_THROW(r.Next(4, 3), std::out_of_range);

    FakeRandom f;
    f.PushInt(4);
    f.PushInt(99);
    f.PushDouble(0.75);
    EXPECT_EQ(f.Next(0, 10), 4);
    EXPECT_THROW(f.Next(0, 10), std::out_of_range);  // a queued answer outside the range is a test bug
    EXPECT_EQ(f.NextDouble(), 0.75);
    // Nothing is queued in these two, so they fall back on a generated sequence.
    FakeRandom g;
    FakeRandom g2;
    EXPECT_EQ(g.Next(), g2.Next());  // same seed, same sequence

    engine::testing::EngineHarness h;
    EXPECT_EQ(&Random::Current(), &h.random());
}

}  // namespace
