#include "v2_prototype/V2Controller.h"

#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "v2_prototype/AreaPanelController.h"
#include "v2_prototype/GameController.h"
#include "v2_prototype/MainMenuController.h"
#include "v2_prototype/TimeSystem.h"
#include "v2_prototype/TopPanelController.h"
#include "v2_prototype/UIController.h"
#include "v2_prototype/V2Global.h"

namespace TindrelV2 {

platform::arch::IArchitecture& V2Controller::GetArchitecture() const { return V2Global::Interface(); }

void V2Controller::Awake() {
    // A derived behaviour that kept this creation step must not bootstrap the scene again.
    if (typeid(*this) != typeid(V2Controller)) return;

    engine::Debug::Log("========V2Controller脚本初始化========");
    engine::GameObject& self = gameObject();
    self.AddComponent<GameController>();
    self.AddComponent<UIController>();
    self.AddComponent<AreaPanelController>();
    self.AddComponent<TopPanelController>();
    self.AddComponent<MainMenuController>();
    // The first use builds the container; the clock reads the save loaded above.
    GetArchitecture().GetSystem<ITimeSystem>();
}

}  // namespace TindrelV2
