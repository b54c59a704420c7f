/*
 * Supplies wall-clock time and random numbers, each from a system source or from a fake one whose
 * answers are set by hand. Clock::Current() and Random::Current() hand out the current engine's
 * instance, or a shared system fallback when no engine is current. The helpers at the end turn the
 * gap between two times into whole seconds or days.
 */
#include "engine/Clock.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "EngineImpl.h"

namespace engine {

namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;  // 1970-01-01 in ticks

// The offset belongs to the instant asked about, since daylight saving can change it during the
// year.
std::int64_t OffsetAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

Clock& Clock::Current() {
    if (Engine::Impl* impl = TryCurrentImpl()) return *impl->clock;
    static SystemClock fallback;
    return fallback;
}

// One reading of the system clock gives both the time and the offset, so the two cannot disagree
// around an offset change. Dividing by 100 turns nanoseconds into ticks.
DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    const std::int64_t offset = OffsetAt(static_cast<std::time_t>(ns / 1'000'000'000));
    return DateTime::FromTicks(kUnixEpochTicks + ns / 100 + offset * TimeSpan::TicksPerSecond);
}

std::int64_t SystemClock::UtcOffsetSeconds() const { return OffsetAt(std::time(nullptr)); }

DateTime FakeClock::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}
std::int64_t FakeClock::UtcOffsetSeconds() const {
    std::lock_guard lock(mutex_);
    return offset_;
}
void FakeClock::Set(DateTime now) {
    std::lock_guard lock(mutex_);
    now_ = now;
}
void FakeClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    now_ = now_ + span;
}
// Rounds to the nearest tick, so a product that lands just under a whole tick does not lose it.
// The lock is taken in Advance().
void FakeClock::AdvanceSeconds(double seconds) {
    Advance(TimeSpan(static_cast<std::int64_t>(std::llround(seconds * TimeSpan::TicksPerSecond))));
}
void FakeClock::SetUtcOffsetSeconds(std::int64_t offset) {
    std::lock_guard lock(mutex_);
    offset_ = offset;
}

Random& Random::Current() {
    if (Engine::Impl* impl = TryCurrentImpl()) return *impl->random;
    static SystemRandom fallback;
    return fallback;
}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("Random.Next: max is negative");
    return Next(0, maxExclusive);
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive) throw std::out_of_range("Random.Next: max is below min");
    // The subtraction is done in double because the width of a range such as INT_MIN to INT_MAX
    // does not fit an int.
    const double range = static_cast<double>(maxExclusive) - minInclusive;
    const auto v = static_cast<std::int64_t>(std::floor(NextDouble() * range)) + minInclusive;
    // An empty range returns its minimum. Otherwise a draw that reaches the upper bound is pulled
    // back: Next(3, 7) with a NextDouble() of 1.0 gives v = 7 and returns 6.
    return static_cast<int>(v < maxExclusive || range == 0 ? v : maxExclusive - 1);
}

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}
SystemRandom::SystemRandom(std::uint64_t seed) : engine_(seed) {}

// The remainder keeps the result within 0 to INT_MAX - 1.
int SystemRandom::Next() { return static_cast<int>(engine_() % static_cast<std::uint64_t>(INT_MAX)); }

// Of a 64-bit draw, the shift keeps 53 bits, as many as a double holds exactly, so the largest
// result stays below 1.
double SystemRandom::NextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

int FakeRandom::Next() {
    if (!ints_.empty()) {
        const int v = ints_.front();
        ints_.pop_front();
        // The value has already left the queue here, so a rejected one is not met again by the
        // next call.
        if (v < 0 || v == INT_MAX) throw std::out_of_range("FakeRandom: queued value outside [0, INT_MAX)");
        return v;
    }
    return fallback_.Next();
}

int FakeRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive) throw std::out_of_range("Random.Next: max is below min");
    if (!ints_.empty()) {
        const int v = ints_.front();
        ints_.pop_front();
        if (v < minInclusive || (v >= maxExclusive && maxExclusive != minInclusive))
            throw std::out_of_range("FakeRandom: queued value outside the asked range");
        return v;
    }
    // With no queued int, the base class scales NextDouble(), so a queued double decides the
    // result: 0.5 for the range 0 to 10 gives 5.
    return Random::Next(minInclusive, maxExclusive);
}

double FakeRandom::NextDouble() {
    if (!doubles_.empty()) {
        const double v = doubles_.front();
        doubles_.pop_front();
        return v;
    }
    return fallback_.NextDouble();
}

// Rounds to the nearest whole unit, ties to the even one, and clamps to the int32 range; unit must
// be positive. With unit 10, 25 gives 2 and 35 gives 4. For -15, the floor step turns q = -1, r =
// -5 into q = -2, r = 5, a tie on an even q, so the result is -2.
std::int32_t RoundTicksHalfEven(std::int64_t ticks, std::int64_t unit) {
    std::int64_t q = ticks / unit;
    std::int64_t r = ticks % unit;
    if (r < 0) {  // floor division
        r += unit;
        --q;
    }
    if (2 * r > unit || (2 * r == unit && (q & 1) != 0)) ++q;
    if (q > INT32_MAX) return INT32_MAX;
    if (q < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(q);
}

std::int32_t SecondsSince(DateTime now, DateTime epoch) {
    return RoundTicksHalfEven((now - epoch).Ticks(), TimeSpan::TicksPerSecond);
}

// Rounds rather than counting completed days: 12 hours give 0, 13 hours give 1 and 36 hours give
// 2.
std::int32_t DaysSince(DateTime now, DateTime epoch) {
    return RoundTicksHalfEven((now - epoch).Ticks(), TimeSpan::TicksPerDay);
}

}  // namespace engine
