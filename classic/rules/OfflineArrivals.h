#pragma once
// Drifter arrivals over an absence, worked out without one pass per arrival.
//
// The rule, as a loop: while the threshold is above 0 and the counter reaches it, n drifters
// come when the first house has room (amount + n <= room) and the counter loses the threshold,
// which then becomes amount x speed; the first crossing without room spends the counter down
// below the threshold and ends it.
//
// - Counter, threshold, amount, room and speed whole numbers whose every step stays exact in
//   double (up to 2^53), n from 1 to 1024: the same arithmetic in closed form, so every result
//   is the loop's to the last bit, however many arrivals.
// - Anything else (fractions, magnitudes play cannot reach, n below 1): the loop itself, with a
//   bound on its passes; past it the counter is spent as a crossing without room spends it.

#include <cstdint>

namespace tindrel1 {

struct OfflineArrivals {
    // In: the record's values. Out: as the loop leaves them.
    double amount = 0;     // build0.Amount
    double room = 0;       // build0.Max
    double counter = 0;    // humComingCount (the absence already added)
    double threshold = 0;  // humComingCountMax
    float speed = 0;       // humComingSpeed
    int perArrival = 1;    // upgrade4.Level + 1
    // Out: arrivals with room.
    std::int64_t arrivals = 0;
};

void RunOfflineArrivals(OfflineArrivals& a);

}  // namespace tindrel1
