/*
 * Turns frame time into game hours and keeps the save's GameTime in step. OnInit creates an object
 * whose component calls OnUpdate; from there Advance gathers seconds and SecondPass moves the
 * date. V2Save::Instance has to exist before OnInit, which reads the starting date from it.
 */
#include "v2_prototype/TimeSystem.h"

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "foundation/Pallurmono.h"
#include "v2_prototype/Events.h"
#include "v2_prototype/IntMath.h"
#include "v2_prototype/TimeSystemMono.h"
#include "v2_prototype/V2Save.h"

namespace TindrelV2 {

TimeSystem::TimeSystem() : 开服时间(2023, 10, 10), anchor_(std::make_shared<TimeSystem*>(this)) {}

// The pump's handler shares the anchor and may outlive the system; the null tells it to do
// nothing.
TimeSystem::~TimeSystem() { *anchor_ = nullptr; }

void TimeSystem::OnInit() {
    engine::Debug::Log("TimeSystem Init");

    engine::GameObject* pumpObject = engine::GameObject::Create("TimeSystemMono");
    auto* pump = pumpObject->AddComponent<TimeSystemMono>();
    pump->OnUpdate.Add([anchor = anchor_] {
        if (*anchor) (*anchor)->OnUpdate();
    });

    struct Mirror {
        platform::arch::BindableProperty<int>* value;
        int TimeData::*field;
    };
    const Mirror mirrors[] = {
        {&year_, &TimeData::Year}, {&month_, &TimeData::Month}, {&day_, &TimeData::Day}, {&hour_, &TimeData::Hour}};
    for (const Mirror& m : mirrors) {
        // Loaded before the handler is registered, so the handler's first call writes back the
        // value just read and the record stays unchanged.
        m.value->SetValue(V2Save::Instance->GameTime.*m.field);
        m.value->RegisterWithInitValue([field = m.field](const int& v) {
            if (V2Save::Instance) V2Save::Instance->GameTime.*field = v;
        });
    }
}

void TimeSystem::OnUpdate() { Advance(engine::Time::deltaTime()); }

void TimeSystem::Advance(float seconds) {
    RunningTime += seconds;
    RunningTotalTime += seconds;
    // An if, not a loop: a frame of 2.5 s passes one hour and leaves 1.5 s for later frames.
    if (RunningTime > 1.0f) {
        RunningTime -= 1.0f;
        SecondPass();
    }
}

void TimeSystem::SecondPass() {
    // Each SetValue also writes to the save, so after 23 the record briefly holds 24 before the
    // carry makes it 0.
    hour_.SetValue(WrappingAdd(hour_.Value(), 1));
    if (hour_.Value() >= 24) {
        const int h = hour_.Value();
        hour_.SetValue(h % 24);
        day_.SetValue(WrappingAdd(day_.Value(), h / 24));
    }
    // Thirty days make a month and twelve months a year; a carry of many at once is one step.
    if (day_.Value() > 30) {
        // Days count from 1, hence the shift: day 31 becomes day 1 with one month carried, and day
        // 60 becomes day 30 with one month.
        const int d = day_.Value() - 1;
        day_.SetValue(d % 30 + 1);
        month_.SetValue(WrappingAdd(month_.Value(), d / 30));
    }
    if (month_.Value() > 12) {
        // Same shift for months: 13 becomes month 1 of the next year, while 12 stays.
        const int m = month_.Value() - 1;
        month_.SetValue(m % 12 + 1);
        year_.SetValue(WrappingAdd(year_.Value(), m / 12));
    }
    // Sent last, so listeners read a date with its carries done.
    SendEvent<SecondEvent>();
}

namespace {

// Reads the answer's ticks and the device clock's, and uses neither; a failure ends in the log.
engine::Task<void> AskNetTime() {
    engine::Task<engine::DateTime> request = foundation::Pallurmono::GetTime();
    const engine::DateTime net = co_await request;
    const auto netTicks = net.Ticks();
    const auto deviceTicks = engine::Clock::Current().Now().Ticks();
    (void)netTicks;
    (void)deviceTicks;
}

}  // namespace

void TimeSystem::GetNetTime() { AskNetTime(); }

}  // namespace TindrelV2
