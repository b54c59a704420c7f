// The V2 clock: a game hour for every real second gathered, carries of days, months and years,
// the save's GameTime kept equal to the clock, the pump.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "foundation/Pallurmono.h"
#include "v2_fixture.h"
#include "v2_prototype/Events.h"
#include "v2_prototype/TimeSystemMono.h"

namespace v2_test {
namespace {

// A calendar moment as four plain ints, so the clock, the save and the expected values can be
// compared in one EXPECT_EQ.
struct Date {
    int year, month, day, hour;
    friend bool operator==(const Date&, const Date&) = default;
    // Lets gtest print a failed comparison as 2023-12-30 23h.
    friend std::ostream& operator<<(std::ostream& o, const Date& d) {
        return o << d.year << "-" << d.month << "-" << d.day << " " << d.hour << "h";
    }
};

class Clock : public V2Test {
protected:
    // The clock of a new world whose saved time is `start`, without the panels.
    void StartClock(Date start) {
        // The order matters: Init makes the world that save() reaches, GameTime is set next, and
        // clock() comes last because it takes its start from the saved time. The handler is
        // registered before the clock exists, so no hour can pass uncounted.
        V2Save::Init();
        save().GameTime = TimeData(start.year, start.month, start.day, start.hour);
        V2Global::Interface().RegisterEvent<SecondEvent>([this](const SecondEvent&) { ++hours; });
        clock();
    }
    Date Now() { return {time().Year().Value(), time().Month().Value(), time().Day().Value(), time().Hour().Value()}; }
    Date Saved() { return {save().GameTime.Year, save().GameTime.Month, save().GameTime.Day, save().GameTime.Hour}; }

