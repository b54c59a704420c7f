#pragma once
// 32-bit integer arithmetic that wraps around instead of overflowing, as the world's numbers
// have always behaved; values read from an edited file can be anything.

#include <cstdint>

namespace TindrelV2 {

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace TindrelV2
