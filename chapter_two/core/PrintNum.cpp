/*
 * The stock and rate texts test thresholds from the largest down, and the first match picks the
 * precision, with fewer decimals as the value grows within its unit. Above 10,000 the value is
 * divided by 10,000 and marked 万. Negative stocks and rates fall through to the red format at the
 * end.
 */
#include "chapter_two/core/PrintNum.h"

#include "platform/format/Format.h"

namespace tindrel2 {

using platform::format::Format;

// 12345 becomes 1.2345 and prints as 1.23万; exactly 10000 fails the strict test and prints as
// 10000.
std::string PrintNum::ToSpeed(double num) {
    if (num > 1000000) return Format("{0:0}万", num / 10000);
    if (num > 100000) return Format("{0:0.#}万", num / 10000);
    if (num > 10000) return Format("{0:0.##}万", num / 10000);
    if (num > 100) return Format("{0:0}", num);
    if (num > 10) return Format("{0:0.#}", num);
    if (num >= 0) return Format("{0:0.##}", num);
    return Format("<color=#ff0000>{0:0.##}</color>", num);
}

// The formats from zero up carry the plus sign; a negative value brings its own minus and keeps
// one decimal, not two.
std::string PrintNum::ToSpeedPerHour(double num) {
    if (num > 1000000) return Format("+{0:0}万/时", num / 10000);
    if (num > 100000) return Format("+{0:0.#}万/时", num / 10000);
    if (num > 10000) return Format("+{0:0.##}万/时", num / 10000);
    if (num > 100) return Format("+{0:0}/时", num);
    if (num > 10) return Format("+{0:0.#}/时", num);
    if (num >= 0) return Format("+{0:0.##}/时", num);
    return Format("<color=#ff0000>{0:0.#}/时</color>", num);
}

// Zero fails the last test and turns red, while 0.3 passes it and shows as a plain 0.
std::string PrintNum::ToInt(double num) {
    if (num > 10000) return Format("{0:0.##}万", num / 10000);
    if (num > 0) return Format("{0:0}", num);
    return Format("<color=#ff0000>{0:0}</color>", num);
}

std::string PrintNum::ToBlank(int num) {
    if (num == 1) return "        ";
    if (num == 2) return "    ";
    return "";
}

std::string PrintNum::ToLevel(int num) {
    const std::string label = "Lv " + std::to_string(num);
    const char* colour = nullptr;
    switch (num) {
        case 3:
        case 4: colour = "#008000"; break;
        case 5:
        case 6: colour = "#0000FF"; break;
        case 7:
        case 8: colour = "#871F78"; break;
        case 9:
        case 10: colour = "#ff0000"; break;
        case 11:
        case 12: colour = "#FF7F00"; break;
        default: return label;
    }
    // The default case has already returned, so colour is set here.
    return std::string("<color=") + colour + ">" + label + "</color>";
}

std::string PrintNum::ToPercent(const std::string& str, float num) {
    if (num > 1) return Format("<color=#ff0000>{0}{1:P0}</color>", str, num);
    return Format("{0}{1:P1}", str, num);
}

}  // namespace tindrel2
