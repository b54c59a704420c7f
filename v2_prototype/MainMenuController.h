#pragma once
// The main menu's controller: the buttons "地图" and "设置" along the bottom. The map button
// shows the region buttons and the location "[地图]"; the settings button only hides the map
// and shows "[设置]".

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "v2_prototype/UIController.h"

namespace TindrelV2 {

class MainMenuController : public UIController {
public:
    std::vector<engine::Ref<engine::ui::Button>> MainButtons;
    std::vector<std::string> mainbuttons{"地图", "设置"};

    void Awake() override;
    void Start() override;

    // One button per caption in the Menus container; button i presses ClickMainButton(i).
    void CreatMainButton();
    // Highlights button n and shows what it stands for.
    void ClickMainButton(int n);
    // The sliders of buttons 0 and 1 from the regions' areas; nothing calls it.
    void SetSliderButton();
};

}  // namespace TindrelV2
