// The army page: training prices from the camps, expedition tests, the roll, wins and losses.
#include <gtest/gtest.h>

#include "classic/rules/Page400ButtonCommand.h"
#include "classic_fixture.h"
#include "event_spy.h"
#include "platform/settings/Settings.h"

namespace classic_test {
namespace {

class Army : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        MSGManager::Instance()->CurrentText.clear();
    }
    // The command is run directly, without a button. In these tests indexes 0 and 2 train
    // soldiers, 1 and 9 send expeditions, and 8 and 12 have no action of their own.
    void Press(int index) { Page400ButtonCommand{}.Execute(index, -1); }
    SingleSave& s() { return save(); }
};

// The price is multiplied by the soldiers already in the camp, so the first one costs 0 of
// everything and empty stocks are enough. The stock must still reach that 0: at -0.1 weapons the
// warrior is refused.
TEST_F(Army, TheFirstSoldierCostsOnlyAnIdlePersonButNotBelowZeroStocks) {
    s().build1.Amount = s().build2.Amount = s().build13.Amount = s().build14.Amount = 0;
    Press(0);
    EXPECT_EQ(s().hum80.Sum, 1);
    EXPECT_EQ(s().hum80.Idle, 1);
    EXPECT_EQ(s().hum0.Idle, 0);
    // The recruit leaves the drifters altogether, so their Sum falls along with Idle.
    EXPECT_EQ(s().hum0.Sum, 4);
    EXPECT_TRUE(LogHas("你训练了一个民兵"));

    s().hum10.Idle = s().hum10.Sum = 1;
    s().build13.Amount = -0.1;
    Press(2);
    EXPECT_EQ(s().hum81.Sum, 0);
}

TEST_F(Army, TheFourthMilitiaCostsThirtyFoodAndWaterAndThreeWeaponsAndArmour) {
    s().hum0.Idle = 5;
    s().build80.Amount = 3;
    s().build1.Amount = 30;
    s().build2.Amount = 30;
    s().build13.Amount = 3;
    // Weapons of 3 and 30 each of food and water are exactly enough, and armour is 0.1 short. The
    // second press succeeds with the same stocks, so the refused one took nothing.
    s().build14.Amount = 2.9;
    Press(0);
    EXPECT_EQ(s().hum80.Sum, 0);
    s().build14.Amount = 3;
    Press(0);
    EXPECT_EQ(s().hum80.Sum, 1);
    EXPECT_EQ(s().build1.Amount, 0.0);
    EXPECT_EQ(s().build2.Amount, 0.0);
    EXPECT_EQ(s().build13.Amount, 0.0);
    EXPECT_EQ(s().build14.Amount, 0.0);
}

TEST_F(Army, ExpeditionsNeedMoreHerbsThanTheirNeed) {
    s().build80.Amount = 4;
    s().build15.Amount = 4;
    s().hum80.Idle = 1;  // a certain win before the first conquest
    s().VicChance0 = 10000;
    Press(1);
    EXPECT_TRUE(LogHas("草药不足，无法探索")) << LogText();
    EXPECT_EQ(s().fight0.Level, 0);
    s().build15.Amount = 4.5;
    // The queued number is the next roll; 0 is below any chance that passes the minimum, so the
    // expedition wins.
    harness.random().PushInt(0);
    Press(1);  // the chance is recomputed afterwards; the one at the press counts
    EXPECT_EQ(s().fight0.Level, 1);
}

