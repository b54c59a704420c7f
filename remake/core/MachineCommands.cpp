/*
 * Moves stock, land and people for the devices directly in the save record. Each command tests its
 * conditions before it changes the record, so a refusal leaves stock, land and workers as they
 * were.
 */
#include "remake/core/MachineCommands.h"

#include "remake/core/BuildIndex.h"
#include "remake/core/EconomyAccess.h"
#include "remake/core/NumToString.h"

namespace Tindrel1EX {

namespace {

constexpr double kUnitLand = 1000;
constexpr double kFuelNeeded = 10;

MachineItem& Device(int d) { return economy::Save().Machines.at(static_cast<std::size_t>(d)); }

}  // namespace

void MachineExCommand::OnExecute() {
    MySave& save = economy::Save();
    MachineItem& m = Device(ID);
    auto& builds = economy::Builds(*this);
    // Uses the level before the purchase: the first unit costs 1000 of each, the fourth, bought at
    // Level 3, costs 4000.
    const double cost = m.Level * 1000 + 1000;
    BuildItem& materials = builds.at(16);
    BuildItem& parts = builds.at(20);
    BuildItem& machinery = builds.at(21);
    if (materials.Amount >= cost && parts.Amount >= cost && machinery.Amount >= cost && save.RestArea >= kUnitLand) {
        materials.Amount -= cost;
        parts.Amount -= cost;
        machinery.Amount -= cost;
        save.RestArea -= kUnitLand;
        m.Level += 1;
        m.WorkerMax += 1;
        economy::WriteLogLine(*this, m.Name + "已建造");
        economy::ShowDeviceWorkerButtons(ID);
    } else {
        economy::ShowMessageBox(*this, "每台占地1千，需求建材零件机械各" + NumToString::PrintNumber(cost));
    }
}

void MachineAddCommand::OnExecute() {
    MachineItem& m = Device(ID);
    auto& builds = economy::Builds(*this);
    // Fuel is only tested here, not spent; exactly 10 passes.
    if ((ID == 0 || ID == 3) && builds.at(23).Amount < kFuelNeeded) allow = false;
    if (!allow) {
        economy::WriteLogLine(*this, "人员或燃料不足");
        return;
    }
    BuildItem& people = builds.at(static_cast<std::size_t>(HouseIndex(m.Rank)));
    if (people.Worker < 1) return;
    if (m.Worker >= m.WorkerMax) return;
    // Idle people and device workers change together, so their sum stays the same.
    people.Worker -= 1;
    m.Worker += 1;
}

void MachineSubCommand::OnExecute() {
    MachineItem& m = Device(ID);
    // Without this test an empty device would drop to -1 and the house would gain a person from
    // nothing.
    if (m.Worker < 1) return;
    economy::Builds(*this).at(static_cast<std::size_t>(HouseIndex(m.Rank))).Worker += 1;
    m.Worker -= 1;
}

}  // namespace Tindrel1EX
