#pragma once
// Chapter two's interface: finds the panel tree under "Canvas/MainPanel", builds the repeated
// controls from templates, wires every control and redraws the open panels on the refresh event.
//
// Rules:
// - The creation step registers the refresh listener, then runs the panel builders in a fixed
//   order; the first frame hides the build box. The controller shows the village group and the
//   overview once the save is trusted.
// - Every bottom-toggle change (on and off alike) hides every group and panel, collapses the log,
//   closes the build box, refreshes and then shows the group of the toggle switched on. The
//   toggle switched off reports first, so the last report decides what shows.
// - The refresh redraws the overview, building and villager panels only while open, and always
//   the title line and the log's height. The unlock, upgrade and detail panels change only when
//   opened or pressed.
// - Most player actions add one to T2Save::Instance->clicktime (saved, never read back).
// - The statics outlive the scene; other chapter-two classes read and write them directly.

#include <array>
#include <string>
#include <vector>

#include "chapter_two/core/T2UIStatics.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace tindrel2 {

// The statics shared with the core (MC, root, B0Panel, TotalPanel, TotalPanelon, FightPanel,
// FightPanelon, VillagerPanel, VillagerContent, SettingPanel, SettingText, CloudPanel) and the
// acceleration switch ChangeOfflineTimes() come from T2UIStatics.
class T2UIManager : public engine::Behaviour, public T2UIStatics {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    int CurrentRegion = 0;
    ObjectRef TitlePanel;
    engine::Ref<engine::ui::Text> TitleText;
    ObjectRef BottomPanel;
    ObjectRef BottomPanel2;
    std::array<engine::Ref<engine::ui::Toggle>, 6> BottomToggle;
    std::array<engine::Ref<engine::ui::Button>, 5> B0Button;
    ObjectRef B1Panel;
    std::array<engine::Ref<engine::ui::Button>, 2> B1Button;
    ObjectRef B4Panel;
    std::array<engine::Ref<engine::ui::Button>, 2> B4Button;
    ObjectRef B5Panel;
    std::array<engine::Ref<engine::ui::Button>, 3> B5Button;
    ObjectRef MsgPanel;
    ObjectRef DetailPanel;
    int BuildSelected = -1;
    bool BuildPanelon = false;
    ObjectRef BuildPanel;
    int BuildBoxnum = -1;
    int BuildAreaAdd = 0;
    int DownLevel = 0;
    ObjectRef BuildBox;
    std::array<engine::Ref<engine::ui::Toggle>, 2> BuildBoxToggle;
    ObjectRef BuildArea;
    ObjectRef BuildHum;
    std::vector<engine::Ref<engine::ui::Button>> HumDownButton;
    bool VillagerPanelon = false;
    int VillagerUpnum = 1;
    bool UnlockPanelon = false;
    ObjectRef UnlockPanel;
    bool UpgradePanelon = false;
    ObjectRef UpgradePanel;
    ObjectRef HeroPanel;
    ObjectRef FightPanel1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The refresh handler of ShowTextPerSecondEvent.
    virtual void OnShowTextPerSecond();

    // Village-tab openers; the region is CurrentRegion and goes unused.
    static void ShowTotalPanel();
    static void ShowTotalPanelText();
    void ShowBuildPanel(int region);
    void ShowBuildPanelText();
    void ShowVillagerPanel(int region);
    void ShowVillagerPanelText();
    void ShowUnlockPanel(int region);
    void ShowUpgradePanel(int region);

    void ShowDetailPanel(int num);

    // Villager panel: how many of a level may move up now; the automatic promotion switch.
    int VillagerLevelUpNum(int num) const;
    static void AutoLvlUp();

    // Unlock and upgrade items (the rules are T2PlayerActions').
    void ClickUnlockItem(int num);
    void ClickUpgradeItem(int num);

    // Settings panel texts.
    static void SettingText0();
    static void SettingText1();
    static void SettingText2();
    static void SettingText3();
    static void SettingText4();

    // Camp and fight.
    void ClickHeroButton(int num);
    void StartFight();
    // The fight panel's close button: hides it and stops the fight's turn counters.
    void CloseFight();

    // Build box (building rows, area page, worker page).
    void ShowBuildBox(int num);
    void ShowBuildAreaText();
    void CloseBuildBox();
    void ExcuteBuildBox();
    void ClickDownButton(int num);
    void BuildHumSlider(float value);

private:
    void AwakeBottomPanel();
    void AwakeMsgPanel();
    void AwakeDetailPanel();
    void AwakeTotalPanel();
    void AwakeBuildPanel();
    void AwakeBuildBox();
    void AwakeVillagerPanel();
    void AwakeUnlockPanel();
    void AwakeUpgradePanel();
    void AwakeSettingPanel();
    void AwakeHeroPanel();

    void OnBottomToggle(int n, bool isOn);
    void OnVillageTab(int n);
    void OnAdventureButton(int n);
    void OnGroup4Button(int n);
    void OnSettingsButton(int n);
    void HideVillagePanels();
    void WriteTitleLine();

    void OnLogSizeButton();
    void OnManualSave();

    void OnBuildBoxToggle(int k);
    void StepBuildArea(int step);
    void OpenWorkerPage();
    void OpenRecruitPage();
    void StepHumSlider(int delta);
    void ConfirmWorkerPage();

    engine::ui::Slider& HumSlider() const;
    engine::ui::Text& HumText() const;

    // The manager whose row redraw RedrawBuildRows holds.
    static inline engine::Ref<T2UIManager> current_;
};

}  // namespace tindrel2
