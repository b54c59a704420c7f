#pragma once
// The controller of the top bar (date, version, territory, speed button). Its creation step opens the view and places it under
// "MainPanel"; the rest of its behaviour is still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class TopPanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
