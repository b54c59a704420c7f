/*
 * Assembles the chapter on a single object, one behaviour after another. The pending-destruction
 * test comes straight after the first add, so a second copy of the chapter stops before its
 * tables, controller and lists are created.
 */
#include "chapter_two/core/T2AutoAdd.h"

#include "chapter_two/core/T2CtrBuild.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2MSGManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace tindrel2 {

void T2AutoAdd::Awake() {
    engine::GameObject& self = gameObject();
    self.AddComponent<T2MSGManager>();
    if (self.destroyPending()) return;
    self.AddComponent<T2Json>();
    self.AddComponent<T2Controller>();
    self.AddComponent<T2CtrVillager>();
    self.AddComponent<T2CtrBuild>();
    for (std::string_view name : kInterfaceBehaviours)
        if (auto behaviour = engine::ComponentRegistry::Create(name)) self.AddComponent(std::move(behaviour));
}

}  // namespace tindrel2
