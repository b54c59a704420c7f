// The chapter-two game clock: a tick every 51 fixed steps adds six game minutes; ten ticks are a
// game hour (production, reserves, villagers), 24 hours a day (autosave). The calendar is also
// set from real time at start and after an absence (10 real seconds a game hour).
#include <cstdint>

#include "chapter_two/core/Event.h"
#include "chapter_two/core/SaturatingInt.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "platform/format/Format.h"

namespace tindrel2 {

// Whole-second stamps from one fixed start, so two of them can be subtracted to give elapsed real
// time.
int T2Controller::GetTimeStamp(engine::DateTime dt) { return engine::SecondsSince(dt, kEpoch); }

void T2Controller::FixedUpdate() {
    // The counter runs from 0 to 50: fifty steps raise it, and the fifty-first resets it and fires
    // the tick.
    if (FixedTimer > 49) {
        FixedTimer = 0;
        MinTrigger();
    } else {
        FixedTimer += 1;
    }
}

void T2Controller::MinTrigger() {
    if (!crcCheck) return;
    T2Save& save = *T2Save::Instance;
    if (gaming) {
        save.onlineTime += 1;
        save.min += 6;
        if (SaveTimer > 0) SaveTimer -= 1;
        if (CloudTimer > 0) CloudTimer -= 1;
        // Carries run from small unit to large, so one tick can roll over everything from the hour
        // to the year. HourTrigger runs before the day, month and year carries, so a year that
        // begins on this tick reaches the yearly gift an hour later.
        if (save.min >= 60) {
            save.min = 0;
            save.hour += 1;
            HourTrigger();
        }
        if (save.hour >= 24) {
            save.hour = 0;
            save.day += 1;
            DayTrigger();
        }
        if (save.day >= 31) {
            save.day = 1;
            save.mon += 1;
        }
        if (save.mon >= 13) {
            save.mon = 1;
            save.year += 1;
        }
    }
    const int now = GetTimeStamp(engine::Clock::Current().Now());
    timedelta = SaturatingSub(now, save.lastTimeStamp);
    if (timedelta >= 11) {
        if (gaming) {
            T2UIStatics::MC.Execute(platform::format::Format("你刚刚离开了{0}秒", timedelta));
            BankAbsence(timedelta);
            // Replaces the calendar just advanced above with one worked out from real time, so the
            // absence is not counted twice.
            DateCalc();
        }
    } else if (timedelta == 1) {
        CheckAreaRes();
        UpdateResRate();
    }
    // The stamp moves on after every gap, whichever branch ran, so the next tick measures only its
    // own time.
    save.lastTimeStamp = now;
    // When the hour has just rolled over, min is 0 and HourTrigger has already raised this event.
    if (save.min != 0) ShowTextPerSecondEvent::Trigger();
}

void T2Controller::HourTrigger() {
    T2Save& save = *T2Save::Instance;
    // Paying for acceleration comes first because it may switch back to normal speed and rebuild
    // the rates that SettleHour applies. UpdateResSpeed comes after the promotion, so the next
    // hour's rates see the new villager levels.
    DECOfflineTimeSum();
    FullTimeCalc();
    SettleHour();
    if (save.lastyear < save.year) {
        DailyGift(save.year - save.lastyear);
        save.lastyear = save.year;
    }
    T2CtrVillager::Instance()->VillagerLevelUp();
    T2CtrVillager::Instance()->VillagerGetExp();
    UpdateResSpeed();
    ShowTextPerSecondEvent::Trigger();
}

void T2Controller::DayTrigger() {
    if (!crcCheck) return;
    if (T2Save::SaveData()) engine::Debug::Log("存档已自动保存");
    else T2UIStatics::MC.Execute(T2Save::kSaveFailedText);
}

void T2Controller::DateCalc() {
    T2Save& save = *T2Save::Instance;
    // 64 bits: a stamp and the first stamp may lie far apart on a wrong clock.
    const std::int64_t a = std::int64_t{GetTimeStamp(engine::Clock::Current().Now())} - save.firstTimeStamp;
    // Example: a = 100005 gives year 2, month 2, day 27, 16:30, as 86400 seconds make a year, 7200
    // a month, 240 a day and 10 an hour.
    save.year = SaturateToInt(a / 86400 + 1);
    save.mon = static_cast<int>((a / 7200) % 12 + 1);
    save.day = static_cast<int>((a / 240) % 30 + 1);
    save.hour = static_cast<int>((a / 10) % 24);
    save.min = static_cast<int>((a % 10) * 6);
}

// Shows the largest unit and the one below it, dropping the rest: 7500 seconds become 1月1天. A
// negative time gives an empty text.
std::string T2Controller::ToGameTime(int s) {
    if (s < 0) return "";
    if (s < 240) return std::to_string(s / 10) + "时";
    if (s < 7200) return std::to_string(s / 240) + "天" + std::to_string(s % 240 / 10) + "时";
    if (s < 86400) return std::to_string(s / 7200) + "月" + std::to_string(s % 7200 / 240) + "天";
    return std::to_string(s / 86400) + "年" + std::to_string(s % 86400 / 7200) + "月";
}

}  // namespace tindrel2
