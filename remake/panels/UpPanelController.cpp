#include "remake/panels/UpPanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void UpPanelController::Awake() {
    engine::Debug::Log("UpPanelController Init");
    OpenUnderMainPanel<UpPanel>(true);
}

void UpPanelController::Start() { engine::Debug::Log("UpPanelController Start"); }

}  // namespace Tindrel1EX
