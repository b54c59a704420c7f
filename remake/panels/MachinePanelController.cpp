#include "remake/panels/MachinePanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void MachinePanelController::Awake() {
    engine::Debug::Log("MachinePanelController Init");
    OpenUnderMainPanel<MachinePanel>(false);
}

void MachinePanelController::Start() { engine::Debug::Log("MachinePanelController Start"); }

}  // namespace Tindrel1EX
