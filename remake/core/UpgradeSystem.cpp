/*
 * Holds the level tables of the upgrades; the achievement panel indexes them by upgrade and level
 * to price a purchase and fetch its value.
 */
#include "remake/core/UpgradeSystem.h"

#include "engine/Debug.h"

namespace Tindrel1EX {

namespace {
// Must stay above the tables that copy it: objects in one source file are initialised in order of
// definition.
const std::vector<double> kDownTo036 = {1.0, 0.95, 0.9, 0.85, 0.8,  0.75, 0.7,  0.65,
                                        0.6, 0.55, 0.5, 0.47, 0.44, 0.4,  0.38, 0.36};
const std::vector<int> kCost15 = {2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
}  // namespace

const std::vector<std::vector<double>> UpgradeSystem::Upgardes = {
    {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120},
    kDownTo036,
    {1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65, 1.7, 1.75},
    {1.03, 1.06, 1.1, 1.13, 1.16, 1.2, 1.25, 1.3, 1.35, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0},
    kDownTo036,
    {1.0, 0.98, 0.96, 0.94, 0.92, 0.9, 0.88, 0.86, 0.84, 0.82, 0.8},
};

// Upgrade 0 at level 9 costs 60 and goes from 100 to 120; level 10 has no entry.
const std::vector<std::vector<int>> UpgradeSystem::UpgardeCost = {
    {5, 10, 15, 20, 25, 30, 35, 40, 50, 60},
    kCost15,
    kCost15,
    kCost15,
    {1, 2, 3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80},
    {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
};

void UpgradeSystem::OnInit() { engine::Debug::Log("UpgradeSystem Init"); }

}  // namespace Tindrel1EX
