// Numeric texts beyond the recorded table: the worked examples of the game's texts, the
// specifier forms the table does not reach, and unsupported specifiers.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "platform/format/Format.h"

namespace {

using platform::format::Format;
using platform::format::FormatError;
using platform::format::ToString;

// Texts here rest on how many digits each type keeps and on which section of a custom format is
// chosen. 500 * 32768 is 16384000, eight digits where a float shows seven, so it turns to exponent
// form.
TEST(NumericFormat, WorkedExamplesOfTheGame) {
    EXPECT_EQ(Format("{0}", 500.0f * 32768.0f), "1.6384E+07");
    EXPECT_EQ(Format("{0:P0}", 11), "1,100%");
    EXPECT_EQ(Format("{0:P0}", 11.0), "1,100%");
    // The bit pattern is the double just below 0.8. Fifteen digits would print 0.8 and read back
    // as a different number, so "R" goes on to seventeen.
    EXPECT_EQ(Format("{0:R}", std::bit_cast<double>(0x3FE9999999999999ull)), "0.79999999999999993");
    // A cap of 200 grown by the float 1.03 widened to double.
    const double cap = 200.0 * static_cast<double>(1.03f);
    // One value, three precisions: "R" keeps what is needed to read it back, the default stops at
    // 15 significant digits, and "0" rounds to a whole number.
    EXPECT_EQ(Format("{0:R}|{0}|{0:0}", cap), "205.9999942779541|205.999994277954|206");
    // The third section is empty, so zero falls back to the first one and shows a plus sign, for
    // negative zero too.
    EXPECT_EQ(Format("{0:+0.0;-0.0;}", 0.0), "+0.0");
    EXPECT_EQ(Format("{0:+0.0;-0.0;}", -0.0), "+0.0");
    EXPECT_EQ(Format("{0:+0.0;-0.0;}", -0.01), "+0.0");  // rounds to zero: zero section, i.e. the first
    // Half rounds away from zero, so -0.05 becomes -0.1, stays nonzero and keeps the negative
    // section.
    EXPECT_EQ(Format("{0:+0.0;-0.0;}", -0.05), "-0.1");
}

struct DoubleCase {
    double value;
    const char* spec;
    const char* expected;
};

class DoubleSpecs : public ::testing::TestWithParam<DoubleCase> {};

// The value and quoted spec are added to the message because a failing row is otherwise known only
// by its index.
TEST_P(DoubleSpecs, Text) {
    const auto& c = GetParam();
    EXPECT_EQ(ToString(c.value, c.spec), c.expected) << c.value << " \"" << c.spec << "\"";
}

// Section choice follows the rounded value: -0.4 under "0;(0);零" rounds to 0 and takes the third
// section, and -0.01 under "0.0;-0.0", which has no third, takes the first. A negative section
// supplies its own sign, so -5 gives "(5)". A comma after the last digit place divides by a
// thousand, making 1234567 "1235", and per mille takes 0.0125 to 12.5, then 13. Quoted or
// backslashed characters are literal, so the semicolon in "0'#;'" separates nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleSpecs,
    ::testing::Values(
        // General form with explicit digits rounds again; lower case gives a lower-case exponent.
        DoubleCase{123.456, "G2", "1.2E+02"}, DoubleCase{123.456, "g2", "1.2e+02"},
        DoubleCase{0.1, "G17", "0.10000000000000001"}, DoubleCase{0.1, "G", "0.1"}, DoubleCase{1e15, "", "1E+15"},
        DoubleCase{123456789012345.0, "", "123456789012345"}, DoubleCase{0.0001, "", "0.0001"},
        DoubleCase{0.00001, "", "1E-05"}, DoubleCase{1e-300, "", "1E-300"}, DoubleCase{-0.0, "", "0"},
        DoubleCase{-0.0, "G", "0"},
        // Round trip: 17 digits only where 15 do not read back.
        DoubleCase{0.1 + 0.2, "R", "0.30000000000000004"}, DoubleCase{1.0 / 3.0, "", "0.333333333333333"},
        DoubleCase{std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        DoubleCase{std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
        DoubleCase{std::numeric_limits<double>::denorm_min(), "R", "4.94065645841247E-324"},
        DoubleCase{1e16, "R", "1E+16"}, DoubleCase{-1.5, "r", "-1.5"},
        // Percent: grouping, rounding half away from zero, sign dropped when it rounds to zero.
        DoubleCase{-0.00004, "P", "0.00%"}, DoubleCase{0.00005, "P2", "0.01%"}, DoubleCase{12.5, "P3", "1,250.000%"},
        // Custom formats the game does not use but that share the machinery.
        DoubleCase{1234567.891, "#,##0.00", "1,234,567.89"}, DoubleCase{-1234.5, "#,##0.00", "-1,234.50"},
        DoubleCase{1234567.0, "0,", "1235"}, DoubleCase{0.125, "0.0%", "12.5%"},
        DoubleCase{0.0125, "0\xE2\x80\xB0", "13\xE2\x80\xB0"}, DoubleCase{12345.0, "0.00E+00", "1.23E+04"},
        DoubleCase{0.000123, "0.0e0", "1.2e-4"}, DoubleCase{5.0, "0'#;'", "5#;"}, DoubleCase{5.0, "0\\#", "5#"},
        DoubleCase{-5.0, "0;(0)", "(5)"}, DoubleCase{0.0, "0;(0);零", "零"}, DoubleCase{-0.4, "0;(0);零", "零"},
        DoubleCase{-0.01, "0.0;-0.0", "0.0"}, DoubleCase{1234.0, "00", "1234"}, DoubleCase{7.0, "", "7"},
        DoubleCase{std::nan(""), "R", "NaN"}, DoubleCase{-HUGE_VAL, "R", "-Infinity"},
        DoubleCase{HUGE_VAL, "G5", "Infinity"}));

// 0x3F800001 is the next float above 1. Seven digits print it as "1", which does not read back, so
// "R" uses nine. Infinity ignores its spec and gets no percent sign.
TEST(NumericFormat, FloatUsesSevenDigitsAndNineToReadBack) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(0.1f, "G9"), "0.100000001");
    EXPECT_EQ(ToString(std::bit_cast<float>(0x3F800001u), "R"), "1.00000012");
    EXPECT_EQ(ToString(std::bit_cast<float>(0x3F800001u)), "1");
    EXPECT_EQ(ToString(16777216.0f), "1.677722E+07");
    EXPECT_EQ(ToString(1234567.0f), "1234567");
    EXPECT_EQ(ToString(-0.0f, "0.0"), "0.0");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity(), "P1"), "Infinity");
}

