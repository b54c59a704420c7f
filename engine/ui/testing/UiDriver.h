#pragma once
// Test helpers that use the controls the way the player does (through the page), by object path.
//
// Rules:
// - Press/SetToggle/Drag/Type/Submit go through the controls' player operations, so a hidden,
//   inactive or non-interactable control refuses: the Try* forms return false, the others throw
//   std::runtime_error naming the path. A missing object or control always throws.
// - Paths are those of EngineHarness::Find ("Canvas/MainPanel/Button0"), inactive objects too.
// - Label(path) is the text of the object's Text, or of the first Text below it (a button's
//   caption); Plain() strips the rich-text tags.

#include <string>

#include "engine/testing/EngineHarness.h"

namespace engine::ui::testing {

class UiDriver {
public:
    explicit UiDriver(engine::testing::EngineHarness& harness) : harness_(harness) {}

    bool TryPress(const std::string& path);
    void Press(const std::string& path);
    // Wants the toggle at `on`, as a tap would: a toggle already there is left alone; true when
    // the toggle ends at `on` (false also when its group keeps its last toggle on).
    bool TrySetToggle(const std::string& path, bool on);
    void SetToggle(const std::string& path, bool on);
    bool TryDrag(const std::string& path, float value);
    void Drag(const std::string& path, float value);
    void Type(const std::string& path, const std::string& text);
    void Submit(const std::string& path);

    std::string Label(const std::string& path) const;
    static std::string Plain(const std::string& richText);
    bool IsOn(const std::string& path) const;
    float SliderValue(const std::string& path) const;
    // Active in the hierarchy (what the page shows).
    bool Visible(const std::string& path) const;
    bool Interactable(const std::string& path) const;

private:
    engine::testing::EngineHarness& harness_;
};

}  // namespace engine::ui::testing
