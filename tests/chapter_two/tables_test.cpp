// The shipped data tables: what the rules need of them, so that a later edit cannot put a rule
// out of reach; and the refusal of tables the rules cannot run on.
#include "t2_fixture.h"

#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "chapter_two/core/Event.h"
#include "engine/Resources.h"
#include <nlohmann/json.hpp>

namespace t2_test {
namespace {

// Reads the shipped tables without starting the scene: T2Json is added to a bare object on the
// engine that the base class has already booted, and it loads the assets as it is added. No
// village or save record is needed, so a failure here points at the data and not at the game's
// start.
class T2ShippedTables : public T2Scene {
protected:
    T2ShippedTables() {
        engine::GameObject::Create("tables")->AddComponent<T2Json>();
        t = T2Json::Instance();
    }
    // Borrowed from the game object, which belongs to the engine of the fixture.
    T2Json* t = nullptr;
    int Rows(int id) const {
        int n = 0;
        for (const UpgradeJson& r : t->upgradelist) n += r.ID == id;
        return n;
    }
    // Returns copies of one upgrade's rows in table order, so front() is the first level as long
    // as the table is sorted.
    std::vector<UpgradeJson> Levels(int id) const {
        std::vector<UpgradeJson> rows;
        for (const UpgradeJson& r : t->upgradelist)
            if (r.ID == id) rows.push_back(r);
        return rows;
    }
};

// A negative index stands for no resource, and 0 to 8 are the nine resources. So -1 and 8 pass
// while 9 fails.
bool IsResourceOrNone(int index) { return index < 0 || index <= 8; }

// Parses the same assets a second time, independently of T2Json, and compares. Buildings are
// matched name by name, the other tables by their number of rows, which is enough to notice a
// dropped or doubled row.
TEST_F(T2ShippedTables, LoadAsTheyStandRowForRow) {
    ASSERT_TRUE(t->ready());
    const auto rows = [](const char* path) { return nlohmann::json::parse(engine::Resources::LoadText(path)); };
    const nlohmann::json builds = rows("JSdata/BuildJson");
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(t->buildlist.size(), builds.size());
    for (std::size_t i = 0; i < builds.size(); ++i) EXPECT_EQ(t->buildlist[i].Name, builds[i]["Name"]);
    EXPECT_EQ(t->villagerlist.size(), rows("JSdata/VillagerJson").size());
    EXPECT_EQ(t->reslist.size(), rows("JSdata/ResJson").size());
    EXPECT_EQ(t->unlocklist.size(), rows("JSdata/UnlockJson").size());
    EXPECT_EQ(t->upgradelist.size(), rows("JSdata/UpgradeJson").size());
}

TEST_F(T2Scene, ARowWithoutAMemberLeavesItZeroOrEmpty) {
    T2Json* json = engine::GameObject::Create("tables")->AddComponent<T2Json>();
    // In the order LoadFromTexts takes them: villagers, buildings, resources, unlocks, upgrades.
    const std::string shipped[5] = {
        engine::Resources::LoadText("JSdata/VillagerJson"), engine::Resources::LoadText("JSdata/BuildJson"),
        engine::Resources::LoadText("JSdata/ResJson"), engine::Resources::LoadText("JSdata/UnlockJson"),
        engine::Resources::LoadText("JSdata/UpgradeJson")};
    std::string unlock = shipped[3];
    // Put in front of the last closing bracket, so the table gains one row at its end that has
    // nothing but Need.
    unlock.insert(unlock.rfind(']'), ",\n  {\"Need\": 1}\n");
    json->LoadFromTexts(shipped[0], shipped[1], shipped[2], unlock, shipped[4]);
    const UnlockJson& row = json->unlocklist.back();
    EXPECT_EQ(row.Need, 1);
    EXPECT_EQ(row.ID, 0);
    EXPECT_EQ(row.CostNum1, 0);
    EXPECT_EQ(row.Name, "");
}

TEST_F(T2ShippedTables, VillagerLevels) {
    const auto& v = t->villagerlist;
    // Ends the test if rows are missing, since the checks below index up to 20.
    ASSERT_GE(v.size(), 21u);
    // Row 0 is a blank row that lets a villager's level serve directly as the index.
    EXPECT_EQ(v[0].Room, 0);
    EXPECT_EQ(v[0].Cost, 0);
    EXPECT_EQ(v[0].Ability, 0);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_GT(v[i].Ability, v[i - 1].Ability) << i;
        EXPECT_GT(v[i].Room, 0) << i;
        EXPECT_GT(v[i].Cost, 0) << i;
    }
    // Level 20 is left out because nobody is promoted from it, so its Exp is never a price.
    for (int i = 1; i <= 19; ++i) {
        EXPECT_GT(v[i].Exp, 0) << i;
        // The pool is cut off at kPoolCap. A dearer promotion could never be paid, however long
        // the village runs.
        EXPECT_LE(v[i].Exp, T2CtrVillager::kPoolCap) << i;  // the pool can pay every promotion
    }
    // The gift tiers up to 5000 and the camp at 500 lie within a village's reach: 100 villagers
    // of the top level pass the last tier, the start's 30 lie below the first.
    EXPECT_GT(100 * v[20].Ability, 5000);
    EXPECT_LT(30 * v[1].Ability, 200);
    // The start (30 level-1 villagers in housing of 50) fills the housing to 60 %.
    EXPECT_EQ(30 * v[1].Room * 10, 50 * 6);
}

// Buildings are looked up by row number, so IDs, names and types have to sit in fixed rows. On top
// of that the products and costs must form a chain in which every resource but raw meat has a
// maker.
TEST_F(T2ShippedTables, Buildings) {
    const auto& b = t->buildlist;
    ASSERT_GE(b.size(), 11u);
    std::set<int> made;
    for (std::size_t r = 0; r < b.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(b[r].ID, static_cast<int>(r));
        EXPECT_EQ(b[r].Type, r <= 2 ? 0 : 1);
        if (r < 11) {
            EXPECT_EQ(b[r].Name, std::string(kBuildNames[r]));
        }
        // This and AddNum are used as divisors. A zero makes T2Json refuse the table.
        EXPECT_NE(b[r].BaseWorkAmount, 0);
        EXPECT_NE(b[r].AddNum, 0);
        EXPECT_GE(b[r].AddCost, 0);
        EXPECT_LE(b[r].AddCost, 8);
        EXPECT_TRUE(IsResourceOrNone(b[r].Product));
        EXPECT_TRUE(IsResourceOrNone(b[r].Cost1));
        EXPECT_TRUE(IsResourceOrNone(b[r].Cost2));
        // A building that uses up a resource has to make one in return.
        if (b[r].Cost1 >= 0 || b[r].Cost2 >= 0) {
            EXPECT_GE(b[r].Product, 0);
        }
        // Collects every resource that some building makes, for the check after the loop.
        if (b[r].Product >= 0) made.insert(b[r].Product);
        // Nothing makes or uses raw meat.
        EXPECT_NE(b[r].Product, 3);
        EXPECT_NE(b[r].Cost1, 3);
        EXPECT_NE(b[r].Cost2, 3);
    }
    for (int r : {0, 1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(made.count(r)) << r;
    // The land reserves feed clean water, wood, stone and iron ore: the well, the lumber camp,
    // the quarry and the iron mine make them.
    EXPECT_EQ(b[3].Product, 0);
    EXPECT_EQ(b[7].Product, 5);
    EXPECT_EQ(b[8].Product, 6);
    EXPECT_EQ(b[9].Product, 7);
    // The store's first expansion (10 units on 50) fits the 200 starting wood.
    EXPECT_EQ(b[1].AddCost, static_cast<int>(ResName::木材));
    // Growing from 50 to 60 land costs the difference of the squares divided by AddNum: (3600 -
    // 2500) / AddNum = 1100 / AddNum. To stay within 200 wood AddNum must be at least 5.5, and at
    // 10 the price would be 110.
    EXPECT_LE((60.0 * 60 - 50.0 * 50) / b[1].AddNum, 200);
}

TEST_F(T2ShippedTables, Resources) {
    const auto& r = t->reslist;
    ASSERT_GE(r.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // Resources are addressed by row, so the order of the first nine names is part of the
        // rules.
        EXPECT_EQ(r[k].Name, std::string(kResNames[k]));
        // Another divisor: a zero here is refused at loading.
        EXPECT_NE(r[k].WorkAmount, 0);
        EXPECT_GE(r[k].Size, 0);
    }
}

TEST_F(T2ShippedTables, UnlockItems) {
    const auto& u = t->unlocklist;
    ASSERT_GE(u.size(), 3u);
    EXPECT_LE(u.size(), 40u);
    EXPECT_EQ(u[0].Name, "铁矿场");
    EXPECT_EQ(u[1].Name, "研究室");
    EXPECT_EQ(u[1].Need, 0);
    for (std::size_t i = 0; i < u.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u[i].Lock, 0);  // every item can be reached
        // The second item has Need 0 and so asks for no resource, which is why its cost columns
        // are not checked.
        if (i != 1) {
            EXPECT_TRUE(u[i].Need == 1 || u[i].Need == 2);
            EXPECT_GE(u[i].CostID1, 0);
            EXPECT_LE(u[i].CostID1, 8);
            EXPECT_GT(u[i].CostNum1, 0);
        }
        // Need is the number of costs an item has. The second pair of cost columns only has to be
        // valid when it is 2.
        if (u[i].Need == 2) {
            EXPECT_GE(u[i].CostID2, 0);
            EXPECT_LE(u[i].CostID2, 8);
            EXPECT_GT(u[i].CostNum2, 0);
        }
    }
    // The iron mine's item cannot need the iron it opens.
    EXPECT_NE(u[0].CostID1, 7);
    if (u[0].Need == 2) {
        EXPECT_NE(u[0].CostID2, 7);
    }
}

TEST_F(T2ShippedTables, UpgradesAreContiguousAndSorted) {
    const auto& g = t->upgradelist;
    ASSERT_FALSE(g.empty());
    // Starting from zero forces the first row to be upgrade 1 at level 1. After that a row either
    // raises the level by one or opens the next ID at level 1, so 1/1, 1/2, 2/1 passes, while a
    // jump from 1/1 to 1/3 or from upgrade 1 to 3 fails.
    int lastId = 0, lastLv = 0;
    for (const UpgradeJson& r : g) {
        if (r.ID != lastId) {
            EXPECT_EQ(r.ID, lastId + 1);
            EXPECT_EQ(r.Lv, 1);
        } else {
            EXPECT_EQ(r.Lv, lastLv + 1);
        }
        lastId = r.ID;
        lastLv = r.Lv;
        EXPECT_GT(r.CostNum, 0) << r.ID << "/" << r.Lv;
    }
    EXPECT_GE(lastId, 5);
    EXPECT_LE(lastId, 39);
    for (int id = 1; id <= lastId; ++id) {
        const auto levels = Levels(id);
        SCOPED_TRACE(id);
        // LvMax has to equal the number of rows, so the last level a player is promised also has
        // its data.
        EXPECT_EQ(static_cast<int>(levels.size()), levels.front().LvMax);
        for (const UpgradeJson& r : levels) {
            EXPECT_EQ(r.Name, levels.front().Name);
            EXPECT_EQ(r.Text, levels.front().Text);
            EXPECT_EQ(r.Type, levels.front().Type);
            EXPECT_EQ(r.Lock, levels.front().Lock);
            EXPECT_EQ(r.LvMax, levels.front().LvMax);
            // Only the first three upgrades must keep one cost text over all levels. Later ones
            // may change theirs from level to level.
            if (id <= 3) {
                EXPECT_EQ(r.CostText, levels.front().CostText);
            }
        }
    }
}

TEST_F(T2ShippedTables, UpgradeEffects) {
    const auto u1 = Levels(1), u2 = Levels(2), u3 = Levels(3), u4 = Levels(4), u5 = Levels(5);
    // Promotion needs more villagers than this ratio, so the 30 of a new village must exceed it
    // from the first level on.
    EXPECT_LT(u1[0].Data, 30);
    for (std::size_t i = 0; i < u1.size(); ++i) {
        // The ratio falls with each level but stays at 1 or more, since it divides the number of
        // villagers.
        EXPECT_GE(u1[i].Data, 1);
        if (i) {
            EXPECT_LT(u1[i].Data, u1[i - 1].Data);
        }
    }
    EXPECT_EQ(u2[0].Data, 10);
    for (const UpgradeJson& r : u2) EXPECT_GE(r.Data, 2);
    // Upgrade 3 starts locked, and its first level repeats the store unit of 100 that a village
    // has without it. Unlocking it alone therefore changes nothing.
    EXPECT_NE(u3[0].Lock, 0);
    EXPECT_EQ(u3[0].Data, 100);
    for (const UpgradeJson& r : u3) EXPECT_GE(r.CostNum, 10);
    for (std::size_t i = 0; i < u4.size(); ++i) {
        EXPECT_LE(u4[i].Data, 20);
        if (i) {
            EXPECT_GT(u4[i].Data, u4[i - 1].Data);
        }
    }
    EXPECT_EQ(u4.back().Data, 20);
    EXPECT_EQ(u5[0].Data, 0);
    // A discount of -20 would make the divisor of the recruiting price zero.
    for (const UpgradeJson& r : u5) EXPECT_NE(r.Data, -20);
}

TEST_F(T2ShippedTables, NoTextHoldsABrace) {
    auto clean = [](const std::string& s) { return s.find_first_of("{}") == std::string::npos; };
    for (const auto& r : t->buildlist) EXPECT_TRUE(clean(r.Name) && clean(r.Detail)) << r.Name;
    for (const auto& r : t->reslist) EXPECT_TRUE(clean(r.Name)) << r.Name;
    for (const auto& r : t->unlocklist)
        EXPECT_TRUE(clean(r.Name) && clean(r.Text) && clean(r.CostText1) && clean(r.CostText2)) << r.Name;
    for (const auto& r : t->upgradelist) EXPECT_TRUE(clean(r.Name) && clean(r.Text) && clean(r.CostText)) << r.Name;
}

// What the tables give a new village after its first frame.
TEST_F(T2Scene, TheStartOfANewVillageCanRun) {
    // Needs the whole scene and not just the tables, because the values below come out of the
    // table data and the new village's staff, land and upgrades together.
    StartScene();
    const auto& res = tables().reslist;
    // Staffing outproduces the upkeep of drinking water and food.
    EXPECT_GT(res[1].GetSpeed, res[1].CostSpeed);
    EXPECT_GT(res[4].GetSpeed, res[4].CostSpeed);
    // No staffed building works above its capacity.
    for (int b = 0; b < 11; ++b) EXPECT_LE(save().BuildList.at(b).Busy, 1.0f) << b;
    // The store has room for the speed-up.
    EXPECT_LT(save().ResRoom1, save().ResRoom1Max * 0.95f);
    // The store unit of 100 times the 50 land of the store.
    EXPECT_EQ(save().ResRoom1Max, 5000);
    // Housing at 60 %.
    EXPECT_EQ(save().VillagerRoom, 30);
    // 30 places taken out of 50 is the 60 % at which this rate comes to 1.1.
    EXPECT_FLOAT_EQ(controller().ShowRate1(), 1.1f);
    // Level 1 villagers can be promoted at the first ratio.
    EXPECT_GT(30, save().UpgradeList.at(1).Data);
}

// Tables the rules would divide by zero with are refused, naming table and row.
struct Broken {
    const char* table;  // which asset text to change
    // Text searched for in the asset as it stands, spacing included. Only the first match is
    // replaced, so it must be specific enough to hit the row named in the message.
    const char* from;
    const char* to;
    const char* message;
};

// Builds on the plain scene fixture, because each case loads its own altered texts.
class T2BrokenTables : public T2Scene, public ::testing::WithParamInterface<Broken> {};

TEST_P(T2BrokenTables, AreRefusedWithTheirTableAndRow) {
    const Broken b = GetParam();
    std::string texts[5] = {
        engine::Resources::LoadText("JSdata/VillagerJson"), engine::Resources::LoadText("JSdata/BuildJson"),
        engine::Resources::LoadText("JSdata/ResJson"), engine::Resources::LoadText("JSdata/UnlockJson"),
        engine::Resources::LoadText("JSdata/UpgradeJson")};
    const std::string names[5] = {"VillagerJson", "BuildJson", "ResJson", "UnlockJson", "UpgradeJson"};
    for (int i = 0; i < 5; ++i) {
        // One table is altered and the other four stay as shipped, so the refusal can only come
        // from the change.
        if (names[i] != b.table) continue;
        const std::size_t at = texts[i].find(b.from);
        // Fails when an edited asset no longer contains the text. The case then needs a new search
        // text, since it would otherwise load an unchanged table.
        ASSERT_NE(at, std::string::npos) << b.from;
        texts[i].replace(at, std::string(b.from).size(), b.to);
    }
    T2Json* json = engine::GameObject::Create("tables")->AddComponent<T2Json>();
    try {
        json->LoadFromTexts(texts[0], texts[1], texts[2], texts[3], texts[4]);
        // Reached only if the load did not throw. FAIL also returns from the test, so the checks
        // at the end are skipped.
        FAIL() << "accepted";
    } catch (const TableError& e) {
        // Only the beginning is compared, because the message for unreadable JSON goes on after
        // the colon.
        EXPECT_TRUE(std::string(e.what()).starts_with(b.message)) << e.what();
    }
    EXPECT_FALSE(json->ready());
    // The shipped tables were loaded when the component was added, so empty lists show that a
    // refusal also clears what was there and leaves no mix of old and new rows.
    EXPECT_TRUE(json->buildlist.empty());
    EXPECT_TRUE(json->upgradelist.empty());
}

// Rows in the messages count from 0: level 2 of upgrade 1 is row 1. The last case holds no zero
// but an object that is never closed, which tests the path for text that cannot be parsed.
INSTANTIATE_TEST_SUITE_P(
    DivisorsOfZero, T2BrokenTables,
    ::testing::Values(
        Broken{"BuildJson", "\"BaseWorkAmount\": 3, \"Product\": 0", "\"BaseWorkAmount\": 0, \"Product\": 0",
               "数据表BuildJson第3行：BaseWorkAmount为0"},
        Broken{"BuildJson", "\"AddNum\": 10}", "\"AddNum\": 0}", "数据表BuildJson第0行：AddNum为0"},
        Broken{"ResJson", "\"WorkAmount\": 0.5", "\"WorkAmount\": 0", "数据表ResJson第1行：WorkAmount为0"},
        Broken{"UpgradeJson", "\"Lv\": 2, \"LvMax\": 5, \"Data\": 6,", "\"Lv\": 2, \"LvMax\": 5, \"Data\": 0,",
               "数据表UpgradeJson第1行：升级1的晋升比例Data为0"},
        Broken{"UpgradeJson", "\"Data\": 100,", "\"Data\": 0,", "数据表UpgradeJson第10行：升级3的仓储Data为0"},
        Broken{"UpgradeJson", "\"Data\": 20, \"CostText\": \"清水/粮食\"", "\"Data\": -20, \"CostText\": \"清水/粮食\"",
               "数据表UpgradeJson第22行：升级5的折扣Data为-20，招募价格的除数为0"},
        Broken{"ResJson", "[\n", "[\n  {\"Name\": \"x\"", "数据表ResJson无法读取："}));

TEST_F(T2Scene, RefusedTablesLeaveTheChapterUntrustedAndTheSaveAlone) {
    StartScene();
    const std::string before = FileText();
    // A resource table with too few rows.
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "t2-broken-assets";
    // Clears what an interrupted run may have left, since the copy below does not overwrite
    // existing files and would throw on them.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(TINDREL_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    engine::File::WriteAllText(assets / "Resources/JSdata/ResJson.json", "[]");
    // Restart cannot be used here, as it boots with the default assets. The order matters: Boot
    // begins with an empty data folder, so the save is written after it and before the scene reads
    // it.
    Boot(kStart.AddSeconds(30), assets);
    WriteFile(before);
    StartScene();
    harness().Step(200);
    EXPECT_FALSE(controller().crcCheck);
    EXPECT_TRUE(harness().log().Contains(engine::LogLevel::Error, "数据表ResJson只有0行，至少需要9行"));
    // The player is told which table, not that the save was changed.
    EXPECT_TRUE(LogHas("数据表ResJson只有0行，至少需要9行，无法开始游戏"));
    EXPECT_FALSE(LogHas("存档读取失败，数据已被修改"));
    ExitGameEvent::Trigger();
    harness().Step(1);
    // Neither the 200 steps nor the exit event wrote over the player's village while the tables
    // were unusable.
    EXPECT_EQ(FileText(), before);
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace t2_test
