/*
 * Buys one upgrade level for the selected item. Find maps the item to its upgrade and the stocks
 * that pay; Execute charges the same price to each of them, and only once all can afford it.
 */
#include "classic/rules/DetailButtonCommand.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "classic/rules/SingleSave.h"

namespace tindrel1 {

namespace {

struct Purchase {
    UpgradeData* upgrade = nullptr;
    std::vector<BuildData*> payers;  // in test and payment order
};

Purchase Find(SingleSave& s, int item) {
    switch (item) {
        case 210: return {&s.upgrade0, {&s.build1, &s.build2, &s.build3, &s.build4, &s.build5}};
        case 211: return {&s.upgrade1, {&s.build11, &s.build12, &s.build13, &s.build14, &s.build15}};
        case 212: return {&s.upgrade2, {&s.build21, &s.build22, &s.build23, &s.build24, &s.build25}};
        case 213: return {&s.upgrade3, {&s.build13, &s.build14, &s.build15}};
        case 215: return {&s.upgrade5, {&s.build31, &s.build32, &s.build33, &s.build34, &s.build35}};
    }
    // An item without an upgrade, 214 among them, gives a null upgrade, on which Execute returns.
    return {};
}

}  // namespace

void DetailButtonCommand::Execute(int /*index*/, int ToggleNumber) {
    SingleSave& s = *SingleSave::Instance;
    const Purchase p = Find(s, ToggleNumber);
    if (!p.upgrade) return;
    UpgradeData& u = *p.upgrade;
    // Single precision, as the price has always been shown and charged.
    const float power = static_cast<float>(std::pow(2.0, static_cast<double>(u.Level)));
    // The price doubles with each level: an Amount of 1000 at level 3 costs 8000 from every payer.
    const double price = static_cast<double>(power * static_cast<float>(u.Amount));
    if (u.Level >= u.LevelMax) return;
    for (const BuildData* b : p.payers)
        if (!(b->Amount > price)) return;
    // The test above is strict, so a stock equal to the price is refused and each payer keeps
    // something.
    for (BuildData* b : p.payers) b->Amount -= price;
    u.Level += 1;
}

}  // namespace tindrel1
