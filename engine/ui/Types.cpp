/*
 * Converts scene-file JSON into the UI value types and resolves relative object paths. The readers
 * look the key up through Member, check the form of the value and report a bad one through Wrong,
 * which throws. A compound value is built completely before it is assigned, so a failure halfway
 * leaves the target unchanged.
 */
#include "engine/ui/Types.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine::ui {

namespace {

// noreturn matters: callers go straight on to use the value after their check.
[[noreturn]] void Wrong(const char* key, const char* form) {
    throw std::invalid_argument(std::string("property \"") + key + "\" must be " + form);
}

// The pointer refers into j and lives no longer than it. A j that is not an object counts as
// having no keys, but a key holding null is present and fails the form checks.
const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

float Number(const nlohmann::json& v, const char* key) {
    if (!v.is_number()) Wrong(key, "a number");
    return v.get<float>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void ReadFloat(const nlohmann::json& j, const char* key, float& out) {
    if (auto* v = Member(j, key)) out = Number(*v, key);
}

void ReadInt(const nlohmann::json& j, const char* key, int& out) {
    if (auto* v = Member(j, key)) {
        // 2.0 is a floating-point number in JSON and is refused here, while Number accepts both 2
        // and 2.0.
        if (!v->is_number_integer()) Wrong(key, "a whole number");
        out = v->get<int>();
    }
}

void ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    if (auto* v = Member(j, key)) {
        if (!v->is_boolean()) Wrong(key, "true or false");
        out = v->get<bool>();
    }
}

void ReadString(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto* v = Member(j, key)) {
        if (!v->is_string()) Wrong(key, "a text");
        out = v->get<std::string>();
    }
}

void ReadVector2(const nlohmann::json& j, const char* key, Vector2& out) {
    if (auto* v = Member(j, key)) {
        if (!v->is_array() || v->size() != 2) Wrong(key, "[x, y]");
        out = {Number((*v)[0], key), Number((*v)[1], key)};
    }
}

void ReadVector3(const nlohmann::json& j, const char* key, Vector3& out) {
    if (auto* v = Member(j, key)) {
        if (!v->is_array() || (v->size() != 2 && v->size() != 3)) Wrong(key, "[x, y, z]");
        // Two components are accepted and z becomes 1, not the 0 a default Vector3 has: [2, 3]
        // gives (2, 3, 1).
        out = {Number((*v)[0], key), Number((*v)[1], key), v->size() == 3 ? Number((*v)[2], key) : 1.0f};
    }
}

Color ParseColor(std::string_view t) {
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#')
        throw std::invalid_argument("a colour is #rrggbb or #rrggbbaa");
    // Alpha stays 255 when the text has only six digits.
    int c[4] = {255, 255, 255, 255};
    // i steps over digit pairs, shifted by one for the '#'. In "#804000", i = 0 reads '8' and '0',
    // giving c[0] = 8 * 16 + 0 = 128, about 0.502 after the division. Seven characters end the
    // loop after i = 4, nine after i = 6.
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        int hi = HexDigit(t[i + 1]), lo = HexDigit(t[i + 2]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("a colour is #rrggbb or #rrggbbaa");
        c[i / 2] = hi * 16 + lo;
    }
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

void ReadColor(const nlohmann::json& j, const char* key, Color& out) {
    auto* v = Member(j, key);
    if (!v) return;
    if (v->is_string()) {
        try {
            // ParseColor does not know the key, so its exception is replaced by one that names it.
            out = ParseColor(v->get<std::string>());
        } catch (const std::invalid_argument&) {
            Wrong(key, "#rrggbb, #rrggbbaa or [r, g, b, a]");
        }
        return;
    }
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) Wrong(key, "#rrggbb, #rrggbbaa or [r, g, b, a]");
    // Array components are stored as given, with no division by 255.
    out = {Number((*v)[0], key), Number((*v)[1], key), Number((*v)[2], key),
           v->size() == 4 ? Number((*v)[3], key) : 1.0f};
}

void ReadAnchor(const nlohmann::json& j, const char* key, TextAnchor& out) {
    auto* v = Member(j, key);
    if (!v) return;
    // The order must match TextAnchor, because the index is cast to it: "MiddleLeft" is 3. Names
    // match only in this exact case.
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    if (v->is_string())
        for (int i = 0; i < 9; ++i)
            if (v->get<std::string>() == names[i]) {
                out = static_cast<TextAnchor>(i);
                return;
            }
    // Reached by unknown names and by values that are not strings.
    Wrong(key, "one of UpperLeft .. LowerRight");
}

void ReadOffset(const nlohmann::json& j, const char* key, RectOffset& out) {
    auto* v = Member(j, key);
    if (!v) return;
    if (v->is_number_integer()) {
        int n = v->get<int>();
        // A single number sets all four sides: 8 gives {8, 8, 8, 8}.
        out = {n, n, n, n};
        return;
    }
    // [left, right, top, bottom], the order of the fields.
    if (!v->is_array() || v->size() != 4) Wrong(key, "n or [left, right, top, bottom]");
    // Checked first because get<int>() would silently cut a fraction off.
    for (const auto& e : *v)
        if (!e.is_number_integer()) Wrong(key, "n or [left, right, top, bottom]");
    out = {(*v)[0].get<int>(), (*v)[1].get<int>(), (*v)[2].get<int>(), (*v)[3].get<int>()};
}

// "../../Panel" climbs two parents and then looks for "Panel". Climbing past the root makes from
// null, which ends the loop and is returned. Only leading steps are handled here; the rest goes to
// FindChild in one piece.
GameObject* FindRelative(GameObject* from, std::string_view path) {
    while (from && path.starts_with("../")) {
        from = from->parent();
        path.remove_prefix(3);
    }
    // A last ".." without a slash is one more step up, so "../.." reaches the grandparent.
    if (from && path == "..") return from->parent();
    if (!from || path.empty()) return from;
    return from->FindChild(path);
}

}  // namespace engine::ui
