#pragma once
// The remake scene's bootstrap behaviour, and the base of every remake behaviour that reaches the
// container (GameController, UIController and the panel controllers).
//
// The bootstrap's creation step writes its banner, adds GameController, UIController and the
// eight panel controllers to its own object in that order (their creation steps run inside each
// add), then fetches the time system, which builds the container. Derived classes have creation
// steps of their own; the bootstrap runs only for an object of exactly this class.

#include "engine/Component.h"
#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class Tindrel1EXController : public engine::Behaviour, public platform::arch::IController {
public:
    // The Tindrel1EX container, built on first use.
    platform::arch::IArchitecture& GetArchitecture() const override;

    void Awake() override;
    void OnDestroy() override {}
};

}  // namespace Tindrel1EX
