#pragma once
// The help page: six topic buttons made from "Prefabs/1EX/ReadmeButton" and a detail area with
// the chosen topic's text and a close button.
//
// - Topics and buttons are made once, when the behaviour is created, before the page is shown.
// - A topic press shows the detail area with its text (replacing what it showed); close hides
//   the area and leaves the buttons.
// - The last topic names the players' chat group; the game's name and the group come from the
//   settings remake.game_name and remake.community_group.

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class ReadmePanelController : public UIController {
public:
    static inline std::array<std::string, 6> ReadmeTitle{"0", "1", "2", "3", "4", "5"};
    static inline std::array<std::string, 6> ReadmeDetail{};

    void Awake() override;
    void Start() override;

    void AwakeDetails();
    void AwakeButtons();

private:
    std::vector<engine::ui::Button*> ReadmeButtons;
};

}  // namespace Tindrel1EX
