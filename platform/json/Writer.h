#pragma once
// Writers of the save layouts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/NumberText.h"
#include "platform/json/OrderedIntMap.h"
#include "platform/json/Record.h"

namespace platform::json {

enum class Layout {
    Indented,       // one member or element a line, two blanks a level, "name": value, LF
    Compact,        // no blanks and no line breaks
    EngineUtility,  // pretty-printed like Indented with four blanks a level (the classic save)
};

// Token emitter: places commas, line breaks and indentation.
class TextOut {
public:
    TextOut(std::string& out, Layout layout);
    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    void key(std::string_view name);
    void raw(std::string_view token);    // a number, true, false or null
    void string(std::string_view text);  // quoted, escaped

private:
    void before_value();
    void quoted(std::string_view text);
    void open(char bracket);
    void close(char bracket);
    void newline(std::size_t depth);

    std::string& out_;
    int indent_;                         // blanks a level; 0 for the compact form
    std::vector<std::uint32_t> counts_;  // entries written at each open level
    bool after_key_ = false;
};

// Doubles in round-trip form with ".0" when integral; NaN and infinities as the strings "NaN",
// "Infinity", "-Infinity", which the readers take back.
std::string double_token(double value);
std::string float_token(float value);

template <class T>
void write_value(TextOut& out, const T& value);

namespace detail {
struct MemberWriter {
    TextOut& out;
    template <class F>
    void field(std::string_view name, const F& value) {
        out.key(name);
        write_value(out, value);
    }
};

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class T>
struct is_map<OrderedIntMap<T>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T>
void write_number_token(TextOut& out, T value) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        const std::string t = std::is_same_v<T, double> ? double_token(value) : float_token(value);
        if (t.front() == '"') out.string(std::string_view(t).substr(1, t.size() - 2));
        else out.raw(t);
    } else {
        out.raw(std::to_string(value));
    }
}
}  // namespace detail

template <class T>
void write_value(TextOut& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.raw(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, double> || std::is_same_v<T, float>) {
        detail::write_number_token(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.string(value);
    } else if constexpr (detail::is_optional<T>::value) {
        if (value) write_value(out, *value);
        else out.raw("null");
    } else if constexpr (detail::is_vector<T>::value || detail::is_array<T>::value) {
        out.begin_array();
        for (const auto& e : value) write_value(out, e);
        out.end_array();
    } else if constexpr (detail::is_map<T>::value) {
        out.begin_object();
        for (const auto& [k, v] : value) {
            out.key(std::to_string(k));
            write_value(out, v);
        }
        out.end_object();
    } else if constexpr (Record<T>) {
        out.begin_object();
        detail::MemberWriter w{out};
        walk(value, w);
        out.end_object();
    } else {
        static_assert(sizeof(T) == 0, "type not supported by the JSON layouts");
    }
}

// The text of a record (or any supported value) in the given layout.
template <class T>
std::string write(const T& value, Layout layout = Layout::Indented) {
    std::string text;
    text.reserve(4096);
    TextOut out(text, layout);
    write_value(out, value);
    return text;
}

}  // namespace platform::json
