// Balance: a scripted player plays a new village by a simple rule and reaches the camp (total
// ability 500) within 200 game days, with no stock stuck below zero.
#include "t2_fixture.h"

#include <array>
#include <cstdio>
#include <vector>

#include "chapter_two/core/T2PlayerActions.h"

namespace t2_test {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kCampAbility = 500;
constexpr int kDayLimit = 200;
constexpr int kHoursBelowZeroAllowed = kHoursPerDay;
constexpr double kPlenty = 3000;

// Every game hour: automatic promotion stays on; items are unlocked and upgrades bought when
// affordable; one villager is recruited when the stocks pay for it and a day's upkeep; the store
// grows by 10 at 80 %, the housing at 60 %, the road towards its target share. Staffing: promoted
// villagers take over a building of lower-level workers; a camp gives up a worker while its
// product is plentiful; idle villagers (one of each level left idle for promotion) go first to
// wood while it is short, then to the chain of the scarcer of drinking water and food, then to
// stone, iron and research, wherever no clean-water, drinking-water, grain or food rate turns
// negative; a building at its capacity grows by 10 first.
class ScriptedPlayer {
public:
    void PlayHour() {
        T2Save& s = *T2Save::Instance;
        T2Controller& c = *T2Controller::Instance();
        c.AutolLvlUp = true;
        for (int item = 0; item < static_cast<int>(s.UnlockList.size()); ++item)
            if (s.UnlockList.at(item).Lock == 0) T2PlayerActions::ClickUnlockItem(item);
        for (int id = 1; id <= 5; ++id)
            if (s.UpgradeList.at(id).Lock == 0) T2PlayerActions::ClickUpgradeItem(id);
        c.UpdateResSpeed();

        if (s.ResRoom1 >= s.ResRoom1Max * 0.8) Expand(1);
        if (s.VillagerRoom >= s.BuildList.at(0).Area * 0.6) Expand(0);
        const UpgradeData& roads = s.UpgradeList.at(4);
        if (s.BuildList.at(2).Area * 100 < roads.Data * s.Area[2]) Expand(2);

        TryRecruit();
        Staff();
    }

private:
    bool Expand(int building) {
        const bool done = T2PlayerActions::ExpandBuilding(building, 10);
        T2Controller::Instance()->UpdateResSpeed();
        return done;
    }

    void TryRecruit() {
        T2Save& s = *T2Save::Instance;
        const float cost = T2PlayerActions::RecruitCost(1, s.VillagerSum[0], T2Controller::Instance()->GetTotalAbility(),
                                                       s.UpgradeList.at(5).Data);
        // Keep a day's upkeep in hand.
        const double reserve = s.VillagerSum[0] * 2.0;
        if (s.Stock(1) >= cost + reserve && s.Stock(4) >= cost + reserve) T2PlayerActions::Recruit(1);
    }

    static bool RatesHold() {
        const auto& res = T2Json::Instance()->reslist;
        for (int k : {0, 1, 2, 4})
            if (res[static_cast<std::size_t>(k)].GetSpeed < res[static_cast<std::size_t>(k)].CostSpeed) return false;
        return true;
    }

    // Level of the idle villagers a building takes: its workers' level, or the highest idle level
    // it accepts (the iron mine and the research room take none of level 1).
    static int LevelFor(int building) {
        const T2Save& s = *T2Save::Instance;
        const BuildData& b = s.BuildList.at(building);
        if (b.HumNum > 0) return b.HumLev;
        for (int level = 20; level >= 1; --level)
            if (s.VillagerIdle[static_cast<std::size_t>(level)] > 0 && T2PlayerActions::TakesWorkersOf(building, level))
                return level;
        return 0;
    }

