#include "v2_prototype/UIController.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/panels/UIKit.h"

namespace TindrelV2 {

void UIController::Awake() {
    platform::panels::UIKit::InitResourceLoader();
    engine::Debug::Log("UIController Awake");
}

void UIController::Start() { engine::Debug::Log("UIController Start"); }

void UIController::SetUIPosition(const std::string& UIName, const std::string& FatherName) {
    engine::GameObject* panel = engine::GameObject::Find(UIName);
    if (!panel) throw std::runtime_error("SetUIPosition: no scene object " + UIName);
    engine::GameObject* father = engine::GameObject::Find(FatherName);
    if (!father) throw std::runtime_error("SetUIPosition: no scene object " + FatherName);
    panel->SetParent(father);
    if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) {
        rect->localScale = {1, 1, 1};
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

}  // namespace TindrelV2
