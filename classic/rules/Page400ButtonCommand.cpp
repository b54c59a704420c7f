/*
 * Maps the army page's buttons to two actions on the live record: indexes 0, 2, 4 and 6 train a
 * soldier of one tier, while 1, 3, 5, 7 and 9 send an expedition to one area. Execute fills a
 * small parameter struct per button, and Train or Explore does the checks and the changes. The
 * chances used are those stored by the last calculation, which is why a new one is triggered at
 * the end.
 */
#include "classic/rules/Page400ButtonCommand.h"

#include <cmath>

#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"
#include "engine/Clock.h"
#include "platform/settings/Settings.h"

namespace tindrel1 {

namespace {

struct Training {
    HumanData* source;
    HumanData* soldier;
    BuildData* camp;
    double food;     // water and food, each, per soldier already trained
    double weapons;  // weapons and armour, each
};

// herbs is the whole price, already multiplied by the camp counts; chance is on a scale where
// 10000 is certain.
struct Expedition {
    FightData* area;
    double herbs;
    double chance;
    int territory;  // figure per level in the success line
};

// The price grows with the camp's head count: with 3 in build80, one soldier takes 30 each from
// build1 and build2 and 3 each from build13 and build14. All checks come before the first
// deduction, so a refusal changes nothing.
void Train(SingleSave& s, const Training& t) {
    const double c = t.camp->Amount;
    const double food = t.food * c;
    const double weapons = t.weapons * c;
    if (t.source->Idle < 1 || s.build1.Amount < food || s.build2.Amount < food || s.build13.Amount < weapons ||
        s.build14.Amount < weapons)
        return;
    s.build1.Amount -= food;
    s.build2.Amount -= food;
    s.build13.Amount -= weapons;
    s.build14.Amount -= weapons;
    // Sum and Idle move together on both sides, so the person changes class and the total head
    // count stays the same.
    t.source->Idle -= 1;
    t.source->Sum -= 1;
    t.soldier->Idle += 1;
    t.soldier->Sum += 1;
    PostTimed("{0:T} 你训练了一个{1}", t.soldier->Name);
}

// The herb stock must exceed the price; an equal amount is refused, and so is an empty stock with
// empty camps.
void Explore(SingleSave& s, const Expedition& e, double minimum) {
    if (s.build15.Amount <= e.herbs) {
        PostTimed("{0:T} {1}不足，无法探索", s.res15.Name);
        return;
    }
    if (e.chance < minimum) {
        PostTimed("{0:T} 胜率过低，无法探索");
        return;
    }
    // A setting from 0 to 9999 fixes the roll; any other value leaves it to the random generator.
    const int fixed = platform::settings::Current().ClassicExploreRoll();
    const int roll = fixed >= 0 && fixed <= 9999 ? fixed : engine::Random::Current().Next(0, 10000);
    const int level = e.area->Level;
    // The comparison is strict: a chance of 2500 wins on rolls 0 to 2499, and 10000 beats every
    // roll up to 9999.
    if (e.chance > roll) {
        // Posted before Level rises, so the line names the level just fought: level 3 with a
        // territory of 10 reports 30.
        PostTimed("{0:T} {1}Lv{2}探索成功，领土增加{3}", e.area->Name, level,
                  SaturateToInt(static_cast<long long>(level) * e.territory));
        e.area->Level = SaturateToInt(static_cast<long long>(level) + 1);
        if (Main* main = Main::Instance()) main->CalcTotalArea();
    } else {
        PostTimed("{0:T} {1}Lv{2}探索失败，{3}减少{4}", e.area->Name, level, s.res15.Name, e.herbs);
        // Herbs are spent on a defeat only; a victory costs none.
        s.build15.Amount -= e.herbs;
    }
}

}  // namespace

void Page400ButtonCommand::Execute(int index, int /*ToggleNumber*/) {
    SingleSave& s = *SingleSave::Instance;
    // The lowest chance allowed shrinks by a fifth per level of upgrade6: 400 at level 0, 320 at
    // level 1, 256 at level 2.
    const double minimum =
        static_cast<double>(static_cast<float>(std::pow(static_cast<double>(0.8f), s.upgrade6.Level + 1.0)) * 500.0f);
    const double c80 = s.build80.Amount, c81 = s.build81.Amount, c82 = s.build82.Amount, c83 = s.build83.Amount;
    switch (index) {
        case 0: Train(s, {&s.hum0, &s.hum80, &s.build80, 10, 1}); break;
        case 2: Train(s, {&s.hum10, &s.hum81, &s.build81, 50, 5}); break;
        case 4: Train(s, {&s.hum20, &s.hum82, &s.build82, 200, 20}); break;
        case 6: Train(s, {&s.hum30, &s.hum83, &s.build83, 1000, 100}); break;
        case 1: Explore(s, {&s.fight0, c80, s.VicChance0, 10}, minimum); break;
        case 3: Explore(s, {&s.fight1, 2 * c81, s.VicChance1, 20}, minimum); break;
        case 5: Explore(s, {&s.fight2, 4 * c82, s.VicChance2, 30}, minimum); break;
        case 7: Explore(s, {&s.fight3, 8 * c83, s.VicChance3, 40}, minimum); break;
        // The joint expedition pays the sum of the four single prices: camps of 10, 5, 2 and 1
        // make 10 + 10 + 8 + 8 = 36.
        case 9: Explore(s, {&s.fight4, c80 + 2 * c81 + 4 * c82 + 8 * c83, s.VicChance4, 20}, minimum); break;
        default: break;
    }
    // Reached after refused presses and unknown indexes too. Idle soldiers and area levels feed
    // the chances, and either may just have changed.
    VicChanceCalcEvent::Trigger();
    ShowTextOnceEvent::Trigger();
}

}  // namespace tindrel1
