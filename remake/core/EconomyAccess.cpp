#include "remake/core/EconomyAccess.h"

#include <stdexcept>

#include "remake/core/GameController.h"
#include "engine/ui/Controls.h"
#include "remake/core/GameModel.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/UpgradeSystem.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/BuildPanelController.h"
#include "remake/panels/MachinePanelController.h"
#include "platform/panels/UIKit.h"
#include "remake/panels/PanelViews.h"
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

void ShowDeviceWorkerButtons(int device) {
    const auto d = static_cast<std::size_t>(device);
    if (auto* add = MachinePanelController::AddButton.at(d).get()) add->gameObject().SetActive(true);
    if (auto* sub = MachinePanelController::SubButton.at(d).get()) sub->gameObject().SetActive(true);
}

bool DemotionAllowed() { return SetPanelController::ToggleT00; }
bool ToolsAndClothesOn() { return SetPanelController::ToggleT0; }

double Efficiency() { return AchievePanelController::xiaolv; }
void SetEfficiency(double value) { AchievePanelController::xiaolv = value; }

void ShowMessageBox(const platform::arch::ArchitectureUser& user, const std::string& text) {
    user.SendCommand(MessageBoxCommand(text));
}

void WriteLogLine(const platform::arch::ArchitectureUser& user, const std::string& text) {
    user.SendCommand(MessageTextCommand(text));
}

void HideMessageBox() { platform::panels::UIKit::HidePanel<MessageBOX>(); }

void SwitchToolsAndClothesOff() {
    SetPanelController::ToggleT0 = false;
    if (SetPanel* view = platform::panels::UIKit::GetPanel<SetPanel>(); view && view->T0) view->T0->SetIsOn(false);
}

bool DailyPromotionOn(int toggle) {
    SetPanel* view = platform::panels::UIKit::GetPanel<SetPanel>();
    if (!view) return false;
    const engine::Ref<engine::ui::Toggle>& t = toggle == 2 ? view->T2 : toggle == 3 ? view->T3 : view->T4;
    return t && t->isOn();
}

void SwitchAutoExpansionOff(int building) {
    // The toggle's handler clears the flag too; clearing it here keeps the rule without the panel.
    Save().Builds.at(static_cast<std::size_t>(building)).AutoLevel = false;
    SetPanel* view = platform::panels::UIKit::GetPanel<SetPanel>();
    if (!view || !view->AutoPanel) return;
    engine::GameObject* child = view->AutoPanel->gameObject().FindChild("T" + std::to_string(building));
    if (auto* t = child ? child->GetComponent<engine::ui::Toggle>() : nullptr) t->SetIsOn(false);
}

void RefreshAutoExpansionToggles() { SetPanelController::StopBuildEX(); }

}  // namespace economy
}  // namespace Tindrel1EX
