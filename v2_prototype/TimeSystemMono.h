#pragma once
// The clock's pump: a plain behaviour on its own scene object "TimeSystemMono" that runs the
// actions added to OnUpdate once every frame (none: nothing happens).

#include "engine/Component.h"
#include "platform/arch/Registrations.h"

namespace TindrelV2 {

class TimeSystemMono : public engine::Behaviour {
public:
    // Add returns the handle that removes the action again.
    platform::arch::CallbackList<> OnUpdate;

    void Update() override;
};

}  // namespace TindrelV2
