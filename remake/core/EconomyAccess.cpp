/*
 * Gathers access to the save record, the shared model and the static flags behind plain functions.
 * Lookups that need the record or the building list throw std::logic_error when it is absent.
 * Panel controls are reached by screen events, while messages go out as commands through the user
 * passed in.
 */
#include "remake/core/EconomyAccess.h"

#include <stdexcept>

#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/ScreenEvents.h"
#include "remake/core/UpgradeSystem.h"

namespace Tindrel1EX {
namespace economy {

MySave& Save() {
    if (!MySave::Instance) throw std::logic_error("no save record");
    return *MySave::Instance;
}

// The pointer is null until GameModel::OnInit binds it to the save's own list, so a call before
// that throws instead of dereferencing null.
std::vector<BuildItem>& Builds(const platform::arch::ArchitectureUser& user) {
    std::vector<BuildItem>* list = user.GetModel<IGameModel>().Builds.Value();
    if (!list) throw std::logic_error("the game model holds no building list");
    return *list;
}

int SelectedTier(const platform::arch::ArchitectureUser& user) {
    return user.GetModel<IGameModel>().LeftTogNum.Value();
}

bool ClockAllowed() { return GameController::CRCCheck && GameController::SaveCheck; }
bool SavingAllowed() { return GameController::SaveCheck; }
// ClockAllowed tests the same flag, so barring saves withdraws the clock's permission as well.
void BarSaving() { GameController::SaveCheck = false; }

// The bought level picks the entry in row k: level 0 reads the first, level 3 the fourth. An index
// outside its list throws at the at() call.
double UpgradeValue(const MySave& save, int k) {
    const int level = save.UpgradeItems.at(static_cast<std::size_t>(k)).Level;
    return UpgradeSystem::Upgardes.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(level));
}

bool AnyStockNegative() {
    for (const BuildItem& b : Save().Builds)
        if (b.Amount < 0) return true;
    return false;
}

int WorkerStep() { return GameModel::AddNum; }
void RaiseBuildPanelClickTime() { GameModel::mClickTime += 1; }

void ShowDeviceWorkerButtons(int device) { SendScreenEvent(DeviceBuiltEvent{device}); }

bool DemotionAllowed() { return GameModel::ToggleT00; }
bool ToolsAndClothesOn() { return GameModel::ToggleT0; }

double Efficiency() { return GameModel::xiaolv; }
void SetEfficiency(double value) { GameModel::xiaolv = value; }

void ShowMessageBox(const platform::arch::ArchitectureUser& user, const std::string& text) {
    user.SendCommand(MessageBoxCommand(text));
}

void WriteLogLine(const platform::arch::ArchitectureUser& user, const std::string& text) {
    user.SendCommand(MessageTextCommand(text));
}

void HideMessageBox() { SendScreenEvent(MessageBoxHideEvent{}); }

void SwitchToolsAndClothesOff() {
    GameModel::ToggleT0 = false;
    SendScreenEvent(ToolsAndClothesOffEvent{});
}

// The answer comes back inside the event, so on is read only after the send returns; with no panel
// listening its initial value is the result.
bool DailyPromotionOn(int toggle) {
    const DailyPromotionAskedEvent asked{toggle};
    SendScreenEvent(asked);
    return asked.on;
}

void SwitchAutoExpansionOff(int building) {
    // The toggle's handler clears the flag too; clearing it here keeps the rule without the panel.
    Save().Builds.at(static_cast<std::size_t>(building)).AutoLevel = false;
    SendScreenEvent(AutoExpansionOffEvent{building});
}

void RefreshAutoExpansionToggles() { SendScreenEvent(AutoExpansionChangedEvent{}); }

}  // namespace economy
}  // namespace Tindrel1EX
