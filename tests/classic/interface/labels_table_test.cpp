// Label texts that no other test reads, one row per label, written from the label formats with
// the new game's names and u = 100: the unlock list, the tier-4 training and the death-mine
// expedition labels, the consumer lines of the producer details and two upgrade details.
#include <ostream>
#include <string>

#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

// One expected text and where to read it. A row with a nonzero `select` leaves `path` empty, since
// its text is read from the detail line.
struct LabelRow {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    int select;        // the detail line of this item, or 0: the label at `path`
    std::string path;  // under the page area
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const LabelRow& row, std::ostream* os) { *os << row.name; }

// ClassicScene already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LabelTexts : public ClassicScene, public ::testing::WithParamInterface<LabelRow> {
protected:
    void SetUp() override {
        StartScene();
        SingleSave& s = save();
        std::fill(s.page210Lock.begin(), s.page210Lock.end(), 0);
        // The levels feed the two upgrade details: level 2 of upgrade1 gives "每14级" and a cost of
        // 1800, level 1 of upgrade2 gives "每15级" and 800.
        s.upgrade1.Level = 2;
        s.upgrade2.Level = 1;
        s.hum83.Sum = 3;
        s.hum83.Idle = 3;  // 3 x 8 (the citizens' work speed) against the mine
        s.fight3.Level = 2;
        // The fraction checks that the enemy's strength is shown whole: the label reads 24 VS 12.
        s.fight3.CurrentNum = 12.1;
        // Held in hundredths of a percent, so 2500 reads 25.00%.
        s.VicChance3 = 2500;
        // The page labels are written from the record only on a redraw, so this has to follow the
        // changes above.
        Redraw();
    }
};

TEST_P(LabelTexts, ReadAsFormatted) {
    const LabelRow& row = GetParam();
    if (row.select != 0) {
        // Setting the number directly skips the toggles, so a detail line can be read without
        // opening its tier or page. ShowDetailText then writes the line for that number.
        Ui()->ToggleNumber = row.select;
        Ui()->ShowDetailText();
        EXPECT_EQ(Label(kDetail), row.text);
    } else {
        EXPECT_EQ(Label(kDown + row.path), row.text);
    }
}

// Relative to the page area, unlike UnlockButton and ArmyItem in the fixture, because the test
// puts kDown in front. A full path here would get the prefix twice.
std::string Unlock(int i) { return "/Page200/Viewport/Content/Button" + std::to_string(i) + "/Text"; }
std::string Army(int i) { return "/Page400/Viewport/Content/Item" + std::to_string(i) + "/Text"; }

// With the unlock labels read in labels_test.cpp, the entries 0 to 28 are each read once or more.
// The producer details show an empty store against the new game's cap of 200, and a 50% share
// because no store upgrade is set; changing either start value changes all of those rows.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelTexts,
    ::testing::Values(
        LabelRow{"Unlock2_IronMine", 0, Unlock(2), "解锁：铁矿场\n石头 文化各200"},
        LabelRow{"Unlock3_HuntingGround", 0, Unlock(3), "解锁：狩猎场\n食物 文化各200"},
        LabelRow{"Unlock4_WeaponShop", 0, Unlock(4), "解锁：武器店\n铁矿 文化各200"},
        LabelRow{"Unlock5_ArmourShop", 0, Unlock(5), "解锁：防具店\n皮革 文化各200"},
        LabelRow{"Unlock6_HerbField", 0, Unlock(6), "解锁：药田\n清水 食物 文化各200"},
        LabelRow{"Unlock7_Militia", 0, Unlock(7), "解锁：民兵\n清水 食物各300"},
        LabelRow{"Unlock8_Warriors", 0, Unlock(8), "解锁：战士\n清水 食物各1000"},
        LabelRow{"Unlock9_StoneHouse", 0, Unlock(9), "解锁：石屋\n木头 石头 文化各8000"},
        LabelRow{"Unlock10_MiddleSchool", 0, Unlock(10), "解锁：中学\n木头 石头 文化各8000"},
        LabelRow{"Unlock11_CoalMine", 0, Unlock(11), "解锁：煤矿井\n木头石头8000 铁矿2000"},
        LabelRow{"Unlock14_BuildingMaterialsPlant", 0, Unlock(14), "解锁：建材厂\n科学煤炭钢铁电力300"},
        LabelRow{"Unlock17_RestRoom", 0, Unlock(17), "解锁：休息室\n建材2000 文化30000"},
        LabelRow{"Unlock18_ProcessingPlant", 0, Unlock(18), "解锁：加工厂\n建材2000 电力2000"},
        LabelRow{"Unlock19_Factory", 0, Unlock(19), "解锁：制造厂\n建材电力2000零件200"},
        LabelRow{"Unlock21_Refinery", 0, Unlock(21), "解锁：炼油厂\n建材电力2000石油200"},
        LabelRow{"Unlock24_Purifiers", 0, Unlock(24), "[设备]：净水处理设备\n建材2000零件机械200"},
        LabelRow{"Unlock25_SoillessUnits", 0, Unlock(25), "[设备]：无土栽培单元\n建材2000零件机械200"},
        LabelRow{"Unlock27_PowerStorage", 0, Unlock(27), "[设备]：电力存储设备\n建材2000零件机械200"},
        LabelRow{"Army6_TrainHeroes", 0, Army(6), "勇士：3人\n训练需要：市民1，武器防具300 清水食物3000"},
        LabelRow{"Army7_DeathMine", 0, Army(7), "死亡矿井：Lv2    生产铁矿\n24 VS 12   25.00%"},
        LabelRow{"Detail114_Armour", 114, "", "消耗 皮革\n产出 防具：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail123_Steel", 123, "", "消耗 煤炭 铁矿\n产出 钢铁：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail125_BuildingMaterials", 125, "",
                 "消耗 石头 钢铁 电力\n产出 建材：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail132_Parts", 132, "", "消耗 钢铁 电力\n产出 零件：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail133_Machines", 133, "", "消耗 零件 电力\n产出 机械：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail135_Fuel", 135, "", "消耗 石油\n产出 燃料：0/200\n扩建消耗1溢出库存或50%当前库存"},
        LabelRow{"Detail211_Automation2", 211, "",
                 "自动生产2：二级建筑每14级额外增加资源收益\n升级需求：五项二级资源各1800"},
        LabelRow{"Detail212_Automation3", 212, "",
                 "自动生产3：三级建筑每15级额外增加资源收益\n升级需求：五项三级资源各800"}),
    [](const ::testing::TestParamInfo<LabelRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace classic_ui_test
