#pragma once
// The remake's one model: the values that commands, systems and panels share, and the tables that
// name every building and resource. Its initialisation binds it to the save record: Builds becomes
// the record's own list (the same object for the whole run), names and work amounts of the
// record's buildings are overwritten from the tables, TotalDay and AchievePoints are copied from
// the record and written back on every change.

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

protected:
    void OnInit() override;
};

}  // namespace Tindrel1EX
