#include "engine/ui/UiPart.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

UiParts PartsOf(const GameObject& object) {
    UiParts p;
    auto first = [](auto*& slot, UiPart* part) {
        using T = std::remove_reference_t<decltype(*slot)>;
        if (!slot) slot = static_cast<T*>(part);
    };
    for (const auto& c : object.components()) {
        auto* part = dynamic_cast<UiPart*>(c.get());
        if (!part) continue;
        switch (part->partKind()) {
            case PartKind::RectTransform: first(p.rect, part); break;
            case PartKind::Canvas: first(p.canvas, part); break;
            case PartKind::Image: first(p.image, part); break;
            case PartKind::Text: first(p.text, part); break;
            case PartKind::Button: first(p.button, part); break;
            case PartKind::Toggle: first(p.toggle, part); break;
            case PartKind::Slider: first(p.slider, part); break;
            case PartKind::InputField: first(p.input, part); break;
            case PartKind::ScrollRect: first(p.scroll, part); break;
            case PartKind::LayoutGroup: first(p.group, part); break;
            case PartKind::ContentSizeFitter: first(p.fitter, part); break;
            case PartKind::LayoutElement: first(p.element, part); break;
            case PartKind::ToggleGroup: break;
        }
    }
    return p;
}

}  // namespace engine::ui
