// The network-time check: the device clock 600 s or more away from network time bars saving.
// One check at a time; a request without an answer after 10 s fails like any failed request, and
// a failed request is one warning in the debug log.

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "foundation/Pallurmono.h"
#include "remake/core/EconomyAccess.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

namespace {

TimeSystem::NetTimeSource& Source() {
    static TimeSystem::NetTimeSource source;
    return source;
}

engine::Task<engine::DateTime> AskNetwork() {
    if (Source()) return Source()();
    return foundation::Pallurmono::GetTime();
}

// Whichever comes first: the answer of the request or the time-out. Only the two runners hold
// it: when both are let go of unfinished (the engine ended), so is the check awaiting it.
struct Race {
    engine::TaskCompletionSource<engine::DateTime> done;
    ~Race() { done.Abandon(); }
};

engine::Task<void> Forward(std::shared_ptr<Race> race, engine::Task<engine::DateTime> request) {
    try {
        race->done.SetResult(co_await request);
    } catch (...) {
        race->done.SetException(std::current_exception());
    }
}

engine::Task<void> Expire(std::shared_ptr<Race> race, float seconds) {
    co_await engine::Delay(seconds);
    race->done.SetException(std::make_exception_ptr(foundation::NetTimeError("network time: no answer in time")));
}

engine::Task<engine::DateTime> WithTimeout(engine::Task<engine::DateTime> request, float seconds) {
    auto race = std::make_shared<Race>();
    engine::Task<engine::DateTime> result = race->done.GetTask();
    Forward(race, std::move(request)).Forget();
    Expire(std::move(race), seconds).Forget();
    co_return co_await result;
}

}  // namespace

TimeSystem::TimeSystem() : mAnchor(std::make_shared<Anchor>()) { mAnchor->owner = this; }

TimeSystem::~TimeSystem() { mAnchor->owner = nullptr; }

void TimeSystem::SetNetTimeSource(NetTimeSource source) { Source() = std::move(source); }

bool TimeSystem::NetTimeCheckPending() const { return mAnchor->netCheckPending; }

void TimeSystem::GetNetTime() {
    if (mAnchor->netCheckPending) return;
    mAnchor->netCheckPending = true;
    RunNetTimeCheck(mAnchor).Forget();
}

engine::Task<void> TimeSystem::RunNetTimeCheck(std::shared_ptr<Anchor> anchor) {
    struct Finish {
        std::shared_ptr<Anchor> anchor;
        ~Finish() { anchor->netCheckPending = false; }
    } finish{anchor};

    // Without network the request fails as expected: one warning, and the game is untouched.
    engine::Task<engine::DateTime> answer =
        WithTimeout(AskNetwork(), kNetTimeTimeoutSeconds);  // a local: see engine/Task.h
    std::optional<engine::DateTime> net;
    try {
        net = co_await answer;
    } catch (const foundation::NetTimeError& e) {
        engine::Debug::LogWarning(std::string("Network time unavailable (setting net_time.address): ") + e.what());
    }
    TimeSystem* self = anchor->owner;
    if (!net || !self) co_return;
    const std::int64_t netSeconds = net->Ticks() / engine::TimeSpan::TicksPerSecond;
    const std::int64_t nowSeconds = engine::Clock::Current().Now().Ticks() / engine::TimeSpan::TicksPerSecond;
    if (std::llabs(netSeconds - nowSeconds) >= 600) {
        economy::WriteLogLine(*self, "无网络或者本地时间不正确，请退出重试。");
        economy::BarSaving();
    }
}

}  // namespace Tindrel1EX
