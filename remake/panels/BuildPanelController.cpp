#include "remake/panels/BuildPanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void BuildPanelController::Awake() {
    engine::Debug::Log("BuildPanelController Init");
    OpenUnderMainPanel<BuildPanel>(true);
}

void BuildPanelController::Start() { engine::Debug::Log("BuildPanelController Start"); }

}  // namespace Tindrel1EX