    // Where the next idle villager goes: the chain of the scarcer of drinking water and food
    // (its raw material first when that would not keep up), else wood or stone while short, else
    // iron ore and research points.
    static std::vector<int> Wanted() {
        const T2Save& s = *T2Save::Instance;
        const auto& res = T2Json::Instance()->reslist;
        auto net = [&](int k) { return res[static_cast<std::size_t>(k)].GetSpeed - res[static_cast<std::size_t>(k)].CostSpeed; };
        std::vector<int> order;
        if (s.Stock(5) < kPlenty) order.push_back(7);
        const bool waterFirst = s.Stock(1) + 24 * net(1) <= s.Stock(4) + 24 * net(4);
        for (int chain : waterFirst ? std::array{0, 1} : std::array{1, 0}) {
            const int raw = chain == 0 ? 3 : 5, made = chain == 0 ? 4 : 6;
            order.push_back(made);
            if (s.Stock(chain == 0 ? 0 : 2) < kPlenty) order.push_back(raw);
        }
        if (s.Stock(6) < kPlenty) order.push_back(8);
        if (s.Stock(7) < kPlenty) order.push_back(9);
        order.push_back(10);
        return order;
    }

    void Staff() {
        T2Save& s = *T2Save::Instance;
        T2Controller& c = *T2Controller::Instance();
        static constexpr std::array<int, 8> kProducers = {3, 5, 4, 6, 7, 8, 9, 10};
        // Promoted villagers take over a building whose workers are of a lower level.
        for (int b : kProducers) {
            BuildData& d = s.BuildList.at(b);
            if (d.Locked || d.HumNum == 0) continue;
            for (int level = 20; level > d.HumLev; --level)
                if (s.VillagerIdle[static_cast<std::size_t>(level)] > d.HumNum) {
                    const int before = d.HumLev, count = d.HumNum;
                    T2PlayerActions::AssignWorkers(b, level, count);
                    c.UpdateResSpeed();
                    if (!RatesHold()) T2PlayerActions::AssignWorkers(b, before, count);
                    break;
                }
        }
        // Plenty of wood or stone frees a worker of its camp for the others.
        for (auto [b, res] : {std::pair{7, 5}, std::pair{8, 6}}) {
            BuildData& d = s.BuildList.at(b);
            if (d.HumNum > 2 && s.Stock(res) > 3 * kPlenty) T2PlayerActions::AssignWorkers(b, d.HumLev, d.HumNum - 1);
        }
        c.UpdateResSpeed();
        for (int round = 0; round < 50; ++round) {
            bool placed = false;
            for (int b : Wanted()) {
                BuildData& d = s.BuildList.at(b);
                if (d.Locked) continue;
                const int level = LevelFor(b);
                // One idle villager of each level waits for promotion.
                if (level == 0 || s.VillagerIdle[static_cast<std::size_t>(level)] <= 1) continue;
                if (d.Busy >= 1.0f) {
                    Expand(b);
                    if (d.Busy >= 1.0f) continue;
                }
                T2PlayerActions::AssignWorkers(b, level, d.HumNum + 1);
                c.UpdateResSpeed();
                if (RatesHold()) {
                    placed = true;
                    break;
                }
                T2PlayerActions::AssignWorkers(b, level, d.HumNum - 1);
                c.UpdateResSpeed();
            }
            if (!placed) break;
        }
    }

};

class T2Balance : public T2Scene {
protected:
    void Tick() {
        harness().clock().AdvanceSeconds(1);
        controller().MinTrigger();
    }
};

TEST_F(T2Balance, AScriptedPlayerReachesTheCampWithinTwoHundredDays) {
    StartScene();
    ScriptedPlayer player;
    std::array<int, 9> hoursBelowZero{};
    int hours = 0;
    while (controller().GetTotalAbility() < kCampAbility && hours < kDayLimit * kHoursPerDay) {
        player.PlayHour();
        for (int t = 0; t < 10; ++t) Tick();
        ++hours;
        for (int k = 0; k < 9; ++k) {
            hoursBelowZero[static_cast<std::size_t>(k)] = save().Stock(k) < 0 ? hoursBelowZero[static_cast<std::size_t>(k)] + 1 : 0;
            ASSERT_LE(hoursBelowZero[static_cast<std::size_t>(k)], kHoursBelowZeroAllowed)
                << "stock " << k << " below zero since hour " << hours - kHoursBelowZeroAllowed;
        }
    }
    const int ability = controller().GetTotalAbility();
    std::printf("camp: ability %d after %d game hours (%.1f game days), %d villagers, level max %d\n", ability, hours,
                hours / 24.0, save().VillagerSum[0], controller().VillagerLevelMax);
    EXPECT_GE(ability, kCampAbility);
    EXPECT_TRUE(controller().crcCheck);
}

}  // namespace
}  // namespace t2_test
