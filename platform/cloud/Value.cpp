/*
 * Converts a loosely typed cloud value into the exact type a caller asks for, or throws CloudError
 * (ConversionFailed) naming the key, the held type and the wanted type. An unset value is not an
 * error: it becomes zero, empty text, false or the minimum date. Both integer conversions run
 * through one range-checked helper, while the others try the held types in turn. Text goes through
 * small strict parsers that report failure by returning false, and the conversion turns that into
 * the exception. No state is kept between calls.
 */
#include "platform/cloud/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/cloud/CloudError.h"
#include "platform/format/Format.h"

namespace platform::cloud {

namespace {

// Being noreturn, this may end a conversion without a return after it. The message gives the held
// type but not the value itself.
[[noreturn]] void Fail(const Value& value, const std::string& key, const char* asked) {
    throw CloudError(CloudErrorCode::ConversionFailed,
                     "cloud key \"" + key + "\" holds a " + TypeName(value) + " that cannot be read as " + asked);
}

// Strips spaces and tabs only, so a trailing newline still makes the parsers fail. The result is a
// view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ParseInt64(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Requiring the end to be reached rejects partial numbers: "12abc" and "12.5" both stop after
    // 12 and fail. Overflow fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Folds ASCII letters only, independent of the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// "yyyy-MM-dd", then optionally 'T' or ' ' and "HH:mm:ss" with an optional fraction of up to 7
// digits.
bool ParseDate(std::string_view text, engine::DateTime& out) {
    text = Trim(text);
    auto number = [&](size_t pos, size_t len, int& v) {
        if (pos + len > text.size()) return false;
        v = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, s = 0;
    // Order matters: number() checks its own bounds, and the size test comes before text[4] and
    // text[7] are read, so short text fails without reading past its end.
    if (!number(0, 4, y) || text.size() < 10 || text[4] != '-' || !number(5, 2, mo) || text[7] != '-' ||
        !number(8, 2, d))
        return false;
    std::int64_t fraction_ticks = 0;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || text.size() < 19 || !number(11, 2, h) || text[13] != ':' ||
            !number(14, 2, mi) || text[16] != ':' || !number(17, 2, s))
            return false;
        if (text.size() > 19) {
            // The limit of 27 is 19 characters of date and time, the point and 7 digits. Any other
            // character after the seconds, such as a zone suffix "Z", is rejected.
            if (text[19] != '.' || text.size() == 20 || text.size() > 27) return false;
            // The first fraction digit is worth 1,000,000 ticks and each further one a tenth of
            // that: ".5" gives 5,000,000 ticks, ".1234567" gives 1,234,567.
            std::int64_t scale = 1'000'000;
            for (size_t i = 20; i < text.size(); ++i, scale /= 10) {
                if (text[i] < '0' || text[i] > '9') return false;
                fraction_ticks += (text[i] - '0') * scale;
            }
        }
    }
    // The checks above cover only digits and separators, so a month of 13 gets this far; an
    // out_of_range thrown here counts as unparsable text.
    try {
        out = engine::DateTime(y, mo, d, h, mi, s).AddTicks(fraction_ticks);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

std::int64_t RoundedToInt64(double v, const Value& value, const std::string& key, const char* asked, double lo,
                            double hi) {
    if (!std::isfinite(v)) Fail(value, key, asked);
    // Rounding comes before the range check: for 32 bits 2147483647.4 becomes 2147483647 and
    // passes, while 2147483647.5 becomes 2147483648 and fails. Halves to even means 2.5 gives 2
    // and 3.5 gives 4.
    const double r = std::nearbyint(v);  // the default rounding mode: halves to even
    if (r < lo || r > hi) Fail(value, key, asked);
    return static_cast<std::int64_t>(r);
}

std::int64_t ToInt64(const Value& value, const std::string& key, const char* asked, std::int64_t lo, std::int64_t hi) {
    std::int64_t result = 0;
    if (std::holds_alternative<std::monostate>(value)) {
        result = 0;
    } else if (auto* i = std::get_if<std::int64_t>(&value)) {
        result = *i;
    } else if (auto* d = std::get_if<double>(&value)) {
        // 2^63 is the first double beyond int64; the int32 bounds are exact doubles.
        const double dhi =
            hi == std::numeric_limits<std::int64_t>::max() ? 9223372036854774784.0 : static_cast<double>(hi);
        result = RoundedToInt64(*d, value, key, asked, static_cast<double>(lo), dhi);
    } else if (auto* t = std::get_if<std::string>(&value)) {
        if (!ParseInt64(*t, result)) Fail(value, key, asked);
    } else if (auto* b = std::get_if<bool>(&value)) {
        result = *b ? 1 : 0;
    } else {
        Fail(value, key, asked);
    }
    // Needed for whole numbers and text, which were read as 64-bit: "3000000000" parses but is
    // refused when 32 bits are asked for.
    if (result < lo || result > hi) Fail(value, key, asked);
    return result;
}

}  // namespace

const char* TypeName(const Value& value) {
    // The cases are positions in the variant, so reordering its alternatives would give wrong
    // names without a compile error.
    switch (value.index()) {
        case 0: return "nothing";
        case 1: return "number";
        case 2: return "double";
        case 3: return "text";
        case 4: return "flag";
        default: return "date";
    }
}

std::string DateToText(const engine::DateTime& date) {
    char buf[40];
    const std::int64_t fraction = date.Ticks() % engine::TimeSpan::TicksPerSecond;
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                          date.Hour(), date.Minute(), date.Second());
    // Zero padding to seven digits keeps each digit's weight, so ParseDate reads back the same
    // ticks: 5,000,000 is written as ".5000000".
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - n, ".%07lld", static_cast<long long>(fraction));
    return buf;
}