    int hours = 0;
};

TEST_F(Clock, StartsFromTheSavedTimeAndCreatesItsPump) {
    StartClock({2023, 12, 30, 23});
    EXPECT_EQ(Now(), (Date{2023, 12, 30, 23}));
    EXPECT_TRUE(Logged("TimeSystem Init"));
    engine::GameObject* pump = harness.Find("TimeSystemMono");
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(pump->GetComponent<TimeSystemMono>(), nullptr);
    // One action on the pump is the clock's own; a second would advance the time twice a frame.
    EXPECT_EQ(pump->GetComponent<TimeSystemMono>()->OnUpdate.Count(), 1u);
}

TEST_F(Clock, ExactlyOneSecondGathersNoHourAndMoreThanOneGivesOne) {
    StartClock({2023, 1, 1, 0});
    // 0.25 has an exact binary form, so four frames add up to exactly 1.0 and the test can tell
    // "more than one second" from "at least one".
    harness.Step(4, 0.25f);  // 1.0 s exactly
    EXPECT_FLOAT_EQ(clock().RunningTime, 1.0f);
    EXPECT_EQ(hours, 0);
    harness.Step(1, 0.25f);
    EXPECT_EQ(hours, 1);
    // An hour takes one second out of RunningTime (1.25 - 1 = 0.25), while RunningTotalTime keeps
    // the whole 1.25.
    EXPECT_FLOAT_EQ(clock().RunningTime, 0.25f);
    EXPECT_FLOAT_EQ(clock().RunningTotalTime, 1.25f);
}

TEST_F(Clock, ALongFrameGivesOneHourAndTheRestIsSpentAnHourAFrame) {
    StartClock({2023, 1, 1, 0});
    // The engine caps its frames at a third of a second, so the 3.5 s frame is handed in directly.
    clock().Advance(3.5f);
    // One call gives at most one hour, whatever it gathers: 3.5 leaves 2.5, then 2.52 leaves 1.52,
    // 1.54 leaves 0.54, and the last frame only reaches 0.56.
    EXPECT_EQ(hours, 1);
    harness.Step(1, 0.02f);
    EXPECT_EQ(hours, 2);
    harness.Step(1, 0.02f);
    EXPECT_EQ(hours, 3);
    harness.Step(1, 0.02f);
    EXPECT_EQ(hours, 3);
    EXPECT_NEAR(clock().RunningTime, 0.56f, 1e-5);
    EXPECT_EQ(Now(), (Date{2023, 1, 1, 3}));
}

TEST_F(Clock, TheEnginesCapKeepsASuspendedProcessFromCountingItsPause) {
    StartClock({2023, 1, 1, 0});
    // The 3.5 s frame arrives as a third of a second, too little for an hour.
    harness.Step(1, 3.5f);
    EXPECT_EQ(hours, 0);
    EXPECT_NEAR(clock().RunningTime, 1.0f / 3.0f, 1e-6);
}

TEST_F(Clock, AnHourCarriesDaysMonthsAndYears) {
    // Months have 30 days and years 12 months. Hour 47 becomes 48, which is two days: day 32 is
    // day 2 of the next month. Day 60 stays a day 30, since days count from 1: (60 - 1) / 30 = 1
    // month. For day 2000000000, 66666666 months carry and leave day 20; those months are 5555555
    // years and 6 months, hence month 7. The largest hour turns negative and carries nothing.
    const struct {
        const char* what;
        Date before, after;
    } cases[] = {
        {"an ordinary hour", {2023, 1, 1, 0}, {2023, 1, 1, 1}},
        {"the end of a day", {2023, 1, 1, 23}, {2023, 1, 2, 0}},
        {"the end of a year", {2023, 12, 30, 23}, {2024, 1, 1, 0}},
        {"a loaded hour of 30", {2023, 3, 5, 30}, {2023, 3, 6, 7}},
        {"a loaded hour of 47 at a year's end", {2023, 12, 30, 47}, {2024, 1, 2, 0}},
        {"a loaded day of 65", {2023, 3, 65, 0}, {2023, 5, 5, 1}},
        {"a loaded day of 60", {2023, 3, 60, 0}, {2023, 4, 30, 1}},
        {"a loaded month of 25", {2023, 25, 1, 0}, {2025, 1, 1, 1}},
        {"a day and a month of 0 stay", {2023, 0, 0, 5}, {2023, 0, 0, 6}},
        {"a day of 0 stays until a carry", {2023, 1, 0, 23}, {2023, 1, 1, 0}},
        {"the largest hour wraps as it always did", {2023, 1, 1, 2147483647}, {2023, 1, 1, -2147483647 - 1}},
        {"a huge day carries in one step", {2023, 1, 2000000000, 0}, {2023 + 5555555, 7, 20, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world and event list; a counter left from the case before would
        // make hours 2.
        ResetV2Statics();
        hours = 0;
        StartClock(c.before);
        // Called directly, so no frame time plays a part.
        clock().SecondPass();
        EXPECT_EQ(Now(), c.after);
        EXPECT_EQ(Saved(), c.after);
        EXPECT_EQ(hours, 1);
    }
}

TEST_F(Clock, TheSaveHoldsTheClockAfterEveryHour) {
    StartClock({2023, 12, 29, 20});
    // From day 29, 20h, 60 hours make 80h, or three days and 8 hours: day 32 of month 12 is 2
    // January, 8h.
    for (int i = 0; i < 60; ++i) {
        clock().SecondPass();
        ASSERT_EQ(Saved(), Now()) << "after hour " << i + 1;
    }
    EXPECT_EQ(Now(), (Date{2024, 1, 2, 8}));
}

TEST_F(Clock, ThePumpRunsItsActionsAndForgetsRemovedOnes) {
    engine::GameObject* object = engine::GameObject::Create("Pump");
    auto* pump = object->AddComponent<TimeSystemMono>();
    int a = 0, b = 0;
    auto first = pump->OnUpdate.Add([&] { ++a; });
    // The returned handle is dropped and the action still runs in all three frames, so only
    // UnRegister takes an action off.
    pump->OnUpdate.Add([&] { ++b; });
    harness.Step(2);
    first.UnRegister();
    harness.Step(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
}

TEST_F(Clock, TheUnusedNetworkTimeRequestOnlyReachesTheLog) {
    StartClock({2023, 1, 1, 0});
    // No address: the request fails at once.
    foundation::Pallurmono::SetNetTimeAddress("");
    clock().GetNetTime();
    // The request runs on a worker; its failure comes back on a later frame.
    for (int i = 0; i < 400 && harness.log().Count(engine::LogLevel::Error) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        harness.Step(1);
    }
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "No network time address is set"));
    // The address is static and would otherwise stay changed for later tests.
    foundation::Pallurmono::SetNetTimeAddress(foundation::Pallurmono::kDefaultNetTimeAddress);
}

}  // namespace
}  // namespace v2_test
