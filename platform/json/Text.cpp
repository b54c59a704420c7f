/*
 * Turns the raw bytes of a text into UTF-8. The byte-order mark picks a decoder, which joins bytes
 * into code points and appends each one to the result. Bytes without a UTF-16 or UTF-32 mark are
 * copied whole when valid and repaired otherwise.
 */
#include "platform/json/Text.h"

#include "platform/json/Document.h"

namespace platform::json {
namespace {

// Unsigned, so bytes from 0x80 up do not sign-extend and a shift by 24 stays defined.
unsigned byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

std::string from_utf16(std::string_view b, bool big_endian) {
    std::string out;
    out.reserve(b.size());
    auto unit = [&](std::size_t i) -> char32_t {
        return big_endian ? (byte(b, i) << 8 | byte(b, i + 1)) : (byte(b, i + 1) << 8 | byte(b, i));
    };
    std::size_t i = 0;
    for (; i + 1 < b.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate needs a whole second unit after it; without a low one it becomes U+FFFD
        // and the next unit is decoded by itself.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                append_utf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        append_utf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
    }
    if (i < b.size()) append_utf8(out, 0xFFFD);  // odd trailing byte
    return out;
}

std::string from_utf32(std::string_view b, bool big_endian) {
    std::string out;
    out.reserve(b.size());
    std::size_t i = 0;
    for (; i + 3 < b.size(); i += 4) {
        const char32_t c = big_endian
                               ? (byte(b, i) << 24 | byte(b, i + 1) << 16 | byte(b, i + 2) << 8 | byte(b, i + 3))
                               : (byte(b, i + 3) << 24 | byte(b, i + 2) << 16 | byte(b, i + 1) << 8 | byte(b, i));
        append_utf8(out, c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
    }
    // One to three leftover bytes give a single U+FFFD.
    if (i < b.size()) append_utf8(out, 0xFFFD);
    return out;
}

}  // namespace

std::string decode_file_text(std::string_view bytes) {
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the four-byte marks must
    // be tested first.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return from_utf32(bytes.substr(4), false);
    else if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return from_utf32(bytes.substr(4), true);
    else if (bytes.starts_with("\xFF\xFE")) return from_utf16(bytes.substr(2), false);
    else if (bytes.starts_with("\xFE\xFF")) return from_utf16(bytes.substr(2), true);
    if (is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    append_valid_utf8(out, bytes);
    return out;
}

}  // namespace platform::json
