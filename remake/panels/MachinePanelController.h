#pragma once
// The controller of the devices page. Its creation step opens the view and places it under
// "MainPanel"; the rest of its behaviour is still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class MachinePanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
