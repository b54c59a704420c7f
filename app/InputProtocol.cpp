/*
 * Turns the page's JSON messages into typed values. ParseInput() checks size, shape and node id,
 * then the members its message type needs, and gives either an input or a reason; ParseScreen()
 * gives no reason. KindFor() serves a later check, against the node on screen, which parsing alone
 * cannot make.
 */
#include "app/InputProtocol.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace tindrel::app {

using engine::ui::NodeKind;
using engine::ui::UiInput;

namespace {

ParsedInput Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

NodeKind KindFor(UiInput::Type type) {
    switch (type) {
        case UiInput::Type::Click: return NodeKind::Button;
        case UiInput::Type::Toggle: return NodeKind::Toggle;
        case UiInput::Type::Slider: return NodeKind::Slider;
        case UiInput::Type::Text:
        case UiInput::Type::Submit: return NodeKind::InputField;
    }
    // The switch has no default label, so a compiler can warn about an input type added without a
    // case.
    return NodeKind::Rect;
}

std::optional<ScreenSize> ParseScreen(std::string_view body) {
    if (body.size() > 256) return std::nullopt;
    // With false as the last argument the parser does not throw; malformed text gives a discarded
    // value, tested next.
    nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    // 0 marks a missing or unusable side: -5, 390.5 and 390.0 are not unsigned integers, and
    // 100001 is over the limit.
    auto side = [&j](const char* key) -> int {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_unsigned()) return 0;
        std::uint64_t v = it->get<std::uint64_t>();
        return v >= 1 && v <= 100000 ? static_cast<int>(v) : 0;
    };
    ScreenSize s{side("w"), side("h")};
    if (s.width == 0 || s.height == 0) return std::nullopt;
    return s;
}

ParsedInput ParseInput(std::string_view body) {
    if (body.size() > kMaxInputBytes) return Refuse("message too large");
    nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Refuse("not a JSON object");
    auto type = j.find("type");
    auto id = j.find("id");
    if (type == j.end() || !type->is_string()) return Refuse("no type");
    // The range is checked before the cast below, where 4294967297 would shrink to 1 and name
    // another node.
    if (id == j.end() || !id->is_number_unsigned() || id->get<std::uint64_t>() == 0 ||
        id->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        return Refuse("no node id");
    UiInput in;
    in.id = static_cast<std::uint32_t>(id->get<std::uint64_t>());
    const std::string t = type->get<std::string>();
    if (t == "click") {
        in.type = UiInput::Type::Click;
    } else if (t == "toggle") {
        auto on = j.find("on");
        if (on == j.end() || !on->is_boolean()) return Refuse("toggle without on");
        in.type = UiInput::Type::Toggle;
        in.on = on->get<bool>();
    } else if (t == "slider") {
        auto v = j.find("value");
        if (v == j.end() || !v->is_number()) return Refuse("slider without value");
        double d = v->get<double>();
        // A float reaches about 3.4e38, so a value within 1e30 cannot become infinite in the cast.
        if (!std::isfinite(d) || std::fabs(d) > 1e30) return Refuse("slider value out of range");
        in.type = UiInput::Type::Slider;
        in.value = static_cast<float>(d);
    } else if (t == "text" || t == "submit") {
        auto s = j.find("text");
        if (s == j.end() || !s->is_string()) return Refuse("input without text");
        in.text = s->get<std::string>();
        // Counts bytes: at three UTF-8 bytes per Chinese character, 4096 bytes hold 1365 of them.
        if (in.text.size() > kMaxInputTextBytes) return Refuse("text too long");
        in.type = t == "text" ? UiInput::Type::Text : UiInput::Type::Submit;
    } else {
        return Refuse("unknown type");
    }
    return {std::move(in), {}};
}

}  // namespace tindrel::app
