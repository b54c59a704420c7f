#pragma once
// The V2 prototype's statics at their first values, as at a program start (they live for the
// whole run in the game): for every test and fuzz run that starts the scene again in one process.

#include "platform/store/SignedInAccount.h"
#include "platform/panels/UIKit.h"
#include "platform/settings/Settings.h"
#include "v2_prototype/AreaPanelController.h"
#include "v2_prototype/GameController.h"
#include "v2_prototype/V2Global.h"
#include "v2_prototype/V2Save.h"

namespace v2_test {

using namespace TindrelV2;

inline void ResetV2Statics() {
    V2Global::DestroyForTests();
    platform::panels::UIKit::ResetForTests();
    V2Save::Instance.reset();
    V2Save::ClearAcceptedCheckText();
    GameController::CRCCheck = false;
    GameController::TimeCheck = true;
    AreaPanelController::AreaButtons.clear();
    AreaPanelController::DetailButtons.clear();
    platform::store::SignedInAccount().用户ID.clear();
    platform::store::SignedInAccount().用户名.clear();
    platform::settings::SetCurrent(platform::settings::Settings{});
}

}  // namespace v2_test
