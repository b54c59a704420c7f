#pragma once
// Whole numbers of the classic rules are worked out in 64 bits (128 where a product of three
// record values may pass 64) and stored into the record's 32-bit fields saturated, so a huge
// village or a far-off clock never wraps round.

#include <cstdint>

namespace tindrel1 {

template <class Whole>
constexpr int SaturateToInt(Whole value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

}  // namespace tindrel1
