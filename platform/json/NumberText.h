#pragma once
// Number texts of the save layouts. The checksums of the saves are taken over these texts, so
// every digit here is part of the file format.

#include <string>
#include <string_view>

namespace platform::json {

// Round-trip form, as the general format "R" writes it: 15 significant digits, or 17 when 15
// do not read back to the same double; for a float 7, or 9. Exponent form ("1E+15", "1E-05")
// from the digits used on or below 10^-5; zero of either sign is "0"; non-finite values give
// "NaN", "Infinity" and "-Infinity". The digits come from platform/format, the one
// implementation of the game's number texts; most doubles take a shortcut with the same result.
std::string round_trip_text(double value);
std::string round_trip_text(float value);

// Appends ".0" when a round-trip text has neither a decimal point nor an exponent, so that a
// reader sees a floating-point number ("1.0", "45987.0"). Non-finite texts stay as they are.
std::string with_decimal_place(std::string text);

// Reads a number text of the JSON grammar (or the round-trip texts above). Out-of-range values
// become infinities or zeros of the right sign instead of failing. Returns false when `text` is
// not a number.
bool parse_double(std::string_view text, double& out);
bool parse_float(std::string_view text, float& out);

}  // namespace platform::json
