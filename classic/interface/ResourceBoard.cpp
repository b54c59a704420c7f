// The resource board: two columns of stocks and daily rates (mode 1) or store levels, fill shares
// and hours to full (mode 2), under a territory line and a population line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/interface/RulesAccess.h"
#include "classic/interface/UIManager.h"
#include "classic/interface/Widgets.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"

namespace tindrel1 {

using platform::format::Format;
using platform::format::ToString;
using platform::format::TruncateToInt32;
using platform::format::TruncateToInt64;
using platform::format::Utf16Length;
using platform::format::Utf16Prefix;
using widgets::Entry;
using widgets::SetLabel;

std::string UIManager::StringCalc(std::string s, int lmax) {
    bool shortened = false;
    for (;;) {
        const auto n = static_cast<std::int64_t>(Utf16Length(s));
        for (std::int64_t k = n; k < lmax; ++k) s.insert(0, "  ");
        if (n <= lmax) return s;
        // One shortening step at most, and only with four characters to drop and a width left:
        // a second step would cut into the 万 just added, so a text still too wide (a level wider
        // than the tier-0 levels, a stock far above the territory) is shown as it stands.
        if (shortened || n <= 4 || lmax < 2) return s;
        shortened = true;
        --lmax;
        s = std::string(Utf16Prefix(s, static_cast<std::size_t>(n - 4))) + "万";
    }
}

std::string UIManager::StringInsert(std::string s, std::int64_t lentgh) {
    if (s.empty()) return s;
    const std::size_t first = std::string(Utf16Prefix(s, 1)).size();
    for (auto count = static_cast<std::int64_t>(Utf16Length(s)); count < lentgh; ++count) s.insert(first, "  ");
    return s;
}

double UIManager::FullTimeCalc(double amount, double max, double speed, double p) {
    if (speed > 0 && p < 1) return (max - amount) / speed * 24 / 3600;
    return 0;
}

namespace {

constexpr std::array<int, 5> kSlots = {1, 2, 3, 4, 5};

int Digits(std::int64_t v) {
    // The magnitude as unsigned, so the most negative value has its digits too.
    std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    int d = 1;
    while (m >= 10) {
        m /= 10;
        ++d;
    }
    return d;
}

}  // namespace

void UIManager::OnShowUpText() {
    SingleSave& s = rules::Save();
    const auto& rates = Main::Instance()->ResGetSpeed;

    const std::string areaText = ToString(static_cast<std::int32_t>(s.totalArea));
    const int wArea = std::min<int>(6, static_cast<int>(Utf16Length(areaText)));
    const std::string areaLine = "领土:" + StringCalc(areaText, wArea);

    int wLevel = 1;
    for (int slot : kSlots)
        wLevel = std::max<int>(wLevel, static_cast<int>(Utf16Length(ToString(rules::Building(s, slot).Level))));

    // Every lookup comes before the first change of a column: a missing rate key abandons the
    // redraw with both columns as they were.
    std::array<std::string, 36> rows;
    if (UpTextToggle == 2) {
        for (int t = 0; t < 4; ++t)
            for (int slot : kSlots) {
                const int n = 10 * t + slot;
                const BuildData& b = rules::Building(s, n);
                const double share = b.Amount / b.Max;
                const double hours = FullTimeCalc(b.Amount, b.Max, rates.at(100 + n), share);
                rows[n] = rules::Resource(s, n).Name + ":" + "Lv" + StringCalc(ToString(b.Level), wLevel) +
                          StringCalc(Format("{0:P0} ", share), 6) + Format("{0:0.##}h", hours);
            }
    } else if (UpTextToggle == 1) {
        int wRate = 1;
        for (const auto& entry : rates) wRate = std::max(wRate, Digits(TruncateToInt64(rules::RateValue(entry))));
        for (int t = 0; t < 4; ++t)
            for (int slot : kSlots) {
                const int n = 10 * t + slot;
                const BuildData& b = rules::Building(s, n);
                const std::string rate = StringInsert(ToString(rates.at(100 + n), "+0.0;-0.0;"), wRate + 3);
                const std::string amount = StringCalc(ToString(TruncateToInt32(b.Amount)), wArea);
                rows[n] = rules::Resource(s, n).Name + ":" + amount + rate + "/天";
            }
    } else {
        return;
    }

    std::string first = Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}\n", areaLine, rows[1], rows[2], rows[3], rows[4], rows[5]);
    if (Entry(s.resLock120, 1) == 0)
        for (int slot : kSlots) first += rows[20 + slot] + "\n";
    SetLabel(UpText, first);

    std::string second =
        Format("人口:{0}  生产:{1:P0} \n", s.population, s.workSpeedPlus * static_cast<double>(s.worldWorkSpeed));
    if (Entry(s.resLock110, 1) == 0)
        for (int slot : kSlots) second += rows[10 + slot] + "\n";
    if (Entry(s.resLock130, 1) == 0)
        for (int slot : kSlots) second += rows[30 + slot] + "\n";
    SetLabel(UpText1, second);
}

void UIManager::OnSwitchUpText() {
    if (UpTextToggle == 1) UpTextToggle = 2;
    else if (UpTextToggle == 2) UpTextToggle = 1;
    Event<UpTextEvent>::Trigger();
}

}  // namespace tindrel1
