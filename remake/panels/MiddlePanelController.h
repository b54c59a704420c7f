#pragma once
// The tab bar: five exclusive tabs choosing the content panel on view (buildings, devices,
// achievements, help, settings). It also opens the message box, hidden until a message comes.
//
// - Only the tab switched on acts: it hides the five content panels and shows its own. The
//   devices tab shows its panel only once the citizens' house (building 18) is unlocked, so the
//   content area stays empty before. The achievements tab redraws the achievement list.
// - Every change of the settings tab, on or off, first sets whether the settings panel's ranking
//   button (linked to the cloud and 20 people or more) and cloud button (30 or more) are shown.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class MiddlePanelController : public UIController {
public:
    void Awake() override;
    void Start() override;

    void ToggleChanged(bool isOn, int num);
};

}  // namespace Tindrel1EX
