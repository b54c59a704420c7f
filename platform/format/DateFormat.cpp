// Standard date-time specifiers of the zh-CN culture.

#include <string>

#include "platform/format/Format.h"

namespace platform::format {

namespace {

void AppendShortDate(std::string& out, const engine::DateTime& v) {
    const std::string year = std::to_string(v.Year());
    // Year 33 becomes "0033"; month and day stay unpadded.
    if (year.size() < 4) out.append(4 - year.size(), '0');  // "yyyy" keeps four digits
    out += year;
    out += '/';
    out += std::to_string(v.Month());
    out += '/';
    out += std::to_string(v.Day());
}

// Needs a value from 0 to 99; beyond that the first character is no longer a digit.
void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void AppendTime(std::string& out, const engine::DateTime& v, bool seconds) {
    // The hour has no leading zero, unlike minutes and seconds: "9:05:00".
    out += std::to_string(v.Hour());
    out += ':';
    AppendTwoDigits(out, v.Minute());
    if (seconds) {
        out += ':';
        AppendTwoDigits(out, v.Second());
    }
}

}  // namespace

std::string ToString(const engine::DateTime& value, std::string_view spec) {
    std::string out;
    // A spec longer than one character becomes '\0', which matches no case, so custom patterns
    // such as "yyyy" end in the FormatError below.
    const char letter = spec.empty() ? 'G' : spec.size() == 1 ? spec[0] : '\0';
    switch (letter) {
        case 'd': AppendShortDate(out, value); break;
        case 't': AppendTime(out, value, false); break;
        case 'T': AppendTime(out, value, true); break;
        case 'g':
        case 'G':
            AppendShortDate(out, value);
            out += ' ';
            // The two general forms differ only in the seconds: 'g' gives "2024/3/1 9:05", 'G'
            // gives "2024/3/1 9:05:00".
            AppendTime(out, value, letter == 'G');
            break;
        default: throw FormatError("format specifier \"" + std::string(spec) + "\" is not supported for a date-time");
    }
    return out;
}

}  // namespace platform::format
