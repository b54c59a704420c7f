#pragma once
// The building panel's controller. Its creation step opens the building view and places it under
// "MainPanel" (it stays on view); its statics are shared with the building commands. The wiring,
// redraws and the worker step cycle are still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class BuildPanelController : public UIController {
public:
    // Worker step of one add or remove press: 1, 10, 100, 1000 or 10000. Not saved.
    static inline int AddNum = 1;
    // Row texts are due for a redraw while above 0.
    static inline int mBuildTimer = 0;
    // Buttons are due for a redraw while above 0; the unlock command raises it too.
    static inline int mClickTime = 1;

    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
