/*
 * Has to run before a scene naming the controller is loaded, so that the name resolves and its
 * panels get added.
 */
#include "remake/panels/RemakeComponents.h"

#include "engine/ComponentRegistry.h"
#include "remake/core/Tindrel1EXController.h"
#include "remake/panels/PanelBootstrap.h"

namespace Tindrel1EX {

void RegisterRemakeComponents() {
    engine::ComponentRegistry::Register<Tindrel1EXController>("Tindrel1EXController");
    Tindrel1EXController::SetSceneInterface(&AddPanelControllers);
}

}  // namespace Tindrel1EX
