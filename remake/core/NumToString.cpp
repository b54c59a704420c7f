/*
 * Picks the decimals by the size of the value, so that a text in 万 below a million keeps about
 * three digits.
 */
#include "remake/core/NumToString.h"

#include <cmath>

#include "platform/format/Format.h"

namespace Tindrel1EX {

using platform::format::Format;

std::string NumToString::PrintNumber(double db) {
    const double a = std::fabs(db);
    if (a <= 0.01) return "0";
    if (a < 10000) return Format("{0:0}", db);
    // 12345 prints as 1.23万 and 123456 as 12.3万; db itself is divided, so a negative stock keeps
    // its minus.
    if (a < 100000) return Format("{0:0.##}万", db / 10000);
    if (a < 1000000) return Format("{0:0.#}万", db / 10000);
    return Format("{0:0}万", db / 10000);
}

std::string NumToString::PrintSpeedNumber(double db) {
    if (db >= -0.01 && db <= 0.01) return "0";
    const char* sign = db > 0 ? "+" : "-";
    // The sign is already taken as text, so only the magnitude is formatted.
    const double a = std::fabs(db);
    if (a < 10) return Format("{0}{1:0.##}", sign, a);
    if (a < 100) return Format("{0}{1:0.#}", sign, a);
    if (a < 10000) return Format("{0}{1:0}", sign, a);
    if (a < 100000) return Format("{0}{1:0.##}万", sign, a / 10000);
    if (a < 1000000) return Format("{0}{1:0.#}万", sign, a / 10000);
    if (a < 10000000) return Format("{0}{1:0}万", sign, a / 10000);
    return "";
}

}  // namespace Tindrel1EX
