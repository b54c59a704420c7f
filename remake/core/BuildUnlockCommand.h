#pragma once
// Unlocking buildings 5 to 23 for a fixed price in stocks: every price entry is tested against
// its full amount before anything is taken; a success sets Level 1, raises
// GameModel::mClickTime and writes "<name>已解锁" to the message log, a refusal shows
// the name and the row's fixed price text in the message box. Other indexes do nothing.

#include <span>
#include <string_view>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class BuildUnlockCommand : public platform::arch::AbstractCommand {
public:
    explicit BuildUnlockCommand(int trueID) : TrueID(trueID) {}
    int TrueID;

    struct Cost {
        int stock;  // index of the building whose Amount pays
        double amount;
    };
    struct Price {
        std::span<const Cost> costs;  // in the order they are tested and taken
        std::string_view text;
    };
    // The price of building k; empty costs for indexes without one.
    static Price PriceOf(int k);

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
