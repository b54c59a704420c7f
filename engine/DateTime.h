/*
 * Represents durations and calendar moments as one 64-bit tick count each, so comparison and
 * differences are plain integer work and calendar fields are computed only when asked for.
 * Building a DateTime from a date validates the fields and turns them into a day count plus a time
 * of day; reading year, month or day runs the reverse conversion from the day count. Arithmetic on
 * a DateTime ends in FromTicks, which rejects results outside years 1 to 9999. Everything is
 * constexpr, and a value rejected during constant evaluation fails to compile instead of throwing.
 */
#pragma once
// Naive local date-time and time span, counted in 100-ns ticks since 0001-01-01 00:00:00.
// There is no time zone or kind: every value is the device's local wall-clock time, and
// differences are plain tick differences. Out-of-range results throw std::out_of_range.

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Takes whole seconds; a fractional argument converts to an integer first, so 1.5 gives one
    // second.
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Division rather than multiplying by 1e-7: correctly rounded, so whole and half seconds
    // come out exact and rounding them afterwards is well defined.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Whole components; they take the sign of the span (truncation toward zero).
    constexpr std::int64_t Days() const { return ticks_ / TicksPerDay; }
    // The remainder leaves out what the larger units already hold: 26 hours reads as Days 1 and
    // Hours 2, and minus 90 minutes as Hours -1 and Minutes -30, while TotalHours gives -1.5.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// The numbering matters: DateTime::DayOfWeek casts a remainder of 0 to 6 straight to this type.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // Years 1 to 9999 hold 9999 * 365 + 2499 - 99 + 24 = 3,652,059 days; subtracting one tick
    // gives the last tick of the final day.
    static constexpr std::int64_t MaxTicks = 3'652'059LL * TimeSpan::TicksPerDay - 1;  // 9999-12-31 end

    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    // No check of the sum is needed: the two helpers reject bad fields, and the largest date with
    // the largest time of day stays below MaxTicks.
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
        : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)) {}

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }

    static constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    static constexpr int DaysInMonth(int year, int month) {
        // Must come before the table lookup, which has no bounds check of its own.
        if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime month out of range");
        constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Year() const { return Civil().year; }
    constexpr int Month() const { return Civil().month; }
    constexpr int Day() const { return Civil().day; }
    constexpr int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // The enum is qualified because this method's name hides it inside the class. For 2024-12-31,
    // day 739,250, (739,250 + 1) % 7 is 2, a Tuesday.
    constexpr engine::DayOfWeek DayOfWeek() const {
        // 0001-01-01 was a Monday.
        return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    // Counts from 1: 2024-03-01 lies 60 days after 1 January, so it is day 61.
    constexpr int DayOfYear() const {
        const Ymd c = Civil();
        return static_cast<int>(DaysBefore(c.year, c.month, c.day) - DaysBefore(c.year, 1, 1)) + 1;
    }
    constexpr DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    constexpr DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    constexpr DateTime AddTicks(std::int64_t ticks) const {
        // Compares against the room left on either side instead of adding first, so a huge tick
        // count cannot overflow the sum before it is rejected.
        if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw std::out_of_range("DateTime arithmetic out of range");
        return FromTicks(ticks_ + ticks);
    }
    // Fractional amounts are rounded to whole milliseconds, halves away from zero.
    constexpr DateTime AddMilliseconds(double v) const { return AddScaled(v, 1); }
    constexpr DateTime AddSeconds(double v) const { return AddScaled(v, 1000); }
    constexpr DateTime AddMinutes(double v) const { return AddScaled(v, 60'000); }
    constexpr DateTime AddHours(double v) const { return AddScaled(v, 3'600'000); }
    constexpr DateTime AddDays(double v) const { return AddScaled(v, 86'400'000); }
    // Calendar months: the day is clipped to the length of the target month.
    constexpr DateTime AddMonths(int months) const {
        // Bounds the argument so that the int sum below cannot overflow.
        if (months < -120'000 || months > 120'000) throw std::out_of_range("DateTime months out of range");
        const Ymd c = Civil();
        // Months counted from year 0, so that division and remainder give year and month.
        // 2024-01-31 plus one month: 24,288 + 0 + 1 = 24,289, hence year 2024, month 2, and day 31
        // is clipped to 29. The time of day is kept.
        const int index = c.year * 12 + (c.month - 1) + months;
        const int y = index / 12;
        const int m = index % 12 + 1;
        // An index below 12 would fall before year 1. This has to precede DaysInMonth, as a
        // negative index also gives a meaningless month.
        if (index < 12 || y > 9999) throw std::out_of_range("DateTime arithmetic out of range");
        const int dim = DaysInMonth(y, m);
        const int d = c.day > dim ? dim : c.day;
        return FromTicks(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay);
    }
    // Clips like AddMonths: 2024-02-29 plus one year is 2025-02-28. The bound keeps the
    // multiplication by 12 within what AddMonths accepts.
    constexpr DateTime AddYears(int years) const {
        if (years < -10'000 || years > 10'000) throw std::out_of_range("DateTime years out of range");
        return AddMonths(years * 12);
    }

    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr DateTime operator+(TimeSpan s) const { return Add(s); }
    constexpr DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    struct Ymd {
        int year, month, day;
    };

    // Days from 0001-01-01 to the given date (proleptic Gregorian).
    static constexpr std::int64_t DaysBefore(int y, int m, int d) {
        constexpr int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        const std::int64_t py = y - 1;
        // The three quotients count the leap years before y: for 2024 they give 505 - 20 + 5 = 490
        // extra days. The month must already be valid, since it indexes the table.
        std::int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + cumulative[m - 1] + d - 1;
        // The table assumes a 28-day February, so later months of a leap year need one more day.
        if (m > 2 && IsLeapYear(y)) ++days;
        return days;
    }
    static constexpr std::int64_t DateToTicks(int y, int m, int d) {
        // DaysInMonth also rejects a bad year or month, so DaysBefore is reached only with a valid
        // date.
        if (d < 1 || d > DaysInMonth(y, m)) throw std::out_of_range("DateTime day out of range");
        return DaysBefore(y, m, d) * TimeSpan::TicksPerDay;
    }
    static constexpr std::int64_t TimeToTicks(int h, int mi, int s, int ms) {
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
            throw std::out_of_range("DateTime time of day out of range");
        return h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond +
               ms * TimeSpan::TicksPerMillisecond;
    }
    // Peels off cycles of 400, 100, 4 and 1 years, then months. For 2024-12-31, n = 739,250: five
    // 400-year cycles leave 8,765, five 4-year cycles leave 1,460, and 1,460 / 365 = 4 is capped
    // to 3, leaving 365. The year is 2000 + 20 + 3 + 1 = 2024, and taking off January to November
    // (335) leaves 30, the 31st.
    constexpr Ymd Civil() const {
        std::int64_t n = ticks_ / TimeSpan::TicksPerDay;  // days since 0001-01-01
        const std::int64_t y400 = n / 146'097;
        n -= y400 * 146'097;
        std::int64_t y100 = n / 36'524;
        // A 400-year cycle is one day longer than four centuries of 36,524 days; without the cap
        // its last day would land in the next year.
        if (y100 == 4) y100 = 3;  // last day of a 400-year cycle
        n -= y100 * 36'524;
        const std::int64_t y4 = n / 1'461;
        n -= y4 * 1'461;
        std::int64_t y1 = n / 365;
        if (y1 == 4) y1 = 3;  // last day of a leap year
        n -= y1 * 365;
        const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
        int month = 1;
        while (month < 12 && n >= DaysInMonth(year, month)) n -= DaysInMonth(year, month++);
        return {year, month, static_cast<int>(n) + 1};
    }
    constexpr DateTime AddScaled(double value, std::int64_t msPerUnit) const {
        // The cast below truncates toward zero, so adding half a unit with the value's sign
        // rounds: 1.5 ms becomes 2, and -1.5 ms becomes -2.
        const double ms = value * static_cast<double>(msPerUnit) + (value >= 0 ? 0.5 : -0.5);
        // Also rejects NaN: every comparison with it fails.
        constexpr double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
        // Must precede the cast, since converting a double that does not fit the integer type is
        // undefined. Passing it also keeps the multiplication to ticks within 64 bits.
        if (!(ms > -limit && ms < limit)) throw std::out_of_range("DateTime arithmetic out of range");
        return AddTicks(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
    }

    // Stays within 0 to MaxTicks; the field getters rely on it never being negative, as their
    // remainders would then be negative too.
    std::int64_t ticks_ = 0;
};

}  // namespace engine
