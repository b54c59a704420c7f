/*
 * Connects the settings view to the static GameModel flags, the engine's preference store and the
 * building list in MySave. Awake opens the view and hides it, so Start can fetch it from UIKit.
 * Start copies the stored values into the switches and only then attaches the handlers; from there
 * a change runs from the switch through its handler into a flag and its preference key, or into a
 * building's AutoLevel. Start needs the opened view and an existing save instance.
 */
#include "remake/panels/SetPanelController.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "remake/core/GameModel.h"
#include "remake/core/GameController.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MySave.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::panels::UIKit;

namespace {

engine::ui::Toggle* AutoToggle(const SetPanel& view, std::size_t i) {
    engine::GameObject* child = view.AutoPanel->gameObject().FindChild("T" + std::to_string(i));
    return child ? child->GetComponent<engine::ui::Toggle>() : nullptr;
}

}  // namespace

void SetPanelController::StopBuildEX() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    if (!view || !view->AutoPanel || !MySave::Instance) return;
    const auto& builds = MySave::Instance->Builds;
    // The loop ends at the shorter of 24 and the building list, so a save with 20 buildings
    // touches T0 to T19. A toggle that is not found is passed over here, whereas Start throws for
    // it.
    for (std::size_t i = 0; i < 24 && i < builds.size(); ++i)
        if (auto* toggle = AutoToggle(*view, i)) toggle->SetIsOn(builds[i].AutoLevel);
}

void SetPanelController::Awake() {
    engine::Debug::Log("SetPanelController Init");
    OpenUnderMainPanel<SetPanel>(false);
    RegisterInvokable("LinkButton", [this] { LinkButton(); });
}

void SetPanelController::Start() {
    engine::Debug::Log("SetPanelController Start");
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    view->SaveButton->onClick.AddListener([this] { Save(); });
    view->ExitButton->onClick.AddListener([this] { Exit(); });
    BindCloudButtons();

    auto& builds = MySave::Instance->Builds;
    for (std::size_t i = 0; i < 24 && i < builds.size(); ++i) {
        engine::ui::Toggle* toggle = AutoToggle(*view, i);
        if (!toggle) throw std::runtime_error("SetPanel has no automatic-expansion toggle T" + std::to_string(i));
        toggle->SetIsOn(builds[i].AutoLevel);
        FindControl<engine::ui::Text>(toggle->gameObject(), "Label").SetText(builds[i].Name);
        // The handler keeps the index rather than a reference to the building and looks up the
        // save on every change, so it still writes to the current list if Instance or Builds was
        // replaced after Start.
        toggle->onValueChanged.AddListener([i](bool isOn) { MySave::Instance->Builds.at(i).AutoLevel = isOn; });
    }

    LoadToggle(*view->T0, "settoggleT0", GameModel::ToggleT0);
    LoadToggle(*view->T00, "settoggleT00", GameModel::ToggleT00);
    LoadToggle(*view->T2, "settoggleT2", GameModel::ToggleT2);
    LoadToggle(*view->T3, "settoggleT3", GameModel::ToggleT3);
    LoadToggle(*view->T4, "settoggleT4", GameModel::ToggleT4);

    view->T0->onValueChanged.AddListener([](bool isOn) { ToggleT0Update(isOn); });
    view->T00->onValueChanged.AddListener([](bool isOn) { ToggleUpdate(isOn, GameModel::ToggleT00, "settoggleT00"); });
    view->T2->onValueChanged.AddListener([](bool isOn) { ToggleUpdate(isOn, GameModel::ToggleT2, "settoggleT2"); });
    view->T3->onValueChanged.AddListener([](bool isOn) { ToggleUpdate(isOn, GameModel::ToggleT3, "settoggleT3"); });
    view->T4->onValueChanged.AddListener([](bool isOn) { ToggleUpdate(isOn, GameModel::ToggleT4, "settoggleT4"); });
}

// The flag is assigned here directly because Start calls this before the switch has a handler that
// could set it.
void SetPanelController::LoadToggle(engine::ui::Toggle& toggle, const std::string& key, bool& flag) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::SetInt(key, 0);
        toggle.SetIsOn(false);
        flag = false;
    } else if (engine::PlayerPrefs::GetInt(key) != 0) {
        engine::PlayerPrefs::SetInt(key, 1);
        toggle.SetIsOn(true);
        flag = true;
    } else {
        toggle.SetIsOn(false);
        flag = false;
    }
}

void SetPanelController::ToggleUpdate(bool isOn, bool& flag, const std::string& key) {
    flag = isOn;
    engine::PlayerPrefs::SetInt(key, isOn ? 1 : 0);
}

// Both comparisons are strict: amounts of 11 and 11 turn the bonus on, 11 and 10 do not. Switching
// off skips the stock test; switching on throws from at() if the save has fewer than 11 buildings.
void SetPanelController::ToggleT0Update(bool isOn) {
    const auto& builds = MySave::Instance->Builds;
    if (!isOn) {
        GameModel::ToggleT0 = false;
        engine::PlayerPrefs::SetInt("settoggleT0", 0);
    } else if (builds.at(9).Amount > 10 && builds.at(10).Amount > 10) {
        GameModel::ToggleT0 = true;
        engine::PlayerPrefs::SetInt("settoggleT0", 1);
    } else {
        // Switching it back off runs this handler again with false.
        UIKit::GetPanel<SetPanel>()->T0->SetIsOn(false);
        engine::PlayerPrefs::SetInt("settoggleT0", 0);
    }
}

void SetPanelController::Save() {
    if (!(GameController::CRCCheck && GameController::SaveCheck)) {
        SendCommand(MessageBoxCommand("数据异常禁止保存"));
        return;
    }
    // A write that failed (full disk, ...) must not read as saved.
    SendCommand(MessageBoxCommand(MySave::Save() ? "当前进度已保存" : "存档写入失败"));
}

void SetPanelController::Exit() {
    // With either flag down the write is skipped and the program still quits; no message box is
    // sent on this path.
    if (GameController::CRCCheck && GameController::SaveCheck) MySave::Save();
    engine::Application::Quit();
}

}  // namespace Tindrel1EX
