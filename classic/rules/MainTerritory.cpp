// Main: territory from the conquests and the army camps; the expedition chances.
#include <cmath>

#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "platform/format/Convert.h"

namespace tindrel1 {

void Main::CalcTotalArea() {
    SingleSave& s = *SingleSave::Instance;
    const BuildData* camps[4] = {&s.build80, &s.build81, &s.build82, &s.build83};
    // In 128 bits, exact for any 32-bit levels and camps: a high conquest level must not wrap the
    // territory round to a negative size.
    __int128 area = 1000;
    for (int k = 0; k < 4; ++k) {
        const __int128 L = s.Fight(k)->Level;
        const __int128 q = platform::format::TruncateToInt32(camps[k]->Amount / 100.0);
        area += L * ((k + 1) * q + 10 * (k + 1)) * (L - 1) / 2;
    }
    const __int128 L4 = s.fight4.Level;
    area += L4 * (L4 - 1) * 20 / 2;
    s.totalArea = SaturateToInt(area);
}

void Main::OnVicChanceCalc() {
    SingleSave& s = *SingleSave::Instance;
    const int Dv = s.upgrade3.Level == 0 ? 99999 : 16 - s.upgrade3.Level;
    const HumanData* people[4] = {&s.hum0, &s.hum10, &s.hum20, &s.hum30};
    const HumanData* soldiers[4] = {&s.hum80, &s.hum81, &s.hum82, &s.hum83};
    double* chances[5] = {&s.VicChance0, &s.VicChance1, &s.VicChance2, &s.VicChance3, &s.VicChance4};
    for (int i = 0; i < 5; ++i) {
        FightData& area = *s.Fight(i);
        if (area.Level >= 1) area.CurrentNum = area.BaseNum * std::pow(area.MulNum, area.Level);
        float strength = 0;
        for (int t = 0; t < 4; ++t) {
            const int idle = soldiers[t]->Idle;
            // A divisor of 0 (a level of 16 in a damaged record) shares nothing across tiers.
            const int counted = t == i || i == 4 ? idle : Dv == 0 ? 0 : idle / Dv;
            strength += people[t]->WorkSpeed * static_cast<float>(counted);
        }
        double chance = 0;
        if (area.CurrentNum > 0) chance = std::pow(static_cast<double>(strength) / area.CurrentNum, 2.0) * 10000;
        // An area without defence (only a damaged record has one) is won by any army, and no
        // infinity or NaN reaches the record.
        if (!(area.CurrentNum > 0) || !std::isfinite(chance)) chance = strength > 0 ? 10000 : 0;
        *chances[i] = chance;
    }
}

}  // namespace tindrel1
