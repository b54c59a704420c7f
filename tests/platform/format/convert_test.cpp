// Truncating conversions and UTF-16 measures of UTF-8 texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/format/Convert.h"

namespace {

using namespace platform::format;

// Fractions are dropped towards zero, values past either end stop at the limit, and NaN becomes 0.
// A plain cast is undefined for such inputs in C++, so each needs its own row.
TEST(Convert, TruncateToInt32) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double in;
        std::int32_t out;
    };
    // 2147483647.9 is still in range after truncation, while 2147483648.0 is the first whole value
    // that must be clamped; the negative rows mirror this one lower, at -2147483648.9 and
    // -2147483649.0.
    for (const Case& c :
         {Case{1.9, 1}, Case{-1.9, -1}, Case{-0.5, 0}, Case{0.0, 0}, Case{176.75, 176}, Case{2147483647.9, kMax},
          Case{2147483648.0, kMax}, Case{-2147483648.9, kMin}, Case{-2147483649.0, kMin}, Case{1e300, kMax},
          Case{-1e300, kMin}, Case{HUGE_VAL, kMax}, Case{-HUGE_VAL, kMin}, Case{std::nan(""), 0}}) {
        EXPECT_EQ(TruncateToInt32(c.in), c.out) << c.in;
    }
}

// The largest int64 has no exact double: the literal 9223372036854775808.0 is 2^63, one past it,
// and must clamp. The negative limit, -2^63, is exact and converts without clamping.
TEST(Convert, TruncateToInt64) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(TruncateToInt64(9.2e18), 9200000000000000000LL);
    EXPECT_EQ(TruncateToInt64(-9.2e18), -9200000000000000000LL);
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), kMax);
    EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), kMin);
    EXPECT_EQ(TruncateToInt64(-1e19), kMin);
    EXPECT_EQ(TruncateToInt64(-3.99), -3);
    EXPECT_EQ(TruncateToInt64(std::nan("")), 0);
}

// A character outside the basic plane, four bytes in UTF-8, counts as a surrogate pair, so 2.
// Malformed input is counted rather than rejected, at one unit for each bad byte: the cut-off
// sequence gives 2 and the encoded surrogate 3.
TEST(Convert, Utf16Length) {
    struct Case {
        std::string in;
        std::size_t units;
    };
    for (const Case& c : {Case{"", 0}, Case{"abc", 3}, Case{"万", 1}, Case{"1.5万", 4}, Case{"\xF0\x9F\x98\x80", 2},
                          Case{"a\xF0\x9F\x98\x80"
                               "b",
                               4},
                          Case{"\xFF", 1}, Case{"\xE4\xB8", 2},  // cut-off sequence
                          Case{"\xC0\x80", 2},                   // overlong
                          Case{"\xED\xA0\x80", 3}}) {            // encoded surrogate
        EXPECT_EQ(Utf16Length(c.in), c.units) << c.in;
    }
}

// Prefix and rest are checked with the same cut so that both sides agree on where a character
// ends.
TEST(Convert, Utf16CutsKeepCharactersWhole) {
    const std::string s =
        "a\xF0\x9F\x98\x80"
        "b万";  // units: a, pair, b, 万
    struct Case {
        std::size_t units;
        const char* prefix;
        const char* rest;
    };
    // A cut of 2 falls inside the pair: the prefix stops before it and the rest starts after it,
    // so the character is in neither part and joining the two does not restore the text. Cuts of 1
    // and 3 fall on its edges and lose nothing. A count past the end, such as 100, takes the whole
    // text and leaves an empty rest.
    for (const Case& c : {Case{0, "",
                               "a\xF0\x9F\x98\x80"
                               "b万"},
                          Case{1, "a",
                               "\xF0\x9F\x98\x80"
                               "b万"},
                          Case{2, "a", "b万"}, Case{3, "a\xF0\x9F\x98\x80", "b万"},
                          Case{4,
                               "a\xF0\x9F\x98\x80"
                               "b",
                               "万"},
                          Case{5,
                               "a\xF0\x9F\x98\x80"
                               "b万",
                               ""},
                          Case{100,
                               "a\xF0\x9F\x98\x80"
                               "b万",
                               ""}}) {
        EXPECT_EQ(Utf16Prefix(s, c.units), c.prefix) << c.units;
        EXPECT_EQ(Utf16DropPrefix(s, c.units), c.rest) << c.units;
    }
    // A log trimmed by its first 1000 units keeps whole Chinese characters.
    std::string log;
    for (int i = 0; i < 1500; ++i) log += "字";
    EXPECT_EQ(Utf16Length(Utf16DropPrefix(log, 1000)), 500u);
    // The 500 characters left take three bytes each. Dropping 1000 bytes instead of units would
    // leave 3500.
    EXPECT_EQ(Utf16DropPrefix(log, 1000).size(), 1500u);
}

}  // namespace
