// A new game's record, one row per record and per scalar field, the values copied from the
// record's default tables.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "classic/rules/SingleSave.h"

namespace classic_test {
namespace {

using namespace tindrel1;

// GoogleTest calls this to name each parameterized case. The names must be unique within a suite
// and hold only ASCII letters, digits and underscores, so a row's field must look like a C++
// identifier. Any row type with a field member can use it.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.field;
}

// ---- people and soldier classes (Build3 to Build10 and Cost3 to Cost5 are 0 in every row).

struct PeopleRow {
    // Serves as the case name and as the text printed on a failure; it plays no part in the
    // lookup.
    const char* field;
    // The key handed to the record's lookup, which has gaps: 0, 10, 20 and 30 for people, 80 to 83
    // for soldiers.
    int number;
    const char* name;
    int type;
    float workSpeed;
    int sum, idle, build1, build2, cost1, cost2;
};
// GoogleTest finds this overload through the namespace of the row type. Without it, a failure
// would print the row's raw bytes, pointers included, instead of a readable label.
void PrintTo(const PeopleRow& row, std::ostream* os) { *os << row.field; }

class PeopleDefaults : public ::testing::TestWithParam<PeopleRow> {};

// Each case builds its own record, so no row can see a change made by another. The reference
// points into that record and is valid only while it lives.
TEST_P(PeopleDefaults, AreTheTables) {
    const PeopleRow& row = GetParam();
    SingleSave s;
    const HumanData& h = *s.Hum(row.number);
    EXPECT_EQ(h.Name, row.name);
    EXPECT_EQ(h.Type, row.type);
    // An exact comparison is fine here because the expected speeds 1, 2, 4 and 8 are powers of
    // two, which a float holds without rounding.
    EXPECT_EQ(h.WorkSpeed, row.workSpeed);
    EXPECT_EQ(h.Sum, row.sum);
    EXPECT_EQ(h.Idle, row.idle);
    EXPECT_EQ(h.Build1, row.build1);
    EXPECT_EQ(h.Build2, row.build2);
    EXPECT_EQ(h.Cost1, row.cost1);
    EXPECT_EQ(h.Cost2, row.cost2);
    // These columns are zero for each class, so they are checked together here instead of widening
    // the row type.
    for (int v :
         {h.Build3, h.Build4, h.Build5, h.Build6, h.Build7, h.Build8, h.Build9, h.Build10, h.Cost3, h.Cost4, h.Cost5})
        EXPECT_EQ(v, 0);
}

// Only hum0 starts with people, and its numbers must add up: 1 idle plus 2 in Build1 and 2 in
// Build2 make the Sum of 5. Speed doubles from hum0 to hum30, while the soldier classes stay at 1
// and only their costs double.
INSTANTIATE_TEST_SUITE_P(Classes, PeopleDefaults,
                         ::testing::Values(PeopleRow{"hum0", 0, "流民", 1, 1.0f, 5, 1, 2, 2, 1, 1},
                                           PeopleRow{"hum10", 10, "村民", 2, 2.0f, 0, 0, 0, 0, 2, 2},
                                           PeopleRow{"hum20", 20, "乡民", 3, 4.0f, 0, 0, 0, 0, 4, 4},
                                           PeopleRow{"hum30", 30, "市民", 4, 8.0f, 0, 0, 0, 0, 8, 8},
                                           PeopleRow{"hum80", 80, "民兵", 1, 1.0f, 0, 0, 0, 0, 1, 1},
                                           PeopleRow{"hum81", 81, "战士", 2, 1.0f, 0, 0, 0, 0, 2, 2},
                                           PeopleRow{"hum82", 82, "斗士", 3, 1.0f, 0, 0, 0, 0, 4, 4},
                                           PeopleRow{"hum83", 83, "勇士", 4, 1.0f, 0, 0, 0, 0, 8, 8}),
                         RowName<PeopleRow>);

// ---- resource kinds (Price 0 in every row).

struct ResourceRow {
    const char* field;
    int number;
    const char* name;
    // Whole numbers, listed in the same order as in the rows below; swapping two of them would
    // still compile.
    int size, weight, workAmount;
};
void PrintTo(const ResourceRow& row, std::ostream* os) { *os << row.field; }

class ResourceDefaults : public ::testing::TestWithParam<ResourceRow> {};

// Looks the kind up by number in a fresh record, so a row also proves that the number leads to the
// expected entry.
TEST_P(ResourceDefaults, AreTheTables) {
    const ResourceRow& row = GetParam();
    SingleSave s;
    const ResData& r = *s.Res(row.number);
    EXPECT_EQ(r.Name, row.name);
    EXPECT_EQ(r.Size, row.size);
    EXPECT_EQ(r.Weight, row.weight);
    EXPECT_EQ(r.WorkAmount, row.workAmount);
    EXPECT_EQ(r.Price, 0);
}

// Numbers 0, 10, 20 and 30 repeat the names of the people classes and have no size, weight or
// work. Number 31 also has size 0 but does need work, so a zero size alone doesn't mark a people
// row.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ResourceDefaults,
    ::testing::Values(ResourceRow{"res0", 0, "流民", 0, 0, 0}, ResourceRow{"res1", 1, "清水", 1, 1, 4},
                      ResourceRow{"res2", 2, "食物", 1, 1, 4}, ResourceRow{"res3", 3, "木头", 2, 3, 6},
                      ResourceRow{"res4", 4, "石头", 2, 5, 10}, ResourceRow{"res5", 5, "文化", 1, 0, 8},
                      ResourceRow{"res10", 10, "村民", 0, 0, 0}, ResourceRow{"res11", 11, "铁矿", 1, 10, 12},
                      ResourceRow{"res12", 12, "皮革", 1, 5, 12}, ResourceRow{"res13", 13, "武器", 1, 8, 60},
                      ResourceRow{"res14", 14, "防具", 1, 3, 60}, ResourceRow{"res15", 15, "草药", 1, 1, 24},
                      ResourceRow{"res20", 20, "乡民", 0, 0, 0}, ResourceRow{"res21", 21, "科学", 1, 0, 24},
                      ResourceRow{"res22", 22, "煤炭", 1, 10, 20}, ResourceRow{"res23", 23, "钢铁", 2, 10, 120},
                      ResourceRow{"res24", 24, "电力", 2, 0, 40}, ResourceRow{"res25", 25, "建材", 1, 10, 200},
                      ResourceRow{"res30", 30, "市民", 0, 0, 0}, ResourceRow{"res31", 31, "娱乐", 0, 0, 100},
                      ResourceRow{"res32", 32, "零件", 1, 0, 240}, ResourceRow{"res33", 33, "机械", 5, 0, 2400},
                      ResourceRow{"res34", 34, "石油", 2, 0, 200}, ResourceRow{"res35", 35, "燃料", 1, 0, 200}),
    RowName<ResourceRow>);

