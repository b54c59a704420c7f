// Navigation and selection: which page shows, which item is selected (ToggleNumber), and what
// the action bar and the detail button offer for it. Each step first hides what belongs to its
// own level and below, then shows its own page and turns the page's first entry on; that
// entry's own step then runs nested (when it was off) and leaves the final state.
#include "classic/interface/UIManager.h"

#include "classic/interface/Widgets.h"

namespace tindrel1 {

using widgets::SetLabel;
using widgets::Show;

void UIManager::ToggleMiddle(int num) {
    ToggleNumber = num;
    for (Object page : {Page10, Page100, Page110, Page120, Page130, Page20, Page200, Page210, Page220, Page300, Page400,
                        Page500, BoxBottom})
        Show(page, false);
    Show(DetailButton, false);
    SetLabel(DetailText, "");
    switch (num) {
        case 1:
            Show(Page10, true);
            Page10Toggle[0]->SetIsOn(true);
            Show(Page100, true);
            if (!Page100Toggle.empty()) Page100Toggle[0]->SetIsOn(true);
            break;
        case 2:
            Show(Page20, true);
            Page20Toggle[0]->SetIsOn(true);
            Show(Page200, true);
            break;
        case 3: Show(Page300, true); break;
        case 4: Show(Page400, true); break;
        case 5: Show(Page500, true); break;
        default: break;
    }
}

void UIManager::TogglePage10(int num) {
    ToggleNumber = num;
    for (Object page : {Page100, Page110, Page120, Page130, BoxBottom}) Show(page, false);
    SetLabel(DetailText, "");
    const struct {
        Object page;
        const std::vector<Toggle>& items;
    } tiers[] = {
        {Page100, Page100Toggle}, {Page110, Page110Toggle}, {Page120, Page120Toggle}, {Page130, Page130Toggle}};
    if (num < 10 || num > 13) return;
    const auto& tier = tiers[num - 10];
    Show(tier.page, true);
    if (!tier.items.empty()) tier.items[0]->SetIsOn(true);
}

void UIManager::TogglePage100(int num) {
    ToggleNumber = num;
    ShowDetailText();
    for (Button b : BottomButton) b->interactable = true;
    Show(BoxBottom, true);
    if (num == 100) {
        // The first house promotes nobody and has no workers: expand and upgrade only.
        for (int i : {2, 3, 4}) BottomButton[i]->interactable = false;
    } else if (num == 110 || num == 120 || num == 130) {
        for (int i : {3, 4}) BottomButton[i]->interactable = false;
    }
}

void UIManager::TogglePage20(int num) {
    ToggleNumber = num;
    for (Object page : {Page200, Page210, Page220}) Show(page, false);
    Show(DetailButton, false);
    SetLabel(DetailText, "");
    // The action bar is left alone: coming from a device it stays, acting on the new selection.
    switch (num) {
        case 20: Show(Page200, true); break;
        case 21:
            Show(Page210, true);
            if (!Page210Toggle.empty()) Page210Toggle[0]->SetIsOn(true);
            break;
        case 22:
            Show(Page220, true);
            if (!Page220Toggle.empty()) Page220Toggle[0]->SetIsOn(true);
            break;
        default: break;
    }
}

void UIManager::TogglePage200(int num) {
    ToggleNumber = num;
    ShowDetailText();
    if (num >= 210 && num <= 219) {
        // The automatic upgrades follow population and territory and cannot be bought.
        Show(DetailButton, num != 214 && num != 216 && num != 217);
    }
    if (num >= 220 && num <= 229) {
        for (Button b : BottomButton) b->interactable = true;
        Show(BoxBottom, true);
    }
}

}  // namespace tindrel1
