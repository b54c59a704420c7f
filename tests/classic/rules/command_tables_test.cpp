// The price tables of the button commands, one row per entry, the prices written from the
// command tables (u = 100): which stocks pay for an upgrade level, what a soldier costs by tier,
// the herbs an expedition needs, the promotion prices, and every unlock entry's price.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "classic/rules/BottomButtonCommand.h"
#include "classic/rules/DetailButtonCommand.h"
#include "classic/rules/Page200ButtonCommand.h"
#include "classic/rules/Page400ButtonCommand.h"
#include "classic_fixture.h"

namespace classic_test {
namespace {

// The numbers are those Build() takes. All twenty stores are filled and compared, so a charge to
// the wrong stock shows up as well as a wrong amount.
constexpr int kStores[20] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    // GoogleTest appends this to the test's name, so row names must be unique within a suite and
    // made of letters, digits and underscores.
    return info.param.name;
}

class PriceTable : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        // The log is emptied after the start, so that LogCount and LogHas see just the lines the
        // tested press writes.
        MSGManager::Instance()->CurrentText.clear();
    }
    void FillStores(double amount) {
        for (int b : kStores) save().Build(b)->Amount = amount;
    }
    // Every store as `full` less what `paid` names (store -> amount).
    void ExpectPaid(double full, const std::map<int, double>& paid) {
        // Stores that paid does not name are expected unchanged. The loop runs over kStores, so a
        // key outside that list would go unnoticed; add a new stock there first. Exact comparison
        // works because the prices and fillings are whole numbers.
        for (int b : kStores) {
            const auto it = paid.find(b);
            EXPECT_EQ(save().Build(b)->Amount, full - (it == paid.end() ? 0.0 : it->second)) << "build" << b;
        }
    }
};

// ---- upgrade levels: each paying stock gives the base price at level 0.

struct UpgradeRow {
    const char* name;
    // This is the item number sent with button 0, while upgrade is the number of the entry whose
    // level must rise. In the rows below, upgrade equals item minus 210, so item 215 belongs to
    // upgrade 5.
    int item;
    int upgrade;
    double price;
    std::vector<int> payers;
};
// GoogleTest finds this overload by argument type and prints the row's name in a failure message
// instead of its raw bytes.
void PrintTo(const UpgradeRow& row, std::ostream* os) { *os << row.name; }

class UpgradePayers : public PriceTable, public ::testing::WithParamInterface<UpgradeRow> {};

TEST_P(UpgradePayers, PayTheBasePriceEach) {
    const UpgradeRow& row = GetParam();
    // 5000 is well above the highest price in the rows, 500, so a press cannot be refused for lack
    // of stock.
    FillStores(5000);
    DetailButtonCommand{}.Execute(0, row.item);
    EXPECT_EQ(save().Upgrade(row.upgrade)->Level, 1);
    std::map<int, double> paid;
    // For Item213 this marks stores 13, 14 and 15 with 500, so those must end at 4500 and the
    // other seventeen at 5000.
    for (int b : row.payers) paid[b] = row.price;
    ExpectPaid(5000, paid);
}

INSTANTIATE_TEST_SUITE_P(
    Items, UpgradePayers,
    ::testing::Values(UpgradeRow{"Item210_Automation1_Tier1Stocks", 210, 0, 500, {1, 2, 3, 4, 5}},
                      UpgradeRow{"Item211_Automation2_Tier2Stocks", 211, 1, 450, {11, 12, 13, 14, 15}},
                      UpgradeRow{"Item212_Automation3_Tier3Stocks", 212, 2, 400, {21, 22, 23, 24, 25}},
                      UpgradeRow{"Item213_Cooperation_WeaponsArmourHerbs", 213, 3, 500, {13, 14, 15}},
                      UpgradeRow{"Item215_Automation4_Tier4Stocks", 215, 5, 350, {31, 32, 33, 34, 35}}),
    RowName<UpgradeRow>);

// ---- training: with 3 soldiers of the tier trained, water and food, weapons and armour each.

struct TrainingRow {
    const char* name;
    int index;
    // The same number selects both the soldiers' class through Hum() and their camp through
    // Build().
    int soldiers;  // 80 + j
    int from;      // people class number
    // The price of the next soldier is this figure times the soldiers already in the camp, for
    // water and for food separately.
    double waterAndFoodPerSoldier;
    double weaponsAndArmourPerSoldier;
};
void PrintTo(const TrainingRow& row, std::ostream* os) { *os << row.name; }

