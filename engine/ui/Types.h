#pragma once
// Small value types of the UI controls and the helpers that read them from scene files.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

// Components from 0 to 1, as the game computes them (a colour given as 0..255 is divided by 255).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Lower-left corner and size, y up (the engine's UI space).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Readers for scene-file properties; each throws std::invalid_argument naming the key when the
// value has the wrong form, and leaves `out` alone when the key is absent.
void ReadFloat(const nlohmann::json& j, const char* key, float& out);
void ReadInt(const nlohmann::json& j, const char* key, int& out);
void ReadBool(const nlohmann::json& j, const char* key, bool& out);
void ReadString(const nlohmann::json& j, const char* key, std::string& out);
void ReadVector2(const nlohmann::json& j, const char* key, Vector2& out);
void ReadVector3(const nlohmann::json& j, const char* key, Vector3& out);
// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with components from 0 to 1.
void ReadColor(const nlohmann::json& j, const char* key, Color& out);
void ReadAnchor(const nlohmann::json& j, const char* key, TextAnchor& out);
void ReadOffset(const nlohmann::json& j, const char* key, RectOffset& out);

Color ParseColor(std::string_view text);

// An object named by a path relative to `from`: "" is `from` itself, "../" steps up, the rest
// walks children by name. nullptr when nothing matches.
GameObject* FindRelative(GameObject* from, std::string_view path);

}  // namespace engine::ui
