/*
 * Ties two behaviour types to the name strings under which the engine's component registry will
 * know them.
 */
#include "launcher/Register.h"

#include "engine/ComponentRegistry.h"
#include "launcher/SceneTitle.h"
#include "launcher/TapSDKController.h"

namespace launcher {

void RegisterLauncherComponents() {
    engine::ComponentRegistry::Register<TapSDKController>("TapSDKController");
    engine::ComponentRegistry::Register<Tindrel1EX::SceneTitle>("SceneTitle");
}

}  // namespace launcher
