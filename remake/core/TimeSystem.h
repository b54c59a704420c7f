#pragma once
// The remake's clock: calendar, per-frame tick, speed-up, clock checks, production and the
// time-driven population rules.
//
// - One game hour is one unit of the online timer (one real second at speed 1). A frame adds
//   frame time x OnlineX x speed factor; when the whole units gathered reach the speed factor
//   one tick covers all of them (a long frame gives one longer tick, never two).
// - The update runs only while GameController::CRCCheck and GameController::SaveCheck are set.
// - Calendar values, TotalOnlineTime and TotalOfflineTime are bindable and mirrored into the
//   save record by their listeners; Day and Month listeners run the daily and monthly rules,
//   once per change of the value (a month end changes Day twice, a year end Month twice).
// - Banked offline time saturates at the int32 limits instead of overflowing.
// - At most one network-time check is in flight; it fails after 10 s of game time, and a
//   failure (transport, status, time-out) changes nothing but a warning in the debug log that
//   names the setting net_time.address.
// - Time stamps: whole seconds (hours, days) of local wall-clock time since 2023-06-26 00:00,
//   rounded half to even, int32 (saturating).
// Everything runs on the engine's main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Task.h"
#include "platform/arch/Architecture.h"
#include "platform/arch/Bindable.h"

namespace Tindrel1EX {

class IGameModel;
class IStorage;

class ITimeSystem {
public:
    virtual ~ITimeSystem() = default;

    platform::arch::BindableProperty<int> Year;
    platform::arch::BindableProperty<int> Month;
    platform::arch::BindableProperty<int> Day;
    platform::arch::BindableProperty<int> Hour;
    // Seconds since the message box was last shown.
    platform::arch::BindableProperty<float> MessageBoxTimer;
    // Game hours played online.
    platform::arch::BindableProperty<int> TotalOnlineTime;
    // Banked offline seconds, spent by the speed-up.
    platform::arch::BindableProperty<int> TotalOfflineTime;
};

class TimeSystem : public platform::arch::AbstractSystem, public ITimeSystem {
public:
    // Pump on its own scene object "TimeSystemMono": calls every subscriber once per frame.
    class TimeSystemMono : public engine::Behaviour {
    public:
        std::vector<std::function<void()>> OnUpdate;
        void Update() override;
    };

    TimeSystem();
    ~TimeSystem() override;

    // Whole timer units not yet consumed; the length of the current tick in game hours.
    int DeltaSeconds = 0;
    double OnlineTimer = 0;
    int CurrentOnlineTime = 0;
    int AutoSaveTimer = 0;
    IGameModel* mGameModel = nullptr;
    // Weighted population t(A0) + 2 t(A6) + 4 t(A12) + 8 t(A18), set at the start of a tick.
    double TotalWorkAmount = 0;

    // Per-frame update (subscribed to the pump).
    void OnUpdate();
    // One tick of `seconds` game hours: calendar, weighted population, automatic-expansion
    // shutdown, production, drifters.
    void RunTime(int seconds);
    // Starts the network-time check (nothing awaits it). Does nothing while one is in flight.
    void GetNetTime();
    bool NetTimeCheckPending() const;

    // Production (per game hour values on every building, then applied for `times` hours).
    void ResGet();
    void ResLose();
    void ResResult();
    void AddRes(int times);
    // Device bonus for `num` device workers in all.
    static double CalcMachineAdd(int num);
    // Rest-room bonus for the rest room's level.
    static double RestRoomBonus(int level);

    // Drifter arrivals, once per tick.
    void VillagerCome(int seconds);
    // Run by the Day and Month listeners after they wrote the new value into the save.
    void DailyRule();
    void MonthlyRule();

    static engine::DateTime Epoch() { return engine::DateTime(2023, 6, 26); }
    static int GetTotalSeconds();
    static int GetTotalHours();
    static int GetTotalDays();
    static int GetTimeStamp(engine::DateTime dt);

    // Where the network time comes from; Pallurmono::GetTime unless a test replaces it.
    using NetTimeSource = std::function<engine::Task<engine::DateTime>()>;
    static void SetNetTimeSource(NetTimeSource source);
    static constexpr float kNetTimeTimeoutSeconds = 10.0f;

protected:
    void OnInit() override;

private:
    // Outlives the system: the pump and a pending network check reach it only through this.
    struct Anchor {
        TimeSystem* owner = nullptr;  // cleared when the system goes away
        bool netCheckPending = false;
    };
    static engine::Task<void> RunNetTimeCheck(std::shared_ptr<Anchor> anchor);
    void WallClockCheck();
    void HideMessageBox();

    IStorage* mStorage = nullptr;
    std::shared_ptr<Anchor> mAnchor;
};

// a + b held inside the int32 range.
int SaturatingAdd(int a, std::int64_t b);

}  // namespace Tindrel1EX