class TrainingCosts : public PriceTable, public ::testing::WithParamInterface<TrainingRow> {};

TEST_P(TrainingCosts, GrowWithTheCamp) {
    const TrainingRow& row = GetParam();
    FillStores(100000);
    HumanData& from = *save().Hum(row.from);
    // Two idle people are given and one press must use exactly one, so Idle ends at 1.
    from.Sum = from.Idle = 2;
    HumanData& soldiers = *save().Hum(row.soldiers);
    soldiers.Sum = soldiers.Idle = 3;
    // The price follows the camp's Amount, which is why it is set along with the head count; the
    // army tests get the same price with the camp at 3 and the head count at 0.
    save().Build(row.soldiers)->Amount = 3;
    Page400ButtonCommand{}.Execute(row.index, -1);
    EXPECT_EQ(soldiers.Sum, 4);
    EXPECT_EQ(from.Idle, 1);
    // For the warriors this is 3 x 50 = 150 of water and of food, and 3 x 5 = 15 weapons and
    // armour, leaving 99850 and 99985 in those stores.
    const double food = 3 * row.waterAndFoodPerSoldier;
    const double arms = 3 * row.weaponsAndArmourPerSoldier;
    ExpectPaid(100000, {{1, food}, {2, food}, {13, arms}, {14, arms}});
}

INSTANTIATE_TEST_SUITE_P(Tiers, TrainingCosts,
                         ::testing::Values(TrainingRow{"Index0_Militia", 0, 80, 0, 10, 1},
                                           TrainingRow{"Index2_Warriors", 2, 81, 10, 50, 5},
                                           TrainingRow{"Index4_Fighters", 4, 82, 20, 200, 20},
                                           TrainingRow{"Index6_Heroes", 6, 83, 30, 1000, 100}),
                         RowName<TrainingRow>);

// ---- expeditions: camps of 3, 5, 7 and 2 soldiers; herbs must be more than the need.

struct HerbRow {
    const char* name;
    int index;
    // Holding exactly this many herbs is still refused. The need depends on the camps the test
    // sets up, so changing a camp size means changing the rows too.
    double need;
};
void PrintTo(const HerbRow& row, std::ostream* os) { *os << row.name; }

class ExpeditionHerbs : public PriceTable, public ::testing::WithParamInterface<HerbRow> {};

// The herb test comes before the chance test, so the message tells how far a press got: too few
// herbs first, then, with half a herb more, the chance that was set to 0.
TEST_P(ExpeditionHerbs, MustExceedTheNeed) {
    const HerbRow& row = GetParam();
    const double camps[4] = {3, 5, 7, 2};
    // Camps 80 to 83 hold 3 militia, 5 warriors, 7 fighters and 2 heroes, the figures the needs in
    // the rows are multiplied out from.
    for (int j = 0; j < 4; ++j) save().Build(80 + j)->Amount = camps[j];
    for (double* chance :
         {&save().VicChance0, &save().VicChance1, &save().VicChance2, &save().VicChance3, &save().VicChance4})
        *chance = 0;  // below the minimum: a press that passes the herb test stops at the chance
    save().build15.Amount = row.need;
    Page400ButtonCommand{}.Execute(row.index, -1);
    EXPECT_EQ(LogCount("草药不足，无法探索"), 1) << LogText();
    EXPECT_EQ(LogCount("胜率过低，无法探索"), 0);
    save().build15.Amount = row.need + 0.5;
    // A press recomputes the chances even when it is refused, so they are set back to 0; otherwise
    // the second press might pass the chance test and go on to a roll.
    for (double* chance :
         {&save().VicChance0, &save().VicChance1, &save().VicChance2, &save().VicChance3, &save().VicChance4})
        *chance = 0;
    Page400ButtonCommand{}.Execute(row.index, -1);
    // The count is still the 1 from the first press, which shows that the second one got past the
    // herb test.
    EXPECT_EQ(LogCount("草药不足，无法探索"), 1) << LogText();
    EXPECT_EQ(LogCount("胜率过低，无法探索"), 1);
    // A refused expedition takes no herbs.
    EXPECT_EQ(save().build15.Amount, row.need + 0.5);
}

