#pragma once
// The unlock list: buys one entry of the unlock tree.

#include "classic/rules/ICommandI2.h"

namespace tindrel1 {

struct Page200ButtonCommand : ICommandI2 {
    void Execute(int index, int ToggleNumber) override;
};

}  // namespace tindrel1
