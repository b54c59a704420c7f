// Main: the game clock. One tick per 50 fixed steps is one game hour; 24 make a day, 30 days a
// month, 12 months a year.
#include <stdexcept>

#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"
#include "engine/Debug.h"

namespace tindrel1 {

namespace {
constexpr int kProducers[20] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

int NowStamp() { return Main::GetTimeStamp(engine::Clock::Current().Now()); }
}  // namespace

void Main::YearCalc() {
    SingleSave& s = *SingleSave::Instance;
    // In 64 bits: a first stamp far in the past must not overflow the difference.
    const long long a = static_cast<long long>(NowStamp()) - s.firstTimeStamp;
    s.year = static_cast<int>(a / 8640 + 1);
    s.mon = static_cast<int>((a / 720) % 12 + 1);
    s.day = static_cast<int>((a / 24) % 30 + 1);
    s.hour = static_cast<int>(a % 24);
}

void Main::FixedUpdate() {
    if (!gaming) return;
    timerSec += timerAdd;
    if (timerSec >= 5000) {
        timerSec = 0;
        TimerSecond();
    }
}

void Main::TimerSecond() {
    SingleSave& s = *SingleSave::Instance;
    int now = 0;
    try {
        now = NowStamp();
    } catch (const std::overflow_error&) {
        if (!stampFailureLogged_) engine::Debug::LogWarning("设备时间超出时间戳范围，游戏时钟暂停");
        stampFailureLogged_ = true;
        return;
    }
    const long long gap = static_cast<long long>(now) - s.lastTimeStamp;
    timedelta = SaturateToInt(gap);
    bool produce = true;
    if (timedelta >= 11) {
        if (firstTimeDelta) {
            produce = false;
        } else {
            PostTimed("{0:T} 您刚刚离开了{1}秒", timedelta);
            OffLineResCalc();
            YearCalc();
        }
    }
    if (produce && timedelta == 1) AddRes();
    CalcTime();
    s.lastTimeStamp = now;
    s.timeStamp = now;
    if (timedelta < 0) StopSaving("{0:T} 系统时间异常，存档已停止");
    TopTextEvent::Trigger();
    UpTextEvent::Trigger();
    ShowTextOnceEvent::Trigger();
    if (s.year <= 100) GrowStores();
}

// A full store grows by itself during the first hundred years, once per tick at most.
void Main::GrowStores() {
    SingleSave& s = *SingleSave::Instance;
    const double percent = s.OverAmountPercent;
    const double plus = s.resMaxPlus;
    for (int number : kProducers) {
        BuildData& b = *s.Build(number);
        // A cap of 0 (only a damaged record has one) has no share of overflow.
        const double share = b.Max == 0 ? 0.0 : b.OverAmount / b.Max;
        if (share >= percent && b.Max * plus <= s.totalArea) {
            b.OverAmount -= b.Max * percent;
            b.Max *= plus;
            b.Level = SaturateToInt(b.Level + 1LL);
        }
    }
}

void Main::CalcTime() {
    if (!gaming) return;
    SingleSave& s = *SingleSave::Instance;
    if (s.onlineTime < INT32_MAX) s.onlineTime += 1;
    s.hour = SaturateToInt(s.hour + 1LL);
    if (s.hour >= 24) {
        s.hour = 0;
        s.day = SaturateToInt(s.day + 1LL);
        TimerDay();
    }
    if (s.day >= 31) {
        s.day = 1;
        s.mon = SaturateToInt(s.mon + 1LL);
    }
    if (s.mon >= 13) {
        s.mon = 1;
        s.year = SaturateToInt(s.year + 1LL);
        TimerYear();
    }
}

void Main::TimerDay() {
    UnLockEvent::Trigger();
    AutoSave();
    for (int number : kProducers) {
        if (Rate(100 + number) <= -1) {
            PostTimed("{0:T} 资源生产速度为负，注意调整！");
            break;
        }
    }
}

void Main::TimerYear() {
    SingleSave& s = *SingleSave::Instance;
    s.humComingBase = s.year > 10 ? 20.0f : 20.0f - 1.5f * static_cast<float>(11 - static_cast<long long>(s.year));
}

}  // namespace tindrel1
