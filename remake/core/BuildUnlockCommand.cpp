/*
 * Unlocks a building by looking up its fixed price, testing all stocks, then taking them and
 * setting the level. The price rows are spans over the constant arrays below, which live as long
 * as the program, so a Price returned by value stays usable.
 */
#include "remake/core/BuildUnlockCommand.h"

#include <array>

#include "remake/core/EconomyAccess.h"

namespace Tindrel1EX {

namespace {

using Cost = BuildUnlockCommand::Cost;

// Each pair is a building index and the amount taken from its stock; k11 takes 100 from building 9
// and 100 from building 10. No array names a stock twice, which is why OnExecute may test the
// entries one by one.
constexpr std::array<Cost, 2> k5{{{1, 200}, {2, 200}}};
constexpr std::array<Cost, 3> k6{{{3, 200}, {4, 200}, {5, 200}}};
constexpr std::array<Cost, 2> k7{{{4, 200}, {5, 200}}};
constexpr std::array<Cost, 2> k8{{{2, 200}, {5, 200}}};
constexpr std::array<Cost, 2> k9{{{7, 200}, {5, 200}}};
constexpr std::array<Cost, 2> k10{{{8, 200}, {5, 200}}};
constexpr std::array<Cost, 2> k11{{{9, 100}, {10, 100}}};
constexpr std::array<Cost, 3> k12{{{4, 2000}, {9, 500}, {11, 500}}};
constexpr std::array<Cost, 3> k13{{{3, 2000}, {9, 500}, {11, 500}}};
constexpr std::array<Cost, 3> k14{{{7, 1000}, {11, 1000}, {13, 500}}};
constexpr std::array<Cost, 2> k15{{{11, 2000}, {13, 1000}}};
constexpr std::array<Cost, 3> k16{{{13, 500}, {14, 500}, {15, 500}}};
constexpr std::array<Cost, 1> k17{{{16, 500}}};
constexpr std::array<Cost, 2> k18{{{16, 2000}, {17, 2000}}};
constexpr std::array<Cost, 3> k19{{{5, 20000}, {11, 10000}, {17, 3000}}};
constexpr std::array<Cost, 2> k20{{{16, 3000}, {17, 3000}}};
constexpr std::array<Cost, 2> k21{{{16, 3000}, {20, 300}}};
constexpr std::array<Cost, 2> k22{{{16, 5000}, {21, 300}}};
constexpr std::array<Cost, 2> k23{{{16, 10000}, {21, 500}}};

// Indexed by building 5 to 23. The texts are fixed; the rest room's lists its stocks in the
// reverse order of the tests.
const std::array<BuildUnlockCommand::Price, 19> kPrices{{
    {k5, "解锁：需求清水食物各200"},
    {k6, "解锁：需求木头石头文化各200"},
    {k7, "解锁：需求石头文化各200"},
    {k8, "解锁：需求食物文化各200"},
    {k9, "解锁：需求铁矿文化各200"},
    {k10, "解锁：需求皮革文化各200"},
    {k11, "解锁：需求工具衣物各100"},
    {k12, "解锁：需求石头2000 工具知识各500"},
    {k13, "解锁：需求木头2000 工具知识各500"},
    {k14, "解锁：需求铁矿知识各1000 煤炭500"},
    {k15, "解锁：需求知识2000 煤炭1000"},
    {k16, "解锁：需求煤炭铁锭电力各500"},
    {k17, "解锁：需求建材500"},
    {k18, "解锁：需求建材科学各2000"},
    {k19, "解锁：需求科学3000 知识1万 文化2万"},
    {k20, "解锁：需求建材科学各3000"},
    {k21, "解锁：需求建材3000 零件300"},
    {k22, "解锁：需求建材5000 机械300"},
    {k23, "解锁：需求建材1万 机械500"},
}};

}  // namespace

// Building 5 maps to entry 0 and building 23 to entry 18, so the rows must stay in building order
// without gaps. The empty price for other indexes is what makes OnExecute stop.
BuildUnlockCommand::Price BuildUnlockCommand::PriceOf(int k) {
    if (k < 5 || k > 23) return {};
    return kPrices[static_cast<std::size_t>(k - 5)];
}

// Expects a building at Level 0, as BuildExCommand ensures; the level is not tested here.
void BuildUnlockCommand::OnExecute() {
    const Price price = PriceOf(TrueID);
    if (price.costs.empty()) return;
    auto& builds = economy::Builds(*this);
    BuildItem& b = builds.at(TrueID);
    for (const Cost& c : price.costs) {
        // Written as a negated >= so that a NaN amount is refused too.
        if (!(builds.at(c.stock).Amount >= c.amount)) {
            economy::ShowMessageBox(*this, b.Name + std::string(price.text));
            return;
        }
    }
    for (const Cost& c : price.costs) builds.at(c.stock).Amount -= c.amount;
    // Level 1 is what lets BuildAddCommand send workers here and BuildExCommand treat the next
    // press as an expansion.
    b.Level = 1;
    economy::RaiseBuildPanelClickTime();
    economy::WriteLogLine(*this, b.Name + "已解锁");
}

}  // namespace Tindrel1EX
