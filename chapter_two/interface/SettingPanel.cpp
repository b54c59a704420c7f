// The log panel's two buttons (size, manual save), the settings group of the bottom bar and the
// settings panel with its help texts.

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace tindrel2 {

namespace {

// Start value of SaveTimer after a successful manual save; OnManualSave refuses until the timer is
// back at 0.
constexpr int kSaveCoolDown = 100;

}  // namespace

void T2UIManager::AwakeMsgPanel() {
    MsgPanel = &ChildAt(*root, "MsgScrollView");
    ComponentAt<engine::ui::Button>(*MsgPanel, "+-Button").onClick.AddListener([this] { OnLogSizeButton(); });
    ComponentAt<engine::ui::Button>(*MsgPanel, "SaveButton").onClick.AddListener([this] { OnManualSave(); });
}

// MSGTime serves as a two-way switch: any value but 0 becomes 0 with label "+", and 0 becomes 1
// with label "-". It is set before the event is triggered, so that listeners see the new state.
void T2UIManager::OnLogSizeButton() {
    T2Save& s = *T2Save::Instance;
    std::string label;
    if (s.MSGTime != 0) {
        s.MSGTime = 0;
        label = "+";
    } else {
        s.MSGTime = 1;
        label = "-";
    }
    ShowTextPerSecondEvent::Trigger();
    ComponentAt<engine::ui::Text>(*MsgPanel, "+-Button/Text").SetText(label);
}

// A failed crcCheck ends this without any message, before the cool-down is looked at. A failed
// write leaves SaveTimer at 0, so the player can try again at once.
void T2UIManager::OnManualSave() {
    T2Controller& c = *T2Controller::Instance();
    if (!c.crcCheck) return;
    if (c.SaveTimer != 0) {
        MC.Execute("手动保存冷却中。");
        return;
    }
    // Only a written file is announced and starts the cool-down.
    if (!T2Save::SaveData()) {
        MC.Execute(T2Save::kSaveFailedText);
        return;
    }
    MC.Execute("存档已手动保存。");
    c.SaveTimer = kSaveCoolDown;
}

// Fills the static handles SettingPanel, SettingText and CloudPanel. The text methods are static
// and write through SettingText, so their listeners capture nothing but depend on this having run.
void T2UIManager::AwakeSettingPanel() {
    SettingPanel = &ChildAt(*root, "SettingPanel");
    SettingText = &ComponentAt<engine::ui::Text>(*SettingPanel, "Text");
    ComponentAt<engine::ui::Button>(*SettingPanel, "Button1").onClick.AddListener([] { SettingText1(); });
    ComponentAt<engine::ui::Button>(*SettingPanel, "Button2").onClick.AddListener([] { SettingText2(); });
    ComponentAt<engine::ui::Button>(*SettingPanel, "Button3").onClick.AddListener([] { SettingText3(); });
    ComponentAt<engine::ui::Button>(*SettingPanel, "Button4").onClick.AddListener([] { SettingText4(); });
    CloudPanel = &ChildAt(*root, "CloudPanel");
}

// Both panels are hidden first, so at most one is open afterwards. Leaving the game, or a refused
// cloud request, leaves both closed.
void T2UIManager::OnSettingsButton(int n) {
    T2Save::Instance->clicktime += 1;
    SettingPanel->SetActive(false);
    CloudPanel->SetActive(false);
    T2Controller& c = *T2Controller::Instance();
    switch (n) {
        case 0:
            SettingPanel->SetActive(true);
            SettingText0();
            break;
        case 1:
            // The cool-down is tested before crcCheck, so while CloudTimer runs the player sees
            // the remaining count, even if the save would be refused anyway.
            if (c.CloudTimer > 0) MC.Execute("功能冷却中 " + std::to_string(c.CloudTimer));
            else if (c.crcCheck) CloudPanel->SetActive(true);
            else MC.Execute("存档数据已被修改，禁止访问云存档！");
            break;
        case 2: ExitGameEvent::Trigger(); break;
        default: break;
    }
}

// The page shown at each opening of the settings panel; it replaces whichever help text was read
// last.
void T2UIManager::SettingText0() {
    SettingText->SetText(
        "    【开局建议】\n\n开局优先采集木材，扩建仓库。\n\n住房保持60%左右的入住率。\n\n道路可以先少建，"
        "后面慢慢升到20占比。\n\n生产建筑只要繁忙度不超过100%就行，要用的时候再扩建");
}

void T2UIManager::SettingText1() {
    SettingText->SetText(
        "\n游戏时间一年为现实一天，每10秒(游戏中1小时)产生一次收益\n\n离线可增加离线时间，消耗离线时间可以加速生产，"
        "初始为10倍加速\n\n单次离线时间上限随村民人数增加");
}

void T2UIManager::SettingText2() { SettingText->SetText("    没有写"); }

void T2UIManager::SettingText3() { SettingText->SetText("    也没写"); }

void T2UIManager::SettingText4() { SettingText->SetText("    还没写"); }

}  // namespace tindrel2
