#pragma once
// The action bar: expand a house, a store or a device, staff and unstaff, promote, switch the
// batch size; after every press the rates, the pages and the board are redrawn.

#include "classic/rules/ICommandI2.h"

namespace tindrel1 {

struct BottomButtonCommand : ICommandI2 {
    void Execute(int index, int ToggleNumber) override;
};

}  // namespace tindrel1
