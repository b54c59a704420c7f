// The number display, every row of its tables and their boundaries.
#include <gtest/gtest.h>

#include "chapter_two/core/PrintNum.h"

namespace {

using tindrel2::PrintNum;

struct Case {
    double num;
    const char* text;
};

// Only the opening tag is kept here; each expectation writes its own closing tag, since its place
// after a suffix is part of what is checked.
const std::string kRed = "<color=#ff0000>";

// The 万 form (ten thousands) starts above 10000, not at it: 10000 stays whole and 10001 gives 1万.
// About three significant digits remain and trailing zeros go, so 123456 / 10000 = 12.3456 shows
// as 12.3万. Negatives are red and never shortened in these cases: -50000 keeps all its digits.
TEST(T2PrintNum, ToSpeed) {
    const Case cases[] = {
        {1234567, "123万"}, {1000001, "100万"}, {1000000, "100万"}, {123456, "12.3万"}, {100001, "10万"},
        {100000, "10万"},   {12345, "1.23万"},  {10001, "1万"},     {10000, "10000"},   {100.5, "101"},
        {100, "100"},       {12.34, "12.3"},    {10.05, "10.1"},    {10, "10"},         {5.678, "5.68"},
        {0.005, "0.01"},    {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintNum::ToSpeed(c.num), c.text) << c.num;
    EXPECT_EQ(PrintNum::ToSpeed(-3.456), kRed + "-3.46</color>");
    EXPECT_EQ(PrintNum::ToSpeed(-50000), kRed + "-50000</color>");
}

// Zero also carries the plus sign. A negative rate keeps one decimal here, -2.46 giving -2.5,
// where ToSpeed keeps two; the colour tag closes after the /时 suffix.
TEST(T2PrintNum, ToSpeedPerHour) {
    const Case cases[] = {
        {2000000, "+200万/时"}, {123456, "+12.3万/时"}, {12345, "+1.23万/时"}, {10000, "+10000/时"}, {250, "+250/时"},
        {100, "+100/时"},       {12.34, "+12.3/时"},    {5.678, "+5.68/时"},   {0, "+0/时"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintNum::ToSpeedPerHour(c.num), c.text) << c.num;
    EXPECT_EQ(PrintNum::ToSpeedPerHour(-50000), kRed + "-50000/时</color>");
    EXPECT_EQ(PrintNum::ToSpeedPerHour(-2.46), kRed + "-2.5/时</color>");
}

// The red zero depends on the value before rounding: 0 is red, while 0.4 also prints 0 but stays
// plain. Ten thousands keep two decimals, so 12.3456 becomes 12.35万.
TEST(T2PrintNum, ToInt) {
    EXPECT_EQ(PrintNum::ToInt(0), kRed + "0</color>");
    EXPECT_EQ(PrintNum::ToInt(0.4), "0");
    EXPECT_EQ(PrintNum::ToInt(0.5), "1");
    EXPECT_EQ(PrintNum::ToInt(10000), "10000");
    EXPECT_EQ(PrintNum::ToInt(10001), "1万");
    EXPECT_EQ(PrintNum::ToInt(123456), "12.35万");
    EXPECT_EQ(PrintNum::ToInt(-7.6), kRed + "-8</color>");
}

// Only 1 and 2 give padding, of 8 and 4 spaces; zero, negative and larger arguments give an empty
// string.
TEST(T2PrintNum, ToBlank) {
    EXPECT_EQ(PrintNum::ToBlank(1), std::string(8, ' '));
    EXPECT_EQ(PrintNum::ToBlank(2), std::string(4, ' '));
    for (int n : {0, 3, 4, -1}) EXPECT_EQ(PrintNum::ToBlank(n), "") << n;
}

// Colours go by pairs of levels from 3 to 12. The second loop checks both edges, 2 and 13, where
// the text has no tag at all.
TEST(T2PrintNum, ToLevel) {
    const struct {
        int level;
        const char* colour;
    } coloured[] = {{3, "#008000"}, {4, "#008000"}, {5, "#0000FF"},  {6, "#0000FF"},  {7, "#871F78"},
                    {8, "#871F78"}, {9, "#ff0000"}, {10, "#ff0000"}, {11, "#FF7F00"}, {12, "#FF7F00"}};
    for (const auto& c : coloured)
        EXPECT_EQ(PrintNum::ToLevel(c.level),
                  std::string("<color=") + c.colour + ">Lv " + std::to_string(c.level) + "</color>");
    for (int level : {0, 1, 2, 13, 20}) EXPECT_EQ(PrintNum::ToLevel(level), "Lv " + std::to_string(level));
}

// A full 1.0 still counts as normal and keeps one decimal. Past it the text turns red, label
// included, and drops the decimal: 1.01 gives 101%.
TEST(T2PrintNum, ToPercent) {
    EXPECT_EQ(PrintNum::ToPercent("占用", 1.0f), "占用100.0%");
    EXPECT_EQ(PrintNum::ToPercent("占用", 1.01f), kRed + "占用101%</color>");
    EXPECT_EQ(PrintNum::ToPercent("", 0.0913f), "9.1%");
    EXPECT_EQ(PrintNum::ToPercent("", 0.0f), "0.0%");
}

}  // namespace
