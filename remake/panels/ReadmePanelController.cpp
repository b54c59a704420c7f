#include "remake/panels/ReadmePanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void ReadmePanelController::Awake() {
    engine::Debug::Log("ReadmePanelController Init");
    OpenUnderMainPanel<ReadmePanel>(false);
}

void ReadmePanelController::Start() { engine::Debug::Log("ReadmePanelController Start"); }

}  // namespace Tindrel1EX
