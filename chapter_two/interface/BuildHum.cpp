// The build box's worker page: staffing a producing building with villagers of one level, and
// for the housing, recruiting new villagers for drinking water and food.

#include <algorithm>

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/BuildCosts.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "platform/format/Format.h"

namespace tindrel2 {

namespace {

constexpr int kDrinkingWater = 1;
constexpr int kFood = 4;
constexpr int kRecruitMax = 10;
// The iron mine and the research room take no level-1 villagers.
constexpr int kFirstSkilledBuilding = 9;

void ShowSliderControls(engine::GameObject& hum, bool shown) {
    ChildAt(hum, "Slider").SetActive(shown);
    ChildAt(hum, "Button-").SetActive(shown);
    ChildAt(hum, "Button+").SetActive(shown);
    ChildAt(hum, "Down").SetActive(!shown);
}

}  // namespace

engine::ui::Slider& T2UIManager::HumSlider() const { return ComponentAt<engine::ui::Slider>(*BuildHum, "Slider"); }

engine::ui::Text& T2UIManager::HumText() const { return ComponentAt<engine::ui::Text>(*BuildHum, "Text"); }

void T2UIManager::OpenWorkerPage() {
    const T2Save& s = *T2Save::Instance;
    BuildBoxnum = 1;
    BuildHum->SetActive(true);
    const BuildData& b = s.BuildList.at(BuildSelected);
    if (b.HumNum != 0) {
        // Only the level of the present workers is offered.
        ClickDownButton(b.HumLev);
        return;
    }
    HumText().SetText("选择人员：");
    ShowSliderControls(*BuildHum, false);
    HumDownButton[0]->gameObject().SetActive(false);
    for (int level = 1; level < static_cast<int>(HumDownButton.size()); ++level) {
        engine::GameObject& button = HumDownButton[level]->gameObject();
        const int idle = s.VillagerIdle[level];
        if (idle == 0 || (BuildSelected >= kFirstSkilledBuilding && level == 1)) {
            button.SetActive(false);
            continue;
        }
        button.SetActive(true);
        ComponentAt<engine::ui::Text>(button, "Text").SetText("Lv" + std::to_string(level) + "  " + std::to_string(idle));
    }
}

void T2UIManager::OpenRecruitPage() {
    BuildBoxnum = 1;
    BuildArea->SetActive(false);
    BuildHum->SetActive(true);
    HumText().SetText("招募村民：\n");
    ShowSliderControls(*BuildHum, true);
    HumSlider().SetMaxValue(static_cast<float>(kRecruitMax));
    HumSlider().SetValue(0);
    BuildHumSlider(0);
}

void T2UIManager::ClickDownButton(int num) {
    const T2Save& s = *T2Save::Instance;
    DownLevel = num;
    ShowSliderControls(*BuildHum, true);
    const int workers = s.BuildList.at(BuildSelected).HumNum;
    engine::ui::Slider& slider = HumSlider();
    slider.SetMaxValue(static_cast<float>(workers + s.VillagerIdle[num]));
    slider.SetValue(static_cast<float>(workers));
    BuildHumSlider(static_cast<float>(workers));
    if (slider.value() == 0) slider.SetValue(slider.value() + 1);
}

void T2UIManager::BuildHumSlider(float value) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    const BuildData& b = s.BuildList.at(BuildSelected);
    HumText().SetText(platform::format::Format("{0}\n当前人员Lv{1}：{2}/{3}人", b.Name, DownLevel, value,
                                               b.HumNum + s.VillagerIdle[DownLevel]));
    if (BuildSelected == 0) {
        const float cost = RecruitCost(value, s.VillagerSum[0], T2Controller::Instance()->GetTotalAbility(),
                                       s.UpgradeList.at(5).Data);
        HumText().SetText(platform::format::Format("招募{0}村民\n费用：{1}饮水、食物", value, cost));
    }
}

void T2UIManager::StepHumSlider(int delta) {
    const T2Save& s = *T2Save::Instance;
    engine::ui::Slider& slider = HumSlider();
    const float value = slider.value();
    if (delta < 0) {
        if (value >= 1) slider.SetValue(value - 1);
        return;
    }
    if (BuildSelected == 0) {
        if (value < kRecruitMax) slider.SetValue(value + 1);
    } else if (value <= static_cast<float>(s.BuildList.at(BuildSelected).HumNum + s.VillagerIdle[DownLevel] - 1)) {
        slider.SetValue(value + 1);
    }
}

void T2UIManager::ConfirmWorkerPage() {
    T2Save& s = *T2Save::Instance;
    const float v = HumSlider().value();
    if (BuildSelected != 0) {
        // No level chosen yet: the slider still holds the page's previous use.
        if (ChildAt(*BuildHum, "Down").activeSelf()) return;
        BuildData& b = s.BuildList.at(BuildSelected);
        // The idle count may have changed since the slider was set (promotions run every hour).
        const int available = b.HumNum + s.VillagerIdle[DownLevel];
        const int workers = std::clamp(static_cast<int>(v), 0, std::max(available, 0));
        if (workers > 0 && BuildSelected >= kFirstSkilledBuilding && DownLevel == 1) return;
        b.HumLev = workers > 0 ? DownLevel : 0;
        const int old = b.HumNum;
        b.HumNum = workers;
        s.VillagerIdle[DownLevel] += old - b.HumNum;
        return;
    }
    const int villagers = s.VillagerSum[0];
    const int ability = T2Controller::Instance()->GetTotalAbility();
    const int discount = s.UpgradeList.at(5).Data;
    if (!(v > 0.9f)) return;
    const double cost = RecruitCost(v, villagers, ability, discount);
    ResData& water = s.ResList.at(kDrinkingWater);
    ResData& food = s.ResList.at(kFood);
    if (water.Amount >= cost && food.Amount >= cost) {
        water.Amount -= cost;
        food.Amount -= cost;
        T2CtrVillager::Instance()->AddVillager(1, static_cast<int>(v));
        MC.Execute("你招募了一位村民。");
    } else {
        MC.Execute("资源不足，无法招募！");
    }
}

}  // namespace tindrel2
