#pragma once
// Villagers by level: additions, the highest level with villagers, the hourly experience into the
// shared pool (capped at 10,000,000) and, when automatic promotion is on, one promotion an hour.

#include "foundation/SingletonMono.h"

namespace tindrel2 {

class T2CtrVillager : public foundation::SingletonMono<T2CtrVillager> {
public:
    static constexpr double kPoolCap = 10000000;

    // Levels 0 to 20; any other level changes nothing.
    void AddVillager(int level, int num);
    void UpdateLevelMax();
    void VillagerGetExp();
    void VillagerLevelUp();
};

}  // namespace tindrel2
