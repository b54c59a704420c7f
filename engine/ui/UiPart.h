#pragma once
// Common base of the UI components: a kind tag, so that walking the UI every frame finds an
// object's parts with one cast per component instead of one per type asked for.

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PartKind : std::uint8_t {
    RectTransform,
    Canvas,
    Image,
    Text,
    Button,
    Toggle,
    ToggleGroup,
    Slider,
    InputField,
    ScrollRect,
    LayoutGroup,
    ContentSizeFitter,
    LayoutElement,
};

class UiPart : public Component {
public:
    PartKind partKind() const { return kind_; }

protected:
    explicit UiPart(PartKind kind) : kind_(kind) {}

private:
    PartKind kind_;
};

class RectTransform;
class Canvas;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class InputField;
class ScrollRect;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;

// The first part of each kind on one object (null when none).
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    InputField* input = nullptr;
    ScrollRect* scroll = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
};

UiParts PartsOf(const GameObject& object);

}  // namespace engine::ui
