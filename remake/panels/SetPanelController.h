#pragma once
// The settings panel's controller. Its creation step opens the view, places it under "MainPanel"
// and hides it; its statics are the option switches the rules read, and StopBuildEX sets the 24
// automatic-expansion toggles from the buildings. The option switches' restore and handlers, and
// the save and exit buttons, are still to come.

#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class SetPanelController : public UIController {
public:
    // The tools and clothing bonus is on (production model).
    static inline bool ToggleT0 = false;
    // Demotion is on (remove command on a population row).
    static inline bool ToggleT00 = false;
    // Mirrors of the daily promotion switches; the day rule reads the toggles themselves.
    static inline bool ToggleT2 = false;
    static inline bool ToggleT3 = false;
    static inline bool ToggleT4 = false;

    // For i = 0 to 23: toggle "T" + i under the view's AutoPanel := building i's AutoLevel (each
    // change reaches the toggle's listeners). Nothing happens while the view is not open.
    static void StopBuildEX();

    void Awake() override;
    void Start() override;
};

}  // namespace Tindrel1EX
