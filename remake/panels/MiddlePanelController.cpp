#include "remake/panels/MiddlePanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void MiddlePanelController::Awake() {
    engine::Debug::Log("MiddlePanelController Init");
    // The view's open step switches the first tab on; no tab handler is attached yet.
    OpenUnderMainPanel<MiddlePanel>(true);
    OpenUnderMainPanel<MessageBOX>(false);
}

void MiddlePanelController::Start() { engine::Debug::Log("MiddlePanelController Start"); }

}  // namespace Tindrel1EX
