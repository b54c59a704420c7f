#pragma once
// The devices page: one row per device kind with its text, a build button, an add-worker and a
// remove-worker button. The view has six rows; rows without a device stay hidden.
//
// - Every button sends its device command and then redraws all rows, whether or not the
//   command changed anything.
// - The add and remove buttons show once the device has a unit; the build command shows them
//   itself, through the static arrays.
// - While the devices tab is on, the rows are redrawn about once a second of fixed steps.

#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class MySave;

class MachinePanelController : public UIController {
public:
    // Filled on the first frame of every scene start; empty before.
    static inline std::array<engine::Ref<engine::ui::Button>, 6> SubButton{};
    static inline std::array<engine::Ref<engine::ui::Button>, 6> AddButton{};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void ButtonsInit();
    void PrintMachineText();

    // The text of device i's row.
    static std::string RowText(const MySave& save, int i, double efficiency);

private:
    float Timer = 0;
    engine::ui::Text* mText = nullptr;
    std::array<engine::GameObject*, 6> MachinePanels{};
    std::array<engine::ui::Button*, 6> ExButton{};
    std::array<engine::ui::Text*, 6> RowTexts{};
};

}  // namespace Tindrel1EX
