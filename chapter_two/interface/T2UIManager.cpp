/*
 * Wires chapter two's main panel and decides which parts of it are visible. A bottom toggle clears
 * the screen and shows its button group; a village button then opens one tab and raises that tab's
 * flag. The refresh event reads the flags to choose which tabs to redraw, so a panel and its flag
 * have to change together. The panel references are filled while the manager wakes, and the
 * handlers rely on them without checking.
 */
#include "chapter_two/interface/T2UIManager.h"

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2MSGManager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Format.h"

namespace tindrel2 {

namespace {

constexpr const char* kButtonTemplate = "Prefabs/UI/Button1";

constexpr std::array<const char*, 6> kBottomLabels = {"0村庄", "1冒险", "2", "3", "4", "5设置"};
// The order is the contract with OnVillageTab: a label's position is the number its switch
// receives.
constexpr std::array<const char*, 5> kVillageTabs = {"总览", "建筑", "人口", "解锁", "升级"};
constexpr std::array<const char*, 2> kAdventureButtons = {"营地", "草原"};
constexpr std::array<const char*, 2> kGroup4Buttons = {"0", "1"};
constexpr std::array<const char*, 3> kSettingsButtons = {"基本\n设定", "云存档", "保存\n退出"};

void Hide(const T2UIManager::ObjectRef& object) { object->SetActive(false); }

// Buttons of one bottom group, named "<prefix>[i]" and labelled from `labels`.
template <std::size_t N, class Handler>
void MakeGroupButtons(std::array<engine::Ref<engine::ui::Button>, N>& buttons, const T2UIManager::ObjectRef& group,
                      const char* prefix, const std::array<const char*, N>& labels, Handler handler) {
    // N is shared by the buttons and the labels, so arrays of different lengths do not compile.
    // Each handler gets its own copy of the index, which stays valid after the loop ends.
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        buttons[i] =
            foundation::Pallurmono::CreatBtn(std::string(prefix) + "[" + std::to_string(i) + "]", labels[i],
                                             group.get(), kButtonTemplate, [handler, index] { handler(index); });
    }
}

}  // namespace

void T2UIManager::Awake() {
    // Remembers which manager owns the RedrawBuildRows hook; OnDestroy compares against it.
    current_ = engine::Ref<T2UIManager>(this);
    // The acceleration switch redraws the building rows through this.
    RedrawBuildRows = [this] { ShowBuildPanelText(); };
    ShowTextPerSecondEvent::Register(this, &T2UIManager::OnShowTextPerSecond);
    root = engine::GameObject::Find("Canvas/MainPanel");
    // The panel builders below dereference root, so a scene without the panel has to stop here.
    if (!root) throw engine::MissingReferenceError("No object Canvas/MainPanel");
    TitlePanel = &ChildAt(*root, "TitlePanel");
    TitleText = &ComponentAt<engine::ui::Text>(*TitlePanel, "Text");

    AwakeBottomPanel();
    AwakeMsgPanel();
    AwakeDetailPanel();
    AwakeTotalPanel();
    AwakeBuildPanel();
    AwakeBuildBox();
    AwakeVillagerPanel();
    AwakeUnlockPanel();
    AwakeUpgradePanel();
    AwakeSettingPanel();
    AwakeHeroPanel();
}

void T2UIManager::Start() { Hide(BuildBox); }

void T2UIManager::OnDestroy() {
    ShowTextPerSecondEvent::UnRegister(this, &T2UIManager::OnShowTextPerSecond);
    // If another manager has woken since, the hook is already its own, and clearing it here would
    // cut off that manager's redraws.
    if (current_.get() == this) {
        RedrawBuildRows = nullptr;
        current_.reset();
    }
}

void T2UIManager::AwakeBottomPanel() {
    BottomPanel = &ChildAt(*root, "BottomPanel");
    BottomPanel2 = &ChildAt(*root, "BottomPanel2");
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& object = ChildAt(*BottomPanel, "Toggle" + std::to_string(i));
        BottomToggle[i] = &ComponentAt<engine::ui::Toggle>(object, "");
        object.SetActive(true);
        ComponentAt<engine::ui::Text>(object, "Label").SetText(kBottomLabels[i]);
        // The position is captured by value, so toggle 5 reports 5 and can be matched with
        // B5Panel.
        BottomToggle[i]->onValueChanged.AddListener([this, i](bool isOn) { OnBottomToggle(i, isOn); });
    }
    B0Panel = &ChildAt(*BottomPanel2, "B0Panel");
    MakeGroupButtons(B0Button, B0Panel, "B0Button", kVillageTabs, [this](int n) { OnVillageTab(n); });
    B1Panel = &ChildAt(*BottomPanel2, "B1Panel");
    MakeGroupButtons(B1Button, B1Panel, "B1Button", kAdventureButtons, [this](int n) { OnAdventureButton(n); });
    B4Panel = &ChildAt(*BottomPanel2, "B4Panel");
    MakeGroupButtons(B4Button, B4Panel, "B4Button", kGroup4Buttons, [this](int n) { OnGroup4Button(n); });
    B5Panel = &ChildAt(*BottomPanel2, "B5Panel");
    MakeGroupButtons(B5Button, B5Panel, "B5Button", kSettingsButtons, [this](int n) { OnSettingsButton(n); });
}

