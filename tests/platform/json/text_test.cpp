// File text decoding: the byte-order mark decides the encoding.
#include <gtest/gtest.h>

#include "platform/json/Text.h"

namespace pj = platform::json;

namespace {

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

TEST(FileText, ByteOrderMarks) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"{\"a\":1}", "{\"a\":1}"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"中文", "中文"},
        {bytes({0xFF, 0xFE, 0x2D, 0x4E, 0x41, 0x00}), "中A"},                           // UTF-16 LE
        {bytes({0xFE, 0xFF, 0x4E, 0x2D, 0x00, 0x41}), "中A"},                           // UTF-16 BE
        {bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},              // surrogate pair
        {bytes({0xFF, 0xFE, 0x00, 0xDE, 0x41}), "\xEF\xBF\xBD\xEF\xBF\xBD"},            // lone low half, odd byte
        {bytes({0xFF, 0xFE, 0x00, 0x00, 0x2D, 0x4E, 0x00, 0x00}), "中"},                // UTF-32 LE
        {bytes({0x00, 0x00, 0xFE, 0xFF, 0x00, 0x01, 0xF6, 0x00}), "\xF0\x9F\x98\x80"},  // UTF-32 BE
        {"a\xC0\xAF"
         "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"},  // overlong form
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pj::decode_file_text(c.in), c.out);
}

}  // namespace
