#pragma once
// The V2 clock: one game hour for every real second gathered while frames run.
//
// - Every frame adds the frame time to RunningTime; when more than 1.0 s has gathered (strictly),
//   one second is taken off and one game hour passes. At most one hour passes per frame: the
//   rest stays gathered and is spent one hour per later frame.
// - An hour: Hour + 1; 24 or more carries whole days; days above 30 carry months, months above
//   12 carry years (a Day or Month of 0 stays until a carry changes it); then SecondEvent.
// - Year, Month, Day and Hour start from the save's GameTime and write every change back into it,
//   so the record holds the clock at all times (in memory: the variant writes no file).
// - The numbers wrap around at the 32-bit limits as they always did; values from an edited file
//   carry in one step however large they are.
// Everything runs on the engine's main thread.

#include <memory>

#include "engine/DateTime.h"
#include "platform/arch/Architecture.h"
#include "platform/arch/Bindable.h"

namespace TindrelV2 {

class ITimeSystem {
public:
    virtual ~ITimeSystem() = default;
    virtual platform::arch::BindableProperty<int>& Year() = 0;
    virtual platform::arch::BindableProperty<int>& Month() = 0;
    virtual platform::arch::BindableProperty<int>& Day() = 0;
    virtual platform::arch::BindableProperty<int>& Hour() = 0;
};

class TimeSystem : public platform::arch::AbstractSystem, public ITimeSystem {
public:
    TimeSystem();
    ~TimeSystem() override;

    // Real seconds gathered toward the next game hour, and since the clock started (unread).
    float RunningTime = 0;
    float RunningTotalTime = 0;
    // Unread.
    engine::DateTime 开服时间;

    platform::arch::BindableProperty<int>& Year() override { return year_; }
    platform::arch::BindableProperty<int>& Month() override { return month_; }
    platform::arch::BindableProperty<int>& Day() override { return day_; }
    platform::arch::BindableProperty<int>& Hour() override { return hour_; }

    // Run by the pump every frame with the engine's frame time.
    void OnUpdate();
    // One frame of `seconds` (the engine caps its frames at a third of a second; tests hand in
    // longer ones).
    void Advance(float seconds);
    // One game hour.
    void SecondPass();
    // Asks for the network time and does nothing with it; nothing calls it.
    void GetNetTime();

protected:
    void OnInit() override;

private:
    platform::arch::BindableProperty<int> year_;
    platform::arch::BindableProperty<int> month_;
    platform::arch::BindableProperty<int> day_;
    platform::arch::BindableProperty<int> hour_;
    // The pump reaches the system only through this, cleared when the system goes away.
    std::shared_ptr<TimeSystem*> anchor_;
};

}  // namespace TindrelV2
