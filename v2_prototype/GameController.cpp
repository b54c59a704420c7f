/*
 * Prepares the save in Awake and shows the map panel in Start.
 */
#include "v2_prototype/GameController.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/panels/UIKit.h"
#include "v2_prototype/PanelViews.h"
#include "v2_prototype/V2Save.h"

namespace TindrelV2 {

void GameController::Awake() {
    engine::Debug::Log("GameController Awake");
    V2Save::Init();
}

void GameController::Start() {
    engine::Debug::Log("========Start脚本运行========");
    engine::Debug::Log("GameController Start");
    // Waits for Start because AreaPanelController::Awake hides this panel; done in Awake, the
    // outcome would depend on which controller wakes first.
    platform::panels::UIKit::ShowPanel<V2AreaPanel>();
}

// The variant only reads its file: quitting writes nothing.
void GameController::OnApplicationQuit() { engine::Application::Quit(); }

}  // namespace TindrelV2
