#pragma once
// The achievement and upgrade panel's controller. Only the production efficiency is declared here
// so far; the controller itself completes this class.

namespace Tindrel1EX {

class AchievePanelController {
public:
    // Production efficiency, set by every tick's production; 1 until the first tick.
    static inline double xiaolv = 1.0;
};

}  // namespace Tindrel1EX
