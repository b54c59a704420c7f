// The detail line of upgrades and devices, and the army page's labels, on the real scene.
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

class UpgradeAndDeviceLines : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    // Sets the number directly instead of clicking, so a locked entry can be asked for too.
    // Upgrades count from 210, devices from 220. When nothing is written, the result is the line
    // left by the call before.
    std::string LineOf(int number) {
        Ui()->ToggleNumber = number;
        Ui()->ShowDetailText();
        return Label(kDetail);
    }
};

TEST_F(UpgradeAndDeviceLines, ALockedEntryLeavesTheLine) {
    ui.SetToggle(TierItem(0, 1), true);
    const std::string line = Label(kDetail);
    EXPECT_EQ(LineOf(210), line);
    EXPECT_EQ(LineOf(220), line);
}

TEST_F(UpgradeAndDeviceLines, UpgradesShowWhatTheyDoAndWhatTheNextLevelTakes) {
    // With a lock still closed, LineOf would return the previous text.
    std::fill(save().page210Lock.begin(), save().page210Lock.end(), 0);
    save().upgrade0.Level = 0;
    // The step is 16 minus the level and the price 500 × 2^level: level 0 gives 16 and 500, level
    // 3 below gives 13 and 4000.
    EXPECT_EQ(LineOf(210), "自动生产1：一级建筑每16级额外增加资源收益\n升级需求：五项一级资源各500");
    save().upgrade0.Level = 15;  // 500 × 2^15 held as a float
    EXPECT_EQ(LineOf(210), "自动生产1：一级建筑每1级额外增加资源收益\n升级需求：五项一级资源各1.6384E+07");
    save().upgrade3.Level = 3;
    EXPECT_EQ(LineOf(213), "同心协力：各兵种获得其他兵种的1/13战力加成\n升级需求：草药武器防具各4000");
    save().upgrade4.Level = 0;
    EXPECT_EQ(LineOf(214), "人多势众：人多就是力量，每次额外收留0个流民\n下一级：50人口");
    save().upgrade4.Level = 2;
    EXPECT_EQ(LineOf(214), "人多势众：人多就是力量，每次额外收留2个流民\n下一级：450人口");
    EXPECT_EQ(LineOf(215), "自动生产4：四级建筑每16级额外增加资源收益\n升级需求：五项四级资源各350");
    save().upgrade6.Level = 0;
    EXPECT_EQ(LineOf(216), "强化探索：降低探索成功率的限制到4.00%\n下一级：20000领土");
    save().upgrade6.Level = 9;
    // The next level is 10, so 10000 × 2^10 = 10240000. Only the second line is compared.
    EXPECT_EQ(LineOf(216).substr(LineOf(216).find('\n')), "\n下一级：1.024E+07领土");
    save().upgrade7.Level = 3;
    EXPECT_EQ(LineOf(217), "仓库扩容：增加仓库的储存上限60.00%\n下一级：160000领土");
}

TEST_F(UpgradeAndDeviceLines, DevicesShowTheirDailyFiguresAndThePriceOfOneMore) {
    std::fill(save().page220Lock.begin(), save().page220Lock.end(), 0);
    // Max sets the price of one more: 2000 × (Max + 1) building material and a tenth of that for
    // the other two, so 3 gives 8000 and 800. Amount drives power and output. The parts used fit
    // (Max + Amount) / 2: 3 and 2 give 2.5.
    save().build90.Max = 0;
    save().build90.Amount = 0;
    EXPECT_EQ(LineOf(220), "消耗零件0/天\n产出电力0/天\n再建一台：建材2000 零件200 机械200");
    save().build91.Max = 3;
    save().build91.Amount = 2;
    EXPECT_EQ(LineOf(221), "消耗零件2.5+电力24/天\n产出清水400/天\n再建一台：建材8000 零件800 机械800");
    EXPECT_EQ(LineOf(222), "消耗零件0.5+电力0/天\n产出食物0/天\n再建一台：建材4000 零件400 机械400");
    save().build93.Max = 2;
    save().build93.Amount = 1;
    EXPECT_EQ(LineOf(223), "消耗零件1.5/天\n电力扩容1倍\n再建一台：建材6000 零件600 机械600");
}

