// The detail line of the selected item: houses, producers, upgrades and devices. A number
// without a line of its own (or an upgrade or device still locked) leaves the line as it was.
#include <cmath>
#include <cstdint>
#include <optional>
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
using widgets::Entry;
using widgets::SetLabel;

namespace {

// A double shown as a whole number: truncated toward zero, saturated, NaN as 0.
std::int32_t Whole(double v) { return TruncateToInt32(v); }

// The line shows the expansion price as ten times the capacity: a Max of 20 asks 200 of each of
// the two resources.
std::string FirstHouse(SingleSave& s) {
    const BuildData& b = s.build0;
    // The wait grows with the head count: 48 people at a humComingSpeed of 1 give 48 × 1 / 24 = 2
    // days.
    const double daysPerNewcomer = b.Amount * static_cast<double>(s.humComingSpeed) / 24;
    return Format("{0}：{1}/{2},下一人：{3}天\n扩建需要{4}和{5}各{6}。", s.res0.Name, Whole(b.Amount), Whole(b.Max),
                  ToString(daysPerNewcomer, "0"), s.res1.Name, s.res2.Name, b.Max * 10);
}

// Takes the tier t (1 to 3) and the price unit u. Building and resource 10 × t are the tier's own
// records, and resource 10 × (t - 1) names the people who get promoted, so tier 2 reads 20 and 10.
// A t of 0 would ask for resource -10.
std::string House(SingleSave& s, int t, int u) {
    const BuildData& b = rules::Building(s, 10 * t);
    const std::string& own = rules::Resource(s, 10 * t).Name;
    const std::string& from = rules::Resource(s, 10 * (t - 1)).Name;
    // Promotion prices as 64-bit products: a large head count must not wrap to a negative price.
    const std::int64_t sum = rules::People(s, t).Sum;
    // Each tier has its own multiples. With Max 10, u 2 and Sum 30, expansion costs 20 each in
    // tier 1, 100 each in tier 2, and 40 and 200 in tier 3; one more person costs 60, 300 or 1200
    // of each resource.
    switch (t) {
        case 1:
            return Format("{0}：{1}/{2}  扩建：木头 文化各{3}\n加1人：{4}1,{5},{6},{7}各{8}", own, b.Amount, b.Max,
                          b.Max * u, from, s.res1.Name, s.res2.Name, s.res5.Name, static_cast<std::int64_t>(u) * sum);
        case 2:
            return Format("{0}：{1}/{2}  扩建：石头文化各{3}\n加1人：{4}1,{5}{6}{7}各{8}", own, b.Amount, b.Max,
                          b.Max * 5 * u, from, s.res1.Name, s.res2.Name, s.res5.Name,
                          5 * static_cast<std::int64_t>(u) * sum);
        default:
            return Format("{0}：{1}/{2}  扩建：建材{3}科学{4}\n加1人：{5}1,{6}{7}{8}各{9}", own, b.Amount, b.Max,
                          2 * b.Max * u, 10 * b.Max * u, from, s.res1.Name, s.res2.Name, s.res5.Name,
                          20 * static_cast<std::int64_t>(u) * sum);
    }
}

// The first line of a producer that consumes other resources, by item number.
const char* Consumes(int number) {
    // Producer 124 is not listed because Producer writes its whole text, this first line included,
    // in a branch of its own.
    switch (number) {
        case 113: return "消耗 铁矿\n";
        case 114: return "消耗 皮革\n";
        case 123: return "消耗 煤炭 铁矿\n";
        case 125: return "消耗 石头 钢铁 电力\n";
        case 132: return "消耗 钢铁 电力\n";
        case 133: return "消耗 零件 电力\n";
        case 135: return "消耗 石油\n";
        default: return "";
    }
}

// A producer's building and resource share the number left after taking off 100, so 123 reads
// record 23 of both.
std::string Producer(SingleSave& s, int number) {
    const int n = number - 100;
    const BuildData& b = rules::Building(s, n);
    const std::string& name = rules::Resource(s, n).Name;
    const double store = rules::StoreFactor(s);
    const double sharePercent = static_cast<double>(s.AmountPercent * 100.0f);
    if (number == 124) {
        // The added one keeps the factor at 1 when build93 is empty, so the division below never
        // starts from zero devices.
        const double devices = s.build93.Amount + 1;
        // Capacity is multiplied by the same factors that divide the percentage, so the price
        // measured against a full store stays put. With Max 100, one device, a store factor of 2
        // and a 20 per cent share, the line shows a capacity of 400 and 5 per cent, which is still
        // 20 units.
        return Format("消耗 煤炭\n产出 {0}：{1}/{2}\n扩建消耗{3}%当前库存", name, Whole(b.Amount),
                      Whole(b.Max * devices * store), Whole(sharePercent / devices / store));
    }
    return Consumes(number) + Format("产出 {0}：{1}/{2}\n扩建消耗{3}溢出库存或{4}%当前库存", name, Whole(b.Amount),
                                     Whole(b.Max * store), s.OverAmountPercent, Whole(sharePercent / store));
}

// Price of the next level: 2^L × A in single precision.
float NextPrice(const UpgradeData& up) {
    // Level 3 with an Amount of 500 gives 8 × 500 = 4000.
    return std::pow(2.0f, static_cast<float>(up.Level)) * static_cast<float>(up.Amount);
}

std::optional<std::string> Upgrade(SingleSave& s, int number) {
    const int k = number - 210;
    // The lock is tested before the record is read; an empty result makes ShowDetailText skip the
    // label.
    if (Entry(s.page210Lock, static_cast<std::size_t>(k)) != 0) return std::nullopt;
    const UpgradeData& up = rules::Upgrade(s, k);
    const int level = up.Level;
    // Territory of the next level of the two upgrades that follow it.
    const float nextArea = std::pow(2.0f, static_cast<float>(level + 1)) * 10000.0f;
    switch (k) {
        case 0:
            return Format("{0}：一级建筑每{1}级额外增加资源收益\n升级需求：五项一级资源各{2}", up.Name, 16 - level,
                          NextPrice(up));
        case 1:
            return Format("{0}：二级建筑每{1}级额外增加资源收益\n升级需求：五项二级资源各{2}", up.Name, 16 - level,
                          NextPrice(up));
        case 2:
            return Format("{0}：三级建筑每{1}级额外增加资源收益\n升级需求：五项三级资源各{2}", up.Name, 16 - level,
                          NextPrice(up));
        case 3:
            return Format("{0}：各兵种获得其他兵种的1/{1}战力加成\n升级需求：草药武器防具各{2}", up.Name, 16 - level,
                          NextPrice(up));
        case 4: {
            // This is 50 × (level + 1)², the inverse of the square root in OnUnLockEvent: level 2
            // shows 3 × 150 = 450, and sqrt(450 / 50) gives level 3. Change both together.
            const std::int64_t nextPopulation =
                (static_cast<std::int64_t>(level) + 1) * (50 * static_cast<std::int64_t>(level) + 50);
            return Format("{0}：人多就是力量，每次额外收留{1}个流民\n下一级：{2}人口", up.Name, level, nextPopulation);
        }
        case 5:
            return Format("{0}：四级建筑每{1}级额外增加资源收益\n升级需求：五项四级资源各{2}", up.Name, 16 - level,
                          NextPrice(up));
        case 6: {
            // The limit is for the current level: level 0 gives 0.8 × 0.05, or 4 per cent, and
            // level 1 gives 3.2 per cent.
            const double limit = static_cast<double>(std::pow(0.8f, static_cast<float>(level + 1))) * 0.05;
            return Format("{0}：降低探索成功率的限制到{1:P}\n下一级：{2}领土", up.Name, limit, nextArea);
        }
        // Serves k = 7. Level 3 shows 60 per cent, matching StoreFactor, and 2^4 × 10000 = 160000
        // territory, the point where the log2 in OnUnLockEvent reaches 4.
        default: return Format("{0}：增加仓库的储存上限{1:P}\n下一级：{2}领土", up.Name, level * 0.2, nextArea);
    }
}

std::optional<std::string> Device(SingleSave& s, int number, int u) {
    const int k = number - 220;
    if (Entry(s.page220Lock, static_cast<std::size_t>(k)) != 0) return std::nullopt;
    const BuildData& d = rules::Building(s, 90 + k);
    const double m = d.Max, a = d.Amount;
    // Parts follow the mean of Max and Amount, so a device counted in Max but not in Amount still
    // uses half a part: Max 4 and Amount 2 use 3 a day.
    const double parts = (m + a) * 0.5;
    // The price depends on the device about to be built: Max 4 and u 1 give 100 materials and 10
    // of each of the others.
    const double materials = (m + 1) * u * 20, each = (m + 1) * u * 2;
    switch (k) {
        case 0:
            return Format("消耗零件{0}/天\n产出电力{1}/天\n再建一台：建材{2} 零件{3} 机械{4}", parts, a * 20, materials,
                          each, each);
        case 1:
            return Format("消耗零件{0}+电力{1}/天\n产出清水{2}/天\n再建一台：建材{3} 零件{4} 机械{5}", parts, a * 12,
                          a * 200, materials, each, each);
        case 2:
            return Format("消耗零件{0}+电力{1}/天\n产出食物{2}/天\n再建一台：建材{3} 零件{4} 机械{5}", parts, a * 12,
                          a * 200, materials, each, each);
        default:
            return Format("消耗零件{0}/天\n电力扩容{1}倍\n再建一台：建材{2} 零件{3} 机械{4}", parts, a, materials, each,
                          each);
    }
}

}  // namespace

// Picks the builder from ToggleNumber, so the page steps must set that before they call this.
// OnShowTextOnce calls it too, to refresh the line for an unchanged selection.
void UIManager::ShowDetailText() {
    SingleSave& s = rules::Save();
    const int t = ToggleNumber;
    std::optional<std::string> line;
    if (t == 100) {
        line = FirstHouse(s);
    } else if (t == 110 || t == 120 || t == 130) {
        line = House(s, (t - 100) / 10, unLockNum);
    } else if (t >= 101 && t <= 135 && t % 10 >= 1 && t % 10 <= 5) {
        line = Producer(s, t);
    } else if (t >= 210 && t <= 217) {
        line = Upgrade(s, t);
    } else if (t >= 220 && t <= 223) {
        line = Device(s, t, unLockNum);
    }
    if (line) SetLabel(DetailText, *line);
}

}  // namespace tindrel1
