#pragma once
// The achievement and upgrade panel's controller. Its creation step opens the view, places it
// under "MainPanel" and hides it; the class also holds the production efficiency. The lists, the
// summary line and the purchases are still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class AchievePanelController : public UIController {
public:
    // Production efficiency, set by every tick's production; 1 until the first tick.
    static inline double xiaolv = 1.0;

    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