// ---- houses, producers, devices and camps (OverAmount 0 in every row).

struct BuildingRow {
    const char* field;
    int number;
    const char* name;
    int level;
    // Kept as a float and compared exactly, so a new row needs the same float literal as the
    // record's table.
    float cost;
    double amount, max;
};
void PrintTo(const BuildingRow& row, std::ostream* os) { *os << row.field; }

class BuildingDefaults : public ::testing::TestWithParam<BuildingRow> {};

// Amount and Max are checked separately, since a building can start with room for stock and none
// in it, as build1 does with 0 of 200.
TEST_P(BuildingDefaults, AreTheTables) {
    const BuildingRow& row = GetParam();
    SingleSave s;
    const BuildData& b = *s.Build(row.number);
    EXPECT_EQ(b.Name, row.name);
    EXPECT_EQ(b.Level, row.level);
    EXPECT_EQ(b.Cost, row.cost);
    EXPECT_EQ(b.Amount, row.amount);
    EXPECT_EQ(b.OverAmount, 0.0);
    EXPECT_EQ(b.Max, row.max);
}

// Build0 is the only row that starts with an amount, 5 of 10, matching the 5 people of hum0 and
// the starting population. The camps, 80 to 83, start at level 0 with a Max of 0, unlike the other
// rows, which start at level 1. Rows 94 and 95 share a name, so only field and number tell them
// apart.
INSTANTIATE_TEST_SUITE_P(
    Buildings, BuildingDefaults,
    ::testing::Values(
        BuildingRow{"build0", 0, "草屋", 1, 1.0f, 5, 10}, BuildingRow{"build1", 1, "水井", 1, 1.0f, 0, 200},
        BuildingRow{"build2", 2, "农田", 1, 1.0f, 0, 200}, BuildingRow{"build3", 3, "伐木场", 1, 1.0f, 0, 200},
        BuildingRow{"build4", 4, "采石场", 1, 1.0f, 0, 200}, BuildingRow{"build5", 5, "小学", 1, 1.0f, 0, 200},
        BuildingRow{"build10", 10, "木屋", 1, 2.0f, 0, 2}, BuildingRow{"build11", 11, "铁矿场", 1, 2.0f, 0, 200},
        BuildingRow{"build12", 12, "狩猎场", 1, 2.0f, 0, 200}, BuildingRow{"build13", 13, "武器店", 1, 2.0f, 0, 200},
        BuildingRow{"build14", 14, "防具店", 1, 2.0f, 0, 200}, BuildingRow{"build15", 15, "药田", 1, 2.0f, 0, 200},
        BuildingRow{"build20", 20, "石屋", 1, 2.0f, 0, 2}, BuildingRow{"build21", 21, "中学", 1, 2.0f, 0, 200},
        BuildingRow{"build22", 22, "煤矿井", 1, 2.0f, 0, 200}, BuildingRow{"build23", 23, "炼钢炉", 1, 2.0f, 0, 200},
        BuildingRow{"build24", 24, "发电机", 1, 2.0f, 0, 200}, BuildingRow{"build25", 25, "建材厂", 1, 2.0f, 0, 200},
        BuildingRow{"build30", 30, "住宅", 1, 2.0f, 0, 2}, BuildingRow{"build31", 31, "休息室", 1, 2.0f, 0, 200},
        BuildingRow{"build32", 32, "加工厂", 1, 2.0f, 0, 200}, BuildingRow{"build33", 33, "制造厂", 1, 2.0f, 0, 200},
        BuildingRow{"build34", 34, "钻油井", 1, 2.0f, 0, 200}, BuildingRow{"build35", 35, "炼油厂", 1, 2.0f, 0, 200},
        BuildingRow{"build90", 90, "水力发电机组", 1, 1.0f, 0, 1},
        BuildingRow{"build91", 91, "净水处理设备", 1, 1.0f, 0, 1},
        BuildingRow{"build92", 92, "无土栽培单元", 1, 1.0f, 0, 1},
        BuildingRow{"build93", 93, "电力存储设备", 1, 1.0f, 0, 1}, BuildingRow{"build94", 94, "未知", 1, 1.0f, 0, 1},
        BuildingRow{"build95", 95, "未知", 1, 1.0f, 0, 1}, BuildingRow{"build80", 80, "民兵团", 0, 1.0f, 0, 0},
        BuildingRow{"build81", 81, "战士营", 0, 1.0f, 0, 0}, BuildingRow{"build82", 82, "斗士营", 0, 1.0f, 0, 0},
        BuildingRow{"build83", 83, "勇士营", 0, 1.0f, 0, 0}),
    RowName<BuildingRow>);

