// Balance: a scripted player plays a new village by a simple rule, through the functions the
// panels call. It reaches the camp (total ability 500) within 200 game days, then finishes every
// unlock item and takes every upgrade to its second level within 500 game days, with no stock
// stuck below zero and no long stretch in which nothing is made.
#include "t2_fixture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chapter_two/core/T2PlayerActions.h"

namespace t2_test {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kCampAbility = 500;
constexpr double kCampDayLimit = 200;
constexpr double kChapterDayLimit = 500;
constexpr int kHoursBelowZeroAllowed = kHoursPerDay;
constexpr double kIdleDaysAllowed = 20;
constexpr double kIdleCountsFrom = 30;
constexpr double kPlenty = 3000;
// The player plays sessions of 20 to 40 game days (one and a half to three real hours) and is away
// 10 to 20 real minutes in between, which banks the offline time that upgrade 2 is priced in; the
// seed draws the lengths as it seeds the game's own random numbers.
constexpr int kSessionDaysMin = 20, kSessionDaysMax = 40;
constexpr int kAwaySecondsMin = 600, kAwaySecondsMax = 1200;

// What the next unlock items and upgrade levels ask of resource k, at least kPlenty.
double Wanted(int k) {
    const T2Save& s = *T2Save::Instance;
    const T2Json& t = *T2Json::Instance();
    double want = kPlenty;
    for (std::size_t i = 0; i < t.unlocklist.size(); ++i) {
        const UnlockJson& row = t.unlocklist[i];
        if (s.UnlockList.at(static_cast<int>(i)).Lock != 0) continue;
        if (row.Need >= 1 && row.CostID1 == k) want = std::max(want, static_cast<double>(row.CostNum1));
        if (row.Need == 2 && row.CostID2 == k) want = std::max(want, static_cast<double>(row.CostNum2));
    }
    for (int id = 3; id <= 5; ++id) {
        const UpgradeData& u = s.UpgradeList.at(id);
        if (u.Lock != 0 || u.Lv >= u.LvMax) continue;
        const int first = id == 5 ? 0 : 8, second = id == 5 ? 2 : 7;
        const double c = u.CostNum, c2 = id == 5 ? c : c / 10;
        if (k == first) want = std::max(want, c);
        if (k == second) want = std::max(want, c2);
    }
    return want;
}

// Every game hour: automatic promotion stays on; items are unlocked and upgrades bought when
// affordable; one villager is recruited when the stocks pay for it and a day's upkeep; the store
// grows by 10 at 80 %, the housing at 60 %, the road towards its target share. Staffing (none on a
// full store, whose rates are all 0): promoted villagers take over a building of lower-level
// workers; a producer whose product piles up (three times what is wanted) gives up a worker;
// idle villagers (one of each level left idle for promotion) go first to wood while it is short,
// then to the chain of the scarcer of drinking water and food, then to stone, iron and research,
// wherever no clean-water, drinking-water, grain or food rate turns negative; a building grows by
// 10 at a time until its workers' work fits. What the next items and upgrades ask counts as short.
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
        const float cost = T2PlayerActions::RecruitCost(
            1, s.VillagerSum[0], T2Controller::Instance()->GetTotalAbility(), s.UpgradeList.at(5).Data);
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

    // Level of the idle villagers a building takes: its workers' level, or the highest level it
    // accepts with more than one idle villager (the iron mine and the research room take none of
    // level 1).
    static int LevelFor(int building) {
        const T2Save& s = *T2Save::Instance;
        const BuildData& b = s.BuildList.at(building);
        if (b.HumNum > 0) return b.HumLev;
        for (int level = 20; level >= 1; --level)
            if (s.VillagerIdle[static_cast<std::size_t>(level)] > 1 && T2PlayerActions::TakesWorkersOf(building, level))
                return level;
        return 0;
    }

