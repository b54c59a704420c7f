#pragma once
// The top bar: date line, version, free territory as a slider, speed factor and speed button.
//
// - The date line and the slider are redrawn at the end of a frame in which the game hour
//   changed (mTopTimer > 0), at most once per frame; the first frame draws them too.
// - The speed button cycles the model's TimeSpeed: 1, 10, 20, ... up to the first value that
//   reaches the save's TimeSpeedMax, then back to 1. Every change of TimeSpeed, also the time
//   system's fall-back to 1, is copied into the save and written on the speed label.

#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class TopPanelController : public UIController {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void PrintTop();
    void ShowSlider();
    void ClickSpeedButton();

private:
    int mTopTimer = 0;
    engine::ui::Slider* sld = nullptr;
};

}  // namespace Tindrel1EX
