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

namespace {

// Significant digits of a positive finite value from to_chars' scientific form "d.ddde+XX",
// without trailing zeros: value = d0.d1d2... x 10^exponent.
struct Digits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

Digits scientific_digits(double magnitude, int precision /* 0: shortest */) {
    char buf[40];
    auto r = precision == 0
                 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                 : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    Digits d;
    const char* p = buf;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// The general form of those digits for the given precision: exponent form from `precision`
// integer digits on and below 10^-4.
void append_general(std::string& out, const Digits& d, int precision) {
    if (d.exponent >= precision || d.exponent < -4) {
        out.push_back(d.digits[0]);
        if (d.count > 1) {
            out.push_back('.');
            out.append(d.digits + 1, d.count - 1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        if (std::abs(d.exponent) < 10) out.push_back('0');
        out += std::to_string(std::abs(d.exponent));
    } else if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i) out.push_back(i < d.count ? d.digits[i] : '0');
        if (d.count > d.exponent + 1) {
            out.push_back('.');
            out.append(d.digits + d.exponent + 1, d.count - d.exponent - 1);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, d.count);
    }
}

}  // namespace

std::string round_trip_text(double value) {
    // A whole number below 10^15 has at most 15 digits, which always read back.
    if (value > -1e15 && value < 1e15 && value == std::trunc(value)) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
        return std::string(buf, r.ptr);
    }
    // Subnormal values have fewer bits than 15 digits need; they and the non-finite ones take
    // the long way.
    if (!std::isfinite(value) || std::fabs(value) < std::numeric_limits<double>::min())
        return format::ToString(value, "R");
    // The shortest digits that read back: when there are at most 15 of them they are also the
    // value rounded to 15 digits (a normal double lies closer to them than half a unit of the 15th
    // digit), so their general form is the 15-digit text; otherwise 15 digits never read back
    // and the text has 17, rounded as platform/format rounds them (the tests hold the two equal).
    Digits d = scientific_digits(std::fabs(value), 0);
    int precision = 15;
    if (d.count > 15) {
        d = scientific_digits(std::fabs(value), 17);
        precision = 17;
    }
    std::string out;
    if (value < 0) out.push_back('-');
    append_general(out, d, precision);
    return out;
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
