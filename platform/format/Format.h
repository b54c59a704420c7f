#pragma once
// Composite formatting ("{0}", "{1:0.##}", "{2,5:P1}", "{{", "}}") with the number and
// date-time texts of the zh-CN culture: "." decimal point, "," group separator, "-" minus,
// "n%" / "-n%" percent, "NaN", "Infinity", "-Infinity", short date "yyyy/M/d", short time
// "H:mm", long time "H:mm:ss".
//
// Numbers are first written with the digits their type shows by default (15 significant
// digits for a double, 7 for a float, all digits of an integer), then rounded to what the
// format shows, halves away from zero; so 1.005 with "0.##" gives "1.01".
//
// Supported specifiers: integers "D"/"Dn", "G"/"Gn", "P"/"Pn" and custom formats; float and
// double "G"/"Gn", "R", "P"/"Pn" and custom formats ("0", "#", ".", ",", "%", "‰", "E0",
// quotes, backslash, up to three ";" sections); date-times "d", "t", "T", "g", "G" (also the
// default). A spec on a string is ignored. Anything else throws FormatError.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/DateTime.h"

namespace platform::format {

// A malformed composite format or an unsupported format specifier.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ToString(std::int32_t value, std::string_view spec = {});
std::string ToString(std::int64_t value, std::string_view spec = {});
std::string ToString(float value, std::string_view spec = {});
std::string ToString(double value, std::string_view spec = {});
std::string ToString(const engine::DateTime& value, std::string_view spec = {});

// One argument of Format. It refers to string arguments without copying them, so it only
// lives inside the Format call that builds it.
class Arg {
public:
    Arg(int v) : value_(static_cast<std::int32_t>(v)) {}
    Arg(long v) : value_(static_cast<std::int64_t>(v)) {}
    Arg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    Arg(float v) : value_(v) {}
    Arg(double v) : value_(v) {}
    Arg(std::string_view v) : value_(v) {}
    Arg(const std::string& v) : value_(std::string_view(v)) {}
    Arg(const char* v) : value_(v ? std::string_view(v) : std::string_view()) {}  // null: empty
    Arg(std::nullptr_t) : value_(std::string_view()) {}
    Arg(const engine::DateTime& v) : value_(v) {}
    // Would silently print as a number; the game never formats them.
    Arg(bool) = delete;
    Arg(char) = delete;

    std::string ToString(std::string_view spec) const;

private:
    std::variant<std::int32_t, std::int64_t, float, double, std::string_view, engine::DateTime> value_;
};

// Throws FormatError for a malformed format, an argument index beyond the list, or a spec
// the argument's type does not support.
std::string FormatArgs(std::string_view format, std::initializer_list<Arg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, {Arg(args)...});
}

// Turns "{{" into "{" and "}}" into "}" and keeps every other character, lone braces
// included. Never throws.
std::string UnescapeBraces(std::string_view text);

}  // namespace platform::format
