#include "platform/json/NumberText.h"

#include "platform/format/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace platform::json {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a number text that from_chars finds out of range is too large (else too small):
// the power of ten of its first significant digit plus its exponent is positive.
bool too_large(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t int_start = i;
    while (i < n && is_digit(text[i])) ++i;
    const std::size_t int_end = i;
    long power = 0;
    bool found = false;
    for (std::size_t k = int_start; k < int_end && !found; ++k)
        if (text[k] != '0') power = static_cast<long>(int_end - 1 - k), found = true;
    if (i < n && text[i] == '.') {
        const std::size_t frac_start = ++i;
        for (; i < n && is_digit(text[i]); ++i)
            if (!found && text[i] != '0') power = -static_cast<long>(i - frac_start + 1), found = true;
    }
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < n && text[i] == '-';
        if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < n && is_digit(text[i]); ++i)
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    return found && power + exponent > 0;
}

template <class F>
bool parse_number(std::string_view text, F& out) {
    if (text == "NaN") return out = std::numeric_limits<F>::quiet_NaN(), true;
    if (text == "Infinity") return out = std::numeric_limits<F>::infinity(), true;
    if (text == "-Infinity") return out = -std::numeric_limits<F>::infinity(), true;
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    const bool negative = *first == '-';
    F value{};
    auto r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ptr != last) return false;
    if (r.ec == std::errc::result_out_of_range) {
        const F magnitude = too_large(text) ? std::numeric_limits<F>::infinity() : F(0);
        value = negative ? -magnitude : magnitude;
    } else if (r.ec != std::errc()) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::string round_trip_text(double value) {
    // A whole number below 10^15 has at most 15 digits, which always read back.
    if (value > -1e15 && value < 1e15 && value == std::trunc(value)) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
        return std::string(buf, r.ptr);
    }
    return format::ToString(value, "R");
}

std::string round_trip_text(float value) {
    if (value > -1e7f && value < 1e7f && value == std::trunc(value)) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
        return std::string(buf, r.ptr);
    }
    return format::ToString(value, "R");
}

std::string with_decimal_place(std::string text) {
    if (text == "NaN" || text == "Infinity" || text == "-Infinity") return text;
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

bool parse_double(std::string_view text, double& out) { return parse_number(text, out); }
bool parse_float(std::string_view text, float& out) { return parse_number(text, out); }

}  // namespace platform::json
