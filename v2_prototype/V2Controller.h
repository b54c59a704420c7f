#pragma once
// The V2 scene's bootstrap behaviour, and the base of every V2 behaviour that reaches the
// container V2Global (GameController, UIController and, through it, the panel controllers).
//
// The bootstrap's creation step writes its banner, adds GameController, UIController,
// AreaPanelController, TopPanelController and MainMenuController to its own object in that order
// (each creation step runs inside its add: the save exists before the first panel opens), then
// fetches the time system, which builds the container and starts the clock. Derived classes
// have creation steps of their own; the bootstrap runs only for an object of exactly this class.

#include "engine/Component.h"
#include "platform/arch/Architecture.h"

namespace TindrelV2 {

class V2Controller : public engine::Behaviour, public platform::arch::IController {
public:
    // The V2Global container, built on first use.
    platform::arch::IArchitecture& GetArchitecture() const override;

    void Awake() override;
};

}  // namespace TindrelV2
