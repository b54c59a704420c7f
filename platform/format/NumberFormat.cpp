// Standard numeric specifiers and the per-type entry points.

#include <cmath>
#include <string>

#include "platform/format/CustomNumber.h"
#include "platform/format/Format.h"
#include "platform/format/Number.h"

namespace platform::format {

namespace {

using detail::Number;

constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
// The digit counts of the largest int32 and int64. Plain "G" takes them as its limit, so an
// integer keeps its full digits and does not switch to exponent form.
constexpr int kInt32Precision = 10;
constexpr int kInt64Precision = 19;

struct Specifier {
    char letter = 0;  // 0: custom format
    int digits = -1;  // -1: none given
};

// A letter followed by at most two digits is a standard specifier; the empty text is "G".
Specifier ParseSpecifier(std::string_view spec) {
    if (spec.empty()) return {'G', -1};
    const char ch = spec[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return {};
    std::size_t i = 1;
    int n = -1;
    if (i < spec.size() && spec[i] >= '0' && spec[i] <= '9') {
        n = spec[i++] - '0';
        if (i < spec.size() && spec[i] >= '0' && spec[i] <= '9') n = n * 10 + (spec[i++] - '0');
    }
    // Leftover characters turn the text into a custom format: "D5" gives D with 5, while "D123"
    // and "yy" come back with letter 0.
    if (i != spec.size()) return {};
    return {ch, n};
}

[[noreturn]] void Unsupported(std::string_view spec, const char* type) {
    throw FormatError("format specifier \"" + std::string(spec) + "\" is not supported for " + type);
}

// General form: fixed notation unless the exponent is below -5 or at least maxDigits.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    // Counts the integer places still to write; negative values count zeros after the point.
    // 0.0001 has scale -3 and stays fixed, 0.00001 has scale -4 and becomes 1E-05.
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        // Scientific form puts one digit before the point, and the exponent written at the end
        // makes up for the rest.
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            // Zeros stand in for the trimmed ones: 1200 is held as 12 with scale 4.
            out += d < n.digits.size() ? n.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (d < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (d < n.digits.size()) out += n.digits[d++];
    }
    // The scale counts from 0.ddd but the text shows d.ddd, so the exponent is one less.
    if (scientific) detail::AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Fixed notation with `decimals` places and groups of three integer digits.
void AppendGroupedFixed(std::string& out, const Number& n, int decimals) {
    // Index of the next unused digit, carried on from the integer part into the decimals.
    std::size_t d = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string whole;
        for (; digPos > 0; --digPos) whole += d < n.digits.size() ? n.digits[d++] : '0';
        // The leading group takes what is left over from threes, or a full three: 1234567 starts
        // with one digit and gives 1,234,567.
        const std::size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
        out.append(whole, 0, first);
        for (std::size_t i = first; i < whole.size(); i += 3) {
            out += ',';
            out.append(whole, i, 3);
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digPos < 0) {
            // Zeros between the point and the first digit count against the requested places: 0.05
            // has scale -1, so two places are one zero and the 5.
            const int zeros = -digPos < decimals ? -digPos : decimals;
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += d < n.digits.size() ? n.digits[d++] : '0';
    }
}

// Rounding comes before the choice of notation because a carry can raise the scale: 99.6 with "G2"
// becomes 1 with scale 3, which is above 2 and prints as 1E+02. No digit count, or 0, means the
// precision of the conversion.
std::string StandardGeneral(Number n, int digits, char letter) {
    const int maxDigits = digits < 1 ? n.precision : digits;
    RoundNumber(n, maxDigits);
    std::string out = n.negative ? "-" : "";
    AppendGeneral(out, n, maxDigits, letter == 'g' ? 'e' : 'E');
    return out;
}

std::string StandardPercent(Number n, int digits) {
    const int decimals = digits < 0 ? 2 : digits;
    // Adding 2 to the scale multiplies by 100 without touching the digits. 0.12345 gets scale 2,
    // is kept to 2 + 2 digits as 1235, and prints as 12.35%. For zero, RoundNumber sets the scale
    // back to 0.
    n.scale += 2;
    RoundNumber(n, n.scale + decimals);
    std::string out = n.negative ? "-" : "";
    AppendGroupedFixed(out, n, decimals);
    out += '%';
    return out;
}

// Callers test for a finite kind first, so the empty result at the end is not reached from them.
std::string NonFinite(const Number& n) {
    switch (n.kind) {
        case Number::Kind::NaN: return "NaN";
        case Number::Kind::PositiveInfinity: return "Infinity";
        case Number::Kind::NegativeInfinity: return "-Infinity";
        case Number::Kind::Finite: break;
    }
    return {};
}

std::string FormatInteger(std::int64_t value, int precision, std::string_view spec, const char* type) {
    const Specifier sp = ParseSpecifier(spec);
    Number n = detail::FromInteger(value, precision);
    switch (sp.letter) {
        case 0: return detail::FormatCustom(n, spec);
        case 'D':
        case 'd': {
            std::string out = n.negative ? "-" : "";
            // Puts back the zeros that trimming removed: 1200 is 12 with scale 4, so two zeros are
            // added. Zero has no digits and needs its own text.
            const std::string digits = n.IsZero() ? "0" : n.digits + std::string(n.scale - n.digits.size(), '0');
            // The width counts digits without the sign: -42 with "D5" gives -00042.
            if (static_cast<int>(digits.size()) < sp.digits) out.append(sp.digits - digits.size(), '0');
            return out + digits;
        }
        case 'G':
        case 'g': return StandardGeneral(n, sp.digits, sp.letter);
        case 'P':
        case 'p': return StandardPercent(n, sp.digits);
        default: Unsupported(spec, type);
    }
}

// `precision` is the type's default digits, `wide` what "G16" and up (or "R") may use.
std::string FormatFloating(double value, int precision, int wide, bool single, std::string_view spec) {
    const Specifier sp = ParseSpecifier(spec);
    const char* type = single ? "float" : "double";
    switch (sp.letter) {
        case 0: {
            Number n = detail::FromDouble(value, precision);
            // Non-finite values have no digits, so they leave before the custom formatter and
            // print the same text whatever the pattern.
            if (n.kind != Number::Kind::Finite) return NonFinite(n);
            return detail::FormatCustom(n, spec);
        }
        case 'R':
        case 'r': {
            // The default digits when they read back to the same value, otherwise the wide form.
            Number n = detail::FromDouble(value, precision);
            if (n.kind != Number::Kind::Finite) return NonFinite(n);
            const double back = detail::ToDouble(n);
            // A float is compared as a float: 0.1f reads back as the double 0.1, which differs
            // from the widened 0.1f until both are narrowed.
            const bool same = single ? static_cast<float>(back) == static_cast<float>(value) : back == value;
            if (same) return StandardGeneral(n, precision, 'G');
            // Converts again from the value, since the digits cut off by the shorter conversion
            // are gone. A digit count after "R" has no effect.
            return StandardGeneral(detail::FromDouble(value, wide), wide, 'G');
        }
        case 'G':
        case 'g': {
            // "G15" on a double still uses 15 digits; "G16" converts to 17 and StandardGeneral
            // then rounds to 16.
            Number n = detail::FromDouble(value, sp.digits > precision ? wide : precision);
            if (n.kind != Number::Kind::Finite) return NonFinite(n);
            return StandardGeneral(n, sp.digits, sp.letter);
        }
        case 'P':
        case 'p': {
            Number n = detail::FromDouble(value, precision);
            if (n.kind != Number::Kind::Finite) return NonFinite(n);
            return StandardPercent(n, sp.digits);
        }
        // Letters such as 'D' end here for floating types and throw, even when the value is NaN.
        default: Unsupported(spec, type);
    }
}

}  // namespace

std::string ToString(std::int32_t value, std::string_view spec) {
    return FormatInteger(value, kInt32Precision, spec, "int");
}

std::string ToString(std::int64_t value, std::string_view spec) {
    return FormatInteger(value, kInt64Precision, spec, "int64");
}

std::string ToString(float value, std::string_view spec) {
    // A float widens to double exactly, so its digits are those of its own binary value.
    return FormatFloating(static_cast<double>(value), kFloatPrecision, 9, true, spec);
}

std::string ToString(double value, std::string_view spec) {
    return FormatFloating(value, kDoublePrecision, 17, false, spec);
}

}  // namespace platform::format