TEST_F(Army, AChanceBelowTheMinimumIsRefused) {
    s().build15.Amount = 10;
    s().hum80.Idle = 0;
    // The recomputation after each press would change the chance: keep it fixed for the test.
    VicChanceCalcEvent::UnRegister(&main(), &Main::OnVicChanceCalc);
    s().VicChance0 = 399.9;
    Press(1);
    EXPECT_TRUE(LogHas("胜率过低，无法探索"));
    s().VicChance0 = 400;
    // An expedition wins when its roll is below the chance: against 400, a roll of 399 wins and
    // the roll of 400 further down loses.
    harness.random().PushInt(399);
    Press(1);
    EXPECT_EQ(s().fight0.Level, 1);
    EXPECT_TRUE(LogHas("青青草原Lv0探索成功，领土增加0"));
    harness.random().PushInt(400);
    Press(1);
    EXPECT_EQ(s().fight0.Level, 1);
    EXPECT_TRUE(LogHas("青青草原Lv1探索失败，草药减少0"));
    // One level of exploration lowers the minimum to about 320 (a hair above it in single precision).
    s().upgrade6.Level = 1;
    s().VicChance0 = 320;
    Press(1);
    EXPECT_EQ(s().fight0.Level, 1);
    s().VicChance0 = 320.001;
    harness.random().PushInt(0);
    Press(1);
    EXPECT_EQ(s().fight0.Level, 2);
    // The checks above are EXPECTs, which let the test run on after a failure, so the handler is
    // put back in any case.
    VicChanceCalcEvent::Register(&main(), &Main::OnVicChanceCalc);
}

// Winning at level 2 adds 10 x 2 = 20. The total of 1030 also holds the 0 and 10 of the two
// earlier levels, because the territory is worked out from the level and not added to.
TEST_F(Army, AWonExpeditionRaisesTheLevelAndTheTerritory) {
    VicChanceCalcEvent::UnRegister(&main(), &Main::OnVicChanceCalc);
    s().fight0.Level = 2;
    s().build15.Amount = 1;
    s().VicChance0 = 10000;
    harness.random().PushInt(9999);
    Press(1);
    VicChanceCalcEvent::Register(&main(), &Main::OnVicChanceCalc);
    EXPECT_TRUE(LogHas("青青草原Lv2探索成功，领土增加20")) << LogText();
    EXPECT_EQ(s().fight0.Level, 3);
    EXPECT_EQ(s().totalArea, 1030);
    // A won expedition uses up no herbs.
    EXPECT_EQ(s().build15.Amount, 1.0);
}

// The need is 1 x 1 + 2 x 2 + 3 x 4 + 4 x 8 = 49, leaving 51 of the 100 herbs. The roll of 500
// equals the chance and so loses.
TEST_F(Army, ALostCastleExpeditionCostsTheWholeArmysHerbNeed) {
    VicChanceCalcEvent::UnRegister(&main(), &Main::OnVicChanceCalc);
    s().build80.Amount = 1;
    s().build81.Amount = 2;
    s().build82.Amount = 3;
    s().build83.Amount = 4;
    s().build15.Amount = 100;
    s().VicChance4 = 500;
    harness.random().PushInt(500);
    Press(9);
    VicChanceCalcEvent::Register(&main(), &Main::OnVicChanceCalc);
    EXPECT_EQ(s().build15.Amount, 51.0);
    EXPECT_TRUE(LogHas("蒸汽城堡Lv0探索失败，草药减少49")) << LogText();
}

TEST_F(Army, TheExploreRollSettingFixesEveryRoll) {
    VicChanceCalcEvent::UnRegister(&main(), &Main::OnVicChanceCalc);
    platform::settings::Settings fixed;
    fixed.Set("classic.explore_roll", "500");
    platform::settings::SetCurrent(fixed);
    s().build15.Amount = 1;
    s().VicChance0 = 500;
    // A roll of 0 would win, so the loss that follows proves that the fixed 500 was used instead.
    harness.random().PushInt(0);  // not drawn
    Press(1);
    EXPECT_EQ(s().fight0.Level, 0);
    s().VicChance0 = 501;
    Press(1);
    EXPECT_EQ(s().fight0.Level, 1);
    // The current settings are global, so the defaults are put back for the tests that follow.
    platform::settings::SetCurrent(platform::settings::Settings());
    VicChanceCalcEvent::Register(&main(), &Main::OnVicChanceCalc);
}

// Indexes without an action still raise both events, and in this order, while the serialized save
// stays the same.
TEST_F(Army, EveryPressRecomputesTheChancesAndRedraws) {
    const std::string before = SingleSave::Serialize(s());
    EventSpy spy;
    Press(8);
    Press(12);
    EXPECT_EQ(spy.raised, (std::vector<std::string>{"VicChanceCalc", "ShowTextOnce", "VicChanceCalc", "ShowTextOnce"}));
    EXPECT_EQ(SingleSave::Serialize(s()), before);
}

}  // namespace
}  // namespace classic_test
