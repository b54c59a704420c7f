#include "remake/panels/SetPanelController.h"

#include <string>

#include "engine/Debug.h"
#include "remake/core/MySave.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void SetPanelController::StopBuildEX() {
    SetPanel* view = platform::panels::UIKit::GetPanel<SetPanel>();
    if (!view || !view->AutoPanel || !MySave::Instance) return;
    const auto& builds = MySave::Instance->Builds;
    for (std::size_t i = 0; i < 24 && i < builds.size(); ++i) {
        engine::GameObject* child = view->AutoPanel->gameObject().FindChild("T" + std::to_string(i));
        if (auto* toggle = child ? child->GetComponent<engine::ui::Toggle>() : nullptr)
            toggle->SetIsOn(builds[i].AutoLevel);
    }
}

void SetPanelController::Awake() {
    engine::Debug::Log("SetPanelController Init");
    OpenUnderMainPanel<SetPanel>(false);
}

void SetPanelController::Start() { engine::Debug::Log("SetPanelController Start"); }

}  // namespace Tindrel1EX
