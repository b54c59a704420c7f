// Main: territory from the conquests and the army camps; the expedition chances.
#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "platform/format/Convert.h"

namespace tindrel1 {

void Main::CalcTotalArea() {
    SingleSave& s = *SingleSave::Instance;
    const BuildData* camps[4] = {&s.build80, &s.build81, &s.build82, &s.build83};
    // In 64 bits: a high conquest level must not wrap the territory round to a negative size.
    long long area = 1000;
    for (int k = 0; k < 4; ++k) {
        const long long L = s.Fight(k)->Level;
        const long long q = platform::format::TruncateToInt32(camps[k]->Amount / 100.0);
        area += L * ((k + 1) * q + 10 * (k + 1)) * (L - 1) / 2;
    }
    const long long L4 = s.fight4.Level;
    area += L4 * (L4 - 1) * 20 / 2;
    s.totalArea = SaturateToInt(area);
}

// The chances come with the army; until then every area stays at 0.
void Main::OnVicChanceCalc() {
    SingleSave& s = *SingleSave::Instance;
    s.VicChance0 = s.VicChance1 = s.VicChance2 = s.VicChance3 = s.VicChance4 = 0;
}

}  // namespace tindrel1
