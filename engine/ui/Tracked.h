/*
 * Wraps values so that a write which alters one calls NoteSceneChange. The primary template does
 * the comparing; the specialisations for compound types hold one tracked scalar per component and
 * forward whole-value assignment to them, so both ways of writing end in the same check.
 * Construction counts nothing. The reader overloads at the end work on a plain copy and assign it
 * back, which sends loaded values through that check too.
 */
#pragma once
// A UI property that counts its changes (engine/SceneChanges.h), so that publishing a frame in
// which nothing on screen changed costs next to nothing.
//
// Rules:
// - Reads like the plain value (it converts to const T&; .get() when a template needs the type).
//   Assigning a different value counts a change; assigning the value it holds does not.
// - Vector2, Vector3 and Color keep their components as tracked members, so
//   `rect->sizeDelta.x = 5` and `image->color.a = 0.5f` count too.
// - The scene-file readers (Types.h) have overloads that fill a tracked property.

#include <string>
#include <utility>

#include "engine/SceneChanges.h"
#include "engine/ui/Types.h"

namespace engine::ui {

// T needs ==, copying and a value-initialised default, so numbers start at 0 and bool at false.
template <class T>
class Tracked {
public:
    Tracked() = default;
    // Not explicit, so a plain value converts to a tracked one. It fills value_ directly and
    // counts no change.
    Tracked(T value) : value_(std::move(value)) {}
    Tracked(const Tracked& other) : value_(other.value_) {}
    // Written out because a defaulted assignment would copy value_ without the comparison and the
    // count.
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    Tracked& operator=(const T& value) {
        // NaN differs from itself, so storing NaN over NaN counts every time. 0.0f and -0.0f are
        // equal, so the held one stays.
        if (!(value_ == value)) {
            value_ = value;
            NoteSceneChange();
        }
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    template <class U>
    Tracked& operator+=(const U& d) {
        // The sum is formed in the operands' common type and then cast to T. The assignment above
        // compares the result, so adding 0 counts nothing.
        return *this = static_cast<T>(value_ + d);
    }
    template <class U>
    Tracked& operator-=(const U& d) {
        return *this = static_cast<T>(value_ - d);
    }
    template <class U>
    Tracked& operator*=(const U& d) {
        // The cast comes after the arithmetic: a Tracked<int> holding 5, multiplied by 0.5,
        // computes 2.5 and stores 2.
        return *this = static_cast<T>(value_ * d);
    }
    template <class U>
    Tracked& operator/=(const U& d) {
        return *this = static_cast<T>(value_ / d);
    }

private:
    T value_{};
};

// Each component compares for itself: going from (1, 2) to (1, 5) notes one change, to (3, 5) two.
template <>
class Tracked<Vector2> {
public:
    Tracked<float> x, y;
    Tracked() = default;
    Tracked(Vector2 v) : x(v.x), y(v.y) {}
    Tracked(const Tracked& other) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.get(); }
    Tracked& operator=(Vector2 v) {
        x = v.x;
        y = v.y;
        return *this;
    }
    operator Vector2() const { return get(); }
    // Built on each call because no whole Vector2 is stored. Changing the returned copy leaves the
    // property as it was.
    Vector2 get() const { return {x.get(), y.get()}; }
};

template <>
class Tracked<Vector3> {
public:
    Tracked<float> x, y, z;
    Tracked() = default;
    Tracked(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Tracked(const Tracked& other) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.get(); }
    Tracked& operator=(Vector3 v) {
        x = v.x;
        y = v.y;
        z = v.z;
        return *this;
    }
    operator Vector3() const { return get(); }
    Vector3 get() const { return {x.get(), y.get(), z.get()}; }
};

template <>
class Tracked<Color> {
public:
    // The braces repeat the defaults of Color, opaque white; without them a tracked float would
    // start at 0.
    Tracked<float> r{1}, g{1}, b{1}, a{1};
    Tracked() = default;
    Tracked(Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    Tracked(const Tracked& other) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.get(); }
    Tracked& operator=(Color c) {
        r = c.r;
        g = c.g;
        b = c.b;
        a = c.a;
        return *this;
    }
    operator Color() const { return get(); }
    Color get() const { return {r.get(), g.get(), b.get(), a.get()}; }
};

// RectOffset has no operator==, so the primary template could not compare it. Comparing its four
// ints separately avoids the need.
template <>
class Tracked<RectOffset> {
public:
    Tracked<int> left, right, top, bottom;
    Tracked() = default;
    Tracked(RectOffset o) : left(o.left), right(o.right), top(o.top), bottom(o.bottom) {}
    Tracked(const Tracked& other) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.get(); }
    Tracked& operator=(RectOffset o) {
        left = o.left;
        right = o.right;
        top = o.top;
        bottom = o.bottom;
        return *this;
    }
    operator RectOffset() const { return get(); }
    RectOffset get() const { return {left.get(), right.get(), top.get(), bottom.get()}; }
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// The scene-file readers, for tracked properties.
template <class T, class Read>
void ReadTracked(const nlohmann::json& j, const char* key, Tracked<T>& out, Read read) {
    // Starting from the held value makes an absent key harmless: the reader leaves the copy alone
    // and assigning it back counts nothing. If the reader throws, the property is not touched.
    T value = out;
    read(j, key, value);
    out = value;
}
inline void ReadFloat(const nlohmann::json& j, const char* key, Tracked<float>& out) {
    // Inside the lambda v is a plain float&, which cannot bind to a Tracked<float>&, so this calls
    // the reader from Types.h and not itself. The overloads below rely on the same rule.
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, float& v) { ReadFloat(jj, k, v); });
}
inline void ReadInt(const nlohmann::json& j, const char* key, Tracked<int>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, int& v) { ReadInt(jj, k, v); });
}
inline void ReadBool(const nlohmann::json& j, const char* key, Tracked<bool>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, bool& v) { ReadBool(jj, k, v); });
}
inline void ReadString(const nlohmann::json& j, const char* key, Tracked<std::string>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, std::string& v) { ReadString(jj, k, v); });
}
inline void ReadVector2(const nlohmann::json& j, const char* key, Tracked<Vector2>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, Vector2& v) { ReadVector2(jj, k, v); });
}
inline void ReadVector3(const nlohmann::json& j, const char* key, Tracked<Vector3>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, Vector3& v) { ReadVector3(jj, k, v); });
}
inline void ReadColor(const nlohmann::json& j, const char* key, Tracked<Color>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, Color& v) { ReadColor(jj, k, v); });
}
inline void ReadAnchor(const nlohmann::json& j, const char* key, Tracked<TextAnchor>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, TextAnchor& v) { ReadAnchor(jj, k, v); });
}
inline void ReadOffset(const nlohmann::json& j, const char* key, Tracked<RectOffset>& out) {
    ReadTracked(j, key, out, [](const nlohmann::json& jj, const char* k, RectOffset& v) { ReadOffset(jj, k, v); });
}

}  // namespace engine::ui
