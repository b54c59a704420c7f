#pragma once
// Prices of the build box, in single precision as the panel shows and charges them.
//
// - ExpansionCost: growing `area` by `step` costs ((area + step)² − area²) / addNum. The squares
//   are taken in 64 bits, so areas above 46,340 do not wrap; the difference is then made a float.
// - RecruitCost: n villagers cost n × (n + S − 1) × (2 × (n − 1) + T) × 20 / (D + 20) of drinking
//   water and as much food, with S all villagers, T the total ability and D upgrade 5's value;
//   evaluated left to right in float.

#include <cstdint>

namespace tindrel2 {

inline float ExpansionCost(int area, int step, float addNum) {
    const std::int64_t before = area;
    const std::int64_t after = before + step;
    return static_cast<float>(after * after - before * before) / addNum;
}

inline float RecruitCost(float n, int villagers, int ability, int discount) {
    const float perHead = n + static_cast<float>(villagers) - 1.0f;
    const float work = 2.0f * (n - 1.0f) + static_cast<float>(ability);
    return n * perHead * work * 20.0f / static_cast<float>(discount + 20);
}

}  // namespace tindrel2
