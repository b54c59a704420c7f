/*
 * Turns doubles and 64-bit integers into decimal digits with a scale, rounds those digits, and
 * reads them back into a double. Finite values end in one form, 0.digits x 10^scale, with trailing
 * zeros cut and zero held as empty digits, scale 0 and no sign. Rounding works in place and
 * restores that form, so a caller converts first, shifts the scale if it needs to, rounds, and
 * then prints.
 */
#include "platform/format/Number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::format::detail {

namespace {

// The scale stays as it is because zeros at the end do not change 0.digits: "1200" with scale 4
// becomes "12" with scale 4.
void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

}  // namespace

Number FromDouble(double value, int precision) {
    Number n;
    n.precision = precision;
    if (std::isnan(value)) {
        n.kind = Number::Kind::NaN;
        return n;
    }
    if (std::isinf(value)) {
        n.kind = value < 0 ? Number::Kind::NegativeInfinity : Number::Kind::PositiveInfinity;
        return n;
    }
    if (value == 0) return n;
    n.negative = value < 0;
    // "d.ddde+XX": exactly `precision` significant digits, correctly rounded from the binary value.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') n.digits.push_back(*p);
    int exponent = 0;
    if (p < res.ptr) {
        ++p;
        if (*p == '+') ++p;  // from_chars takes a minus sign but no plus sign
        std::from_chars(p, res.ptr, exponent);
    }
    // 12.5 is written as 1.25e+01, so digits 125 and exponent 1 give scale 2, that is 0.125 x
    // 10^2.
    n.scale = exponent + 1;
    TrimTrailingZeros(n);
    return n;
}

Number FromInteger(std::int64_t value, int precision) {
    Number n;
    n.precision = precision;
    n.integer = true;
    n.negative = value < 0;
    // Magnitude through unsigned so that the most negative value has one.
    std::uint64_t magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, res.ptr);
    n.scale = static_cast<int>(n.digits.size());
    if (magnitude == 0) n.digits.clear();
    TrimTrailingZeros(n);
    return n;
}

// If the first dropped digit is 5 or more, nines at the cut fall away and the digit before them
// goes up: 1996 kept to 3 digits becomes 2. When the nines reach the front, 996 kept to 2 becomes
// 1 and the scale grows by one. With pos 0 the value can still round up to a single 1; a negative
// pos gives zero.
void RoundNumber(Number& n, int pos) {
    auto& d = n.digits;
    int i = 0;
    const int size = static_cast<int>(d.size());
    while (i < pos && i < size) ++i;
    if (i == pos && i < size && d[i] >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            ++d[i - 1];
        } else {
            ++n.scale;
            d.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    d.resize(static_cast<std::size_t>(i));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

double ToDouble(const Number& n) {
    switch (n.kind) {
        case Number::Kind::NaN: return std::nan("");
        case Number::Kind::PositiveInfinity: return HUGE_VAL;
        case Number::Kind::NegativeInfinity: return -HUGE_VAL;
        case Number::Kind::Finite: break;
    }
    if (n.IsZero()) return 0.0;
    std::string text = (n.negative ? "-0." : "0.") + n.digits + "e" + std::to_string(n.scale);
    // Stays 0 when the digits lie outside the range of double, because from_chars then leaves its
    // target untouched.
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace platform::format::detail
