// Main: one game hour of production, the drifters' arrivals, and the storage caps.
#include <initializer_list>

#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"

namespace tindrel1 {

namespace {
constexpr int kStores[20] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

}  // namespace

// TimerSecond calls this only when exactly one second has passed since the last tick. The order
// matters: each add changes the stock that later conditions read.
void Main::AddRes() {
    SingleSave& s = *SingleSave::Instance;
    auto add = [this](BuildData& b, int key) { b.Amount += Rate(key) / 24; };
    // A store may keep falling while above -1, or rise with a positive rate.
    auto g = [this](const BuildData& b, int key) { return b.Amount > -1 || Rate(key) > 0; };

    add(s.build1, 101);
    add(s.build2, 102);
    // Water and food are added first, so they can recover by themselves. While either is at 0 or
    // below, the other stores stand still for the hour, but arrivals and caps below still run.
    if (s.build1.Amount > 0 && s.build2.Amount > 0) {
        add(s.build3, 103);
        if (g(s.build4, 104)) add(s.build4, 104);
        add(s.build5, 105);
        if (s.build11.Amount >= 0 || Rate(111) > 0) {
            add(s.build11, 111);
            add(s.build13, 113);
        }
        if (g(s.build12, 112)) {
            // Rate 112 already contains the draw of producer 14's workers, so both move together
            // or not at all.
            add(s.build12, 112);
            add(s.build14, 114);
        }
        add(s.build15, 115);
        add(s.build21, 121);
        if (g(s.build22, 122)) add(s.build22, 122);
        if (g(s.build23, 123) && g(s.build11, 111) && g(s.build22, 122)) add(s.build23, 123);
        if (g(s.build22, 122) && g(s.build24, 124)) add(s.build24, 124);
        // Producer 25 draws on 4, 23 and 24. An input at -1.5 with a rate of 0 fails the test and
        // stops it; a positive rate lets it run.
        if (g(s.build4, 104) && g(s.build23, 123) && g(s.build24, 124)) add(s.build25, 125);
        add(s.build31, 131);
        if (g(s.build23, 123) && g(s.build24, 124)) add(s.build32, 132);
        if (g(s.build32, 132) && g(s.build24, 124)) add(s.build33, 133);
        if (g(s.build24, 124)) add(s.build34, 134);
        if (g(s.build34, 134) && g(s.build24, 124)) add(s.build35, 135);
    } else {
        PostTimed("{0:T} 食物或水不足！！！");
    }

    s.humComingCountMax = s.build0.Amount * static_cast<double>(s.humComingSpeed);
    s.humComingCount += 1;
    if (s.humComingCount >= s.humComingCountMax) {
        // Subtracting keeps the remainder for the next round. It happens before the room check, so
        // a full house uses up the wait as well.
        s.humComingCount -= s.humComingCountMax;
        // Level 0 brings one drifter, level 3 brings four.
        const int n = SaturateToInt(s.upgrade4.Level + 1LL);
        if (TakeInDrifters(n)) PostTimed("{0:T} 村里收留了{1}位流民，人口增加了", n);
    }
    s.offlineTime = SaturateToInt(static_cast<long long>(s.population) * 100);
    ResFull();
}

// All or nothing: with Amount 29, Max 30 and n = 2 the sum of 31 is undone and nobody enters. On
// success build0.Amount and hum0.Sum rise by the same n, as OnCalcHumAmount expects.
bool Main::TakeInDrifters(int n) {
    SingleSave& s = *SingleSave::Instance;
    s.build0.Amount += n;
    if (s.build0.Amount > s.build0.Max) {
        s.build0.Amount -= n;  // no room in the first house: nobody comes
        return false;
    }
    s.hum0.Idle = SaturateToInt(s.hum0.Idle + static_cast<long long>(n));
    s.hum0.Sum = SaturateToInt(s.hum0.Sum + static_cast<long long>(n));
    s.population = s.PeopleSum();
    return true;
}

void Main::ResFull() {
    SingleSave& s = *SingleSave::Instance;
    for (int number : kStores) {
        BuildData& b = *s.Build(number);
        // Each level adds a fifth of Max: at level 2, a Max of 100 gives a cap of 140.
        const double factor = 1 + 0.2 * static_cast<double>(s.upgrade7.Level);
        if (number == 24) {
            // Store 24 also scales with build93, and its surplus is dropped, so it gathers no
            // OverAmount here.
            const double cap = b.Max * (s.build93.Amount + 1) * factor;
            if (b.Amount > cap) b.Amount = cap;
        } else {
            const double cap = b.Max * factor;
            if (b.Amount > cap) {
                // The surplus is kept for GrowStores: 150 in store with a cap of 140 adds 10.
                b.OverAmount += b.Amount - cap;
                b.Amount = cap;
            }
        }
    }
}

}  // namespace tindrel1
