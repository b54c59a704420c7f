#pragma once
// The classic chapter's central behaviour: start-up, the clock and its tick, production rates,
// stock updates, storage caps, arrivals, offline progress, integrity marks, territory.
//
// - Creation step: registers its four handlers, makes a fresh record and loads the save file, or
//   starts a new game (first, last and current stamps = now). A file that cannot be read is kept
//   aside by SingleSave::Load and a new game starts; the first frame logs it.
// - First-frame step: tuning values, the 21 rate keys, the first recomputations, the start checks
//   (file-time test, offline credit, device check), the start messages, the territory. It runs
//   before the interface's first frame because the bootstrap adds Main first.
// - Every fixed step adds timerAdd to timerSec; at 5000 one tick (one game hour) runs.
// - SaveCheck is static: once false (clock set back, a newer cloud record, a file that could not
//   be kept aside), no save is written until the program ends, across visits of the scene.
// - Quitting saves, asks the program to quit, then logs "Save & EXIT". ExitGameEvent does the
//   same, but a save refused there is told first and quits only at the next press.
// - Saving that stops (SaveCheck cleared) is told at that moment; a daily save whose write
//   fails is told once.
// Time stamps are whole seconds since 2022-01-01 00:00:00 local time, nearest second with halves
// to even; a time outside the 32-bit range throws std::overflow_error.
// Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "classic/rules/Records.h"
#include "engine/DateTime.h"
#include "foundation/SingletonMono.h"
#include "platform/cloud/CloudObject.h"

namespace tindrel1 {

class Main : public foundation::SingletonMono<Main> {
public:
    std::optional<platform::cloud::CloudObject> LCData0;
    std::map<int, HumanData> Hums;
    std::map<int, ResData> Ress;
    std::map<int, BuildData> Builds;
    static inline bool SaveCheck = true;
    bool dataCheck = false;
    bool gaming = false;
    bool newGame = true;
    int timedelta = 0;
    bool firstTimeDelta = true;
    float timerSec = 0;
    float timerAdd = 100;
    std::map<int, double> ResGetSpeed;
    std::string CloudText;

    static int GetTimeStamp(engine::DateTime dateTime);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Start-up (MainStartup.cpp).
    void DictionarySettings();
    void TenTimes();
    void GameStart();
    // Quitting the program: save when allowed, quit, "Save & EXIT".
    void SaveAndExit();

    // Saving that stops or fails is told in the message log (MainSaving.cpp).
    // Clears SaveCheck; the moment saving stops, one line (`line`, a "{0:T} " log format).
    static void StopSaving(std::string_view line);
    // The daily save. A write that fails is told once, and told again only after a save
    // succeeded in between; every day tries again.
    void AutoSave();
    // The save before the settings page's quit or return to the title: true when the player may
    // leave. A refused save (saving stopped, or the write failed) is told and the press stays;
    // the next press tries again and leaves either way, unless a daily save worked in between.
    bool SaveBeforeLeaving();
    // ExitGameEvent (the settings page's quit): SaveBeforeLeaving, then quit.
    void OnExitGame();

    // Clock (MainClock.cpp).
    void YearCalc();
    void TimerSecond();
    void CalcTime();
    void TimerDay();
    void TimerMonth() {}
    void TimerYear();

    // Offline progress and integrity marks (MainOffline.cpp).
    void OffLineAndDataCheck();
    void OffLineResCalc();

    // Head counts and rates (MainRates.cpp).
    void OnCalcHumAmount();
    void OnResGetSpeedCalc();
    void ShowHumSumText();

    // Hourly stock update and caps (MainStocks.cpp).
    void AddRes();
    void ResFull();

    // Territory and chances (MainTerritory.cpp).
    void CalcTotalArea();
    void OnVicChanceCalc();

    // Cloud record (MainCloud.cpp). A check left waiting by an engine that was torn down (tests)
    // would block later checks of the process; tests forget it.
    void CheckLC();
    static void ResetCloudCheckForTests();

private:
    // The rate of a key; 0 for a key the map does not hold (only before the first frame).
    double Rate(int key) const;
    // n drifters into the first house when it has room for them all (hourly and offline arrivals).
    bool TakeInDrifters(int n);
    void GrowStores();
    bool registered_ = false;     // the live instance, with its handlers on the bus
    bool fileKeptAside_ = false;  // an unreadable save was moved aside: a new village
    bool fileKeptBack_ = false;   // it could not be moved: a new village that is never saved
    bool stampFailureLogged_ = false;
    bool writeFailureTold_ = false;    // the daily save's failed write, until a save succeeds
    bool leavingRefusalTold_ = false;  // a refused save before leaving, until a daily save works
    void Quit();
};

}  // namespace tindrel1