// Holds both widths in one int64; with wide false the value must fit in 32 bits, because the test
// narrows it before formatting.
struct IntCase {
    std::int64_t value;
    bool wide;  // format as int64
    const char* spec;
    const char* expected;
};

class IntSpecs : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntSpecs, Text) {
    const auto& c = GetParam();
    // The cast selects the int32 overload, so both integer paths are tested from one table.
    const std::string text = c.wide ? ToString(c.value, c.spec) : ToString(static_cast<std::int32_t>(c.value), c.spec);
    EXPECT_EQ(text, c.expected) << c.value << " \"" << c.spec << "\"";
}

// The number after "D" counts digits without the sign: the smallest int32 under "D12" has twelve
// digits behind its minus. The int64 limits guard two edges: the smallest has no positive
// counterpart to negate into, and the largest would end in 808 instead of 807 if it went through a
// double.
INSTANTIATE_TEST_SUITE_P(
    Table, IntSpecs,
    ::testing::Values(IntCase{-7, false, "D2", "-07"}, IntCase{-7, false, "D", "-7"}, IntCase{5, false, "d3", "005"},
                      IntCase{0, false, "D", "0"}, IntCase{1000, false, "D2", "1000"},
                      IntCase{-2147483647 - 1, false, "D12", "-002147483648"}, IntCase{123456, false, "G3", "1.23E+05"},
                      IntCase{123456, false, "G", "123456"}, IntCase{-5, false, "P", "-500.00%"},
                      IntCase{0, false, "+0.0;-0.0;", "+0.0"}, IntCase{1234567, false, "#,#", "1,234,567"},
                      IntCase{INT64_MIN, true, "", "-9223372036854775808"},
                      IntCase{INT64_MIN, true, "0", "-9223372036854775808"},
                      IntCase{INT64_MAX, true, "D20", "09223372036854775807"},
                      IntCase{INT64_MAX, true, "G", "9223372036854775807"},
                      IntCase{INT64_MAX, true, "G18", "9.22337203685477581E+18"},
                      IntCase{10000000000LL, true, "0.##万", "10000000000万"}));

// Support depends on the argument's type: "D2" is valid for integers but not for 1.5, and "R" the
// other way round. An unsupported specifier must throw, not fall back to the general form.
TEST(NumericFormat, UnsupportedSpecifiersThrow) {
    for (const char* spec : {"D2", "X", "F2", "N0", "E", "C", "T"}) {
        EXPECT_THROW(ToString(1.5, spec), FormatError) << spec;
        EXPECT_THROW(ToString(1.5f, spec), FormatError) << spec;
    }
    for (const char* spec : {"R", "X2", "F", "N", "T"}) EXPECT_THROW(ToString(15, spec), FormatError) << spec;
    // The error has to reach the caller through Format as well as from ToString.
    EXPECT_THROW(Format("{0:F2}", 1.5), FormatError);
}

}  // namespace
