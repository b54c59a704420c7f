#pragma once
// The six upgrades bought with achievement points: the value of every level and the cost of
// every next level. The bought level of upgrade k is MySave::Instance->UpgradeItems[k].Level.

#include <vector>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

// Names the system in the container; it has no operations.
class IUpgradeSystem {
public:
    virtual ~IUpgradeSystem() = default;
};

class UpgradeSystem : public platform::arch::AbstractSystem, public IUpgradeSystem {
public:
    // Upgardes[k][L]: value of upgrade k at level L; the last index is the highest level.
    static const std::vector<std::vector<double>> Upgardes;
    // UpgardeCost[k][L]: points to raise upgrade k from level L to L + 1 (one shorter than the values).
    static const std::vector<std::vector<int>> UpgardeCost;

protected:
    void OnInit() override;
};

}  // namespace Tindrel1EX
