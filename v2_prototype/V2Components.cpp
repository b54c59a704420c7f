/*
 * Ties the V2Controller type to the string the component registry knows it by.
 */
#include "v2_prototype/V2Components.h"

#include "engine/ComponentRegistry.h"
#include "v2_prototype/V2Controller.h"

namespace TindrelV2 {

void RegisterV2Components() { engine::ComponentRegistry::Register<V2Controller>("V2Controller"); }

}  // namespace TindrelV2
