/*
 * Turns number nodes into float or double, checks map keys and words the type errors for the
 * templates of Reader.h. A node of the wrong kind or with a malformed number throws ReadError at
 * its offset. A bad map key returns false instead, and read_value throws for it.
 */
#include "platform/json/Reader.h"

namespace platform::json::detail {

namespace {
const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "true or false";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "?";
}

// The written form of NaN and the infinities is a string; a number is also taken.
template <class F>
void read_floating(const Node& node, F& out, bool (*parse)(std::string_view, F&)) {
    if (node.kind == Kind::Number) {
        // Range is no failure here: 1e999 comes back from parse as infinity.
        if (!parse(node.text, out)) throw ReadError("malformed number", node.offset);
        return;
    }
    if (node.kind == Kind::String && (node.text == "NaN" || node.text == "Infinity" || node.text == "-Infinity")) {
        parse(node.text, out);
        return;
    }
    type_error(node, "a number");
}
}  // namespace

void type_error(const Node& node, const char* expected) {
    throw ReadError(std::string("expected ") + expected + ", found " + kind_name(node.kind), node.offset);
}

void read_float_node(const Node& node, float& out) { read_floating<float>(node, out, &parse_float); }
void read_double_node(const Node& node, double& out) { read_floating<double>(node, out, &parse_double); }

// Takes the spelling std::to_string gives an int: "07", "+7" and "-0" fail, so one key has one
// spelling.
bool parse_map_key(std::string_view text, int& key) {
    if (text.empty() || (text.size() > 1 && text[0] == '0') || text.front() == '+') return false;
    if (text.size() > 1 && text[0] == '-' && text[1] == '0') return false;
    const char* last = text.data() + text.size();
    // "7x" stores 7 and still returns false; use key after true alone.
    auto r = std::from_chars(text.data(), last, key);
    return r.ec == std::errc() && r.ptr == last;
}

}  // namespace platform::json::detail
