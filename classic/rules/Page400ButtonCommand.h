#pragma once
// The army page: trains soldiers and sends expeditions; after every press the chances and the
// pages are redrawn.

#include "classic/rules/ICommandI2.h"

namespace tindrel1 {

struct Page400ButtonCommand : ICommandI2 {
    void Execute(int index, int ToggleNumber) override;
};

}  // namespace tindrel1
