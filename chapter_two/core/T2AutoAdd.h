#pragma once
// Chapter two's bootstrap: the one behaviour its scene holds. Its creation step adds, to its own
// object and in this order, T2MSGManager, T2Json, T2Controller, T2CtrVillager, T2CtrBuild,
// T2UIManager and T2FightManager; each creation step runs inside its add, so the log exists
// before the controller posts and the tables before the lists are aligned.
//
// The last two belong to the interface, which builds on this library: they are added by their
// registered component names, and a name nobody registered is skipped (headless runs and the
// core's own tests). When the object is already on its way out (a second copy of the chapter
// while the first lives), nothing more is added.

#include <array>
#include <string_view>

#include "engine/Component.h"

namespace tindrel2 {

class T2AutoAdd : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 2> kInterfaceBehaviours = {"T2UIManager", "T2FightManager"};
    void Awake() override;
};

}  // namespace tindrel2
