#pragma once
// The upper panel: the message log and, in two columns, one item per unlocked producer with its
// resource name, a bar of stock against cap, and the stock with its net change per game day.
//
// - The 24 items are made once from "Prefabs/1EX/UpItem" when the behaviour is created (0 to 11
//   under ResText, 12 to 23 under ResText2), inactive; a redraw only sets texts and bars.
// - The list is redrawn at the end of a frame in which the game hour changed (mUpTimer > 0), at
//   most once per frame; the first frame draws it too. Population buildings (0, 6, 12, 18) and
//   locked buildings are skipped; an item once shown stays shown.

#include <array>
#include <string>

#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class BuildItem;
class IGameModel;

class UpPanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void CreatUpItems();
    void PrintUpTextBySlider();

    // Stock and rate text of one item: red marks a negative stock, a falling rate, or both.
    static std::string ItemText(const BuildItem& b);

private:
    int mUpTimer = 0;
    IGameModel* mGameModel = nullptr;
    std::array<engine::ui::Text*, 24> resItems{};
    std::array<engine::ui::Slider*, 24> resSliders{};
    std::array<engine::ui::Text*, 24> resTexts{};
};

}  // namespace Tindrel1EX