// ---- exploration areas (BaseNum 10, MulNum 1.1, Level 0, CurrentNum 1) and upgrades (Level 0).

struct NamedRow {
    const char* field;
    int number;
    const char* name;
    // The defaults let an area row stop after its name. The area test doesn't read these two
    // members, so a value given there would go unchecked.
    int amount = 0, levelMax = 0;  // upgrades only
};
void PrintTo(const NamedRow& row, std::ostream* os) { *os << row.field; }

class AreaDefaults : public ::testing::TestWithParam<NamedRow> {};

// The numbers are the same for each area, so they stand in the test and a row supplies only the
// name.
TEST_P(AreaDefaults, AreTheTables) {
    const NamedRow& row = GetParam();
    SingleSave s;
    const FightData& f = *s.Fight(row.number);
    EXPECT_EQ(f.Name, row.name);
    EXPECT_EQ(f.BaseNum, 10.0);
    // Passes only if MulNum holds the double nearest to 1.1; a value that had gone through a float
    // would differ and fail.
    EXPECT_EQ(f.MulNum, 1.1);
    EXPECT_EQ(f.Level, 0);
    EXPECT_EQ(f.CurrentNum, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaDefaults,
                         ::testing::Values(NamedRow{"fight0", 0, "青青草原"}, NamedRow{"fight1", 1, "幽暗密林"},
                                           NamedRow{"fight2", 2, "石块旷野"}, NamedRow{"fight3", 3, "死亡矿井"},
                                           NamedRow{"fight4", 4, "蒸汽城堡"}, NamedRow{"fight5", 5, "上古遗迹"}),
                         RowName<NamedRow>);

// Uses the same row type as the areas but needs its own class, because GoogleTest ties tests and
// their instantiations to the fixture's name.
class UpgradeDefaults : public ::testing::TestWithParam<NamedRow> {};

TEST_P(UpgradeDefaults, AreTheTables) {
    const NamedRow& row = GetParam();
    SingleSave s;
    const UpgradeData& u = *s.Upgrade(row.number);
    EXPECT_EQ(u.Name, row.name);
    EXPECT_EQ(u.Amount, row.amount);
    EXPECT_EQ(u.Level, 0);
    EXPECT_EQ(u.LevelMax, row.levelMax);
}

// The amounts are the base prices that the purchase tests build on: 500 for upgrade0 gives 500 at
// level 0, and 500 for upgrade3 gives 4000 at level 3. The last number is the level at which
// buying stops, 15 for upgrade0.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradeDefaults,
    ::testing::Values(NamedRow{"upgrade0", 0, "自动生产1", 500, 15}, NamedRow{"upgrade1", 1, "自动生产2", 450, 15},
                      NamedRow{"upgrade2", 2, "自动生产3", 400, 15}, NamedRow{"upgrade3", 3, "同心协力", 500, 15},
                      NamedRow{"upgrade4", 4, "人多势众", 500, 20}, NamedRow{"upgrade5", 5, "自动生产4", 350, 15},
                      NamedRow{"upgrade6", 6, "强化探索", 10000, 20}, NamedRow{"upgrade7", 7, "仓库扩容", 10000, 20},
                      NamedRow{"upgrade8", 8, "", 10000, 20}),
    RowName<NamedRow>);

