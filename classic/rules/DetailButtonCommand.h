#pragma once
// The detail button: buys one level of a production or cooperation upgrade.

#include "classic/rules/ICommandI2.h"

namespace tindrel1 {

struct DetailButtonCommand : ICommandI2 {
    void Execute(int index, int ToggleNumber) override;
};

}  // namespace tindrel1
