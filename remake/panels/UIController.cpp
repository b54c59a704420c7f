/*
 * Readies the panel kit's resource loader when the base behaviour is created and hands placement
 * by object name on to UIKit.
 */
#include "remake/panels/UIController.h"

#include "engine/Debug.h"
#include "platform/panels/UIKit.h"

namespace Tindrel1EX {

void UIController::Awake() {
    platform::panels::UIKit::InitResourceLoader();
    engine::Debug::Log("UIController Init");
}

void UIController::SetUIPosition(const std::string& UIName, const std::string& FatherName) {
    platform::panels::UIKit::PlaceUnder(UIName, FatherName);
}

}  // namespace Tindrel1EX
