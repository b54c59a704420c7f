#pragma once
// Interactive controls: button, toggle and toggle group, slider, one-line input, scroll view.
//
// Rules:
// - Player input reaches a control through its Player*() operation, which does nothing unless the
//   control's object is active in the hierarchy and the control is interactable. Game code sets
//   values directly; both paths report to the listeners the same way.
// - Toggle: every change of isOn is reported to onValueChanged, whoever makes it and whether the
//   toggle is shown or hidden; setting the value it already has reports nothing. In a group
//   (ToggleGroup, exclusive): turning one toggle on first turns the group's other toggles off, each
//   with its report, then reports the one turned on. Turning the last one off is refused (the value
//   stays on, nothing is reported) unless the group allows switching off. Listeners may set
//   toggles again while they run; those changes nest and finish before the outer report goes on.
//   When a nested change has already switched the toggle back, the outer change reports nothing.
// - Slider: value is clamped into [minValue, maxValue] and, with wholeNumbers, rounded to the
//   nearest whole number (halves to even); a change after clamping is reported, none otherwise.
//   Changing minValue, maxValue or wholeNumbers clamps the value again, with its report.
// - InputField: a change of text is reported to onValueChanged; the player's Enter reports the
//   text to onSubmit and then onEndEdit. Text longer than characterLimit (0: no limit) is cut.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Events.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ToggleGroup;

class Selectable : public UiPart {
public:
    Tracked<bool> interactable{true};
    // The image tinted by the control (for a button, its colour); defaults to the Image on the
    // same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) {
        targetGraphic_ = graphic;
        NoteSceneChange();
    }
    Image* image() const;
    bool IsInteractable() const { return interactable; }
    // Active in the hierarchy and interactable: what player input needs.
    bool AcceptsInput() const;

    // Properties: interactable, targetGraphic (a path relative to this object).
    void Load(const nlohmann::json& properties, LoadContext& context) override;

protected:
    explicit Selectable(PartKind kind) : UiPart(kind) {}

private:
    Ref<Graphic> targetGraphic_;
};

class Button : public Selectable {
public:
    Button() : Selectable(PartKind::Button) {}
    UiEvent<> onClick;
    // A tap of the player: runs the click listeners when the button accepts input.
    bool PlayerClick();
};

class Toggle : public Selectable {
public:
    Toggle() : Selectable(PartKind::Toggle) {}
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UiEvent<bool> onValueChanged;

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on, faded while off (the check mark).
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic) {
        graphic_ = graphic;
        NoteSceneChange();
    }

    // A tap of the player: flips the value when the toggle accepts input.
    bool PlayerToggle();

    // Properties: isOn, group and graphic (paths relative to this object), interactable,
    // targetGraphic.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public UiPart {
public:
    ToggleGroup() : UiPart(PartKind::ToggleGroup) {}
    ~ToggleGroup() override;

    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Without reports: keeps the first toggle that is on, and turns the first one on when none is
    // and switching off is not allowed.
    void EnsureValidState();

    // Properties: allowSwitchOff. Once a file's members have joined, the group settles its state
    // without reports: the first member that is on stays on, and with switching off not allowed
    // and none on, the first member starts on.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable {
public:
    Slider() : Selectable(PartKind::Slider) {}
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    UiEvent<float> onValueChanged;
    // Colour of the filled part of the bar.
    Tracked<Color> fillColor{Color{111 / 255.0f, 191 / 255.0f, 74 / 255.0f, 1}};

    // A drag of the player to `value` (clamped like any other value).
    bool PlayerDrag(float value);

    // Properties: minValue, maxValue, wholeNumbers, value, fillColor, interactable.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

class InputField : public Selectable {
public:
    InputField() : Selectable(PartKind::InputField) {}
    enum class ContentType { Standard, Password };

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    Tracked<std::string> placeholder;
    Tracked<int> characterLimit{0};
    Tracked<ContentType> contentType{ContentType::Standard};
    Tracked<int> fontSize{30};
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    bool PlayerType(std::string value);
    bool PlayerSubmit();

    // Properties: text, placeholder, characterLimit, contentType ("Standard" or "Password"),
    // fontSize, interactable.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    void Set(std::string value, bool notify);
    std::string text_;
};

class ScrollRect : public UiPart {
public:
    ScrollRect() : UiPart(PartKind::ScrollRect) {}
    Tracked<bool> horizontal{false};
    Tracked<bool> vertical{true};
    RectTransform* content() const;
    RectTransform* viewport() const;
    void SetContent(RectTransform* content) {
        content_ = content;
        NoteSceneChange();
    }
    void SetViewport(RectTransform* viewport) {
        viewport_ = viewport;
        NoteSceneChange();
    }
    // 0 bottom .. 1 top, 0 left .. 1 right. The page scrolls there each time code sets it (also
    // to the same value again, as a log does after every new line); the player's own scrolling
    // stays on the page.
    Vector2 normalizedPosition() const { return position_; }
    void SetNormalizedPosition(Vector2 v) {
        position_ = v;
        ++positionSets_;
        NoteSceneChange();
    }
    float verticalNormalizedPosition() const { return position_.y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({position_.x, v}); }
    float horizontalNormalizedPosition() const { return position_.x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, position_.y}); }
    std::uint32_t positionSets() const { return positionSets_; }

    // Properties: content, viewport (paths relative to this object; by default "Viewport" and
    // "Viewport/Content" when they exist), horizontal, vertical.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    Vector2 position_{0, 1};
    std::uint32_t positionSets_ = 0;
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
};

}  // namespace engine::ui
