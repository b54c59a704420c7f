/*
 * Writes a number through a custom pattern in two passes over one section of it. The first pass
 * only measures: placeholders, decimal point, grouping and scaling. The digits are then scaled and
 * rounded to fit, and the second pass walks the same section again, replacing placeholders with
 * digits and copying literals. Both passes must step over quotes, backslashes and exponents alike,
 * or the measured positions no longer match what is written.
 */
#include "platform/format/CustomNumber.h"

#include <vector>

namespace platform::format::detail {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030
// Larger than a real placeholder count, so a section without '0' fails the firstDigit < decimalPos
// test and forces no leading zeros.
constexpr int kNoDigit = 0x7FFFFFFF;

bool PerMilleAt(std::string_view f, std::size_t pos) { return f.substr(pos, kPerMille.size()) == kPerMille; }

// Steps over the rest of a quoted literal or the character after a backslash; `ch` has just
// been read. False for any other character.
bool SkipLiteral(std::string_view f, std::size_t& src, char ch) {
    if (ch == '\\') {
        if (src < f.size()) ++src;
        return true;
    }
    if (ch != '\'' && ch != '"') return false;
    // An unclosed quote runs to the end of the format.
    while (src < f.size() && f[src++] != ch) {}
    return true;
}

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when that section is
// missing or empty, so the first section serves.
std::size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        // SkipLiteral must run first, since it moves past quoted text and so keeps a quoted ';'
        // from counting as a separator.
        if (SkipLiteral(f, src, ch) || ch != ';' || --section != 0) continue;
        return src < f.size() && f[src] != ';' ? src : 0;
    }
    return 0;
}

// Positions are counts of placeholders passed so far. "#0.0#" gives digitCount 4, decimalPos 2,
// firstDigit 1 (placeholders before the first '0') and lastDigit 3 (up to and including the last
// '0').
struct SectionShape {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kNoDigit;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;
};

SectionShape ScanSection(std::string_view f, std::size_t src) {
    SectionShape s;
    while (src < f.size() && f[src] != ';') {
        if (PerMilleAt(f, src)) {
            s.scaleAdjust += 3;
            src += kPerMille.size();
            continue;
        }
        const char ch = f[src++];
        if (SkipLiteral(f, src, ch)) continue;
        switch (ch) {
            case '#': ++s.digitCount; break;
            case '0':
                if (s.firstDigit == kNoDigit) s.firstDigit = s.digitCount;
                ++s.digitCount;
                s.lastDigit = s.digitCount;
                break;
            case '.':
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                break;
            case ',':
                if (s.digitCount > 0 && s.decimalPos < 0) {
                    if (s.thousandPos >= 0) {
                        // Adjacent commas add up. A comma at a later position proves the earlier
                        // one was for grouping, so "#,##0," both groups and divides by a thousand:
                        // 1234567 becomes "1,235".
                        if (s.thousandPos == s.digitCount) {
                            ++s.thousandCount;
                            break;
                        }
                        s.thousandSeps = true;
                    }
                    s.thousandPos = s.digitCount;
                    s.thousandCount = 1;
                }
                break;
            case '%': s.scaleAdjust += 2; break;
            case 'E':
            case 'e':
                if ((src < f.size() && f[src] == '0') ||
                    (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                    // Steps over the sign or first zero and then the other zeros, so the
                    // exponent's zeros are not counted as digit placeholders.
                    while (++src < f.size() && f[src] == '0') {}
                    s.scientific = true;
                }
                break;
            default: break;
        }
    }
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (s.thousandPos >= 0) {
        // Commas right before the decimal point divide by a thousand each.
        if (s.thousandPos == s.decimalPos) s.scaleAdjust -= s.thousandCount * 3;
        else s.thousandSeps = true;
    }
    return s;
}

}  // namespace

std::string FormatCustom(Number& n, std::string_view f) {
    std::size_t section = FindSection(f, n.IsZero() ? 2 : n.negative ? 1 : 0);
    SectionShape s;
    // Runs at most twice: a second pass happens only once the number is zero, and that skips the
    // scaling, so scaleAdjust is never added twice. With "0.0;-0.0;none", 0.04 rounds to zero and
    // gives "none".
    for (;;) {
        s = ScanSection(f, section);
        if (!n.IsZero()) {
            n.scale += s.scaleAdjust;
            // Number of digits to keep. Scientific form fills every placeholder; otherwise it is
            // the integer digits plus the decimal places, so 12.345 with "0.00" keeps 2 + 3 - 1 =
            // 4 digits.
            const int pos = s.scientific ? s.digitCount : n.scale + s.digitCount - s.decimalPos;
            RoundNumber(n, pos);
            if (n.IsZero()) {
                // Rounded to zero: the zero section takes over when there is one.
                const std::size_t zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.scale = 0;
        }
        break;
    }

    // From here both are measured from the decimal point: firstDigit is how many integer digits
    // are forced, lastDigit is minus the number of forced decimals. "#0.0#" gives 1 and -1.
    int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
    int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
    int digPos;
    int adjust;
    if (s.scientific) {
        digPos = s.decimalPos;
        adjust = 0;
    } else {
        // digPos counts down to 0 at the decimal point. A positive adjust means integer digits
        // without a placeholder, a negative one means leading placeholders without a digit: 5 with
        // "000" has adjust -2 and gives "005".
        digPos = n.scale > s.decimalPos ? n.scale : s.decimalPos;
        adjust = n.scale - s.decimalPos;
    }

    // Digit positions (counted from the decimal point leftwards) after which a separator goes.
    std::vector<int> sepPos;
    if (s.thousandSeps) {
        // Counts only integer digits that will appear, so 5 with "#,##0" gets no separator.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; numDigits > group; group += 3) sepPos.push_back(group);
    }
    int sepIndex = static_cast<int>(sepPos.size()) - 1;

    std::string out;
    // The sign of a negative value is written by the first section only; other sections
    // carry their own.
    if (n.negative && section == 0) out += '-';

    std::size_t cur = 0;
    bool decimalWritten = false;
    auto appendDigit = [&](char ch) {
        out += ch;
        // Compares the position of the digit just added, so callers lower digPos only afterwards.
        if (s.thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[sepIndex] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    std::size_t src = section;
    while (src < f.size() && f[src] != ';') {
        if (PerMilleAt(f, src)) {
            out += kPerMille;
            src += kPerMille.size();
            continue;
        }
        char ch = f[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the first placeholder takes them all.
            while (adjust > 0) {
                appendDigit(cur < n.digits.size() ? n.digits[cur++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                if (adjust < 0) {
                    ++adjust;
                    // Zero with "#" ends here with nothing written.
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = cur < n.digits.size() ? n.digits[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (d != '\0') appendDigit(d);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                // The point appears only if a decimal follows: 5 with "0.##" gives "5".
                if (lastDigit < 0 || (s.decimalPos < s.digitCount && cur < n.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (s.scientific) {
                    if (src < f.size() && f[src] == '0') {
                        ++minDigits;
                    } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') ++minDigits;
                    if (minDigits > 10) minDigits = 10;
                    const int exp = n.IsZero() ? 0 : n.scale - s.decimalPos;
                    AppendExponent(out, exp, ch, minDigits, positiveSign);
                    // Only the first exponent is computed; a later one is copied as text.
                    s.scientific = false;
                } else {
                    out += ch;
                    if (src < f.size()) {
                        if (f[src] == '+' || f[src] == '-') out += f[src++];
                        while (src < f.size() && f[src] == '0') out += f[src++];
                    }
                }
                break;
            }
            default: out += ch; break;
        }
    }
    return out;
}

}  // namespace platform::format::detail
