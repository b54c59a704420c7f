#pragma once
// The controller of the tab bar. Its creation step opens the tab bar and the message box, places
// both under "MainPanel" and hides the box (the message-box command shows it); the rest of its
// behaviour is still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class MiddlePanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
