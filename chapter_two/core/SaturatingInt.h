#pragma once
// 32-bit results of sums and products that a large village can push past the int range:
// computed in 64 bits and held at the int32 limits instead of wrapping.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tindrel2 {

inline int SaturateToInt(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}
inline int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
inline int SaturatingSub(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
inline int SaturatingMul(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }

}  // namespace tindrel2
