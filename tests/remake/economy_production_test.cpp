// Production per game hour, efficiency, caps, floor, automatic expansion and land reclamation.

#include <gtest/gtest.h>

#include <cmath>

#include "economy_world.h"
#include "remake/core/UpgradeSystem.h"

namespace Tindrel1EX::testing {
namespace {

class Production : public ::testing::Test {
protected:
    EconomyWorld w;

    // Everything idle and empty: no worker, no stock, all unlocked at level 0.
    void EmptyVillage() {
        for (BuildItem& b : w.save().Builds) {
            b.Worker = 0;
            b.Amount = 0;
            b.Level = 0;
            b.Max = 1e9;
        }
    }
};

// A small village worked by hand: 24 drifters and 12 villagers, five producers in tier 0, three
// in tier 1, 3 operators of the water purifier, no upgrades, switch for tools and clothes off.
//   people eat and drink 24/24 + 12*2/24 = 2 per hour; device bonus 3 * 0.01 = 0.03;
//   xiaolv = (0.03 + 1) * (1 * (1 * 1)) = 1.03.
TEST_F(Production, OneTickOfASmallVillageMatchesTheHandTable) {
    EmptyVillage();
    auto set = [&](int n, int level, int workers, double amount, double max) {
        BuildItem& b = w.b(n);
        b.Level = level;
        b.Worker = workers;
        b.Amount = amount;
        b.Max = max;
    };
    set(0, 10, 2, 24, 30);   // drifters: 2 idle
    set(1, 1, 4, 100, 200);  // well
    set(2, 1, 8, 100, 200);  // farm
    set(3, 10, 6, 0, 200);   // lumber camp at level 10
    set(5, 1, 4, 0, 200);    // primary school
    set(6, 1, 0, 12, 20);    // villagers, all at work
    set(7, 1, 3, 20, 200);   // iron mine
    set(8, 1, 0, 10, 200);   // hunting ground, unstaffed
    set(9, 1, 6, 40, 200);   // smithy
    set(10, 1, 3, 30, 200);  // tailor
    w.save().Machines.at(1).Worker = 3;

    w.time().RunTime(10);

    EXPECT_DOUBLE_EQ(w.time().TotalWorkAmount, 48);
    EXPECT_DOUBLE_EQ(GameModel::xiaolv, 1.03);
    struct Row {
        int n;
        double get, lose, result, amount;
    };
    const Row rows[] = {
        // well: 1*4/4 + 3*200/24 = 26, less 2: 24 * 1.03 * 1.001; 100 + 247.4472 is capped at 200
        {1, 26, 2, 24.74472, 200},
        // farm: 8/4 = 2, less 2
        {2, 2, 2, 0, 100},
        // lumber: 6/6 = 1 at level 10: 1 * 1.03 * 1.01
        {3, 1, 0, 1.0403, 10.403},
        {4, 0, 0, 0, 0},
        // school: 4/8
        {5, 0.5, 0, 0.515515, 5.15515},
        // iron mine: 2*3/12 = 0.5; the smithy takes 2*6/12*12*5/60 = 1
        {7, 0.5, 1, -0.515515, 14.84485},
        // leather: the tailor takes 2*3/12 = 0.5
        {8, 0, 0.5, -0.515515, 4.84485},
        // smithy 2*6/60, tailor 2*3/60
        {9, 0.2, 0, 0.206206, 42.06206},
        {10, 0.1, 0, 0.103103, 31.03103},
        // locked generator: the purifier's operators use 3*12/24 = 1.5 power an hour
        {15, 0, 1.5, -1.545, -15.45},
        // parts: one per operator and day, 3/24
        {20, 0, 0.125, -0.12875, -1.2875},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("building " + std::to_string(r.n));
        const BuildItem& b = w.b(r.n);
        EXPECT_NEAR(b.ResGet, r.get, 1e-12);
        EXPECT_NEAR(b.ResLose, r.lose, 1e-12);
        EXPECT_NEAR(b.ResResult, r.result, 1e-12);
        EXPECT_NEAR(b.Amount, r.amount, 1e-9);
    }
    for (int n : {0, 6, 12, 18}) {
        EXPECT_EQ(w.b(n).ResResult, 0) << n;
    }
    EXPECT_EQ(w.b(0).Amount, 24);
    EXPECT_EQ(w.b(6).Amount, 12);
}

TEST_F(Production, NobodyAtWorkStillEatsAndDrinksByTier) {
    EmptyVillage();
    w.b(0).Amount = 24;
    w.b(6).Amount = 24;
    w.b(12).Amount = 24;
    w.b(18).Amount = 24;
    w.time().RunTime(1);
    for (int n = 0; n < 24; ++n) EXPECT_EQ(w.b(n).ResGet, 0) << n;
    EXPECT_DOUBLE_EQ(w.b(1).ResLose, 1 + 2 + 4 + 8);
    EXPECT_DOUBLE_EQ(w.b(2).ResLose, 1 + 2 + 4 + 8);
    EXPECT_EQ(w.b(9).ResLose, 0);  // switch off: no tools used
    EXPECT_DOUBLE_EQ(w.b(1).Amount, -15);
}

TEST_F(Production, ToolsAndClothesWhileTheSwitchIsOn) {
    EmptyVillage();
    w.b(0).Amount = 800;
    w.b(6).Amount = 400;  // weighted 800 + 800 = 1600: one tool and one cloth an hour
    w.b(9).Amount = 50;
    w.b(10).Amount = 50;
    w.b(3).Worker = 6;  // wood 1 an hour before the bonus
    GameModel::ToggleT0 = true;
    w.time().RunTime(1);
    EXPECT_DOUBLE_EQ(w.b(9).ResLose, 1);
    EXPECT_DOUBLE_EQ(w.b(10).ResLose, 1);
    EXPECT_DOUBLE_EQ(GameModel::xiaolv, 1.03);  // upgrade 3 at level 0
    EXPECT_DOUBLE_EQ(w.b(3).ResResult, 1.03);
    EXPECT_TRUE(GameModel::ToggleT0);
}

TEST_F(Production, ToolsRunningOutStillChargeThisTickButLoseTheBonus) {
    EmptyVillage();
    w.b(0).Amount = 1600;
    w.b(9).Amount = 0.5;
    w.b(10).Amount = 50;
    GameModel::ToggleT0 = true;
    w.time().RunTime(1);
    EXPECT_FALSE(GameModel::ToggleT0);
    EXPECT_DOUBLE_EQ(w.b(9).ResLose, 1);  // read before the switch went off
    EXPECT_DOUBLE_EQ(GameModel::xiaolv, 1);
    w.time().RunTime(1);
    EXPECT_EQ(w.b(9).ResLose, 0);
}

TEST(ProductionBands, RestRoomAndDeviceBonus) {
    struct {
        int level;
        double bonus;
    } rest[] = {{0, 1},       {50, 1.5},   {99, 1.99},   {100, 2}, {150, 3}, {250, 5.5},
                {399, 10.96}, {450, 13.5}, {599, 21.94}, {600, 1}, {1000, 1}};
    for (const auto& r : rest) EXPECT_NEAR(TimeSystem::RestRoomBonus(r.level), r.bonus, 1e-12) << r.level;

    struct {
        int workers;
        double bonus;
    } device[] = {{0, 0},      {1, 0.01},     {100, 1},    {101, 1.005}, {200, 1.5}, {201, 1.5033},
                  {300, 1.83}, {301, 1.8325}, {400, 2.08}, {401, 2},     {100000, 2}};
    for (const auto& d : device) EXPECT_NEAR(TimeSystem::CalcMachineAdd(d.workers), d.bonus, 1e-12) << d.workers;
}

TEST_F(Production, EfficiencyMultipliesRestRoomDevicesToolsAndBase) {
    EmptyVillage();
    w.b(19).Level = 150;                   // 3
    w.save().Machines.at(2).Worker = 100;  // bonus 1: doubles
    w.b(9).Amount = 50;
    w.b(10).Amount = 50;
    GameModel::ToggleT0 = true;
    w.save().UpgradeItems.at(3).Level = 15;  // tools factor 2.0
    w.save().ResX = 1.5;
    w.save().UpgradeItems.at(5).Level = 10;  // consumption factor 0.8
    w.b(4).Worker = 10;                      // stone 1 an hour, level 0
    w.b(12).Amount = 100;
    w.b(16).Worker = 1;  // building materials take 4*1/10*10*4/200 = 0.08 stone an hour
    w.time().RunTime(1);
    EXPECT_DOUBLE_EQ(GameModel::xiaolv, 2 * (3 * (2.0 * 1.5)));
    EXPECT_DOUBLE_EQ(w.b(4).ResLose, 0.08);
    EXPECT_DOUBLE_EQ(w.b(4).ResResult, (1 - 0.08 * 0.8) * 18);
}

TEST_F(Production, StocksStopAtTheFloor) {
    EmptyVillage();
    w.b(1).Amount = -9989999;
    w.b(0).Amount = 24 * 1000;  // 1000 water an hour
    w.time().RunTime(5);
    EXPECT_EQ(w.b(1).Amount, -9990000);
    EXPECT_EQ(w.b(2).Amount, -5000);
}

TEST_F(Production, AFullBuildingWithAutomaticExpansionIsExpandedInTheSameTick) {
    EmptyVillage();
    BuildItem& well = w.b(1);
    well.Level = 1;
    well.Worker = 40;  // 10 an hour at level 1: 10.01
    well.Amount = 195;
    well.Max = 200;
    well.AutoLevel = true;
    const double land = w.save().RestArea;
    w.time().RunTime(1);
    // capped at 200, then pays 200 for a cap of 200 * 1.03f
    EXPECT_EQ(well.Level, 2);
    EXPECT_DOUBLE_EQ(well.Amount, 0);
    EXPECT_DOUBLE_EQ(well.Max, 200 * static_cast<double>(1.03f));
    EXPECT_DOUBLE_EQ(w.save().RestArea, land - well.Max * static_cast<double>(0.03f));
}

TEST_F(Production, AutomaticExpansionWithoutLandSwitchesItselfOff) {
    EmptyVillage();
    w.save().RestArea = 5;  // a cap of 200 needs about 6
    BuildItem& coal = w.b(13);
    coal.Level = 1;
    coal.Worker = 50;  // 4*50/20 = 10 an hour
    coal.Amount = 199;
    coal.Max = 200;
    coal.AutoLevel = true;
    w.time().RunTime(1);
    EXPECT_FALSE(coal.AutoLevel);
    EXPECT_EQ(coal.Amount, 200);
    EXPECT_EQ(coal.Max, 200);
    EXPECT_EQ(coal.Level, 1);
    EXPECT_EQ(w.save().RestArea, 5);
}

TEST_F(Production, LandRunningShortStopsAutomaticExpansionOfTheLowerTiers) {
    struct Case {
        double rest;
        bool tier0, tier1, tier2;
    } cases[] = {{20000, true, true, true},
                 {19999.5, false, true, true},
                 {10000, false, true, true},
                 {9999, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        for (BuildItem& b : w.save().Builds) b.AutoLevel = true;
        w.save().RestArea = c.rest;
        w.time().RunTime(1);
        w.save().RestArea = c.rest;  // expansions may have used land; only the flags matter here
        EXPECT_EQ(w.b(3).AutoLevel, c.tier0);
        EXPECT_EQ(w.b(5).AutoLevel, c.tier0);
        EXPECT_EQ(w.b(6).AutoLevel, c.tier1);
        EXPECT_EQ(w.b(11).AutoLevel, c.tier1);
        EXPECT_EQ(w.b(12).AutoLevel, c.tier2);
        EXPECT_EQ(w.b(23).AutoLevel, c.tier2);
    }
}

TEST_F(Production, LandReclamationStepsOncePerTick) {
    EmptyVillage();
    MySave& s = w.save();
    s.Machines.at(0).Worker = 5;  // device bonus 0.05: 5 * 0.1 * 1.05 = 0.525 a day
    s.AddingArea = 999.99;
    const int total = s.TotalArea;
    const double rest = s.RestArea;
    w.time().RunTime(24);
    EXPECT_NEAR(s.AddingArea, 999.99 + 0.525 - 1000, 1e-9);
    EXPECT_EQ(s.TotalArea, total + 1000);
    EXPECT_EQ(s.RestArea, rest + 1000);
    EXPECT_EQ(s.AddedArea, 1000);

    // 100 operators: 10 a day, steps of 2000; far beyond one step still takes only one
    s.Machines.at(0).Worker = 100;
    s.AddingArea = 4500;
    w.time().RunTime(1);
    // 100 operators are also a device bonus of 1: xiaolv 2, rate 20, step 3000
    EXPECT_NEAR(s.AddingArea, 4500 + 20.0 / 24 - 3000, 1e-9);
    EXPECT_EQ(s.TotalArea, total + 1000 + 3000);
}

TEST_F(Production, ReclamationStepSizeGrowsWithTheRate) {
    EmptyVillage();
    MySave& s = w.save();
    struct {
        int workers;
        double added;
    } cases[] = {{50, 1000}, {67, 2000}, {100, 3000}};  // rates 7.5, 11.189 and 20 a day
    for (const auto& c : cases) {
        s.Machines.at(0).Worker = c.workers;
        s.AddingArea = 1e6;
        s.AddedArea = 0;
        w.time().RunTime(1);
        EXPECT_EQ(s.AddedArea, c.added) << c.workers;
    }
}

TEST_F(Production, OperatorsBeyondAnyGameAddUpWithoutWrappingRound) {
    EmptyVillage();
    MySave& s = w.save();
    for (MachineItem& m : s.Machines) m.Worker = INT32_MAX;
    s.AddingArea = 1e300;
    s.TotalArea = INT32_MAX - 5;
    w.time().RunTime(1);
    // Every device at work: the bonus of 401 and more; the outputs as the whole numbers make them.
    EXPECT_DOUBLE_EQ(GameModel::xiaolv, 3.0);
    EXPECT_EQ(w.b(1).ResGet, INT32_MAX * 200.0 / 24);
    EXPECT_EQ(w.b(20).ResLose, 4.0 * INT32_MAX / 24);
    EXPECT_EQ(s.TotalArea, INT32_MAX);
    EXPECT_GT(s.AddedArea, 2e9);
}

}  // namespace
}  // namespace Tindrel1EX::testing