// ---- the record's own fields.

struct FieldRow {
    const char* field;
    // A getter rather than a value, so the field is read from the record made inside the test.
    // Returning double lets integer and floating-point fields share one row type.
    std::function<double(const SingleSave&)> value;
    double expected;
};
void PrintTo(const FieldRow& row, std::ostream* os) { *os << row.field; }

class FieldDefaults : public ::testing::TestWithParam<FieldRow> {};

TEST_P(FieldDefaults, AreTheTable) {
    const FieldRow& row = GetParam();
    const SingleSave s;
    EXPECT_EQ(row.value(s), row.expected);
}

// The field's name is used twice, as the label and as the member to read, so the two can't drift
// apart. A misspelled or removed field fails to compile.
#define FIELD(name, expected)                                                            \
    FieldRow {                                                                           \
#name, [](const SingleSave& s) { return static_cast<double>(s.name); }, expected \
    }

// The resMaxPlus row widens 1.03f on purpose: the float nearest to 1.03 isn't the double nearest
// to it, so a plain 1.03 would fail against a float field. Values such as 0.5 and 20.0 are exact
// in both types and need no such care.
INSTANTIATE_TEST_SUITE_P(Fields, FieldDefaults,
                         ::testing::Values(FIELD(population, 5), FIELD(humComingLevel, 0), FIELD(humComingNum, 1),
                                           FIELD(humComingCount, 1.0), FIELD(humComingCountMax, 10.0),
                                           FIELD(totalArea, 1000), FIELD(version, 0), FIELD(time1, 0), FIELD(time2, 0),
                                           FIELD(time3, 0), FIELD(time4, 0), FIELD(time5, 0), FIELD(firstTimeStamp, 0),
                                           FIELD(lastTimeStamp, 0), FIELD(timeStamp, 0), FIELD(onlineTime, 0),
                                           FIELD(offlineTime, 500), FIELD(year, 1), FIELD(mon, 1), FIELD(day, 1),
                                           FIELD(hour, 0), FIELD(min, 0), FIELD(second, 0), FIELD(worldWorkSpeed, 1.0),
                                           FIELD(workSpeedPlus, 1.0), FIELD(VicChance0, 0), FIELD(VicChance1, 0),
                                           FIELD(VicChance2, 0), FIELD(VicChance3, 0), FIELD(VicChance4, 0),
                                           FIELD(VicChance5, 0), FIELD(VicChance6, 0), FIELD(switchNum, 1),
                                           FIELD(AmountPercent, 0.5), FIELD(OverAmountPercent, 1.0),
                                           FIELD(humComingBase, 20.0), FIELD(humComingSpeed, 0.0),
                                           FIELD(resMaxPlus, static_cast<double>(1.03f)), FIELD(unLockNum, 100)),
                         RowName<FieldRow>);