// The castle calls on the whole army, so its need is the sum of the other four: 3 + 10 + 28 + 16 =
// 57.
INSTANTIATE_TEST_SUITE_P(Areas, ExpeditionHerbs,
                         ::testing::Values(HerbRow{"Index1_Grassland_OnePerMilitia", 1, 3},
                                           HerbRow{"Index3_DarkForest_TwoPerWarrior", 3, 2 * 5},
                                           HerbRow{"Index5_StoneField_FourPerFighter", 5, 4 * 7},
                                           HerbRow{"Index7_DeathMine_EightPerHero", 7, 8 * 2},
                                           HerbRow{"Index9_SteamCastle_TheWholeArmy", 9, 3 + 10 + 28 + 16}),
                         RowName<HerbRow>);

// ---- promotions: into a class of 2, water, food and culture each.

struct PromotionRow {
    const char* name;
    int item;
    int lower;
    int higher;
    // The price depends on the size of the class promoted into, before the new member is added,
    // and is charged once each in water, food and culture.
    double price;
};
void PrintTo(const PromotionRow& row, std::ostream* os) { *os << row.name; }

class PromotionPrices : public PriceTable, public ::testing::WithParamInterface<PromotionRow> {};

TEST_P(PromotionPrices, GrowWithTheClassPromotedInto) {
    const PromotionRow& row = GetParam();
    // The dearest row costs 2 x 100 x 20 = 4000, so 10000 of each stock is enough for all three.
    FillStores(10000);
    HumanData& lower = *save().Hum(row.lower);
    HumanData& higher = *save().Hum(row.higher);
    lower.Sum = lower.Idle = 1;
    // The class promoted into needs members here, because the price is multiplied by its size and
    // would be 0 for an empty class.
    higher.Sum = higher.Idle = 2;
    save().Build(row.lower)->Amount = 1;
    save().Build(row.higher)->Amount = 2;
    // A full house refuses the promotion, so room is made beyond the two places already taken.
    save().Build(row.higher)->Max = 10;
    BottomButtonCommand{}.Execute(2, row.item);
    EXPECT_EQ(higher.Sum, 3);
    // Item120, for example, costs 2 x 100 x 5 = 1000, leaving 9000 in stores 1, 2 and 5 and 10000
    // in the rest.
    ExpectPaid(10000, {{1, row.price}, {2, row.price}, {5, row.price}});
}

INSTANTIATE_TEST_SUITE_P(
    Houses, PromotionPrices,
    ::testing::Values(PromotionRow{"Item110_ToVillager_ClassTimesU", 110, 0, 10, 2 * 100},
                      PromotionRow{"Item120_ToTownsman_ClassTimesUTimes5", 120, 10, 20, 2 * 100 * 5},
                      PromotionRow{"Item130_ToCitizen_ClassTimesUTimes20", 130, 20, 30, 2 * 100 * 20}),
    RowName<PromotionRow>);

// ---- the unlock list: every entry's price as stock: factor (times u).

struct UnlockRow {
    const char* name;
    // The index is both the button pressed and the entry's place in page200Lock.
    int index;
    const char* item;                          // the name the line reports
    // Factors are in units of u = 100, so the pair {1, 2} means 200 out of store 1.
    std::vector<std::pair<int, int>> factors;  // store, factor
};
void PrintTo(const UnlockRow& row, std::ostream* os) { *os << row.name; }

class UnlockPrices : public PriceTable, public ::testing::WithParamInterface<UnlockRow> {};

TEST_P(UnlockPrices, ChargeEachStockItsFactorTimesU) {
    const UnlockRow& row = GetParam();
    // The highest factor in the rows is 400, a price of 40000, so the filling covers every entry.
    FillStores(100000);
    Page200ButtonCommand{}.Execute(row.index, -1);
    // An entry that has been bought stands at 2 in page200Lock.
    EXPECT_EQ(save().page200Lock[static_cast<std::size_t>(row.index)], 2);
    std::map<int, double> paid;
    // The steam castle, for example, takes 80 x 100 = 8000 from store 32 and 20 x 100 = 2000 from
    // store 33.
    for (auto [store, k] : row.factors) paid[store] = k * 100.0;
    ExpectPaid(100000, paid);
    // The log line is built from the entry's own name, so a row with the wrong item text fails
    // here even when its prices are right.
    EXPECT_TRUE(LogHas(std::string(row.item) + "已解锁")) << LogText();
}

