// The build box's worker page: staffing a producing building with villagers of one level, and
// for the housing, recruiting new villagers for drinking water and food.

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2PlayerActions.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "platform/format/Format.h"

namespace tindrel2 {

namespace {

// Largest number recruited at once: the slider's maximum on the recruit page and the limit of its
// plus button.
constexpr int kRecruitMax = 10;

// The slider with its two buttons and the level list exclude each other. ConfirmWorkerPage relies
// on this: a visible "Down" tells it that no level has been chosen.
void ShowSliderControls(engine::GameObject& hum, bool shown) {
    ChildAt(hum, "Slider").SetActive(shown);
    ChildAt(hum, "Button-").SetActive(shown);
    ChildAt(hum, "Button+").SetActive(shown);
    ChildAt(hum, "Down").SetActive(!shown);
}

}  // namespace

engine::ui::Slider& T2UIManager::HumSlider() const { return ComponentAt<engine::ui::Slider>(*BuildHum, "Slider"); }

engine::ui::Text& T2UIManager::HumText() const { return ComponentAt<engine::ui::Text>(*BuildHum, "Text"); }

// A staffed building goes straight to the slider for its workers' level. An empty one first offers
// the levels that have idle villagers and that TakesWorkersOf accepts for this building.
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
    // Level 0 is never offered for staffing, so its button is hidden here and the loop starts at
    // 1.
    HumDownButton[0]->gameObject().SetActive(false);
    for (int level = 1; level < static_cast<int>(HumDownButton.size()); ++level) {
        engine::GameObject& button = HumDownButton[level]->gameObject();
        const int idle = s.VillagerIdle[level];
        if (idle == 0 || !T2PlayerActions::TakesWorkersOf(BuildSelected, level)) {
            button.SetActive(false);
            continue;
        }
        button.SetActive(true);
        ComponentAt<engine::ui::Text>(button, "Text")
            .SetText("Lv" + std::to_string(level) + "  " + std::to_string(idle));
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
    // Writes the price text directly, so that it appears even if setting the slider to 0 reports
    // no change.
    BuildHumSlider(0);
}

// Reached from a level button or, for a staffed building, from OpenWorkerPage. The slider stands
// for the total staff, not the change: with 3 at work and 5 idle it runs to 8 and starts at 3.
void T2UIManager::ClickDownButton(int num) {
    const T2Save& s = *T2Save::Instance;
    DownLevel = num;
    ShowSliderControls(*BuildHum, true);
    const int workers = s.BuildList.at(BuildSelected).HumNum;
    engine::ui::Slider& slider = HumSlider();
    slider.SetMaxValue(static_cast<float>(workers + s.VillagerIdle[num]));
    slider.SetValue(static_cast<float>(workers));
    BuildHumSlider(static_cast<float>(workers));
    // An empty building starts at one worker instead of none. A level is offered only when someone
    // is idle, so the range has room for it.
    if (slider.value() == 0) slider.SetValue(slider.value() + 1);
}

void T2UIManager::BuildHumSlider(float value) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    const BuildData& b = s.BuildList.at(BuildSelected);
    HumText().SetText(platform::format::Format("{0}\n当前人员Lv{1}：{2}/{3}人", b.Name, DownLevel, value,
                                               b.HumNum + s.VillagerIdle[DownLevel]));
    // For the housing this replaces the staffing text written just above; the price depends on all
    // villagers, their total ability and upgrade 5.
    if (BuildSelected == 0) {
        const float cost = T2PlayerActions::RecruitCost(
            value, s.VillagerSum[0], T2Controller::Instance()->GetTotalAbility(), s.UpgradeList.at(5).Data);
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

// The slider holds whole numbers.
void T2UIManager::ConfirmWorkerPage() {
    const int v = static_cast<int>(HumSlider().value());
    // The housing is handled first because the recruit page leaves DownLevel untouched; it may
    // still hold a level picked for another building.
    if (BuildSelected == 0) {
        T2PlayerActions::Recruit(v);
        return;
    }
    // No level chosen yet: the slider still holds the page's previous use.
    if (ChildAt(*BuildHum, "Down").activeSelf()) return;
    // v is the new total: raising 3 workers to 5 passes 5, not 2.
    T2PlayerActions::AssignWorkers(BuildSelected, DownLevel, v);
}

}  // namespace tindrel2
