/*
 * Ties the name in AutoAddScripts::kInterfaceType to UIManager, so the registry and the bootstrap
 * agree on one constant.
 */
#include "classic/interface/Register.h"

#include "classic/interface/UIManager.h"
#include "classic/rules/AutoAddScripts.h"
#include "engine/ComponentRegistry.h"

namespace tindrel1 {

void RegisterClassicInterfaceComponents() {
    engine::ComponentRegistry::Register<UIManager>(AutoAddScripts::kInterfaceType);
}

}  // namespace tindrel1
