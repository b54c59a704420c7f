#pragma once
// The building panel: four tier toggles, six rows (the selected tier's population building and
// its five producers) with a text, an expand, a remove and an add button each, and the worker
// step button.
//
// - Buttons send the building commands for their row; the commands read the selected tier
//   (GameModel::LeftTogNum) themselves. Every row handler raises GameModel::mClickTime first.
// - Redraws are deferred to the end of the frame, in two stages: mBuildTimer > 0 rewrites the six
//   texts; mClickTime > 0 redraws the buttons and asks for a text redraw, which happens after
//   the following frame. Any number of requests in one frame collapse into one of each. They run
//   whether the panel is shown or not.
// - Each game hour (time system's Hour) raises mBuildTimer; a change of tier raises mClickTime;
//   so does an unlock (the unlock command).
// - The worker step (GameModel::AddNum) cycles 1, 10, 100, 1000, 10000 while the drifters' head count
//   allows it, and falls back to 1 otherwise; it is not saved.

#include <array>
#include <string>

#include "engine/ui/Controls.h"
#include "remake/core/BuildIndex.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class MySave;

class BuildPanelController : public UIController {
public:
    // Row texts are due for a redraw while above 0.
    static inline int mBuildTimer = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // A tier toggle changed: the tier switched on becomes the selected one.
    void ToggleChanged(bool isOn, int rank);
    void ButtonsInit();
    void ButtonShow();
    // Writes the six row texts of tier `rank`.
    void PrintBuildTextbyID(int rank);
    // A plainer text writer for the six rows of tier `rank`; the panel itself does not use it.
    void PrintBuildText(int rank);
    void ChangeAddNum();

    // The text of building k of the save as the panel shows it (k = BuildIndex(tier, row)).
    static std::string RowText(const MySave& save, int k);

private:
    engine::ui::Text* mText = nullptr;
    // The six row labels, found once with the buttons.
    std::array<engine::ui::Text*, kRowsPerTier> RowTexts{};
    std::array<engine::ui::Button*, kRowsPerTier> SubButton{};
    std::array<engine::ui::Button*, kRowsPerTier> AddButton{};
    std::array<engine::ui::Button*, kRowsPerTier> ExButton{};
};

}  // namespace Tindrel1EX