template <>
std::int32_t ConvertValue<std::int32_t>(const Value& value, const std::string& key) {
    return static_cast<std::int32_t>(ToInt64(value, key, "a whole number (32-bit)",
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
}

template <>
std::int64_t ConvertValue<std::int64_t>(const Value& value, const std::string& key) {
    return ToInt64(value, key, "a whole number", std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::int64_t>::max());
}

template <>
double ConvertValue<double>(const Value& value, const std::string& key) {
    if (std::holds_alternative<std::monostate>(value)) return 0.0;
    // Whole numbers beyond 2^53 in size may lose their lowest digits here.
    if (auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (auto* t = std::get_if<std::string>(&value)) {
        double d = 0;
        if (ParseDouble(*t, d)) return d;
    }
    Fail(value, key, "a double");
}

template <>
std::string ConvertValue<std::string>(const Value& value, const std::string& key) {
    (void)key;
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) return format::ToString(*d);
    if (auto* t = std::get_if<std::string>(&value)) return *t;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    // Only a date is left at this point, so the get cannot throw for a wrong type.
    return DateToText(std::get<engine::DateTime>(value));
}

template <>
bool ConvertValue<bool>(const Value& value, const std::string& key) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&value)) return *i != 0;
    if (auto* d = std::get_if<double>(&value)) return *d != 0.0;
    if (auto* t = std::get_if<std::string>(&value)) {
        // Only these two words count as text flags; the text "1" fails although the number 1 reads
        // as true.
        if (EqualsIgnoreCase(Trim(*t), "true")) return true;
        if (EqualsIgnoreCase(Trim(*t), "false")) return false;
    }
    Fail(value, key, "a flag");
}

template <>
engine::DateTime ConvertValue<engine::DateTime>(const Value& value, const std::string& key) {
    if (std::holds_alternative<std::monostate>(value)) return engine::DateTime::MinValue();
    if (auto* dt = std::get_if<engine::DateTime>(&value)) return *dt;
    // Numbers and flags have no date reading and fall through to Fail, as does text that ParseDate
    // rejects.
    if (auto* t = std::get_if<std::string>(&value)) {
        engine::DateTime parsed;
        if (ParseDate(*t, parsed)) return parsed;
    }
    Fail(value, key, "a date");
}

}  // namespace platform::cloud
