// Main: creation, first frame, start checks, destruction and the save-and-quit step.
#include <stdexcept>

#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "platform/format/Convert.h"

namespace tindrel1 {

using engine::Debug;

namespace {
// Apart from 100, each key is 100 plus a producer number. OnResGetSpeedCalc sets no rate for 100,
// so it stays 0.
constexpr int kRateKeys[] = {100, 101, 102, 103, 104, 105, 111, 112, 113, 114, 115,
                             121, 122, 123, 124, 125, 131, 132, 133, 134, 135};
constexpr int kLevelMax[9] = {15, 15, 15, 15, 20, 15, 20, 20, 20};

int Now() { return Main::GetTimeStamp(engine::Clock::Current().Now()); }

}  // namespace

// Works in 64 bits until the range check, so the final cast cannot lose anything.
int Main::GetTimeStamp(engine::DateTime dateTime) {
    const std::int64_t ticks = (dateTime - engine::DateTime(2022, 1, 1)).Ticks();
    constexpr std::int64_t unit = engine::TimeSpan::TicksPerSecond;
    std::int64_t seconds = ticks / unit;
    std::int64_t rest = ticks % unit;
    // C++ division truncates toward zero; this turns it into a floor so that rest is never
    // negative. For -0.3 s, seconds becomes -1 and rest 0.7, which then rounds up to 0.
    if (rest < 0) {
        rest += unit;
        --seconds;
    }
    // An exact half moves only an odd second up: 2.5 gives 2 and 3.5 gives 4.
    if (rest * 2 > unit || (rest * 2 == unit && seconds % 2 != 0)) ++seconds;
    if (seconds > INT32_MAX || seconds < INT32_MIN) throw std::overflow_error("time stamp outside the 32-bit range");
    return static_cast<int>(seconds);
}

void Main::Awake() {
    SingletonMono<Main>::Awake();
    // A second Main in the same scene is being destroyed; it must not replace the record.
    if (Instance() != this) return;
    registered_ = true;
    // The handlers must be on the bus before Start triggers the first recomputations. OnDestroy
    // removes the same four.
    CalcHumAmountEvent::Register(this, &Main::OnCalcHumAmount);
    ResGetSpeedEvent::Register(this, &Main::OnResGetSpeedCalc);
    VicChanceCalcEvent::Register(this, &Main::OnVicChanceCalc);
    ExitGameEvent::Register(this, &Main::OnExitGame);
    SingleSave::Init();
    const bool fileThere = engine::File::Exists(SingleSave::Path());
    // Without a file, Written only serves as a value that sets neither of the fileKept flags
    // below.
    const SingleSave::LoadResult loaded = fileThere ? SingleSave::Load() : SingleSave::LoadResult::Written;
    if (fileThere && loaded == SingleSave::LoadResult::Loaded) {
        SingleSave& s = *SingleSave::Instance;
        newGame = false;
        dataCheck = true;
        s.time2 = 1;
        const int now = Now();
        // The absence has to be taken before lastTimeStamp is overwritten on the next line.
        timedelta = SaturateToInt(static_cast<long long>(now) - s.lastTimeStamp);
        s.lastTimeStamp = now;
        // The date follows from the real time since firstTimeStamp, one second per game hour: 9000
        // seconds give year 2, month 1, day 16, hour 0.
        YearCalc();
        return;
    }
    fileKeptAside_ = loaded == SingleSave::LoadResult::KeptAside;
    fileKeptBack_ = loaded == SingleSave::LoadResult::Unreadable;
    SingleSave& s = *SingleSave::Instance;
    const int now = Now();
    s.firstTimeStamp = now;
    s.lastTimeStamp = now;
    s.timeStamp = now;
    // GameStart runs OffLineResCalc for a new game too, so the village begins with one hour of
    // production credited.
    timedelta = 1;
    SingleSave::New2();
    Debug::Log("NewFile");
}

void Main::Start() {
    if (!registered_) return;
    SingleSave& s = *SingleSave::Instance;
    s.switchNum = 1;
    s.AmountPercent = 0.5f;
    // GrowStores reads these two: a store with Max 100 grows once its OverAmount reaches 100,
    // spends that 100 and gets a Max of about 103, provided totalArea allows it.
    s.OverAmountPercent = 1.0f;
    s.resMaxPlus = 1.03f;
    s.unLockNum = 100;
    for (int i = 0; i < 9; ++i) s.Upgrade(i)->LevelMax = kLevelMax[i];
    s.upgrade7.Name = "仓库扩容";
    // OnResGetSpeedCalc writes through at(), which throws for a missing key, so the map is filled
    // before the rate event.
    DictionarySettings();
    CalcHumAmountEvent::Trigger();
    VicChanceCalcEvent::Trigger();
    ResGetSpeedEvent::Trigger();
    TenTimes();
    s.humComingSpeed = s.humComingBase;
    // Needs build0.Amount from the head count event and humComingBase from TenTimes. With 30
    // people and a speed of 2 the threshold is 60, and the offline arrivals in GameStart already
    // use it.
    s.humComingCountMax = s.build0.Amount * static_cast<double>(s.humComingSpeed);
    if (fileKeptAside_) PostTimed("{0:T} 存档无法读取，已另存在旁边，开始新的村庄");
    if (fileKeptBack_) PostTimed("{0:T} 存档无法读取，为保留原存档，本次游戏不会存档");
    GameStart();
    CalcTotalArea();
}

void Main::DictionarySettings() {
    for (int key : kRateKeys) {
        // A key already present means the step ran twice on this instance, and it throws rather
        // than reset a rate.
        if (!ResGetSpeed.emplace(key, 0.0).second) throw std::logic_error("rate key exists: " + std::to_string(key));
    }
}

void Main::TenTimes() {
    SingleSave::Instance->worldWorkSpeed = 10;
    SingleSave::Instance->humComingBase = 2;
}

void Main::GameStart() {
    SingleSave& s = *SingleSave::Instance;
    Debug::Log("Start");
    if (!gaming) {
        // This must come before OffLineResCalc, or the absence would be credited without its cap.
        // FixedUpdate stays idle until gaming is set below.
        OffLineAndDataCheck();
        OffLineResCalc();
        if (engine::PlayerPrefs::HasKey("PLID1") && engine::PlayerPrefs::GetInt("PLID1") != s.time1) {
            s.second = 1;
            Debug::Log("存档与机器不符");
        }
        gaming = true;
    }
    if (s.year <= 100) PostTimed("{0:T} 前一百年，溢出的资源自动扩容");
    // Tested after the offline credit, so drifters taken in during the absence count towards the
    // 30.
    if (s.hum0.Sum >= 30) CheckLC();
}

void Main::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    CalcHumAmountEvent::UnRegister(this, &Main::OnCalcHumAmount);
    ResGetSpeedEvent::UnRegister(this, &Main::OnResGetSpeedCalc);
    VicChanceCalcEvent::UnRegister(this, &Main::OnVicChanceCalc);
    ExitGameEvent::UnRegister(this, &Main::OnExitGame);
}

void Main::OnApplicationQuit() {
    if (!registered_) return;
    SaveAndExit();
}

// Quits whatever Save returns, whereas OnExitGame holds the first refused press back.
void Main::SaveAndExit() {
    SingleSave::Save();
    Quit();
}

void Main::Quit() {
    engine::Application::Quit();
    Debug::Log("Save & EXIT");
}

double Main::Rate(int key) const { return ResGetSpeed.at(key); }

}  // namespace tindrel1
