#pragma once
// Decimal digit buffer shared by the numeric formatters: the value the type shows by default
// (15 significant digits for a double, 7 for a float, every digit of an integer), which the
// format then rounds again, halves away from zero.

#include <cstdint>
#include <string>

namespace platform::format::detail {

struct Number {
    enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
    Kind kind = Kind::Finite;
    bool negative = false;  // never set for zero
    bool integer = false;   // came from an integer type
    int precision = 0;      // digits the conversion kept
    int scale = 0;          // value = 0.<digits> x 10^scale
    std::string digits;     // significant digits, no trailing zeros; empty for zero

    bool IsZero() const { return digits.empty(); }
    char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Correctly rounded to `precision` significant digits (1..17).
Number FromDouble(double value, int precision);
Number FromInteger(std::int64_t value, int precision);

// Keeps `pos` digits (counted from the first), halves away from zero; a result of zero
// loses its sign.
void RoundNumber(Number& n, int pos);

// "E+05", "e-4": the exponent letter, a sign (the plus only when asked) and at least
// `minDigits` digits.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign);

// Reads the digits back as the nearest double (for the round-trip check).
double ToDouble(const Number& n);

}  // namespace platform::format::detail
