#include "platform/format/Convert.h"

#include <cmath>
#include <limits>

namespace platform::format {

namespace {

template <class Int>
Int Truncate(double value) {
    using L = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // -2^(bits-1) is exact in a double; 2^(bits-1) is the first value beyond the top.
    const double low = static_cast<double>(L::min());
    if (t <= low) return L::min();
    if (t >= -low) return L::max();
    return static_cast<Int>(t);
}

struct Step {
    std::size_t bytes;  // length of the sequence at this position
    std::size_t units;  // UTF-16 units it decodes to
};

// One decoding step; invalid or cut-off sequences take one byte and one unit.
Step NextChar(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t cp;
    if (b0 < 0x80) return {1, 1};
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
    } else {
        return {1, 1};
    }
    if (i + len > s.size()) return {1, 1};
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0u) != 0x80u) return {1, 1};
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return {1, 1};
    return {len, len == 4 ? 2u : 1u};
}

// Bytes of the longest leading part of at most `units` units.
std::size_t PrefixBytes(std::string_view s, std::size_t units) {
    std::size_t i = 0;
    std::size_t used = 0;
    while (i < s.size()) {
        const Step st = NextChar(s, i);
        if (used + st.units > units) break;
        used += st.units;
        i += st.bytes;
    }
    return i;
}

}  // namespace

std::int32_t TruncateToInt32(double value) { return Truncate<std::int32_t>(value); }
std::int64_t TruncateToInt64(double value) { return Truncate<std::int64_t>(value); }

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Step st = NextChar(utf8, i);
        units += st.units;
        i += st.bytes;
    }
    return units;
}

std::string_view Utf16Prefix(std::string_view utf8, std::size_t units) {
    return utf8.substr(0, PrefixBytes(utf8, units));
}

std::string_view Utf16DropPrefix(std::string_view utf8, std::size_t units) {
    std::size_t i = 0;
    std::size_t used = 0;
    while (i < utf8.size() && used < units) {
        const Step st = NextChar(utf8, i);
        used += st.units;
        i += st.bytes;
    }
    return utf8.substr(i);
}

}  // namespace platform::format
