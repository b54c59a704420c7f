#pragma once
// The achievement and upgrade panel: a summary line of the village, the eight achievements with
// their levels and next thresholds, and the six upgrades, each bought level by level with
// achievement points.
//
// - The summary line is redrawn on every game-hour change (and once at start); a purchase shows
//   in it only from the next hour.
// - The achievement list is redrawn when the tab bar enters the tab and by the switch button;
//   the upgrade list by the switch button and after every purchase attempt.
// - A purchase needs the upgrade below its top level and at least its cost in points; a refusal
//   changes nothing and says nothing. Buying upgrade 0, 1, 2 or 4 sets the save value it drives.
// - The first frame sets the save's TimeSpeedMax from the bought level of upgrade 0.

#include <array>

#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class AchievePanelController : public UIController {
public:
    void Awake() override;
    void Start() override;

    void SwitchPanel();
    void ShowAchieveItems();
    void ShowUpgradeItems();
    void UpgradeCheck(int k);
    void TopText();

    int SwitchNum = 0;

private:
    std::array<engine::ui::Text*, 8> mAchieves{};
    std::array<engine::ui::Text*, 8> mUpgrades{};
    std::array<engine::ui::Button*, 8> mUpgradeButtons{};
};

}  // namespace Tindrel1EX
