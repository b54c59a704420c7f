/*
 * Fills the container with one shared TimeSystem, registered under ITimeSystem, the type callers
 * ask for.
 */
#include "v2_prototype/V2Global.h"

#include <memory>

#include "engine/Debug.h"
#include "v2_prototype/TimeSystem.h"

namespace TindrelV2 {

void V2Global::Init() {
    engine::Debug::Log("========注册模块========");
    RegisterSystem<ITimeSystem>(std::make_shared<TimeSystem>());
}

}  // namespace TindrelV2
