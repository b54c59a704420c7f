/*
 * Switches the five main pages from a row of tabs. Awake opens the tab view and the message box,
 * and Start attaches one handler to each tab. The handlers meet in ToggleChanged, which hides the
 * pages and then shows the chosen one.
 */
#include "remake/panels/MiddlePanelController.h"

#include "engine/Debug.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::panels::UIKit;

void MiddlePanelController::Awake() {
    engine::Debug::Log("MiddlePanelController Init");
    // The view's open step switches the first tab on; no tab handler is attached yet.
    OpenUnderMainPanel<MiddlePanel>(true);
    OpenUnderMainPanel<MessageBOX>(false);
}

void MiddlePanelController::Start() {
    engine::Debug::Log("MiddlePanelController Start");
    MiddlePanel* view = UIKit::GetPanel<MiddlePanel>();
    for (int k = 0; k < 4; ++k)
        view->mMiddleToggles[static_cast<std::size_t>(k)]->onValueChanged.AddListener(
            [this, k](bool isOn) { ToggleChanged(isOn, k); });
    view->mMiddleToggles[4]->onValueChanged.AddListener([this](bool isOn) {
        SetPanel* settings = UIKit::GetPanel<SetPanel>();
        // Set before the page is shown. When linked, a pop of 25 shows the link button alone, and
        // 30 or more shows both.
        settings->LinkButton->gameObject().SetActive(GameController::TapLinked && GameController::pop >= 20);
        settings->CloudButton->gameObject().SetActive(GameController::TapLinked && GameController::pop >= 30);
        ToggleChanged(isOn, 4);
    });
}

void MiddlePanelController::ToggleChanged(bool isOn, int num) {
    // A tab going off reports as well; without this return it could hide the page just opened.
    if (!isOn) return;
    UIKit::HidePanel<BuildPanel>();
    UIKit::HidePanel<MachinePanel>();
    UIKit::HidePanel<AchievePanel>();
    UIKit::HidePanel<ReadmePanel>();
    UIKit::HidePanel<SetPanel>();
    switch (num) {
        case 0: UIKit::ShowPanel<BuildPanel>(); break;
        case 1:
            // While building 18 is locked the page stays hidden, which leaves the area empty.
            if (MySave::Instance->Builds.at(18).Level >= 1) UIKit::ShowPanel<MachinePanel>();
            break;
        case 2:
            UIKit::ShowPanel<AchievePanel>();
            if (auto* achieve = gameObject().GetComponent<AchievePanelController>()) achieve->ShowAchieveItems();
            break;
        case 3: UIKit::ShowPanel<ReadmePanel>(); break;
        case 4: UIKit::ShowPanel<SetPanel>(); break;
        default: break;
    }
}

}  // namespace Tindrel1EX
