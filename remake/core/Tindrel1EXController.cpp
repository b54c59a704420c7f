#include "remake/core/Tindrel1EXController.h"

#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "remake/core/GameController.h"
#include "remake/core/Tindrel1EX.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

platform::arch::IArchitecture& Tindrel1EXController::GetArchitecture() const { return Tindrel1EX::Interface(); }

void Tindrel1EXController::Awake() {
    // A derived behaviour that kept this creation step must not bootstrap the scene again.
    if (typeid(*this) != typeid(Tindrel1EXController)) return;

    engine::Debug::Log("========脚本初始化========");
    // Entering the scene again starts the container over: the model, the systems and the clock's
    // pump then bind to the record loaded for this entry and live in this scene.
    if (Tindrel1EX::IsBuilt()) Tindrel1EX::Reset();
    engine::GameObject& self = gameObject();
    self.AddComponent<GameController>();
    if (addInterface_) addInterface_(self);
    // The first use builds the container: the model binds to the save loaded above.
    GetArchitecture().GetSystem<ITimeSystem>();
}

}  // namespace Tindrel1EX
