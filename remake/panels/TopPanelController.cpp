#include "remake/panels/TopPanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void TopPanelController::Awake() {
    engine::Debug::Log("TopPanelController Init");
    OpenUnderMainPanel<TopPanel>(true);
}

void TopPanelController::Start() { engine::Debug::Log("TopPanelController Start"); }

}  // namespace Tindrel1EX
