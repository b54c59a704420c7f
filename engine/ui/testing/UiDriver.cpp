/*
 * Finds controls by path through the harness and works them with the same player operations that
 * UiPublisher::Apply() calls. The throwing forms wrap the operation and turn a false result into
 * an error through Refused(), while the queries read the control's state directly.
 */
#include "engine/ui/testing/UiDriver.h"

#include <stdexcept>

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace engine::ui::testing {

namespace {

template <class T>
T& Control(engine::testing::EngineHarness& h, const std::string& path) {
    return h.Get<T>(path);
}

// Player operations answer only true or false, so the message lists the possible causes instead of
// naming one.
void Refused(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " refused at " + path +
                             " (hidden, not interactable, or the control kept its value)");
}

}  // namespace

bool UiDriver::TryPress(const std::string& path) { return Control<Button>(harness_, path).PlayerClick(); }

void UiDriver::Press(const std::string& path) {
    if (!TryPress(path)) Refused("press", path);
}

bool UiDriver::TrySetToggle(const std::string& path, bool on) {
    Toggle& t = Control<Toggle>(harness_, path);
    if (t.isOn() == on) return true;
    // Both checks are needed: the operation may be accepted while the toggle still ends up in its
    // old state.
    return t.PlayerToggle() && t.isOn() == on;
}

void UiDriver::SetToggle(const std::string& path, bool on) {
    if (!TrySetToggle(path, on)) Refused("toggle", path);
}

bool UiDriver::TryDrag(const std::string& path, float value) {
    return Control<Slider>(harness_, path).PlayerDrag(value);
}

void UiDriver::Drag(const std::string& path, float value) {
    if (!TryDrag(path, value)) Refused("drag", path);
}

void UiDriver::Type(const std::string& path, const std::string& text) {
    if (!Control<InputField>(harness_, path).PlayerType(text)) Refused("typing", path);
}

// Submits whatever the field already holds; call Type() first to change it.
void UiDriver::Submit(const std::string& path) {
    if (!Control<InputField>(harness_, path).PlayerSubmit()) Refused("submit", path);
}

std::string UiDriver::Label(const std::string& path) const {
    GameObject& o = harness_.Require(path);
    // The object's own Text wins over one further down.
    if (auto* t = o.GetComponent<Text>()) return t->text();
    if (auto* t = o.GetComponentInChildren<Text>(true)) return t->text();
    throw std::runtime_error("No Text on or below " + path);
}

std::string UiDriver::Plain(const std::string& richText) { return StripRichText(richText); }

bool UiDriver::IsOn(const std::string& path) const { return Control<Toggle>(harness_, path).isOn(); }

float UiDriver::SliderValue(const std::string& path) const { return Control<Slider>(harness_, path).value(); }

bool UiDriver::Visible(const std::string& path) const { return harness_.Require(path).activeInHierarchy(); }

bool UiDriver::Interactable(const std::string& path) const {
    GameObject& o = harness_.Require(path);
    // Reads the flag alone, so a control on an inactive object can answer true here and still
    // refuse a press.
    if (auto* s = o.GetComponent<Selectable>()) return s->interactable;
    throw std::runtime_error("No control on " + path);
}

}  // namespace engine::ui::testing
