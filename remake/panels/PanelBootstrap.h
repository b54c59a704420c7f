#pragma once
// The remake scene's interface, run by its bootstrap: the panel controllers added after the game
// controller, and the handlers of the rules' screen events (remake/core/ScreenEvents.h).

#include "engine/GameObject.h"

namespace Tindrel1EX {

// Adds UIController, then the eight panel controllers in their fixed order, to the bootstrap's
// object (their creation steps run inside each add), then subscribes to the screen events for as
// long as that object lives.
void AddPanelControllers(engine::GameObject& self);

}  // namespace Tindrel1EX
