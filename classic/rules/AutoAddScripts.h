#pragma once
// The classic scene's bootstrap, placed on one object of the scene "Tindrel1".
//
// - "eventsystem" names the scene's input event-system object (a path relative to its own
//   object); the bootstrap keeps it and never removes it.
// - First-frame step: adds Main, MSGManager and the interface manager to its own object, in this
//   order. Adding runs each creation step at once, and the engine runs their first-frame steps in
//   the order they were added, so Main's start-up comes before the interface's first redraw.
// - The interface manager lives in the interface library, which registers it with the engine's
//   component registry under kInterfaceType; the bootstrap creates it by that name, so the rules
//   do not link against the interface. Without it the scene runs the rules and the log alone.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace tindrel1 {

class AutoAddScripts : public engine::Behaviour {
public:
    static constexpr const char* kInterfaceType = "tindrel1.UIManager";

    engine::Ref<engine::GameObject> eventsystem;

    void Load(const nlohmann::json& properties, engine::LoadContext& context) override;
    void Start() override;
};

// Registers the classic behaviours that scene files name ("AutoAddScripts").
void RegisterClassicRulesComponents();

}  // namespace tindrel1
