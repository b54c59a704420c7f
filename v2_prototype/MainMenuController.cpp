/*
 * Runs the main menu: Awake opens and places its panel, Start builds the buttons and presses the
 * first one in code. Every press goes through ClickMainButton, which resets all buttons, marks one
 * and hides the map; the map button then brings the map back through ShowRegionButtonEvent, whose
 * handler belongs to AreaPanelController.
 */
#include "v2_prototype/MainMenuController.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "foundation/Pallurmono.h"
#include "platform/panels/UIKit.h"
#include "v2_prototype/ButtonParts.h"
#include "v2_prototype/Events.h"
#include "v2_prototype/MyColor.h"
#include "v2_prototype/PanelViews.h"
#include "v2_prototype/V2Save.h"

namespace TindrelV2 {

using platform::panels::UIKit;

namespace {

void SetDownText(const std::string& text) {
    if (V2TopPanel* top = UIKit::GetPanel<V2TopPanel>()) top->DownText->SetText(text);
}

void SetButtonColour(engine::ui::Button& button, const engine::ui::Color& colour) {
    if (engine::ui::Image* image = button.image()) image->color = colour;
}

}  // namespace

void MainMenuController::Awake() {
    engine::Debug::Log("MainMenuController Awake");
    UIKit::OpenPanel<V2MainMenu>();
    SetUIPosition(V2MainMenu::Name, "MainPanel");
}

void MainMenuController::Start() {
    engine::Debug::Log("MainMenuController Start");
    CreatMainButton();
    // Needs the buttons just made. The event it sends is handled from AreaPanelController::Start
    // on, so that has to have run for the region buttons to appear.
    ClickMainButton(0);
}

void MainMenuController::CreatMainButton() {
    V2MainMenu* menu = UIKit::GetPanel<V2MainMenu>();
    if (!menu) throw std::runtime_error("V2MainMenu is not open");
    // Keeps MainButtons parallel to mainbuttons, which ClickMainButton relies on when it indexes
    // both with i.
    MainButtons.clear();
    for (std::size_t i = 0; i < mainbuttons.size(); ++i) {
        const int n = static_cast<int>(i);
        MainButtons.emplace_back(foundation::Pallurmono::CreatBtn(mainbuttons[i], mainbuttons[i],
                                                                  &menu->Menus->gameObject(), "Prefabs/V2/SliderButton",
                                                                  [self = engine::Ref<MainMenuController>(this), n] {
                                                                      if (self) self->ClickMainButton(n);
                                                                  }));
    }
}

void MainMenuController::ClickMainButton(int n) {
    // All buttons go back to rest first, so at most one stays highlighted.
    for (std::size_t i = 0; i < MainButtons.size(); ++i) {
        engine::ui::Button& button = *MainButtons[i];
        SetButtonColour(button, MyColor::按钮);
        ButtonLabel(button).SetText(mainbuttons[i]);
        ButtonChild(button, "Slider").SetActive(false);
    }
    // An n out of range highlights nothing, yet the map is still hidden.
    if (n >= 0 && static_cast<std::size_t>(n) < MainButtons.size()) SetButtonColour(*MainButtons[n], MyColor::高亮);
    // Has to come before the event below, whose handler shows the panel again; the other way round
    // the map would end up hidden.
    if (V2AreaPanel* map = UIKit::GetPanel<V2AreaPanel>()) map->Hide();

    if (n == 1) {
        SetDownText("[设置]");
    } else if (n == 0) {
        SendEvent<ShowRegionButtonEvent>();
        SetDownText("[地图]");
    }
}

void MainMenuController::SetSliderButton() {
    const auto& world = V2Save::Instance->区域列表;
    // Stops at the shortest of the three limits, so a world with one region leaves the second
    // slider untouched.
    for (std::size_t i = 0; i < 2 && i < MainButtons.size() && i < world.size(); ++i) {
        auto* slider = ButtonChild(*MainButtons[i], "Slider").GetComponent<engine::ui::Slider>();
        if (!slider) continue;
        slider->SetMaxValue(static_cast<float>(world[i].AreaMax));
        slider->SetValue(static_cast<float>(world[i].AreaUsed));
    }
}

}  // namespace TindrelV2
