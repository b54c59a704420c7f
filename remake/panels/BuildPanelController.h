#pragma once
// The building panel's controller. Only the statics that the building commands read are declared
// here so far; the controller itself (wiring, redraws, the worker step cycle) completes this class.

namespace Tindrel1EX {

class BuildPanelController {
public:
    // Worker step of one add or remove press: 1, 10, 100, 1000 or 10000. Not saved.
    static inline int AddNum = 1;
    // Buttons are due for a redraw while above 0; the unlock command raises it too.
    static inline int mClickTime = 1;
};

}  // namespace Tindrel1EX
