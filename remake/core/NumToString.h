#pragma once
// Number texts of the remake: stocks, areas, times and rates, with the unit 万 (ten thousand).

#include <string>

namespace Tindrel1EX {

class NumToString {
public:
    // "0" near zero, whole numbers below 10000, then 万 with two, one or no decimals.
    static std::string PrintNumber(double db);
    // A signed rate: "+" or "-" and the magnitude; empty from ten million on.
    static std::string PrintSpeedNumber(double db);
};

}  // namespace Tindrel1EX
