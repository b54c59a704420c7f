/*
 * Awake readies the panel kit's loader. An override that skips this base step, as
 * TopPanelController's does, relies on it having already run.
 */
#include "v2_prototype/UIController.h"

#include "engine/Debug.h"
#include "platform/panels/UIKit.h"

namespace TindrelV2 {

void UIController::Awake() {
    platform::panels::UIKit::InitResourceLoader();
    engine::Debug::Log("UIController Awake");
}

void UIController::Start() { engine::Debug::Log("UIController Start"); }

void UIController::SetUIPosition(const std::string& UIName, const std::string& FatherName) {
    platform::panels::UIKit::PlaceUnder(UIName, FatherName);
}

}  // namespace TindrelV2
