#pragma once
// The remake's statics at their first values, as at a program start (they live for the whole run
// in the game): for every test and fuzz run that starts the scene again in one process.

#include "platform/panels/UIKit.h"
#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/Tindrel1EX.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/BuildPanelController.h"
#include "remake/panels/SetPanelController.h"

namespace remake_test {

using namespace Tindrel1EX;

// The game controller's statics at their first values, as at a program start.
inline void ResetGameControllerStatics() {
    GameController::CRCCheck = false;
    GameController::SaveCheck = true;
    GameController::pop = 0;
    GameController::result1Load = false;
    GameController::cloudSave = false;
    GameController::TapLinked = false;
    GameController::NewVersion = 0;
    GameController::LowVersion = 0;
    GameController::PaihangNums = 3;
    GameController::result1.clear();
    GameController::LCData0.reset();
}

inline void ResetRemakeStatics() {
    ::Tindrel1EX::Tindrel1EX::DestroyForTests();
    platform::panels::UIKit::ResetForTests();
    MySave::Instance.reset();
    MySave::ClearAcceptedCheckText();
    ResetGameControllerStatics();
    GameModel::AddNum = 1;
    BuildPanelController::mBuildTimer = 0;
    GameModel::mClickTime = 1;
    GameModel::ToggleT0 = false;
    GameModel::ToggleT00 = false;
    GameModel::ToggleT2 = false;
    GameModel::ToggleT3 = false;
    GameModel::ToggleT4 = false;
    GameModel::xiaolv = 1.0;
}

}  // namespace remake_test
