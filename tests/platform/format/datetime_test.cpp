// The local date-time value type and its texts.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/DateTime.h"
#include "platform/format/Format.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;
using platform::format::Format;
using platform::format::FormatError;

// Ticks are 100-nanosecond steps from the start of year 1, so 2022-01-01 is 738,155 whole days of
// 864,000,000,000 ticks.
TEST(DateTime, TicksMatchTheCalendar) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2022, 1, 1).Ticks(), 637765920000000000LL);
    // A millisecond holds 10,000 ticks, so the last one of year 9999 starts 9,999 ticks before the
    // maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxValue().Ticks());
    // 365 days of 2022 plus 176 from 1 January to 26 June 2023.
    EXPECT_EQ(DateTime(2023, 6, 26) - DateTime(2022, 1, 1), TimeSpan::FromDays(541));
}

// Walks every day of the supported range, over 3.6 million, and counts mismatches so that a broken
// calendar gives one failure instead of a flood.
TEST(DateTime, EveryDayReadsBackItsComponents) {
    int mismatches = 0;
    const std::int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    for (std::int64_t day = 0; day <= lastDay; ++day) {
        // One tick past midnight makes sure the date parts ignore the time; the comparison below
        // adds the same tick back.
        const DateTime d = DateTime::FromTicks(day * TimeSpan::TicksPerDay + 1);
        if (DateTime(d.Year(), d.Month(), d.Day()).Ticks() + 1 != d.Ticks()) ++mismatches;
        if (d.DayOfYear() != static_cast<int>((d.Date() - DateTime(d.Year(), 1, 1)).Days()) + 1) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

// 29 February 2024 is day 31 + 29 = 60. The year-end checks cover the century rule: 2000 divides
// by 400 and has 366 days, 1900 does not and has 365.
TEST(DateTime, ComponentsAndWeekdays) {
    const DateTime t(2024, 2, 29, 13, 4, 5, 678);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 4);
    EXPECT_EQ(t.Second(), 5);
    EXPECT_EQ(t.Millisecond(), 678);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(13 * TimeSpan::TicksPerHour + 4 * TimeSpan::TicksPerMinute +
                                      5 * TimeSpan::TicksPerSecond + 678 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2022, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2023, 6, 26).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(1900, 12, 31).DayOfYear(), 365);
}

// Month and year steps keep the day where they can and otherwise clip it to the month's last day:
// 31 January plus one month is 28 February, or 29 in 2024. Thirteen months back lands in December
// 2021, which has a 31st, so nothing is clipped.
TEST(DateTime, ArithmeticRoundsToMillisecondsAndClipsMonths) {
    const DateTime base(2023, 1, 31, 12);
    EXPECT_EQ(base.AddMonths(1), DateTime(2023, 2, 28, 12));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(base.AddMonths(-13), DateTime(2021, 12, 31, 12));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Fractions of a day carry into the time: 36 hours from noon on 31 January end at midnight on
    // 2 February.
    EXPECT_EQ(base.AddDays(1.5), DateTime(2023, 2, 2));
    EXPECT_EQ(base.AddHours(-12), DateTime(2023, 1, 31));
    EXPECT_EQ(base.AddMinutes(90), DateTime(2023, 1, 31, 13, 30));
    // Fractional amounts round to whole milliseconds, halves away from zero: 0.4 ms vanishes,
    // while 0.5 ms moves the time by one millisecond in either direction. AddTicks below does not
    // round.
    EXPECT_EQ(base.AddSeconds(0.0004), base);
    EXPECT_EQ(base.AddSeconds(0.0005), base.AddMilliseconds(1));
    EXPECT_EQ(base.AddSeconds(-0.0005), base.AddMilliseconds(-1));
    EXPECT_EQ(base.AddTicks(1).Ticks(), base.Ticks() + 1);
    EXPECT_EQ(base + TimeSpan::FromSeconds(60), DateTime(2023, 1, 31, 12, 1));
    EXPECT_EQ(base - TimeSpan::FromDays(31), DateTime(2022, 12, 31, 12));
    EXPECT_LT(base, base.AddTicks(1));
}

TEST(DateTime, SpansGiveExactSeconds) {
    const TimeSpan s = DateTime(2023, 6, 26) - DateTime(2022, 1, 1, 0, 0, 1);
    // 541 days are 46,742,400 seconds, less the one second the start is late.
    EXPECT_EQ(s.TotalSeconds(), 46742399.0);
    EXPECT_EQ(TimeSpan(5'000'000).TotalSeconds(), 0.5);  // a half second stays a half for rounding
    // 25,000,000 ticks are exactly 2.5 s, which nearbyint takes to the even 2 in the default
    // rounding mode; an error in the last digit upwards would give 3.
    EXPECT_EQ(std::nearbyint(TimeSpan(25'000'000).TotalSeconds()), 2.0);
    // The later time is subtracted, so the span is minus 1 day 1:02:03 and each component carries
    // the sign itself; none is borrowed from the day.
    const TimeSpan back = DateTime(2022, 1, 1) - DateTime(2022, 1, 2, 1, 2, 3);
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -2);
    EXPECT_EQ(back.Seconds(), -3);
    EXPECT_EQ(back.TotalHours(), -(25.0 + 2.0 / 60 + 3.0 / 3600));
    EXPECT_EQ(TimeSpan::FromDays(2).TotalDays(), 2.0);
}

// Bad components throw instead of rolling over, so 29 February 2023 does not become 1 March.
// Arithmetic that leaves the years 1 to 9999 throws too.
TEST(DateTime, OutOfRangeThrows) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // NaN and huge amounts have to be caught while still floating point, since converting them to
    // an integer tick count is undefined.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
}

// Month, day and hour are written without a leading zero, minutes and seconds with two digits.
TEST(DateTimeText, StandardSpecifiers) {
    const DateTime t(2026, 3, 5, 9, 5, 7);
    EXPECT_EQ(Format("{0}", t), "2026/3/5 9:05:07");
    EXPECT_EQ(Format("{0:G}", t), "2026/3/5 9:05:07");
    EXPECT_EQ(Format("{0:g}", t), "2026/3/5 9:05");
    EXPECT_EQ(Format("{0:d}", t), "2026/3/5");
    EXPECT_EQ(Format("{0:t}", t), "9:05");
    EXPECT_EQ(Format("{0:T} ", t), "9:05:07 ");
    // The year is padded to four digits, which is what makes cutting a fixed five characters off
    // the "g" text work for any year.
    EXPECT_EQ(Format("{0}", DateTime(1, 1, 1)), "0001/1/1 0:00:00");
    // The chapter-two log drops the first five characters of the "g" text: the year and its slash.
    EXPECT_EQ(Format("{0:g}", DateTime(2026, 12, 26, 23, 59)).substr(5), "12/26 23:59");
    // Custom patterns such as "yyyy" are refused as well as unsupported single letters; they are
    // not copied out as text.
    for (const char* spec : {"D", "f", "yyyy", "HH:mm", "TT", "u"})
        EXPECT_THROW(platform::format::ToString(t, spec), FormatError) << spec;
}

}  // namespace