// Flags fall together with their panels; a flag left up would have the refresh keep rewriting a
// hidden tab.
void T2UIManager::HideVillagePanels() {
    Hide(TotalPanel);
    TotalPanelon = false;
    Hide(BuildPanel);
    BuildPanelon = false;
    Hide(VillagerPanel);
    VillagerPanelon = false;
    Hide(UnlockPanel);
    UnlockPanelon = false;
    Hide(UpgradePanel);
    UpgradePanelon = false;
}

void T2UIManager::OnBottomToggle(int n, bool isOn) {
    T2Save::Instance->clicktime += 1;
    Hide(B0Panel);
    Hide(B1Panel);
    Hide(B4Panel);
    Hide(B5Panel);
    HideVillagePanels();
    // Has to precede the trigger below, because the refresh reads MSGTime to pick the log's
    // height; at 0 it gives 320.
    T2Save::Instance->MSGTime = 0;
    CloseBuildBox();
    Hide(HeroPanel);
    Hide(FightPanel1);
    Hide(SettingPanel);
    Hide(CloudPanel);
    // The tab flags are already down, so this refresh leaves the tabs' texts alone and updates the
    // title line and the log's size.
    ShowTextPerSecondEvent::Trigger();
    // Going from toggle 0 to 1 brings (0, false) and then (1, true): the first call leaves all
    // groups hidden, the second shows B1Panel. Such a switch adds two to clicktime.
    if (n == 0) B0Panel->SetActive(isOn);
    if (n == 1) B1Panel->SetActive(isOn);
    if (n == 5) B5Panel->SetActive(isOn);
}

void T2UIManager::OnVillageTab(int n) {
    T2Save::Instance->clicktime += 1;
    // Closing everything first leaves at most one tab open, and tapping the open tab again simply
    // reopens it with fresh text.
    HideVillagePanels();
    CloseBuildBox();
    switch (n) {
        case 0:
            ShowTotalPanel();
            TotalPanelon = true;
            break;
        case 1:
            // The opener shows and fills the panel at once; the flag set after it keeps the text
            // current on later refreshes.
            ShowBuildPanel(CurrentRegion);
            BuildPanelon = true;
            break;
        case 2:
            ShowVillagerPanel(CurrentRegion);
            VillagerPanelon = true;
            break;
        case 3:
            ShowUnlockPanel(CurrentRegion);
            UnlockPanelon = true;
            break;
        case 4:
            ShowUpgradePanel(CurrentRegion);
            UpgradePanelon = true;
            break;
        default: break;
    }
}

void T2UIManager::OnGroup4Button(int) { T2Save::Instance->clicktime += 1; }

void T2UIManager::OnShowTextPerSecond() {
    if (TotalPanelon) ShowTotalPanelText();
    if (BuildPanelon) ShowBuildPanelText();
    if (VillagerPanelon) ShowVillagerPanelText();
    TitlePanel->SetActive(true);
    WriteTitleLine();
    // Any non-zero MSGTime counts as an expanded log.
    const float height = T2Save::Instance->MSGTime != 0 ? 1640.0f : 320.0f;
    auto& rect = ComponentAt<engine::ui::RectTransform>(*T2MSGManager::Instance()->MsgPanel, "");
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, 1000.0f);
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
}

void T2UIManager::WriteTitleLine() {
    const T2Save& s = *T2Save::Instance;
    TitleText->SetText(" " + T2Controller::Instance()->banben);
    const float land = static_cast<float>(s.Area[0]) / 10000.0f;
    // The share in use is what is not free. With Area[0] 10000 and Area[1] 2500 the line shows 1万
    // and 75%. The casts matter: whole-number division would give 0 for the free share.
    const float inUse = 1.0f - static_cast<float>(s.Area[1]) / static_cast<float>(s.Area[0]);
    // Appends to the text set above, so the banben part has to be written first on each refresh;
    // otherwise the line would grow.
    TitleText->SetText(TitleText->text() +
                       platform::format::Format("   Tindrel{0}年{1}月{2:00}日{3:00}时{4:00}分   领土{5:0.##}万({6:P0})",
                                                s.year, s.mon, s.day, s.hour, s.min, land, inUse));
}

}  // namespace tindrel2
