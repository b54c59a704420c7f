/*
 * Checks how numbers become short display texts, once for plain amounts and once for signed
 * speeds. Both suites feed rows of a value and its expected text through a single comparison, and
 * the rows sit on both sides of the points where the format changes. From ten thousand on, values
 * are divided by 10000 and marked with 万, with fewer decimals as they grow.
 */
#include <gtest/gtest.h>

#include <string>

#include "remake/core/NumToString.h"

namespace {

using Tindrel1EX::NumToString;

struct Case {
    double value;
    const char* text;
};

class PrintNumberTest : public ::testing::TestWithParam<Case> {};

// The value is added to the failure message because the generated test names carry only the row's
// index.
TEST_P(PrintNumberTest, Text) {
    EXPECT_EQ(NumToString::PrintNumber(GetParam().value), GetParam().text) << GetParam().value;
}

// The band follows from the value before rounding, and trailing zeros are dropped: 99999 is
// 9.9999, rounds to 10.00 at two decimals and prints as "10万". Halves round away from zero on both
// sides, so 12350 gives 1.24 and -12350 gives -1.24.
INSTANTIATE_TEST_SUITE_P(Bands, PrintNumberTest,
                         ::testing::Values(
                             // zero band, both edges
                             Case{0, "0"}, Case{0.005, "0"}, Case{0.01, "0"}, Case{-0.01, "0"}, Case{0.011, "0"},
                             Case{-0.011, "0"}, Case{0.3, "0"},
                             // whole numbers, half away from zero
                             Case{0.5, "1"}, Case{-0.5, "-1"}, Case{2.5, "3"}, Case{9999.4, "9999"},
                             Case{9999.5, "10000"}, Case{-9999.4, "-9999"},
                             // two decimals of ten thousands
                             Case{10000, "1万"}, Case{12345, "1.23万"}, Case{12350, "1.24万"}, Case{-12350, "-1.24万"},
                             Case{-20000, "-2万"}, Case{99999, "10万"},
                             // one decimal
                             Case{100000, "10万"}, Case{123456, "12.3万"}, Case{125000, "12.5万"},
                             Case{125500, "12.6万"}, Case{999999, "100万"}, Case{-150000, "-15万"},
                             // whole ten thousands
                             Case{1000000, "100万"}, Case{1234567, "123万"}, Case{1235000, "124万"},
                             Case{-1235000, "-124万"}, Case{123456789012.0, "12345679万"}));

// A fixture class of its own keeps these rows apart, since a parameter list is bound to the suite
// it names.
class PrintSpeedNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrintSpeedNumberTest, Text) {
    EXPECT_EQ(NumToString::PrintSpeedNumber(GetParam().value), GetParam().text) << GetParam().value;
}

// Positive speeds carry a plus sign, but a value within 0.01 of zero prints a bare "0". Below ten
// thousand the decimals shrink from two to one to none at 10 and 100, so 9.999 becomes "+10". From
// ten million in either direction the text is empty.
INSTANTIATE_TEST_SUITE_P(Bands, PrintSpeedNumberTest,
                         ::testing::Values(Case{0, "0"}, Case{0.01, "0"}, Case{-0.005, "0"}, Case{-0.01, "0"},
                                           Case{0.015, "+0.02"}, Case{-0.015, "-0.02"}, Case{3.14159, "+3.14"},
                                           Case{9.999, "+10"}, Case{-2.5, "-2.5"}, Case{10, "+10"},
                                           Case{-12.34, "-12.3"}, Case{12.25, "+12.3"}, Case{99.96, "+100"},
                                           Case{100, "+100"}, Case{250.4, "+250"}, Case{250.5, "+251"},
                                           Case{-9999.4, "-9999"}, Case{10000, "+1万"}, Case{12345, "+1.23万"},
                                           Case{-12345, "-1.23万"}, Case{100000, "+10万"}, Case{123456, "+12.3万"},
                                           Case{-999999, "-100万"}, Case{1000000, "+100万"}, Case{9999999, "+1000万"},
                                           Case{-1234567, "-123万"}, Case{10000000, ""}, Case{-10000000, ""},
                                           Case{5e9, ""}));

}  // namespace
