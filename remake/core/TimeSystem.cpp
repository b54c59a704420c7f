/*
 * Turns frame time into game ticks. Once a frame the pump reaches OnUpdate, which ends a speed-up
 * that can't go on, gathers units in OnlineTimer and, when enough are there, charges for the
 * speed-up, calls RunTime and compares the wall clock with the save. RunTime moves the calendar,
 * whose listeners write the save and run the daily and monthly rules, and then runs production.
 * OnInit must have set the model, storage and calendar before the first frame arrives.
 */
#include "remake/core/TimeSystem.h"

#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/format/Convert.h"
#include "remake/core/EconomyAccess.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/Storage.h"

namespace Tindrel1EX {

int SaturatingAdd(int a, std::int64_t b) {
    // The sum is formed in 64 bits, so leaving the int32 range can be seen and clamped.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void TimeSystem::TimeSystemMono::Update() {
    if (OnUpdate.empty()) return;
    const auto handlers = OnUpdate;  // a handler may subscribe another
    for (const auto& h : handlers) h();
}

void TimeSystem::OnInit() {
    engine::Debug::Log("TimeSystem Init");
    GetNetTime();

    engine::GameObject* pumpObject = engine::GameObject::Create("TimeSystemMono");
    auto* pump = pumpObject->AddComponent<TimeSystemMono>();
    // The callback holds the anchor, not this: the pump lives on its own scene object and may call
    // after the system is gone, when owner is null.
    pump->OnUpdate.push_back([anchor = mAnchor] {
        if (anchor->owner) anchor->owner->OnUpdate();
    });

    mGameModel = &GetModel<IGameModel>();
    mStorage = &GetUtility<IStorage>();

    // Each value is loaded before its listener registers, so loading runs no rule.
    struct Calendar {
        platform::arch::BindableProperty<int>* value;
        const char* key;
        void (TimeSystem::*rule)();
    };
    const Calendar calendar[] = {{&Year, "Year", nullptr},
                                 {&Month, "Month", &TimeSystem::MonthlyRule},
                                 {&Day, "Day", &TimeSystem::DailyRule},
                                 {&Hour, "Hour", nullptr}};
    for (const Calendar& c : calendar) {
        c.value->SetValue(mStorage->LoadFromMySave(c.key, 0));
        // The table is a local of OnInit, so the listener carries its own copies of key and rule.
        c.value->Register([this, key = std::string(c.key), rule = c.rule](const int& v) {
            mStorage->SaveToMySave(key, v);
            if (rule) (this->*rule)();
        });
    }

    TotalOnlineTime.SetValue(economy::Save().TotalOnlineTime);
    TotalOnlineTime.Register([](const int& v) { economy::Save().TotalOnlineTime = v; });
    TotalOfflineTime.SetValue(economy::Save().TotalOfflineTime);
    TotalOfflineTime.Register([](const int& v) { economy::Save().TotalOfflineTime = v; });

    // Starts past the 2 at which OnUpdate hides the box, so no hide is sent at start-up.
    MessageBoxTimer.SetValue(5.0f);
}

void TimeSystem::OnUpdate() {
    if (!economy::ClockAllowed()) return;

    const float dt = engine::Time::deltaTime();
    MessageBoxTimer.SetValue(MessageBoxTimer.Value() + dt);
    if (static_cast<int>(MessageBoxTimer.Value()) == 2) HideMessageBox();

    auto& speed = mGameModel->TimeSpeed;
    MySave& save = economy::Save();
    if (speed.Value() >= 2) {
        if (speed.Value() < save.TotalOfflineTime && economy::AnyStockNegative()) {
            speed.SetValue(1);
            economy::ShowMessageBox(*this, "有资源为负数，禁止加速");
        }
        // Speed is read again: after the reset above it is 1 while the balance is over 2, so only
        // one of the two messages can appear.
        if (speed.Value() >= save.TotalOfflineTime) {
            speed.SetValue(1);
            economy::ShowMessageBox(*this, "离线时间不足，加速结束");
        }
    }

    const int factor = speed.Value();
    OnlineTimer += save.OnlineX * static_cast<double>(dt) * static_cast<double>(factor);
    DeltaSeconds = platform::format::TruncateToInt32(OnlineTimer - CurrentOnlineTime);
    // At factor 5, 4 gathered units wait for a later frame, while 7 give one tick of 7; the
    // fraction stays in OnlineTimer.
    if (DeltaSeconds < factor) return;

    // The automatic save holds the state at the end of the previous tick.
    if (++AutoSaveTimer == 60) {
        AutoSaveTimer = 0;
        MySave::Save();
        if (MySave::TakeUntoldWriteFailure()) economy::WriteLogLine(*this, MySave::kSaveFailedText);
    }
    CurrentOnlineTime += DeltaSeconds;
    // One tick at factor 5 costs 4 banked seconds net: 100 becomes 101, then 96. The guard keeps
    // the balance above zero.
    if (factor > 1 && factor < economy::Save().TotalOfflineTime) {
        TotalOfflineTime.SetValue(SaturatingAdd(TotalOfflineTime.Value(), 1));
        TotalOfflineTime.SetValue(SaturatingAdd(TotalOfflineTime.Value(), -static_cast<std::int64_t>(factor)));
    }
    TotalOnlineTime.SetValue(TotalOnlineTime.Value() + DeltaSeconds);

    RunTime(DeltaSeconds);
    WallClockCheck();
}

void TimeSystem::WallClockCheck() {
    MySave& save = economy::Save();
    const int gap = SaturatingAdd(GetTotalSeconds(), -static_cast<std::int64_t>(save.TimeData.CurrentTimeStamp));
    if (gap >= 1) {
        // The stamp moves on before anything is credited, so the same absence can't be paid twice;
        // after the early return below it is not paid at all.
        save.TimeData.CurrentTimeStamp = GetTotalSeconds();
        if (gap >= 10000) {
            GetNetTime();
            if (!economy::SavingAllowed()) return;
        }
        if (gap >= 60) {
            const int credit = platform::format::TruncateToInt32(save.OfflineX * gap);
            economy::WriteLogLine(
                *this, "您刚刚离开了" + std::to_string(gap) + "秒，离线时间增加" + std::to_string(credit) + "秒。");
            TotalOfflineTime.SetValue(SaturatingAdd(TotalOfflineTime.Value(), credit));
        }
    } else if (gap < 0) {
        economy::BarSaving();
        economy::WriteLogLine(*this, "时间不正确，请退出后重新登录");
    }
}

void TimeSystem::RunTime(int seconds) {
    Hour.SetValue(Hour.Value() + seconds);
    // Hour 22 plus 30 gives 52, stored as hour 4 and two days more; Day changes once here, so the
    // daily rule runs once for both days.
    if (Hour.Value() > 23) {
        const int unwrapped = Hour.Value();
        Hour.SetValue(unwrapped % 24);
        Day.SetValue(Day.Value() + unwrapped / 24);
    }
    while (Day.Value() > 30) {
        Day.SetValue(Day.Value() - 30);
        Month.SetValue(Month.Value() + 1);
    }
    while (Month.Value() > 12) {
        Month.SetValue(Month.Value() - 12);
        Year.SetValue(Year.Value() + 1);
    }

    MySave& save = economy::Save();
    auto& builds = save.Builds;
    // Each count is cut to int32 first and multiplied as int64, so the factor 8 can't overflow.
    auto head = [&](int n) {
        return static_cast<std::int64_t>(platform::format::TruncateToInt32(builds.at(n).Amount));
    };
    TotalWorkAmount = static_cast<double>(head(0)) + static_cast<double>(2 * head(6)) +
                      static_cast<double>(4 * head(12)) + static_cast<double>(8 * head(18));

    if (save.RestArea < 20000) {
        for (BuildItem& b : builds) {
            // With a RestArea of 15000 only IDs up to 5 are switched off; with 9000, IDs up to 11.
            if (b.ID <= 5) b.AutoLevel = false;
            if (save.RestArea < 10000 && b.ID <= 11) b.AutoLevel = false;
        }
        economy::RefreshAutoExpansionToggles();
    }

    // The order matters: ResResult needs gains and losses, AddRes needs its results, and drifters
    // arriving last first count in the next tick.
    ResGet();
    ResLose();
    ResResult();
    AddRes(seconds);
    VillagerCome(seconds);
}

void TimeSystem::HideMessageBox() { economy::HideMessageBox(); }

namespace {
engine::DateTime LocalNow() { return engine::Clock::Current().Now(); }
}  // namespace

int TimeSystem::GetTotalSeconds() { return engine::SecondsSince(LocalNow(), Epoch()); }
int TimeSystem::GetTotalHours() {
    // Two and a half hours give 2, three and a half give 4.
    return engine::RoundTicksHalfEven((LocalNow() - Epoch()).Ticks(), engine::TimeSpan::TicksPerHour);
}
int TimeSystem::GetTotalDays() { return engine::DaysSince(LocalNow(), Epoch()); }
int TimeSystem::GetTimeStamp(engine::DateTime dt) { return engine::SecondsSince(dt, Epoch()); }

}  // namespace Tindrel1EX
