// The offline-time bank and acceleration: time away is banked (up to a cap per absence) and buys
// a speed multiplier from upgrade 2; every accelerated game hour costs the real seconds of the
// extra hours. The switch lives with the interface's statics (the overview's speed button).
#include <cstdint>

#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"

namespace tindrel2 {

namespace {
// Real seconds one accelerated game hour costs (64 bits: the multiplier comes from a table).
std::int64_t HourCharge(int times) { return (std::int64_t{times} - 1) * 10; }
constexpr float kNearFull = 0.95f;
}  // namespace

void T2Controller::DECOfflineTimeSum() {
    if (OfflineTimes < 2) return;
    T2Save& save = *T2Save::Instance;
    if (save.offlineTimeSum < HourCharge(OfflineTimes)) {
        T2UIStatics::ChangeOfflineTimes();
        return;
    }
    save.offlineTimeSum = static_cast<int>(save.offlineTimeSum - HourCharge(OfflineTimes));
}

void T2UIStatics::ChangeOfflineTimes() {
    T2Controller* controller = T2Controller::Instance();
    T2Save* save = T2Save::Instance.get();
    if (!controller || !save) return;
    std::string text;
    auto recompute = [controller] {
        controller->UpdateResRate();
        controller->UpdateResSpeed();
        controller->FullTimeCalc();
        if (RedrawBuildRows) RedrawBuildRows();
    };
    if (controller->OfflineTimes == 1) {
        const UpgradeData* u2 = save->Upgrade(2);
        if (!u2) return;  // no upgrade list (an unreadable save): nothing to switch
        const int m = u2->Data;
        if (save->ResRoom1 >= save->ResRoom1Max * kNearFull) {
            text = "仓库空间不足，无法加速！";
        } else if (save->offlineTimeSum < HourCharge(m)) {
            text = "离线时间不足，无法加速！";
        } else {
            controller->OfflineTimes = m;
            recompute();
            text = "生产速度乘以" + std::to_string(m) + "倍，消耗离线时间";
        }
    } else {
        controller->OfflineTimes = 1;
        recompute();
        text = "生产速度恢复正常。";
    }
    MC.Execute(text);
    SetTotalPanelChildText("SpeedUpButton/Text", "生产速度\nX" + std::to_string(controller->OfflineTimes));
    ShowTextPerSecondEvent::Trigger();
}

void T2UIStatics::SetTotalPanelChildActive(const char* path, bool active) {
    engine::GameObject* panel = TotalPanel.get();
    if (engine::GameObject* child = panel ? panel->FindChild(path) : nullptr) child->SetActive(active);
}

void T2UIStatics::SetTotalPanelChildText(const char* path, const std::string& text) {
    engine::GameObject* panel = TotalPanel.get();
    engine::GameObject* child = panel ? panel->FindChild(path) : nullptr;
    if (engine::ui::Text* label = child ? child->GetComponent<engine::ui::Text>() : nullptr) label->SetText(text);
}

void T2UIStatics::ResetForTests() {
    root.reset();
    B0Panel.reset();
    TotalPanelon = false;
    TotalPanel.reset();
    FightPanelon = false;
    FightPanel.reset();
    VillagerPanel.reset();
    VillagerContent.reset();
    SettingPanel.reset();
    SettingText.reset();
    CloudPanel.reset();
    RedrawBuildRows = nullptr;
}

}  // namespace tindrel2