// 清水 1, 食物 2, 木头 3, 石头 4, 文化 5, 铁矿 11, 皮革 12, 科学 21, 煤炭 22, 钢铁 23, 电力 24,
// 建材 25, 零件 32, 机械 33, 石油 34.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnlockPrices,
    ::testing::Values(UnlockRow{"Entry0_School", 0, "小学", {{1, 2}, {2, 2}}},
                      UnlockRow{"Entry1_WoodenHouse", 1, "木屋", {{3, 2}, {4, 2}, {5, 2}}},
                      UnlockRow{"Entry2_IronMine", 2, "铁矿场", {{4, 2}, {5, 2}}},
                      UnlockRow{"Entry3_HuntingGround", 3, "狩猎场", {{2, 2}, {5, 2}}},
                      UnlockRow{"Entry4_WeaponShop", 4, "武器店", {{11, 2}, {5, 2}}},
                      UnlockRow{"Entry5_ArmourShop", 5, "防具店", {{12, 2}, {5, 2}}},
                      UnlockRow{"Entry6_HerbField", 6, "药田", {{1, 2}, {2, 2}, {5, 2}}},
                      UnlockRow{"Entry7_Militia", 7, "民兵", {{1, 3}, {2, 3}}},
                      UnlockRow{"Entry8_Warriors", 8, "战士", {{1, 10}, {2, 10}}},
                      UnlockRow{"Entry9_StoneHouse", 9, "石屋", {{3, 80}, {4, 80}, {5, 80}}},
                      UnlockRow{"Entry10_MiddleSchool", 10, "中学", {{3, 80}, {4, 80}, {5, 80}}},
                      UnlockRow{"Entry11_CoalMine", 11, "煤矿井", {{3, 80}, {4, 80}, {11, 20}}},
                      UnlockRow{"Entry12_SteelFurnace", 12, "炼钢炉", {{21, 3}, {22, 3}, {11, 20}}},
                      UnlockRow{"Entry13_Generator", 13, "发电机", {{21, 3}, {22, 3}, {23, 3}}},
                      UnlockRow{"Entry14_BuildingMaterialsPlant", 14, "建材厂", {{21, 3}, {22, 3}, {23, 3}, {24, 3}}},
                      UnlockRow{"Entry15_Fighters", 15, "斗士", {{1, 100}, {2, 100}}},
                      UnlockRow{"Entry16_Residence", 16, "住宅", {{21, 200}, {25, 20}}},
                      UnlockRow{"Entry17_RestRoom", 17, "休息室", {{25, 20}, {5, 300}}},
                      UnlockRow{"Entry18_ProcessingPlant", 18, "加工厂", {{25, 20}, {24, 20}}},
                      UnlockRow{"Entry19_Factory", 19, "制造厂", {{25, 20}, {24, 20}, {32, 2}}},
                      UnlockRow{"Entry20_OilWell", 20, "钻油井", {{25, 20}, {24, 20}, {33, 1}}},
                      UnlockRow{"Entry21_Refinery", 21, "炼油厂", {{25, 20}, {24, 20}, {34, 2}}},
                      UnlockRow{"Entry22_Heroes", 22, "勇士", {{1, 400}, {2, 400}}},
                      UnlockRow{"Entry23_HydroSets", 23, "水力发电机组", {{25, 20}, {32, 2}, {33, 2}}},
                      UnlockRow{"Entry24_Purifiers", 24, "净水处理设备", {{25, 20}, {32, 2}, {33, 2}}},
                      UnlockRow{"Entry25_SoillessUnits", 25, "无土栽培单元", {{25, 20}, {32, 2}, {33, 2}}},
                      UnlockRow{"Entry27_PowerStorage", 27, "电力存储设备", {{25, 20}, {32, 2}, {33, 2}}},
                      UnlockRow{"Entry28_SteamCastle", 28, "蒸汽城堡", {{32, 80}, {33, 20}}}),
    RowName<UnlockRow>);

}  // namespace
}  // namespace classic_test
