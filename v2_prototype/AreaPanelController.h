#pragma once
// The map browser's controller: region buttons, a region's plot buttons, and a plot's
// warehouses or buildings in the detail container. It only shows the world; no button changes it.
//
// - Region button i ("村庄", "郊外") reads entry i of the save's regions; when the world has no
//   such entry the button shows its caption alone.
// - A plot button names its region by the region entry's name, or by the caption when the world
//   lacks the entry.
// - The detail container keeps its buttons and its visibility until the next plot button.

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "v2_prototype/UIController.h"

namespace TindrelV2 {

class AreaPanelController : public UIController {
public:
    // The buttons last built in the AreaPanel and in the DetailPanel container.
    static inline std::vector<engine::Ref<engine::ui::Button>> AreaButtons;
    static inline std::vector<engine::Ref<engine::ui::Button>> DetailButtons;
    static inline const std::vector<std::string> regions{"村庄", "郊外"};

    void Awake() override;
    void Start() override;

    // Takes the click actions off every button in the AreaPanel container and destroys them.
    void DestroyChild();
    // The two region buttons; the handler of ShowRegionButtonEvent.
    void ShowRegionButtons();
    // The plot buttons of region r.
    void ShowAreaButtons(int r);
    // The warehouses (plot kind 0) or buildings (kind 1) in the detail container.
    void ShowDetailButtons(int k);
};

}  // namespace TindrelV2
