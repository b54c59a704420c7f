// The adventure group: the camp with its hero rows (open from a total productivity of 500), the
// grassland panel, and the fight panel that a hero row opens and its close button hides.

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2FightManager.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"

namespace tindrel2 {

namespace {

constexpr int kHeroRows = 20;
constexpr int kCampAbility = 500;

}  // namespace

void T2UIManager::AwakeHeroPanel() {
    HeroPanel = &ChildAt(*root, "HeroPanel");
    FightPanel1 = &ChildAt(*root, "FightPanel1");
    FightPanel = &ChildAt(*root, "FightPanel");
    ComponentAt<engine::ui::Button>(*FightPanel, "Close").onClick.AddListener([this] { CloseFight(); });
    MakeRows(ChildAt(*root, "HeroPanel/Viewport/Content"), "Prefabs/Hero", "Hero", 1, kHeroRows, "HeroData", true,
             [this](int i) { ClickHeroButton(i); });
}

void T2UIManager::OnAdventureButton(int n) {
    T2Save::Instance->clicktime += 1;
    HeroPanel->SetActive(false);
    FightPanel1->SetActive(false);
    if (n == 1) FightPanel1->SetActive(true);
    if (n == 0) {
        if (T2Controller::Instance()->GetTotalAbility() < kCampAbility) MC.Execute("生产力500开启");
        else HeroPanel->SetActive(true);
    }
}

void T2UIManager::ClickHeroButton(int num) {
    MC.Execute("点击了英雄按钮" + std::to_string(num));
    StartFight();
}

void T2UIManager::StartFight() {
    FightPanel->SetActive(true);
    FightPanelon = true;
    T2FightManager::UpdateText();
}

void T2UIManager::CloseFight() {
    FightPanel->SetActive(false);
    FightPanelon = false;
    if (auto* fight = gameObject().GetComponent<T2FightManager>()) fight->StopFight();
}

}  // namespace tindrel2
