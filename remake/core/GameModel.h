#pragma once
// The remake's one model: the values that commands, systems and panels share, and the tables that
// name every building and resource. Its initialisation binds it to the save record: Builds becomes
// the record's own list (the same object for the whole run), names and work amounts of the
// record's buildings are overwritten from the tables, TotalDay and AchievePoints are copied from
// the record and written back on every change.
//
// It also holds the few run-long values that the rules and the panels share: the production
// efficiency, the settings switches and the building panel's worker step and redraw request.
// They are statics: they keep their values for the whole run, not only while a container stands,
// and are not saved.

#include <array>
#include <string>
#include <vector>

#include "platform/arch/Architecture.h"
#include "platform/arch/Bindable.h"

namespace Tindrel1EX {

class BuildItem;

class IGameModel {
public:
    virtual ~IGameModel() = default;

    // After initialisation: &MySave::Instance->Builds.
    platform::arch::BindableProperty<std::vector<BuildItem>*> Builds{nullptr};
    // Tier selected in the building panel, 0 to 3.
    platform::arch::BindableProperty<int> LeftTogNum{0};
    // Speed factor of the clock (1, 10, 20, ...).
    platform::arch::BindableProperty<int> TimeSpeed{1};
    // Days played; bound to TimeData.TotalDay.
    platform::arch::BindableProperty<int> TotalDay{0};
    // Bound to MySave.AchievePoints.
    platform::arch::BindableProperty<int> AchievePoints{0};
};

class GameModel : public platform::arch::AbstractModel, public IGameModel {
public:
    static const std::array<std::string, 24> BuildName;
    static const std::array<std::string, 24> BuildResName;
    static const std::array<int, 24> BuildWorkAmount;

    // Production efficiency, set by every tick's production; 1 until the first tick.
    static inline double xiaolv = 1.0;
    // Settings switches, set by the settings panel's toggles (which store them as preferences):
    // the tools and clothing bonus and demotion, which the rules read, and mirrors of the daily
    // promotions into the houses of tiers 1, 2 and 3 (the day rule asks the toggles themselves).
    static inline bool ToggleT0 = false;
    static inline bool ToggleT00 = false;
    static inline bool ToggleT2 = false;
    static inline bool ToggleT3 = false;
    static inline bool ToggleT4 = false;
    // Worker step of one add or remove press: 1, 10, 100, 1000 or 10000.
    static inline int AddNum = 1;
    // The building panel's buttons are due for a redraw while above 0; the unlock command raises it.
    static inline int mClickTime = 1;

protected:
    void OnInit() override;
};

}  // namespace Tindrel1EX