class ArmyPage : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    std::string Text(int i) { return Label(ArmyItem(i) + "/Text"); }
};

TEST_F(ArmyPage, TrainingPricesGrowWithTheCamp) {
    EXPECT_EQ(Text(0), "民兵：0人\n训练需要：流民1，武器防具0 清水食物0");
    // Each price follows the count of its own class: 3 in hum80 ask 3 and 30, 2 in hum82 ask 40
    // and 400, and the warriors' price stays 0.
    save().hum80.Sum = 3;
    save().hum82.Sum = 2;
    Redraw();
    EXPECT_EQ(Text(0), "民兵：3人\n训练需要：流民1，武器防具3 清水食物30");
    EXPECT_EQ(Text(2), "战士：0人\n训练需要：村民1，武器防具0 清水食物0");
    EXPECT_EQ(Text(4), "斗士：2人\n训练需要：乡民1，武器防具40 清水食物400");
    // Labels without a rule keep the scene's text.
    EXPECT_EQ(Text(8), "未开放");
    EXPECT_EQ(Text(11), "未开放");
}

TEST_F(ArmyPage, StrengthSharesOneDthOfTheOtherClassesWithTheSharingUpgrade) {
    // These work speeds are the weights of hum80 and hum81: 5 × 1 alone is 5, and one shared
    // warrior adds 2 for 7. The share is cut to a whole number, so 14 / 15 adds nothing.
    save().hum0.WorkSpeed = 1;
    save().hum10.WorkSpeed = 2;
    save().hum80.Idle = 5;
    const struct {
        int level, otherIdle;
        const char* vs;  // area 0's strength against its defence
    } cases[] = {
        {0, 15, "5 VS 1"},  {0, 99999, "7 VS 1"},  // without the upgrade only 99999 soldiers count once
        {1, 14, "5 VS 1"},  {1, 15, "7 VS 1"},     // D = 15: 15 warriors add one, weighted 2
        {16, 15, "5 VS 1"},                        // D = 0: nothing shared
    };
    for (const auto& c : cases) {
        save().upgrade3.Level = c.level;
        save().hum81.Idle = c.otherIdle;
        Redraw();
        const std::string text = Text(1);
        EXPECT_NE(text.find(c.vs), std::string::npos) << c.level << "/" << c.otherIdle << ": " << text;
    }
    // The castle counts every class fully.
    save().upgrade3.Level = 0;
    save().hum81.Idle = 15;
    Redraw();
    // 5 × 1 + 15 × 2 = 35. The line break pins the number to the start of its line.
    EXPECT_NE(Text(9).find("\n35 VS 1"), std::string::npos) << Text(9);
}

TEST_F(ArmyPage, ChancesShowUnlimitedExceptTheCastle) {
    save().fight1.Level = 2;
    save().fight1.CurrentNum = 12.1;
    // The chances are written by hand, and Redraw shows them without recomputing. 10000 is 100%,
    // so 15000 reads 150.00% for an area but is cut to 100.00% for the castle.
    save().VicChance0 = 15000;
    save().VicChance1 = 2066.1;
    save().VicChance4 = 15000;
    Redraw();
    EXPECT_EQ(Text(1), "青青草原：Lv0    生产清水食物\n0 VS 1   150.00%");
    EXPECT_EQ(Text(3), "幽暗密林：Lv2    生产木头\n0 VS 12   20.66%");
    EXPECT_EQ(Text(9), "蒸汽城堡：Lv0    生产零件\n0 VS 1   100.00%");
    save().fight2.CurrentNum = 0.4;  // the nearest whole number is 0: "#" shows nothing
    Redraw();
    EXPECT_EQ(Text(5), "石块旷野：Lv0    生产石头\n0 VS    0.00%");
}

}  // namespace
}  // namespace classic_ui_test
