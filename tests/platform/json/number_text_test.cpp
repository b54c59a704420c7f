// Number tokens of the layouts: the checksums are taken over them, so each digit matters.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/format/Format.h"
#include "platform/json/Json.h"

namespace pj = platform::json;

namespace {

// Building values from their bits lets the tables name an exact double, free of any decimal
// rounding in the source.
double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }
float from_bits32(std::uint32_t b) { return std::bit_cast<float>(b); }

struct DoubleCase {
    std::uint64_t bits;
    const char* token;
};

// The rows show how a token is chosen. 15 digits are used if they read back to the same value,
// otherwise 17: 0.1 stays short, while a third becomes 0.33333333333333331. A plain token without
// a fraction gets ".0", so 45987 becomes 45987.0, and an exponent has at least two digits. Small
// values switch to exponent form between 0.0001 and 1E-05.
TEST(NumberText, DoubleTokens) {
    const DoubleCase cases[] = {
        {0x0000000000000000, "0.0"},
        {0x8000000000000000, "0.0"},  // negative zero: the general format drops its sign
        {0x3FE0000000000000, "0.5"},
        {0x40E6746000000000, "45987.0"},
        {0xBFF8000000000000, "-1.5"},
        {0x3FB999999999999A, "0.1"},
        {0x3FD5555555555555, "0.33333333333333331"},
        {0x3FE9999999999999, "0.79999999999999993"},
        {0x3FD3333333333334, "0.30000000000000004"},
        {0x4069BFFFF4000000, "205.9999942779541"},
        {0x3F1A36E2EB1C432D, "0.0001"},
        {0x3EE4F8B588E368F1, "1E-05"},
        {0xBE8421F5F40D8376, "-1.5E-07"},
        {0x430C6BF52633FFF8, "999999999999999.0"},   // 15 digits: still plain
        {0x430C6BF526340000, "1E+15"},               // 16 integer digits: exponent form
        {0x43118B54F22AEB00, "1234567890123456.0"},  // 15 digits do not read back: 17, plain
        {0x437B69B4BA630F35, "1.2345678901234568E+17"},
        {0x4341C37937E08000, "1E+16"},
        {0x444B1AE4D6E2EF50, "1E+21"},
        {0x7FEFFFFFFFFFFFFF, "1.7976931348623157E+308"},
        {0x0000000000000001, "4.94065645841247E-324"},
        {0x7FF8000000000000, "\"NaN\""},
        {0x7FF0000000000000, "\"Infinity\""},
        {0xFFF0000000000000, "\"-Infinity\""},
    };
    // The bits are shown in hex on failure, so the row can be found in the table.
    for (const auto& c : cases) EXPECT_EQ(pj::double_token(from_bits(c.bits)), c.token) << std::hex << c.bits;
}

// Floats follow the same scheme with 7 digits and then 9. 9999999 has seven integer digits and
// stays plain, while 1e7 has eight and turns into 1E+07.
TEST(NumberText, FloatTokens) {
    const struct {
        float value;
        const char* token;
    } cases[] = {
        {0.0f, "0.0"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {2.5f, "2.5"},
        {123456.7f, "123456.7"},
        {9999999.0f, "9999999.0"},
        {1e7f, "1E+07"},
        {500.0f * 32768.0f, "1.6384E+07"},
        {1e-7f, "1E-07"},
        {from_bits32(0x3F800001), "1.00000012"},  // 7 digits do not read back
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    // float_token gets the float itself; through double_token, 0.1f would show the digits of its
    // widened value.
    for (const auto& c : cases) EXPECT_EQ(pj::float_token(c.value), c.token) << c.value;
}

// Doubles take a shortcut past the general formatter; it must give the same text.
TEST(NumberText, ShortcutMatchesGeneralFormat) {
    // A fixed seed makes this engine yield the same sequence in every run, so a failure can be
    // repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        // Whole numbers, decimals with few digits, arbitrary bit patterns and subnormals.
        const int digits = 1 + static_cast<int>(rng() % 15);
        // Becomes ten to the power of digits. With 3 digits it is 1000 and whole lies between -999
        // and 999; choosing the length first gives short numbers as much weight as long ones.
        std::int64_t limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        const double whole = static_cast<double>(static_cast<std::int64_t>(rng() % limit)) * (rng() % 2 ? 1 : -1);
        // Dividing by a power of two up to 2^39 and then by 1000 gives fractions of many lengths
        // and sizes.
        const double decimal = whole / static_cast<double>(std::int64_t{1} << (rng() % 40)) / 1000.0;
        // Shifting right by 12 clears the sign and the 11 exponent bits, which leaves a subnormal
        // or zero. The unshifted pattern can be any double, NaN included; comparing texts rather
        // than values copes with that.
        for (double d : {whole, decimal, std::bit_cast<double>(rng()), std::bit_cast<double>(rng() >> 12)})
            ASSERT_EQ(pj::round_trip_text(d), platform::format::ToString(d, "R")) << std::hexfloat << d;
        // Values below ten million have at most seven digits and are exact in a float, which holds
        // whole numbers up to 2^24.
        const float f = static_cast<float>(static_cast<std::int32_t>(rng() % 10'000'000)) * (rng() % 2 ? 1 : -1);
        ASSERT_EQ(pj::round_trip_text(f), platform::format::ToString(f, "R")) << f;
    }
}

// Any double and any float written reads back to the same bits (zero's sign aside).
TEST(NumberText, EveryValueReadsBack) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 50000; ++i) {
        double d = from_bits(rng());
        // NaN compares unequal to itself, so the equality check below could not pass for it.
        if (std::isnan(d)) continue;
        // Starts at a value other than zero, so a parser that returned true without storing a
        // result would be noticed.
        double back = 1;
        ASSERT_TRUE(pj::parse_double(pj::round_trip_text(d), back)) << d;
        // Compares with ==, under which 0.0 and -0.0 are equal; the writer drops the sign of zero,
        // so a check of the bits would be too strict here.
        ASSERT_EQ(back, d) << pj::round_trip_text(d);
        const float f = from_bits32(static_cast<std::uint32_t>(rng()));
        // The double of this round is already checked by now, so only the float check is skipped.
        if (std::isnan(f)) continue;
        float fb = 1;
        ASSERT_TRUE(pj::parse_float(pj::round_trip_text(f), fb)) << f;
        ASSERT_EQ(fb, f) << pj::round_trip_text(f);
    }
}

// A number too large or too small for a double is no error: it parses to infinity or zero and
// keeps its sign. The neighbouring literals in the long rows join into a single number text.
TEST(NumberText, ParsingOutOfRangeAndSpecialTexts) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0.0},
        {"-0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         -0.0},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         HUGE_VAL},
        {"0.1e-400", 0.0},
        {"12.5E+1", 125.0},
        {"Infinity", HUGE_VAL},
    };
    for (const auto& c : cases) {
        // No row expects 123, so an output left untouched fails the comparison.
        double v = 123;
        ASSERT_TRUE(pj::parse_double(c.text, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
        // Needed besides the equality check, since -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::signbit(v), std::signbit(c.expected)) << c.text;
    }
    float f = 0;
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so the float parser has
    // to apply its own range.
    ASSERT_TRUE(pj::parse_float("1e39", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    double d = 0;
    EXPECT_TRUE(pj::parse_double("NaN", d) && std::isnan(d));
    // The whole text must be a number: "1.5x" fails for its tail although it starts well, and "1e"
    // for an exponent without digits.
    for (const char* bad : {"", "-", "1.5x", "abc", "1e"}) EXPECT_FALSE(pj::parse_double(bad, d)) << bad;
}

}  // namespace
