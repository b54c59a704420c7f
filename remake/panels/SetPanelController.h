#pragma once
// The settings panel's controller. Only the statics that the rules read are declared here so far;
// the controller itself (toggles, preference keys, save and exit buttons) completes this class.

namespace Tindrel1EX {

class SetPanelController {
public:
    // The tools and clothing bonus is on (production model).
    static inline bool ToggleT0 = false;
    // Demotion is on (remove command on a population row).
    static inline bool ToggleT00 = false;
    // Mirrors of the daily promotion switches; the day rule reads the toggles themselves.
    static inline bool ToggleT2 = false;
    static inline bool ToggleT3 = false;
    static inline bool ToggleT4 = false;
};

}  // namespace Tindrel1EX
