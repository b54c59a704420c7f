// The build box: opened by a building row, its two mode toggles, the area page (buying land for
// the building with its expansion material), its confirm and close buttons.

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2PlayerActions.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Format.h"

namespace tindrel2 {

// Needs root set and T2Save::Instance in place, since the level buttons are built from its idle
// list. BuildBox, BuildArea and BuildHum are kept here and dereferenced unchecked by the other
// build box methods, so this has to run before any building row is tapped.
void T2UIManager::AwakeBuildBox() {
    BuildBox = &ChildAt(*root, "BuildBox");
    BuildArea = &ChildAt(*BuildBox, "BuildArea");
    ComponentAt<engine::ui::Button>(*BuildArea, "Button1").onClick.AddListener([this] { StepBuildArea(10); });
    ComponentAt<engine::ui::Button>(*BuildArea, "Button2").onClick.AddListener([this] { StepBuildArea(100); });
    BuildHum = &ChildAt(*BuildBox, "BuildHum");
    for (int k = 0; k < 2; ++k) {
        BuildBoxToggle[k] = &ComponentAt<engine::ui::Toggle>(*BuildBox, "Image/Toggle" + std::to_string(k));
        BuildBoxToggle[k]->onValueChanged.AddListener([this, k](bool) { OnBuildBoxToggle(k); });
    }
    const auto& idle = T2Save::Instance->VillagerIdle;
    engine::GameObject& down = ChildAt(*BuildHum, "Down");
    // One button per entry of VillagerIdle, so an index into HumDownButton is also the villager
    // level. The counts written here go stale; OpenWorkerPage writes them again whenever it offers
    // the list.
    HumDownButton.assign(idle.size(), nullptr);
    for (std::size_t i = 0; i < idle.size(); ++i) {
        const int level = static_cast<int>(i);
        HumDownButton[i] = foundation::Pallurmono::CreatBtn(
            "DownButton" + std::to_string(i), "Lv" + std::to_string(i) + "  " + std::to_string(idle[i]), &down,
            "Prefabs/DownButton", [this, level] { ClickDownButton(level); });
    }
    ComponentAt<engine::ui::Button>(*BuildHum, "Button-").onClick.AddListener([this] { StepHumSlider(-1); });
    ComponentAt<engine::ui::Button>(*BuildHum, "Button+").onClick.AddListener([this] { StepHumSlider(1); });
    HumSlider().onValueChanged.AddListener([this](float value) { BuildHumSlider(value); });
    ComponentAt<engine::ui::Button>(*BuildBox, "Button3").onClick.AddListener([this] { ExcuteBuildBox(); });
    ComponentAt<engine::ui::Button>(*BuildBox, "Button4").onClick.AddListener([this] { CloseBuildBox(); });
}

// BuildSelected doubles as the open mark: -1 means the box is closed. With the box open, a tap on
// the same row changes nothing but the click count, and a tap on another row only closes the box,
// so that building needs a second tap.
void T2UIManager::ShowBuildBox(int num) {
    T2Save::Instance->clicktime += 1;
    if (BuildSelected == -1) {
        BuildSelected = num;
        BuildBoxnum = 0;
        BuildAreaAdd = 10;
        // The store and the road have the area page alone.
        ChildAt(*BuildBox, "Image").SetActive(num != 1 && num != 2);
        // The box opens on the area page: let the toggles say so, so that one tap on the worker
        // toggle always reaches the worker page.
        BuildBoxToggle[0]->SetIsOnWithoutNotify(true);
        BuildBox->SetActive(true);
        BuildHum->SetActive(false);
        BuildArea->SetActive(true);
        ShowBuildAreaText();
    } else if (num != BuildSelected) {
        CloseBuildBox();
    }
}

// Hides both pages, then shows the one for toggle k: 0 is the area page, 1 the worker page.
// BuildBoxnum follows the page shown, because ExcuteBuildBox picks its action by it.
void T2UIManager::OnBuildBoxToggle(int k) {
    BuildArea->SetActive(false);
    BuildHum->SetActive(false);
    if (k == 0) {
        BuildBoxnum = 0;
        BuildArea->SetActive(true);
        return;
    }
    if (T2Json::Instance()->buildlist.at(static_cast<std::size_t>(BuildSelected)).Type != 0) {
        OpenWorkerPage();
        return;
    }
    // A building of Type 0 takes no workers, so toggle 1 falls back to the area page. The housing
    // then swaps it for recruiting; OpenRecruitPage has to come last, as it sets BuildBoxnum to 1
    // and hides the area page again.
    BuildBoxnum = 0;
    BuildArea->SetActive(true);
    if (BuildSelected == 0) OpenRecruitPage();
}

// Steps add up until ShowBuildBox starts again at 10: one tap on each button gives 10 + 10 + 100 =
// 120 land.
void T2UIManager::StepBuildArea(int step) {
    BuildBoxnum = 0;
    BuildAreaAdd += step;
    ShowBuildAreaText();
}

void T2UIManager::ShowBuildAreaText() {
    const T2Save& s = *T2Save::Instance;
    const BuildData& b = s.BuildList.at(BuildSelected);
    const BuildJson& j = T2Json::Instance()->buildlist.at(static_cast<std::size_t>(BuildSelected));
    const float cost = T2PlayerActions::ExpansionCost(b.Area, BuildAreaAdd, j.AddNum);
    auto& text = ComponentAt<engine::ui::Text>(*BuildArea, "Text");
    text.SetText(platform::format::Format("{0}\n{1}", b.Name, j.Detail));
    // Appends to the label just written. The first SetText must replace the whole label, or each
    // step would pile another price below the last.
    text.SetText(text.text() + platform::format::Format("{0}\n扩建面积：{1}\n需求材料：{2} {3:0}\n", "", BuildAreaAdd,
                                                        s.ResList.at(j.AddCost).Name, cost));
}

// Resetting BuildSelected matters as much as hiding the box: left at the old index, it would make
// the next tap on another row close instead of open.
void T2UIManager::CloseBuildBox() {
    T2Save::Instance->clicktime += 1;
    BuildSelected = -1;
    BuildBoxnum = -1;
    BuildBox->SetActive(false);
}

void T2UIManager::ExcuteBuildBox() {
    T2Save::Instance->clicktime += 1;
    if (BuildBoxnum == 0) T2PlayerActions::ExpandBuilding(BuildSelected, BuildAreaAdd);
    if (BuildBoxnum == 1) ConfirmWorkerPage();
    // The rates must be renewed before ShowBuildPanelText, which prints GetSpeed and CostSpeed as
    // they were last written. The box closes whatever came of the action.
    T2Controller::Instance()->UpdateResSpeed();
    BuildSelected = -1;
    BuildBoxnum = -1;
    BuildBox->SetActive(false);
    ShowBuildPanelText();
}

}  // namespace tindrel2
