/*
 * Carries out the controls' state changes, storing a new value before reporting it so that a
 * listener reading the control sees the new state. Player operations check AcceptsInput() and then
 * go through the same reporting setters as game code. Toggle and ToggleGroup refer to each other,
 * each clears the other's side when destroyed, and a toggle lets its group react before reporting
 * itself. Load() writes fields directly, without reports, and leaves references to other objects
 * to deferred fixups.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Resolves a path property once the whole file is built.
template <class T, class Setter>
void DeferReference(const nlohmann::json& j, const char* key, Component* self, LoadContext& context, Setter set) {
    // A missing key leaves the reference as it was. A wrong type throws at once, but a path that
    // leads nowhere, or to an object without a T, throws only when the fixup runs, so `set` never
    // receives null.
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) throw std::invalid_argument(std::string("property \"") + key + "\" must be a path");
    std::string path = it->get<std::string>();
    GameObject* owner = &self->gameObject();
    context.Defer([owner, path, key = std::string(key), set] {
        GameObject* target = FindRelative(owner, path);
        T* component = target ? target->GetComponent<T>() : nullptr;
        if (!component)
            throw std::invalid_argument("\"" + key + "\": no fitting component at \"" + path + "\" from " +
                                        owner->GetPath());
        set(component);
    });
}

}  // namespace

// ---- Selectable ----

Graphic* Selectable::targetGraphic() const {
    // The Image on the same object is looked up on each call, not stored, so one added later is
    // found too.
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Image>();
}

// Null when the target graphic is of another kind, such as a Text.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

// A control waiting to be destroyed refuses input even while its object is still active.
bool Selectable::AcceptsInput() const { return interactable && !destroyPending() && gameObject().activeInHierarchy(); }

void Selectable::Load(const nlohmann::json& j, LoadContext& context) {
    ReadBool(j, "interactable", interactable);
    DeferReference<Graphic>(j, "targetGraphic", this, context, [this](Graphic* g) { targetGraphic_ = g; });
}

bool Button::PlayerClick() {
    if (!AcceptsInput()) return false;
    onClick.Invoke();
    return true;
}

// ---- Toggle ----

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    // The old group is left before the new one is joined, so the toggle is never listed in both.
    // Joining while on turns the new group's other toggles off with reports; this toggle reports
    // nothing, as its own value stays the same.
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    NoteSceneChange();
    // Stored before the group is asked: NotifyToggleOn() stops if this toggle reads as off, and
    // AnyTogglesOn() must no longer count a toggle that is being switched off.
    isOn_ = value;
    if (ToggleGroup* g = group_.get()) {
        if (isOn_) {
            g->NotifyToggleOn(this, notify);
            // A listener of the group may have switched this one back; that change reported itself.
            if (isOn_ != value) return;
        } else if (!g->allowSwitchOff && !g->AnyTogglesOn()) {
            isOn_ = true;  // the last one on stays on: no change, nothing to report
            return;
        }
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

bool Toggle::PlayerToggle() {
    if (!AcceptsInput()) return false;
    // True means the tap was accepted, not that the value flipped: the group may refuse to switch
    // off its last toggle.
    SetIsOn(!isOn_);
    return true;
}

void Toggle::Load(const nlohmann::json& j, LoadContext& context) {
    Selectable::Load(j, context);
    ReadBool(j, "isOn", isOn_);
    DeferReference<Graphic>(j, "graphic", this, context, [this](Graphic* g) { graphic_ = g; });
    // A file joins the group without reports: the file's isOn values are the starting state.
    DeferReference<ToggleGroup>(j, "group", this, context, [this](ToggleGroup* g) {
        // SetGroup() is avoided here because, for a toggle that is on, it would switch the other
        // members off and run their listeners during loading.
        group_ = g;
        g->Register(this);
    });
}

// ---- ToggleGroup ----

ToggleGroup::~ToggleGroup() {
    // A listed toggle may point to another group by now, so only references to this one are
    // cleared.
    for (auto& t : toggles_)
        if (Toggle* toggle = t.get(); toggle && toggle->group_.get() == this) toggle->group_.reset();
}

void ToggleGroup::Register(Toggle* toggle) {
    // Each toggle is listed once, in joining order; EnsureValidState() relies on that order to
    // pick the toggle that stays on.
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle no longer exists are dropped in the same pass.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn_) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn_) out.push_back(t);
    return out;
}

// With A on and B being turned on, B is already stored as on when this runs; A goes off and
// reports false, then B's Set() reports true.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    NoteSceneChange();
    // A copy: listeners may change the group while we walk it.
    for (Toggle* t : toggles()) {
        if (!toggle->isOn_) return;  // a listener switched it off again: the group is settled
        if (t == toggle || !t->isOn_) continue;
        if (notify) {
            t->isOn_ = false;
            t->onValueChanged.Invoke(false);
        } else {
            t->isOn_ = false;
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this the last toggle that is on would refuse to go off. Listeners called meanwhile
    // also see switching off allowed, and afterwards the group may have none on although its own
    // setting forbids it.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    NoteSceneChange();
    auto on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->isOn_ = false;
    if (!allowSwitchOff && on.empty() && !toggles_.empty())
        if (Toggle* first = toggles_.front().get()) first->isOn_ = true;
}

void ToggleGroup::Load(const nlohmann::json& j, LoadContext& context) {
    ReadBool(j, "allowSwitchOff", allowSwitchOff);
    // Members join in fixups of their own; a fixup added by a fixup runs after all of those.
    context.Defer([this, &context] { context.Defer([this] { EnsureValidState(); }); });
}

// ---- Slider ----

float Slider::Clamp(float v) const {
    // The order of the two tests matters when min > max: the minimum wins.
    float out = v < min_ ? min_ : v > max_ ? max_ : v;
    // Rounding comes after clamping: with a range of 0 to 10, 2.5 becomes 2 and 3.5 becomes 4.
    if (whole_) out = std::nearbyint(out);
    return out;
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    // The comparison uses the clamped value, so with a maximum of 1 and a value of 1, setting 5
    // changes and reports nothing.
    if (clamped == value_) return;
    value_ = clamped;
    NoteSceneChange();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    NoteSceneChange();
    // The stored value is passed through Set() again to fit the new limit: a value of 0 in 0 to 5
    // becomes 2 when the minimum rises to 2.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    NoteSceneChange();
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    if (v == whole_) return;
    whole_ = v;
    NoteSceneChange();
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. Otherwise 3 in a range of 2 to 6 gives 0.25.
    if (max_ == min_) return 0;
    float f = (value_ - min_) / (max_ - min_);
    return f < 0 ? 0 : f > 1 ? 1 : f;
}

// A fraction outside 0 to 1 is not cut here; the clamp in Set() brings the result back into the
// range.
void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * v); }

bool Slider::PlayerDrag(float v) {
    // NaN fails both comparisons in Clamp() and differs from itself, so it would be stored and
    // reported; it is turned away here, as are the infinities.
    if (!AcceptsInput() || !std::isfinite(v)) return false;
    SetValue(v);
    return true;
}

void Slider::Load(const nlohmann::json& j, LoadContext& context) {
    Selectable::Load(j, context);
    ReadFloat(j, "minValue", min_);
    ReadFloat(j, "maxValue", max_);
    ReadBool(j, "wholeNumbers", whole_);
    // The value is read into a local and clamped after the limits are known, wherever the keys
    // stand in the file. Clamped against the default maximum of 1, a 7 meant for 0 to 10 would be
    // lost.
    float v = value_;
    ReadFloat(j, "value", v);
    value_ = Clamp(v);
    ReadColor(j, "fillColor", fillColor);
}

// ---- InputField ----

namespace {

// Cuts after `limit` characters, never inside one.
std::string CutToCharacters(std::string s, int limit) {
    if (limit <= 0) return s;
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. With a limit of 2,
        // "aéb" is cut at byte 3, where the third character starts, leaving both bytes of "é".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == static_cast<std::size_t>(limit)) {
                s.resize(i);
                break;
            }
            ++count;
        }
    }
    return s;
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    // Cutting before comparing means that typing past a full field changes nothing and reports
    // nothing.
    value = CutToCharacters(std::move(value), characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    NoteSceneChange();
    if (notify) onValueChanged.Invoke(text_);
}

bool InputField::PlayerType(std::string value) {
    if (!AcceptsInput()) return false;
    SetText(std::move(value));
    return true;
}

bool InputField::PlayerSubmit() {
    if (!AcceptsInput()) return false;
    // Both events get the text as submitted, even when an onSubmit listener clears or replaces the
    // field.
    std::string copy = text_;
    onSubmit.Invoke(copy);
    onEndEdit.Invoke(copy);
    return true;
}

void InputField::Load(const nlohmann::json& j, LoadContext& context) {
    Selectable::Load(j, context);
    ReadString(j, "placeholder", placeholder);
    ReadInt(j, "characterLimit", characterLimit);
    ReadInt(j, "fontSize", fontSize);
    // Starting from the current setting keeps it when the file has no "contentType".
    std::string type = contentType == ContentType::Password ? "Password" : "Standard";
    ReadString(j, "contentType", type);
    if (type == "Password") contentType = ContentType::Password;
    else if (type == "Standard") contentType = ContentType::Standard;
    else throw std::invalid_argument("property \"contentType\" must be Standard or Password");
    std::string t = text_;
    ReadString(j, "text", t);
    // Needs characterLimit from above, so the file's limit also applies to the file's own text.
    text_ = CutToCharacters(std::move(t), characterLimit);
}

// ---- ScrollRect ----

RectTransform* ScrollRect::content() const {
    // A content set by code or file wins over the child found by name.
    if (RectTransform* c = content_.get()) return c;
    GameObject* o = gameObject().FindChild("Viewport/Content");
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    GameObject* o = gameObject().FindChild("Viewport");
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

void ScrollRect::Load(const nlohmann::json& j, LoadContext& context) {
    ReadBool(j, "horizontal", horizontal);
    ReadBool(j, "vertical", vertical);
    DeferReference<RectTransform>(j, "content", this, context, [this](RectTransform* r) { content_ = r; });
    DeferReference<RectTransform>(j, "viewport", this, context, [this](RectTransform* r) { viewport_ = r; });
}

}  // namespace engine::ui
