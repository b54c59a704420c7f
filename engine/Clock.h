#pragma once
// The device clock and the random source, both injectable (real in the program, fake in tests).
//
// Rules:
// - Clock::Now() is the local wall-clock time with sub-second precision (naive DateTime);
//   UtcOffsetSeconds() is the process time zone's offset from UTC at that moment;
//   UtcNow() = Now() - offset.
// - Clock::Current() and Random::Current() are the current engine's; without an engine they are
//   process-wide real ones.
// - Random follows the usual managed-runtime shape: Next() in [0, 2^31-1), Next(max) in [0, max),
//   Next(min, max) in [min, max), NextDouble() in [0, 1).
// - SecondsSince(now, epoch): whole seconds of naive local time between them, rounded half to
//   even, as int32; a result beyond the int32 range saturates at INT32_MIN / INT32_MAX.
//   DaysSince() is the same in whole days.

#include <cstdint>
#include <deque>
#include <mutex>
#include <random>

#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    virtual std::int64_t UtcOffsetSeconds() const = 0;
    DateTime UtcNow() const { return Now() - TimeSpan::FromSeconds(UtcOffsetSeconds()); }
    // Local time of a UTC instant, at the clock's offset.
    DateTime ToLocal(DateTime utc) const { return utc + TimeSpan::FromSeconds(UtcOffsetSeconds()); }

    static Clock& Current();
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
    std::int64_t UtcOffsetSeconds() const override;
};

// Stands still unless set or advanced (the test harness advances it with every frame).
class FakeClock : public Clock {
public:
    // Default: 2024-03-01 09:00:00 local time in UTC+8.
    explicit FakeClock(DateTime start = DateTime(2024, 3, 1, 9, 0, 0), std::int64_t utcOffsetSeconds = 8 * 3600)
        : now_(start), offset_(utcOffsetSeconds) {}
    DateTime Now() const override;
    std::int64_t UtcOffsetSeconds() const override;
    void Set(DateTime now);
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds);
    void SetUtcOffsetSeconds(std::int64_t offset);

private:
    mutable std::mutex mutex_;
    DateTime now_;
    std::int64_t offset_;
};

class Random {
public:
    virtual ~Random() = default;
    virtual int Next() = 0;
    virtual double NextDouble() = 0;
    // Throws std::out_of_range when max < 0 / max < min; max == min gives min.
    virtual int Next(int maxExclusive);
    virtual int Next(int minInclusive, int maxExclusive);

    static Random& Current();
};

class SystemRandom : public Random {
public:
    SystemRandom();  // seeded from the system's entropy source
    explicit SystemRandom(std::uint64_t seed);
    using Random::Next;
    int Next() override;
    double NextDouble() override;

private:
    std::mt19937_64 engine_;
};

// Deterministic: answers queued values first (PushInt for every Next form, checked against its
// range; PushDouble for NextDouble()), then draws from a generator with a fixed seed.
class FakeRandom : public Random {
public:
    explicit FakeRandom(std::uint64_t seed = 12345) : fallback_(seed) {}
    using Random::Next;
    int Next() override;
    int Next(int minInclusive, int maxExclusive) override;
    double NextDouble() override;
    void PushInt(int value) { ints_.push_back(value); }
    void PushDouble(double value) { doubles_.push_back(value); }

private:
    std::deque<int> ints_;
    std::deque<double> doubles_;
    SystemRandom fallback_;
};

std::int32_t SecondsSince(DateTime now, DateTime epoch);
std::int32_t DaysSince(DateTime now, DateTime epoch);
// Ticks over a unit, rounded half to even, saturated to int32.
std::int32_t RoundTicksHalfEven(std::int64_t ticks, std::int64_t ticksPerUnit);

}  // namespace engine
