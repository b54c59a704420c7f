// The yearly gift: new level-1 villagers and free land, more for a more able village, and ten
// units of water land or woods.
#include "chapter_two/core/SaturatingInt.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Clock.h"

namespace tindrel2 {

void T2Controller::DailyGift(int years) {
    const int ability = GetTotalAbility();
    const int bonus = ability <= 200    ? 0
                      : ability <= 500  ? 1
                      : ability <= 1000 ? 2
                      : ability <= 2000 ? 3
                      : ability <= 5000 ? 4
                                        : 5;
    const int n = SaturatingAdd(years, bonus);
    T2CtrVillager::Instance()->AddVillager(1, n);
    T2Save& save = *T2Save::Instance;
    const int land = SaturatingMul(10, n);
    save.Area[0] = SaturatingAdd(save.Area[0], land);
    save.Area[1] = SaturatingAdd(save.Area[1], land);
    const int b = engine::Random::Current().Next(3, 5);
    save.Area[0] = SaturatingAdd(save.Area[0], 10);
    save.Area[b] = SaturatingAdd(save.Area[b], 10);
    T2UIStatics::MC.Execute("村庄迎来了新的一年，每日奖励已发放");
    T2UIStatics::MC.Execute("村民增加" + std::to_string(n));
    T2UIStatics::MC.Execute("空地增加" + std::to_string(land));
}

}  // namespace tindrel2
