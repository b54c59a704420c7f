#include "remake/core/EconomyAccess.h"

#include <stdexcept>

#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/Storage.h"
#include "remake/core/UpgradeSystem.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/BuildPanelController.h"
#include "remake/panels/SetPanelController.h"

namespace Tindrel1EX {
namespace economy {

MySave& Save() {
    if (!MySave::Instance) throw std::logic_error("no save record");
    return *MySave::Instance;
}

std::vector<BuildItem>& Builds(const platform::arch::ArchitectureUser& user) {
    std::vector<BuildItem>* list = user.GetModel<IGameModel>().Builds.Value();
    if (!list) throw std::logic_error("the game model holds no building list");
    return *list;
}

int SelectedTier(const platform::arch::ArchitectureUser& user) { return user.GetModel<IGameModel>().LeftTogNum.Value(); }

platform::arch::BindableProperty<int>& TimeSpeed(IGameModel& model) { return model.TimeSpeed; }

int LoadInt(IStorage& storage, const std::string& key) { return storage.LoadFromMySave(key, 0); }
void SaveInt(IStorage& storage, const std::string& key, int value) { storage.SaveToMySave(key, value); }

bool ClockAllowed() { return GameController::CRCCheck && GameController::SaveCheck; }
bool SavingAllowed() { return GameController::SaveCheck; }
void BarSaving() { GameController::SaveCheck = false; }

double UpgradeValue(const MySave& save, int k) {
    const int level = save.UpgradeItems.at(static_cast<std::size_t>(k)).Level;
    return UpgradeSystem::Upgardes.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(level));
}

bool AnyStockNegative() {
    for (const BuildItem& b : Save().Builds)
        if (b.Amount < 0) return true;
    return false;
}

int WorkerStep() { return BuildPanelController::AddNum; }
void RaiseBuildPanelClickTime() { BuildPanelController::mClickTime += 1; }

bool DemotionAllowed() { return SetPanelController::ToggleT00; }
bool ToolsAndClothesOn() { return SetPanelController::ToggleT0; }

double Efficiency() { return AchievePanelController::xiaolv; }
void SetEfficiency(double value) { AchievePanelController::xiaolv = value; }

// Not wired yet: the message commands and the settings panel's controls.
void ShowMessageBox(const platform::arch::ArchitectureUser&, const std::string&) {}
void WriteLogLine(const platform::arch::ArchitectureUser&, const std::string&) {}
void HideMessageBox() {}
void SwitchToolsAndClothesOff() { SetPanelController::ToggleT0 = false; }
bool DailyPromotionOn(int) { return false; }
void SwitchAutoExpansionOff(int building) { Save().Builds.at(static_cast<std::size_t>(building)).AutoLevel = false; }
void RefreshAutoExpansionToggles() {}

}  // namespace economy
}  // namespace Tindrel1EX
