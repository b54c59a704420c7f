#pragma once
// Chapter two's central behaviour: start-up, the save's trust, the game clock, production,
// storage and land, the offline-time bank and the yearly gift.
//
// Start-up (creation step, after the log and the tables):
// - Registers its quit step on ExitGameEvent, makes a fresh record (T2Save::Init), then loads the
//   file when there is one (a returning player) or prepares a new village. A save that fails its
//   check, or a device clock before 2022-09-01 or set back since the last tick, leaves the
//   chapter untrusted: crcCheck and gaming false, no tick, no save. So do refused data tables,
//   an unreadable save and a save of a layout version the loader does not take; the first frame
//   then says which ("数据表…，无法开始游戏", "存档无法读取", "存档版本N无法读取") instead of
//   "存档读取失败，数据已被修改".
// - A second copy of the chapter (a newcomer while this one lives) is destroyed by the
//   single-instance base and does nothing over the live record.
// First-frame step: seeds a new village (villagers, staffing, land, reserves, buildings, stocks)
// and saves it, or greets a returning player; then the first rates and the first refresh.
// Quit step (application quit and ExitGameEvent): saves and quits when the save is trusted; a
// failed write is posted and does not ask to quit.
//
// The clock (one tick every 51 fixed steps), production and the bank are described at their
// operations. Everything lasting lives in T2Save::Instance; rates live on the table rows.

#include <string>
#include <vector>

#include "chapter_two/core/T2Tables.h"
#include "engine/DateTime.h"
#include "foundation/SingletonMono.h"

namespace tindrel2 {

class T2Controller : public foundation::SingletonMono<T2Controller> {
public:
    static inline const std::vector<std::string> AreaName = {"领土", "空地", "建筑", "水源", "树林", "石林", "铁矿"};
    static inline const engine::DateTime kEpoch = engine::DateTime(2022, 9, 1);

    std::string banben = "v6-12/15";
    bool newGame = true;
    bool gaming = false;
    bool crcCheck = false;
    int timedelta = 0;
    int gettimes = 1;
    float ResTimes = 1.0f;
    int VillagerLevelMax = 0;
    int OfflineTimes = 1;
    bool AutolLvlUp = false;
    int ResRoomNum = 100;
    int SaveTimer = 10;
    int CloudTimer = 60;
    bool CloudUploaded = false;
    std::string CloudText;
    int CloudTimes = 0;
    int FixedTimer = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The quit step: save and quit when trusted.
    void OnExitGame();

    void InitList();
    void InitResList();
    void InitUnlockList();
    void InitUpgradeList();

    // Clock.
    void MinTrigger();
    void HourTrigger();
    void DayTrigger();
    void DateCalc();
    static int GetTimeStamp(engine::DateTime dt);
    static std::string ToGameTime(int s);

    // Production, storage and land.
    void UpdateResSpeed();
    void UpdateResRate();
    float ShowRate1();
    float ShowRate2();
    float ShowRate3();
    int GetTotalAbility();
    void CheckAreaRes();
    void FullTimeCalc();
    void AddRes(ResName resname, float amount);
    void DecRes1();
    void DecRes2();
    static std::string PrintInt(int i);

    // Offline-time bank.
    void DECOfflineTimeSum();
    // Yearly gift for `years` game years.
    void DailyGift(int years);

private:
    void ClockError();
    // The first frame's line for a start that was refused (empty: the save failed its check).
    std::string refusedStart_;
    // Adds a random whole number from 100,000 to 999,999 to every reserve of kinds 3 to 19 at 0
    // or below.
    void RefillEmptyReserves();
    void SettleHour();
    void BankAbsence(int gap);

    bool quitDone_ = false;  // the quit step already saved for this quit
};

}  // namespace tindrel2