    // Where the next idle villager goes: the chain of the scarcer of drinking water and food
    // (its raw material first while short, else after it), wood, stone and iron ore while short,
    // then research points.
    static std::vector<int> Order() {
        const T2Save& s = *T2Save::Instance;
        const auto& res = T2Json::Instance()->reslist;
        auto net = [&](int k) {
            return res[static_cast<std::size_t>(k)].GetSpeed - res[static_cast<std::size_t>(k)].CostSpeed;
        };
        auto shortOf = [&](int k) { return s.Stock(k) < Wanted(k); };
        std::vector<int> order;
        if (shortOf(5)) order.push_back(7);
        const bool waterFirst = s.Stock(1) + 24 * net(1) <= s.Stock(4) + 24 * net(4);
        for (int chain : waterFirst ? std::array{0, 1} : std::array{1, 0}) {
            const int raw = chain == 0 ? 3 : 5, made = chain == 0 ? 4 : 6, input = chain == 0 ? 0 : 2;
            // The richer of the two grows only while it is not far ahead.
            if (chain != (waterFirst ? 0 : 1) &&
                s.Stock(chain == 0 ? 1 : 4) > 2 * s.Stock(chain == 0 ? 4 : 1) + kPlenty)
                continue;
            if (shortOf(input)) order.push_back(raw);
            order.push_back(made);
            // The raw material follows when it could not feed one more worker of the made one.
            if (!shortOf(input) && net(input) < WorkOfNext(made) * InputPerWork(made)) order.push_back(raw);
        }
        if (shortOf(6)) order.push_back(8);
        if (shortOf(7)) order.push_back(9);
        order.push_back(10);
        return order;
    }

    // Work one more worker of building b would add, at the rates' multiplier.
    static double WorkOfNext(int b) {
        const int level = LevelFor(b);
        return level == 0 ? 0
                          : T2Json::Instance()->villagerlist[static_cast<std::size_t>(level)].Ability *
                                T2Controller::Instance()->ResTimes;
    }
    // Input used per unit of work of building b.
    static double InputPerWork(int b) {
        const T2Json& t = *T2Json::Instance();
        const BuildJson& row = t.buildlist[static_cast<std::size_t>(b)];
        return row.CostNum1 * t.reslist[static_cast<std::size_t>(row.Cost1)].WorkAmount /
               t.reslist[static_cast<std::size_t>(row.Product)].WorkAmount;
    }

    // `count` workers of `level` in building b, its area grown to hold their work; kept when the
    // rates of the chains hold and the work fits, else the staffing goes back (the land stays).
    static bool TryStaff(int b, int level, int count) {
        T2Save& s = *T2Save::Instance;
        T2Controller& c = *T2Controller::Instance();
        BuildData& d = s.BuildList.at(b);
        const int before = d.HumLev, present = d.HumNum;
        T2PlayerActions::AssignWorkers(b, level, count);
        c.UpdateResSpeed();
        for (int grow = 0; grow < 20 && d.Busy > 1.0f && T2PlayerActions::ExpandBuilding(b, 10); ++grow)
            c.UpdateResSpeed();
        if (RatesHold() && d.Busy <= 1.0f) return true;
        T2PlayerActions::AssignWorkers(b, before, present);
        c.UpdateResSpeed();
        return false;
    }

    void Staff() {
        T2Save& s = *T2Save::Instance;
        T2Controller& c = *T2Controller::Instance();
        static constexpr std::array<int, 8> kProducers = {3, 5, 4, 6, 7, 8, 9, 10};
        // A full store makes every rate 0, so no staffing can be judged by them.
        if (s.ResRoom1 >= s.ResRoom1Max) return;
        auto idle = [&](int level) { return s.VillagerIdle[static_cast<std::size_t>(level)]; };
        // Promoted villagers take over a building whose workers are of a lower level.
        for (int b : kProducers) {
            const BuildData& d = s.BuildList.at(b);
            if (d.Locked || d.HumNum == 0) continue;
            for (int level = 20; level > d.HumLev; --level)
                if (idle(level) > d.HumNum) {
                    TryStaff(b, level, d.HumNum);
                    break;
                }
        }
        // A producer whose product piles up gives up a worker, while what it makes still covers
        // what the others use of it.
        for (int b : kProducers) {
            BuildData& d = s.BuildList.at(b);
            const int product = T2Json::Instance()->buildlist[static_cast<std::size_t>(b)].Product;
            if (d.HumNum == 0 || product == 1 || product == 4 || !(s.Stock(product) > 3 * Wanted(product))) continue;
            const int level = d.HumLev, count = d.HumNum;
            T2PlayerActions::AssignWorkers(b, level, count - 1);
            c.UpdateResSpeed();
            if (!RatesHold()) T2PlayerActions::AssignWorkers(b, level, count);
        }
        c.UpdateResSpeed();
        for (int round = 0; round < 50; ++round) {
            bool placed = false;
            for (int b : Order()) {
                const BuildData& d = s.BuildList.at(b);
                if (d.Locked) continue;
                const int level = LevelFor(b);
                // One idle villager of each level waits for promotion.
                if (level == 0 || idle(level) <= 1) continue;
                if ((placed = TryStaff(b, level, d.HumNum + 1))) break;
            }
            if (!placed) break;
        }
    }
};

