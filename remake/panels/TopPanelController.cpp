/*
 * Keeps the top bar in step with the clock, the speed and the save. Start subscribes to the
 * model's TimeSpeed and the time system's Hour; an hour change only raises mTopTimer, and
 * LateUpdate does the drawing and resets it, so several hours passing in one frame cost one
 * redraw. The drawing methods read MySave directly, not the values handed to the callbacks.
 */
#include "remake/panels/TopPanelController.h"

#include <string>

#include "engine/Debug.h"
#include "platform/format/Format.h"
#include "remake/core/GameModel.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MySave.h"
#include "remake/core/TimeSystem.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void TopPanelController::Awake() {
    engine::Debug::Log("TopPanelController Init");
    OpenUnderMainPanel<TopPanel>(true);
}

void TopPanelController::Start() {
    engine::Debug::Log("TopPanelController Start");
    IGameModel& model = GetModel<IGameModel>();
    // Set before the handler below is registered, so this reset neither writes to the save nor
    // touches the speed label.
    model.TimeSpeed.SetValue(1);
    model.TimeSpeed
        .Register([](int v) {
            MySave::Instance->TimeSpeed = v;
            platform::panels::UIKit::GetPanel<TopPanel>()->SpeedText->SetText("X" + std::to_string(v));
        })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    GetSystem<ITimeSystem>()
        .Hour.RegisterWithInitValue([this](int) { mTopTimer += 1; })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    TopPanel* view = platform::panels::UIKit::GetPanel<TopPanel>();
    view->SpeedButton->onClick.AddListener([this] { ClickSpeedButton(); });
    sld = view->Slider.get();
    ShowSlider();
}

void TopPanelController::LateUpdate() {
    if (mTopTimer > 0) {
        PrintTop();
        ShowSlider();
        mTopTimer = 0;
    }
}

void TopPanelController::PrintTop() {
    const MySave& save = *MySave::Instance;
    platform::panels::UIKit::GetPanel<TopPanel>()->TimeText->SetText(
        platform::format::Format("{0}年{1:00}月{2:00}日{3:00}时", save.Year, save.Month, save.Day, save.Hour));
}

void TopPanelController::ShowSlider() {
    const MySave& save = *MySave::Instance;
    sld->SetMaxValue(static_cast<float>(save.TotalArea));
    sld->SetValue(static_cast<float>(save.RestArea));
}

void TopPanelController::ClickSpeedButton() {
    auto& speed = GetModel<IGameModel>().TimeSpeed;
    const int v = speed.Value();
    // With a maximum of 25 the presses give 1, 10, 20, 30 and then 1 again, as the test looks at
    // the current value, not the next one.
    if (v >= MySave::Instance->TimeSpeedMax) {
        speed.SetValue(1);
    } else if (v == 1) {
        speed.SetValue(10);
        SendCommand(MessageBoxCommand("开始加速，消耗离线时间"));
    } else {
        speed.SetValue(v + 10);
    }
}

}  // namespace Tindrel1EX
