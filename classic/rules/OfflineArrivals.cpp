#include "classic/rules/OfflineArrivals.h"

#include <cmath>

namespace tindrel1 {

namespace {

constexpr double kExact = 9007199254740992.0;  // 2^53: every whole number up to it is a double
constexpr int kMostPerArrival = 1024;
constexpr std::int64_t kMostPasses = 1'000'000;

bool Whole(double v) { return v >= 0 && v <= kExact && std::floor(v) == v; }

// The loop's crossing without room: the counter loses the threshold, which is renewed, and what
// is left is spent down below it.
void RefusedCrossing(OfflineArrivals& a) {
    a.counter -= a.threshold;
    a.threshold = a.amount * static_cast<double>(a.speed);
    if (a.threshold > 0 && a.counter >= a.threshold) a.counter = std::fmod(a.counter, a.threshold);
}

void Loop(OfflineArrivals& a) {
    for (std::int64_t pass = 0; a.threshold > 0 && a.counter >= a.threshold; ++pass) {
        if (a.amount + a.perArrival > a.room || pass == kMostPasses) {
            RefusedCrossing(a);
            return;
        }
        a.amount += a.perArrival;
        ++a.arrivals;
        a.counter -= a.threshold;
        a.threshold = a.amount * static_cast<double>(a.speed);
    }
}

// Every value the loop can make from these stays a whole number below 2^53.
bool ExactInputs(const OfflineArrivals& a) {
    const double speed = a.speed;
    return Whole(a.amount) && Whole(a.counter) && Whole(a.threshold) && Whole(speed) && speed >= 1 &&
           a.perArrival >= 1 && a.perArrival <= kMostPerArrival && a.room >= 0 && a.room <= kExact &&
           (std::floor(a.room) + a.perArrival) * speed <= kExact && a.amount * speed <= kExact;
}

}  // namespace

void RunOfflineArrivals(OfflineArrivals& a) {
    if (!(a.threshold > 0 && a.counter >= a.threshold)) return;
    if (!ExactInputs(a)) {
        Loop(a);
        return;
    }
    using Wide = __int128;
    const Wide n = a.perArrival;
    const Wide s = static_cast<Wide>(a.speed);
    const Wide a0 = static_cast<Wide>(a.amount);
    const Wide roomWhole = static_cast<Wide>(std::floor(a.room));
    // Arrivals the house has room for: amount + k x n <= room.
    const Wide roomFor = roomWhole >= a0 + n ? (roomWhole - a0) / n : 0;
    if (roomFor == 0) {
        RefusedCrossing(a);
        return;
    }
    // The first crossing spends the threshold as it stands; crossing j >= 1 spends (a0 + j n) s.
    const Wide c1 = static_cast<Wide>(a.counter) - static_cast<Wide>(a.threshold);
    // Counter left before crossing j (j >= 1), and whether it reaches that crossing's threshold.
    auto left = [&](Wide j) { return c1 - s * ((j - 1) * a0 + n * j * (j - 1) / 2); };
    auto crosses = [&](Wide j) { return left(j) >= (a0 + j * n) * s; };
    // The further crossings with room run while they reach their threshold: the largest k
    // below roomFor with crosses(1..k), found by halving (crosses only turns false once).
    Wide lo = 0;
    Wide hi = roomFor - 1;
    while (lo < hi) {
        const Wide mid = lo + (hi - lo + 1) / 2;
        if (crosses(mid)) lo = mid;
        else hi = mid - 1;
    }
    const Wide arrived = 1 + lo;
    a.arrivals += static_cast<std::int64_t>(arrived);
    a.amount = static_cast<double>(a0 + arrived * n);
    a.counter = static_cast<double>(left(arrived));
    a.threshold = a.amount * static_cast<double>(a.speed);
    // The crossing after them, when the counter still reaches it, is the one without room.
    if (a.counter >= a.threshold) RefusedCrossing(a);
}

}  // namespace tindrel1
