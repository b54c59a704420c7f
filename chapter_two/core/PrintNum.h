#pragma once
// Chapter two's number display: short texts for stocks and rates (units of 万 above 10,000),
// hourly rates, whole numbers, name padding, coloured villager levels and percentages.
// Negative values (and a whole number of zero) are red rich text. Pure functions.

#include <string>

namespace tindrel2 {

class PrintNum {
public:
    static std::string ToSpeed(double num);
    static std::string ToSpeedPerHour(double num);
    static std::string ToInt(double num);
    // Blanks after a resource name of `num` characters, so the values line up.
    static std::string ToBlank(int num);
    static std::string ToLevel(int num);
    static std::string ToPercent(const std::string& str, float num);
};

}  // namespace tindrel2
