#pragma once
// The behaviour of the demo scene "UiDemo": a small screen that uses every control, for trying
// the page and for the browser tests.
//
// - TapButton counts taps into Status; the three tabs (one exclusive group) show Page0..Page2 and
//   write every report they get, in order, to Log ("Tab0:关 Tab1:开").
// - Page0 lists 30 rows made from the template "Prefabs/UiDemo/Row"; Page1's Bar slider and its
//   Minus/Plus buttons set BarText; Page2's Name field greets on Enter; QuitButton quits.
// - Clock shows the game time: one game hour per real second.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace tindrel::app {

class UiDemo : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Report(const std::string& line);

    int taps_ = 0;
    int shownHour_ = -1;
    std::vector<std::string> reports_;
};

}  // namespace tindrel::app
