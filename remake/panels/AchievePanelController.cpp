#include "remake/panels/AchievePanelController.h"

#include "engine/Debug.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void AchievePanelController::Awake() { OpenUnderMainPanel<AchievePanel>(false); }

void AchievePanelController::Start() { engine::Debug::Log("AchievePanelController Start"); }

}  // namespace Tindrel1EX
