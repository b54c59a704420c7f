#include "remake/core/RemakeComponents.h"

#include "engine/ComponentRegistry.h"
#include "remake/core/Tindrel1EXController.h"

namespace Tindrel1EX {

void RegisterRemakeComponents() { engine::ComponentRegistry::Register<Tindrel1EXController>("Tindrel1EXController"); }

}  // namespace Tindrel1EX
