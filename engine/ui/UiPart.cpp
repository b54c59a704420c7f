/*
 * Sorts an object's components into typed pointers in one pass. AsPart filters out components that
 * are not UI parts, partKind() picks the slot, and the first component of a kind wins. The
 * pointers do not own anything; the object keeps its components.
 */
#include "engine/ui/UiPart.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// One dynamic_cast per concrete component type, then a look-up by its type_info: walking the UI
// every frame would otherwise spend most of its time in failing casts.
UiPart* AsPart(Component* c) {
    // One table per thread needs no lock. It holds an entry per concrete type met, including types
    // that are not UI parts.
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    // c must not be null: typeid of a dereferenced null pointer throws.
    const std::type_info* type = &typeid(*c);
    // The static_cast relies on an earlier dynamic_cast having succeeded for the same concrete
    // type.
    for (const auto& [t, isPart] : known)
        if (t == type) return isPart ? static_cast<UiPart*>(c) : nullptr;
    UiPart* part = dynamic_cast<UiPart*>(c);
    known.emplace_back(type, part != nullptr);
    return part;
}

}  // namespace

UiParts PartsOf(const GameObject& object) {
    UiParts p;
    // T comes from the slot's pointer type and the cast is unchecked, so a class must return the
    // partKind() that belongs to it.
    auto first = [](auto*& slot, UiPart* part) {
        using T = std::remove_reference_t<decltype(*slot)>;
        if (!slot) slot = static_cast<T*>(part);
    };
    for (const auto& c : object.components()) {
        UiPart* part = AsPart(c.get());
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
            // Has no slot in the result. A new kind needs its own case here, or it is passed over.
            case PartKind::ToggleGroup: break;
        }
    }
    return p;
}

}  // namespace engine::ui
