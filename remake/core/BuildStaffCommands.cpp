/*
 * Moves people between a tier's house and its producers, or between the houses of neighbouring
 * tiers. Staffing changes only the Worker counts, so a house's Amount still includes the people at
 * work; promotion and demotion change Worker and Amount together. The tier is read when a button
 * command runs, and promotion is passed on to its own command.
 */
#include "remake/core/BuildStaffCommands.h"

#include <string>

#include "platform/format/Format.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/EconomyAccess.h"

namespace Tindrel1EX {

// With tier 0 selected, row 0 sends building 0, which the promotion command ignores without a
// message. For the other rows a step of 10 with 7 idle people moves nobody.
void BuildAddCommand::OnExecute() {
    auto& builds = economy::Builds(*this);
    const int tier = economy::SelectedTier(*this);
    const int p = HouseIndex(tier);
    if (ID == 0) {
        SendCommand(BuildAddCommandVillager(p, true));
        return;
    }
    const int i = BuildIndex(tier, ID);
    const int n = economy::WorkerStep();
    BuildItem& house = builds.at(p);
    BuildItem& target = builds.at(i);
    if (house.Worker >= n && target.Level >= 1) {
        house.Worker -= n;
        target.Worker += n;
    }
}

void BuildSubCommand::OnExecute() {
    auto& builds = economy::Builds(*this);
    const int tier = economy::SelectedTier(*this);
    const int p = HouseIndex(tier);
    if (ID != 0) {
        const int n = economy::WorkerStep();
        BuildItem& house = builds.at(p);
        BuildItem& target = builds.at(BuildIndex(tier, ID));
        if (target.Worker >= n) {
            house.Worker += n;
            target.Worker -= n;
        }
        return;
    }
    // Demotion takes only idle people, since those at work are not in the house's Worker count,
    // and it gives back none of the promotion price.
    if (tier == 0) return;  // no tier below the drifters
    BuildItem& upper = builds.at(p);
    BuildItem& lower = builds.at(HouseIndex(tier - 1));
    if (upper.Worker >= 1 && upper.Amount >= 1 && lower.Max > lower.Amount && economy::DemotionAllowed()) {
        upper.Worker -= 1;
        upper.Amount -= 1;
        lower.Worker += 1;
        lower.Amount += 1;
    }
}

namespace {

// Water and food are each charged waterAndFood; third is the index of the building whose stock
// pays thirdCost.
struct PromotionPrice {
    double waterAndFood;
    int third;
    double thirdCost;
    std::string refusal;
};

// Target 6, 12 or 18, priced from its head count h before the move.
PromotionPrice PriceOfPromotion(int k, double h) {
    using platform::format::ToString;
    // The price grows with the people already there: at a head count of 20, target 12 costs 10000
    // water, 10000 food and 4000 from building 11, and at 0 it is free. Any k other than 6 or 12
    // gets the price of 18, so the caller must filter first.
    if (k == 6) return {100 * h, 5, 100 * h, "需求：1流民+清水食物文化各" + ToString(100 * h)};
    if (k == 12)
        return {500 * h, 11, 200 * h, "需求：1村民+清水食物各" + ToString(500 * h) + " 知识" + ToString(200 * h)};
    return {2000 * h, 17, 500 * h, "需求：1镇民+清水食物各" + ToString(2000 * h) + " 科学" + ToString(500 * h)};
}

}  // namespace

void BuildAddCommandVillager::OnExecute() {
    auto& builds = economy::Builds(*this);
    const int k = trueID;
    // Only into the house of tier 1, 2 or 3, from the house below.
    if (k < 0 || !IsHouse(k) || TierOf(k) < 1 || TierOf(k) > 3) return;
    BuildItem& target = builds.at(k);
    const PromotionPrice price = PriceOfPromotion(k, target.Amount);
    BuildItem& source = builds.at(HouseIndex(TierOf(k) - 1));
    BuildItem& water = builds.at(1);
    BuildItem& food = builds.at(2);
    BuildItem& third = builds.at(price.third);
    // Room is tested along with the stocks, so a full house is refused with the same price text.
    const bool ok = source.Worker >= 1 && target.Max > target.Amount && water.Amount >= price.waterAndFood &&
                    food.Amount >= price.waterAndFood && third.Amount >= price.thirdCost;
    if (!ok) {
        if (MSG) economy::ShowMessageBox(*this, price.refusal);
        return;
    }
    water.Amount -= price.waterAndFood;
    food.Amount -= price.waterAndFood;
    third.Amount -= price.thirdCost;
    // The newcomer arrives idle, and the sum of both head counts stays the same.
    target.Worker += 1;
    target.Amount += 1;
    source.Worker -= 1;
    source.Amount -= 1;
}

}  // namespace Tindrel1EX