#undef FIELD

struct LockRow {
    const char* field;
    // Returns a copy of the list, which stays valid whatever happens to the record it came from.
    std::function<std::vector<int>(const SingleSave&)> value;
    std::vector<int> expected;
};
void PrintTo(const LockRow& row, std::ostream* os) { *os << row.field; }

class LockDefaults : public ::testing::TestWithParam<LockRow> {};

// Vector equality compares lengths as well as elements, so a list that gains or loses an entry
// fails even if the remaining values match.
TEST_P(LockDefaults, AreTheTable) {
    const LockRow& row = GetParam();
    const SingleSave s;
    EXPECT_EQ(row.value(s), row.expected);
}

// In the unlock tests an entry goes from 1, closed, to 0, open for purchase, to 2, bought. A new
// game therefore offers only the first of the 37 entries, and buying it opens the second.
std::vector<int> Page200() {
    std::vector<int> v(37, 1);
    v[0] = 0;
    return v;
}

// An expected list written with braces must be wrapped in parentheses, because the preprocessor
// splits macro arguments at commas inside braces. The form std::vector<int>(6, 1) needs no
// wrapping, as its own parentheses protect the comma.
#define LOCK(name, expected)                                        \
    LockRow {                                                       \
#name, [](const SingleSave& s) { return s.name; }, expected \
    }

// In resLock100 the first five items are open from the start, and index 5 stays closed until the
// first unlock entry is bought.
INSTANTIATE_TEST_SUITE_P(
    Locks, LockDefaults,
    ::testing::Values(LOCK(resLock100, (std::vector<int>{0, 0, 0, 0, 0, 1})), LOCK(resLock110, std::vector<int>(6, 1)),
                      LOCK(resLock120, std::vector<int>(6, 1)), LOCK(resLock130, std::vector<int>(6, 1)),
                      LOCK(page200Lock, Page200()), LOCK(page210Lock, std::vector<int>(15, 1)),
                      LOCK(page220Lock, std::vector<int>(7, 1)), LOCK(page400Lock, std::vector<int>(12, 1))),
    RowName<LockRow>);

#undef LOCK

}  // namespace
}  // namespace classic_test