// The game day the calendar shows, counted from 0 at the start (a fraction for the hour).
double GameDay(const T2Save& s) { return (s.year - 1) * 360.0 + (s.mon - 1) * 30.0 + (s.day - 1) + s.hour / 24.0; }

class T2Balance : public T2Scene, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void Tick(int seconds = 1) {
        harness().clock().AdvanceSeconds(seconds);
        controller().MinTrigger();
    }
    bool Producing() const {
        for (const ResJson& r : T2Json::Instance()->reslist)
            if (r.GetSpeed > 0) return true;
        return false;
    }
};

TEST_P(T2Balance, AScriptedPlayerPlaysTheChapterToItsEnd) {
    Boot(kStart, {}, GetParam());
    StartScene();
    ScriptedPlayer player;
    std::array<int, 9> hoursBelowZero{};
    std::map<std::string, double> reached;
    auto mark = [&](const std::string& what) {
        if (!reached.count(what)) reached[what] = GameDay(save());
    };
    double idleSince = -1;
    double longestIdle = 0;
    std::mt19937_64 sessions(GetParam());
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(sessions); };
    int hours = 0;
    int sessionEnd = draw(kSessionDaysMin, kSessionDaysMax) * kHoursPerDay;
    auto done = [&] {
        for (const auto& [key, item] : save().UnlockList)
            if (item.Lock != -1) return false;
        for (int id = 1; id <= 5; ++id)
            if (save().UpgradeList.at(id).Lv < 2) return false;
        return true;
    };
    while (GameDay(save()) < kChapterDayLimit) {
        player.PlayHour();
        for (int t = 0; t < 10; ++t) Tick();
        ++hours;
        if (hours == sessionEnd) {
            Tick(draw(kAwaySecondsMin, kAwaySecondsMax));
            sessionEnd += draw(kSessionDaysMin, kSessionDaysMax) * kHoursPerDay;
        }
        const double day = GameDay(save());
        for (int k = 0; k < 9; ++k) {
            hoursBelowZero[static_cast<std::size_t>(k)] =
                save().Stock(k) < 0 ? hoursBelowZero[static_cast<std::size_t>(k)] + 1 : 0;
            ASSERT_LE(hoursBelowZero[static_cast<std::size_t>(k)], kHoursBelowZeroAllowed)
                << "stock " << k << " below zero since day " << day - 1;
        }
        if (!Producing() && day >= kIdleCountsFrom) {
            if (idleSince < 0) idleSince = day;
            longestIdle = std::max(longestIdle, day - idleSince);
        } else {
            idleSince = -1;
        }
        if (controller().GetTotalAbility() >= kCampAbility) mark("camp");
        if (save().VillagerSum[0] >= 100) mark("population 100");
        if (done()) mark("all done");
        for (const auto& [key, item] : save().UnlockList)
            if (item.Lock == -1) mark("unlock " + std::to_string(key));
        for (int id = 1; id <= 5; ++id)
            if (save().UpgradeList.at(id).Lv >= 2) mark("upgrade " + std::to_string(id) + " Lv2");
    }
    std::printf("seed %llu:", static_cast<unsigned long long>(GetParam()));
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [what, day] : reached) order.emplace_back(day, what);
    std::sort(order.begin(), order.end());
    for (const auto& [day, what] : order) std::printf(" %s day %.1f;", what.c_str(), day);
    std::printf(" longest idle %.1f days; %d villagers\n", longestIdle, save().VillagerSum[0]);

    ASSERT_TRUE(reached.count("camp"));
    EXPECT_LE(reached["camp"], kCampDayLimit);
    EXPECT_TRUE(reached.count("all done")) << "unfinished at day " << GameDay(save());
    EXPECT_LE(longestIdle, kIdleDaysAllowed);
    EXPECT_TRUE(controller().crcCheck);
}

INSTANTIATE_TEST_SUITE_P(Seeds, T2Balance, ::testing::Values(12345u, 1u, 2u, 77u, 20240301u));

}  // namespace
}  // namespace t2_test
