#pragma once
// How the 24 buildings are numbered: tier t (0 to 3) has six rows, row r of tier t is building
// 6t + r, and row 0 is the tier's house, its population building (0, 6, 12, 18).

namespace Tindrel1EX {

inline constexpr int kRowsPerTier = 6;

constexpr int BuildIndex(int tier, int row) { return kRowsPerTier * tier + row; }
constexpr int HouseIndex(int tier) { return BuildIndex(tier, 0); }
// The tier of a building number 0 or above.
constexpr int TierOf(int building) { return building / kRowsPerTier; }
constexpr bool IsHouse(int building) { return building % kRowsPerTier == 0; }

}  // namespace Tindrel1EX
