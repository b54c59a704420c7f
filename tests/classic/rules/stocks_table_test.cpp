// Which stores move in an hour of production and over an absence, one row per guard: every
// store starts at 10 with a rate of +24 a day, a row starves some inputs, and the stores the
// guards hold back are listed by hand from the production-chain and offline tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "classic_fixture.h"

namespace classic_test {
namespace {

constexpr int kStores[20] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

struct Starved {
    int store;  // its stock and the rate of its key (100 + store)
    double stock;
    double perDay;
};

struct GuardRow {
    const char* name;
    std::vector<Starved> starved;
    std::vector<int> still;  // the stores that must not move
};
void PrintTo(const GuardRow& row, std::ostream* os) { *os << row.name; }

std::string RowName(const ::testing::TestParamInfo<GuardRow>& info) { return info.param.name; }

class StockGuards : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        for (int b : kStores) {
            save().Build(b)->Amount = 10;
            main().ResGetSpeed.at(100 + b) = 24;
        }
    }
    void Starve(const GuardRow& row) {
        for (const Starved& s : row.starved) {
            save().Build(s.store)->Amount = s.stock;
            main().ResGetSpeed.at(100 + s.store) = s.perDay;
        }
    }
    // Each store after `hours` of its rate, or as it was when the row holds it back.
    void ExpectMoves(const GuardRow& row, const std::vector<double>& before, double hours) {
        for (int i = 0; i < 20; ++i) {
            const int b = kStores[i];
            const bool held = std::find(row.still.begin(), row.still.end(), b) != row.still.end();
            const double expected = held ? before[i] : before[i] + main().ResGetSpeed.at(100 + b) / 24 * hours;
            EXPECT_DOUBLE_EQ(save().Build(b)->Amount, expected) << "build" << b << (held ? " held back" : " produces");
        }
    }
    std::vector<double> Stocks() {
        std::vector<double> v;
        for (int b : kStores) v.push_back(save().Build(b)->Amount);
        return v;
    }
};

// ---- one hour of production (AddRes): the stock guard g passes above -1 or with a rising rate.

class ProductionChain : public StockGuards, public ::testing::WithParamInterface<GuardRow> {};

TEST_P(ProductionChain, HoldsBackTheRowsWhoseGuardFails) {
    const GuardRow& row = GetParam();
    Starve(row);
    const std::vector<double> before = Stocks();
    main().AddRes();
    ExpectMoves(row, before, 1);
}

constexpr double kLow = -1.5;  // below the guard's -1
const std::vector<int> kAllButWaterAndFood = {3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

INSTANTIATE_TEST_SUITE_P(
    Rows, ProductionChain,
    ::testing::Values(GuardRow{"AllGuardsPass", {}, {}},
                      GuardRow{"NoFoodStopsEveryRow", {{2, -5, 24}}, kAllButWaterAndFood},
                      GuardRow{"NoWaterStopsEveryRow", {{1, -5, 24}}, kAllButWaterAndFood},
                      GuardRow{"Row2And11_Stone", {{4, kLow, -24}}, {4, 25}},
                      GuardRow{"Row2_StoneRisesFromBelowMinusOne", {{4, kLow, 24}}, {}},
                      GuardRow{"Row4And9_IronOre", {{11, kLow, -24}}, {11, 13, 23}},
                      GuardRow{"Row4_IronOreJustBelowZero", {{11, -0.5, -24}}, {11, 13}},
                      GuardRow{"Row5_Leather", {{12, kLow, -24}}, {12, 14}},
                      GuardRow{"Row8To10_Coal", {{22, kLow, -24}}, {22, 23, 24}},
                      GuardRow{"Row9_11_13_Steel", {{23, kLow, -24}}, {23, 25, 32}},
                      GuardRow{"Row10_11_13To16_Power", {{24, kLow, -24}}, {24, 25, 32, 33, 34, 35}},
                      GuardRow{"Row14_PartsFallButHoldBackMachines", {{32, kLow, -24}}, {33}},
                      GuardRow{"Row16_OilFallsButHoldsBackFuel", {{34, kLow, -24}}, {35}},
                      // Rows 1, 3, 6, 7, 12 have no guard; rows 4, 5, 11 and 13 to 16 none on their own store.
                      GuardRow{"UnguardedStoresFallPastMinusOne",
                               {{3, kLow, -24},
                                {5, kLow, -24},
                                {13, kLow, -24},
                                {14, kLow, -24},
                                {15, kLow, -24},
                                {21, kLow, -24},
                                {25, kLow, -24},
                                {31, kLow, -24},
                                {33, kLow, -24},
                                {35, kLow, -24}},
                               {}}),
    RowName);

// ---- an absence (OffLineResCalc): every listed rate must be above -1; stocks play no part.

class OfflineGuards : public StockGuards, public ::testing::WithParamInterface<GuardRow> {};

TEST_P(OfflineGuards, HoldBackTheStoresWhoseRatesFail) {
    const GuardRow& row = GetParam();
    Starve(row);
    const std::vector<double> before = Stocks();
    main().timedelta = 12;
    main().OffLineResCalc();
    ExpectMoves(row, before, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OfflineGuards,
    ::testing::Values(GuardRow{"AllRatesAboveMinusOne", {}, {}}, GuardRow{"Stone", {{4, 10, -2}}, {4, 25}},
                      GuardRow{"StoneAtMinusOne", {{4, 10, -1}}, {4, 25}},
                      GuardRow{"StoneJustAboveMinusOne", {{4, 10, -0.99}}, {}},
                      GuardRow{"IronOre", {{11, 10, -2}}, {11, 13, 23}}, GuardRow{"Leather", {{12, 10, -2}}, {12, 14}},
                      GuardRow{"Coal", {{22, 10, -2}}, {22, 23, 24}}, GuardRow{"Steel", {{23, 10, -2}}, {23, 25, 32}},
                      GuardRow{"Power", {{24, 10, -2}}, {24, 25, 32, 33, 34, 35}},
                      GuardRow{"BuildingMaterialsPlant", {{25, 10, -2}}, {25}},
                      GuardRow{"Parts", {{32, 10, -2}}, {32, 33}}, GuardRow{"Machines", {{33, 10, -2}}, {33}},
                      GuardRow{"OilWell", {{34, 10, -2}}, {34, 35}}, GuardRow{"FuelRefinery", {{35, 10, -2}}, {35}},
                      // Weapons and armour follow the iron-ore and leather tests, not their own rates.
                      GuardRow{"UnguardedStoresFallWithoutAFloor",
                               {{1, 10, -2},
                                {2, 10, -2},
                                {3, 10, -2},
                                {5, 10, -2},
                                {13, 10, -2},
                                {14, 10, -2},
                                {15, 10, -2},
                                {21, 10, -2},
                                {31, 10, -2}},
                               {}}),
    RowName);

}  // namespace
}  // namespace classic_test
