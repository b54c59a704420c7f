/*
 * Carries out a press of the expand button by passing it to the one command that fits the
 * building's state, then charges stock and land for the larger cap. The commands work directly on
 * the shared building list and the save's RestArea. Land is tested at a different place for each
 * path: producers test it themselves, houses rely on the sender.
 */
#include "remake/core/BuildExCommands.h"

#include <string>

#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/BuildUnlockCommand.h"
#include "remake/core/EconomyAccess.h"

namespace Tindrel1EX {

// Level is looked at before Type, so a locked house is unlocked like any other building. The land
// test for houses has to stand here because BuildExCommandHouse has none.
void BuildExCommand::OnExecute() {
    const int i = BuildIndex(economy::SelectedTier(*this), ID);
    BuildItem& b = economy::Builds(*this).at(i);
    if (b.Level == 0) {
        SendCommand(BuildUnlockCommand(i));
    } else if (b.Type != 0) {
        SendCommand(BuildExCommand2(i));
    } else if (economy::Save().RestArea >= 1) {
        SendCommand(BuildExCommandHouse(i, true));
    } else {
        economy::ShowMessageBox(*this, "空余领土不足");
    }
}

// With Max 100 and BuildExCost 2, the test asks for about 3 land and 200 of the building's own
// stock; the cap becomes about 103 and the land charge about 3.09. The cost is fixed before Max
// grows.
void BuildExCommand2::OnExecute() {
    MySave& save = economy::Save();
    BuildItem& b = economy::Builds(*this).at(trueID);
    if (b.Type >= 1 && save.RestArea >= b.Max * kLandFactor) {
        const double cost = b.Max * save.BuildExCost;
        if (b.Amount >= cost) {
            b.Amount -= cost;
            b.Max *= kGrowthFactor;
            b.Level += 1;
            save.RestArea -= b.Max * kLandFactor;  // charged on the cap after the expansion
            economy::ShowMessageBox(*this, b.Name + "已扩建");
        } else {
            economy::ShowMessageBox(
                *this, b.Name + "扩建需求：" + std::to_string(platform::format::TruncateToInt32(cost)) + b.ResName);
        }
        // A producer short of stock but not of land leaves here, so its automatic expansion stays
        // on.
        return;
    }
    economy::SwitchAutoExpansionOff(trueID);
    economy::ShowMessageBox(*this, "空余领土不足，自动扩建关闭");
}

namespace {

struct HousePrice {
    int first;
    int second;
    double perRoom;
    const char* words;
};

// Leaves out untouched when it returns false, so the caller must not read it then. Both resources
// are charged the same amount: house 6 with 10 rooms costs 100 x 10 = 1000 from building 3 and
// 1000 from building 5.
bool PriceOfHouse(int k, HousePrice& out) {
    switch (k) {
        case 0: out = {1, 2, 10, "清水、食物"}; return true;
        case 6: out = {3, 5, 100, "木头、文化"}; return true;
        case 12: out = {4, 11, 200, "石头、知识"}; return true;
        case 18: out = {16, 17, 500, "建材、科学"}; return true;
        default: return false;
    }
}

}  // namespace

void BuildExCommandHouse::OnExecute() {
    HousePrice price;
    if (!PriceOfHouse(trueID, price)) return;
    auto& builds = economy::Builds(*this);
    BuildItem& house = builds.at(trueID);
    BuildItem& first = builds.at(price.first);
    BuildItem& second = builds.at(price.second);
    const double cost = price.perRoom * house.Max;
    if (first.Amount >= cost && second.Amount >= cost) {
        first.Amount -= cost;
        second.Amount -= cost;
        Build0Ex();
    } else if (MSG) {
        economy::ShowMessageBox(*this, house.Name + "扩建需求：" + platform::format::ToString(cost) + price.words);
    }
}

// Takes no payment and tests nothing; whoever calls it must have charged the price first.
void BuildExCommandHouse::Build0Ex() {
    BuildItem& house = economy::Builds(*this).at(trueID);
    house.Max += 1;
    house.Level += 1;
    economy::Save().RestArea -= 1;
    economy::ShowMessageBox(*this, house.Name + "已扩建");
}

}  // namespace Tindrel1EX
