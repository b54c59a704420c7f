#pragma once
// The parts of a button made from a V2 button template: its child "Text" and, in
// "Prefabs/V2/SliderButton", its child "Slider". A template without them is an error in the
// assets: MissingReferenceError names what is missing.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace TindrelV2 {

inline engine::GameObject& ButtonChild(engine::ui::Button& button, const std::string& name) {
    engine::GameObject* child = button.gameObject().FindChild(name);
    if (!child) throw engine::MissingReferenceError("button " + button.gameObject().name() + " has no child " + name);
    return *child;
}

inline engine::ui::Text& ButtonLabel(engine::ui::Button& button) {
    auto* text = ButtonChild(button, "Text").GetComponent<engine::ui::Text>();
    if (!text)
        throw engine::MissingReferenceError("button " + button.gameObject().name() + " has no Text in its child Text");
    return *text;
}

}  // namespace TindrelV2
