#pragma once
// The remake scene's bootstrap behaviour, and the base of every remake behaviour that reaches the
// container (GameController, UIController and the panel controllers).
//
// The bootstrap's creation step writes its banner, adds GameController and then the scene's
// interface (UIController and the eight panel controllers, in that order) to its own object (their
// creation steps run inside each add), then fetches the time system, which builds the container.
// Derived classes have creation steps of their own; the bootstrap runs only for an object of
// exactly this class.
//
// The interface belongs to the panels, which install it at program start; a scene without it runs
// the rules alone.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class Tindrel1EXController : public engine::Behaviour, public platform::arch::IController {
public:
    // Adds the scene's interface to the bootstrap's object, after the game controller.
    using AddInterface = void (*)(engine::GameObject& self);
    static void SetSceneInterface(AddInterface add) { addInterface_ = add; }

    // The Tindrel1EX container, built on first use.
    platform::arch::IArchitecture& GetArchitecture() const override;

    void Awake() override;
    void OnDestroy() override {}

private:
    static inline AddInterface addInterface_ = nullptr;
};

}  // namespace Tindrel1EX
