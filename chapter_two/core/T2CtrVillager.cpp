/*
 * Moves villagers between levels and turns their work into shared experience. VillagerSum and
 * VillagerIdle are indexed by level, with slot 0 of VillagerSum as the total and slot 0 of
 * VillagerExp as the pool. Each hour the controller calls VillagerLevelUp and then VillagerGetExp,
 * so experience earned in an hour can be spent in the next at the earliest. UpdateLevelMax keeps
 * the bound that both loops use.
 */
#include "chapter_two/core/T2CtrVillager.h"

#include <cstdint>

#include "chapter_two/core/SaturatingInt.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"

namespace tindrel2 {

void T2CtrVillager::AddVillager(int level, int num) {
    if (level < 0 || level > 20) return;
    T2Save& save = *T2Save::Instance;
    save.VillagerIdle[level] = SaturatingAdd(save.VillagerIdle[level], num);
    save.VillagerSum[level] = SaturatingAdd(save.VillagerSum[level], num);
    save.VillagerSum[0] = SaturatingAdd(save.VillagerSum[0], num);
}

void T2CtrVillager::UpdateLevelMax() {
    const T2Save& save = *T2Save::Instance;
    // Searches from the top, so the first level found is the highest. With no villagers the old
    // value stays.
    for (int i = 20; i >= 0; --i) {
        if (save.VillagerSum[i] >= 1) {
            T2Controller::Instance()->VillagerLevelMax = i;
            return;
        }
    }
}

void T2CtrVillager::VillagerGetExp() {
    T2Save& save = *T2Save::Instance;
    const T2Controller& controller = *T2Controller::Instance();
    const auto& villagers = T2Json::Instance()->villagerlist;
    double& pool = save.VillagerExp[0];
    for (int i = 1; i <= controller.VillagerLevelMax && i <= 20 && i < static_cast<int>(villagers.size()); ++i) {
        const std::int64_t working = std::int64_t{save.VillagerSum[i]} - save.VillagerIdle[i];
        const std::int64_t work = working * controller.OfflineTimes * villagers[i].Ability;
        // Only villagers at work earn: 4 of ability 30 at normal speed add 12.
        pool += static_cast<float>(work) / 10.0f;
    }
    if (pool > 9999999) pool = kPoolCap;
}

void T2CtrVillager::VillagerLevelUp() {
    T2Controller& controller = *T2Controller::Instance();
    if (!controller.AutolLvlUp) return;
    T2Save& save = *T2Save::Instance;
    const UpgradeData* u1 = save.Upgrade(1);
    if (!u1) return;
    const int ratio = u1->Data;
    const auto& villagers = T2Json::Instance()->villagerlist;
    double& pool = save.VillagerExp[0];
    for (int i = 1; i <= controller.VillagerLevelMax && i <= 19 && i < static_cast<int>(villagers.size()); ++i) {
        // Keeps the levels in a pyramid. With a ratio of 3 and 3 villagers above, 10 here pass
        // (3.33 > 3) and 9 do not; with none above, more than 3 are needed.
        const bool ratioHolds = save.VillagerSum[i + 1] > 0
                                    ? static_cast<float>(save.VillagerSum[i]) / static_cast<float>(ratio) -
                                              static_cast<float>(save.VillagerSum[i + 1]) >
                                          0
                                    : save.VillagerSum[i] > ratio;
        if (!ratioHolds || save.VillagerIdle[i] < 1 || pool < villagers[i].Exp) continue;
        pool -= villagers[i].Exp;
        save.VillagerIdle[i] -= 1;
        save.VillagerSum[i] -= 1;
        save.VillagerIdle[i + 1] += 1;
        save.VillagerSum[i + 1] += 1;
        // The promoted villager may be the first of the new level. The total in slot 0 is
        // unchanged.
        UpdateLevelMax();
        T2UIStatics::MC.Execute("1名" + std::to_string(i) + "级村民已升级！");
        return;
    }
}

}  // namespace tindrel2
