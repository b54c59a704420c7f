// The daily rate of every resource key, one row per key, for one village whose every worker
// count, area level and device differs, so that each term of each formula shows in its row.
// The expected values are worked out by hand from the formulas (noted beside each row).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "classic_fixture.h"

namespace classic_test {
namespace {

struct RateRow {
    const char* name;
    int key;
    double perDay;
};
void PrintTo(const RateRow& row, std::ostream* os) { *os << row.name; }

class RateTable : public ClassicScene, public ::testing::WithParamInterface<RateRow> {
protected:
    // P = 1 (rest room level 0) x 10 (world factor); automation off, so E = the workers.
    // Water and food need: 20x1 + 10x2 + 5x4 + 3x8 + 1x1 + 1x2 + 1x4 + 1x8 = 99 a day.
    void SetUp() override {
        StartScene();
        SingleSave& s = save();
        s.build31.Level = 0;
        s.hum0.Sum = 20;
        s.hum10.Sum = 10;
        s.hum20.Sum = 5;
        s.hum30.Sum = 3;
        for (HumanData* soldiers : {&s.hum80, &s.hum81, &s.hum82, &s.hum83}) soldiers->Sum = 1;
        Staff(s.hum0, 4, 6, 5, 8, 3);
        Staff(s.hum10, 9, 7, 2, 3, 4);
        Staff(s.hum20, 2, 10, 4, 6, 3);
        Staff(s.hum30, 2, 5, 3, 7, 2);
        const int levels[] = {3, 5, 7, 11, 13};
        for (int k = 0; k < 5; ++k) s.Fight(k)->Level = levels[k];
        s.build90.Max = 2;
        s.build90.Amount = 2;
        s.build91.Max = 1;
        s.build91.Amount = 1;
        s.build92.Max = 3;
        s.build92.Amount = 3;
        s.build93.Max = 1;
        s.build93.Amount = 0;
        s.page220Lock[0] = 0;
        s.page220Lock[1] = 0;
        s.page220Lock[2] = 1;  // locked: no upkeep
        s.page220Lock[3] = 0;
        ResGetSpeedEvent::Trigger();
    }
    static void Staff(HumanData& people, int b1, int b2, int b3, int b4, int b5) {
        people.Build1 = b1;
        people.Build2 = b2;
        people.Build3 = b3;
        people.Build4 = b4;
        people.Build5 = b5;
    }
};

TEST_P(RateTable, IsTheFormulasValue) {
    const RateRow row = GetParam();
    ASSERT_EQ(save().workSpeedPlus, 1.0);
    const double rate = main().ResGetSpeed.at(row.key);
    // The brackets are single precision: a few units in the seventh digit.
    EXPECT_NEAR(rate, row.perDay, 1e-4 + 1e-6 * std::fabs(row.perDay)) << "key " << row.key;
}

// U(key) = P x WorkSpeed of the tier / WorkAmount x 24.
INSTANTIATE_TEST_SUITE_P(
    Keys, RateTable,
    ::testing::Values(
        // 10 x (200 x 1 purifier hand + [1 x 4 / 4 x 24 + 3] - 99)
        RateRow{"Water_PurifiersWellAndGrassland", 101, 1280},
        // 10 x (200 x 3 + [2 x 7 hunters / 12 (leather) x 24 + 1 x 6 / 4 x 24 + 3] - 99)
        RateRow{"Food_SoillessUnitsHuntersFarmAndGrassland", 102, 5680},
        RateRow{"Wood_ForestLevelsAndLoggers", 103, 10 * 5 + 40 * 5},
        // 10 x 7 + 24 x (8 - 3 x 40 / 200)
        RateRow{"Stone_FieldLevelsLessTheBuildingMaterialsPlant", 104, 247.6},
        RateRow{"Culture_SchoolInCulturesUnit", 105, 30 * 3},
        // 10 x 11 + 40 x (9 - 2 x 60 / 60 - 4 x 60 / 120)
        RateRow{"IronOre_MineLevelsLessWeaponsAndSteel", 111, 310}, RateRow{"Leather_LessArmour", 112, 40 * (7 - 3)},
        RateRow{"Weapons", 113, 8 * 2}, RateRow{"Armour", 114, 8 * 3}, RateRow{"Herbs", 115, 20 * 4},
        RateRow{"Science", 121, 40 * 2},
        // 48 x (10 - 4 x 60 / 120 - 6 x 40 / 40)
        RateRow{"Coal_LessSteelAndPower", 122, 96},
        // 8 x (4 - 3 x 120 / 200 - 5 x 120 / 240)
        RateRow{"Steel_LessBuildingMaterialsAndParts", 123, -2.4},
        // 24 x (6 - 3 x 40 / 200 - 5 x 120 / 240 - 3 x 240 / 2400) + 10 x (20 x 2 - 12 x 1 - 12 x 3)
        RateRow{"Power_LessItsConsumersAndTheDevicesUse", 124, -17.6}, RateRow{"BuildingMaterials", 125, 4.8 * 3},
        RateRow{"Leisure", 131, 19.2 * 2},
        // 10 x 13 + 8 x (5 - 3 x 2160 / 2400) - 10 x ((2 + 2) + (1 + 1) + (1 + 0)) x 0.5
        RateRow{"Parts_CastleLevelsLessMachinesAndUnlockedDevices", 132, 113.4}, RateRow{"Machines", 133, 0.8 * 3},
        RateRow{"Oil_LessTheRefinery", 134, 9.6 * (7 - 2)}, RateRow{"Fuel", 135, 9.6 * 2}),
    [](const ::testing::TestParamInfo<RateRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace classic_test
