#pragma once
// The controller of the upper panel (message log and resource list). Its creation step opens the view and places it under
// "MainPanel"; the rest of its behaviour is still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class UpPanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
