// The offline-time bank and the speed-up.
#include "t2_fixture.h"

namespace t2_test {
namespace {

// Presses the speed-up switch under different banks, multipliers and store levels and checks the
// multiplier in force, the messages and what is charged. ChangeOfflineTimes only decides whether
// acceleration starts or stops; the bank is charged when the game hour turns, which Hour brings
// about. UpdateResSpeed can end the acceleration too, when the store gets nearly full. The fixture
// sets the multiplier to 3, and the last tests go through a save and a restart to see what the
// next run keeps.
class T2SpeedUp : public T2Scene {
protected:
    void SetUp() override {
        StartScene();
        save().UpgradeList.at(2).Data = 3;
    }
    void Hour() {
        // Set just before the end of the hour, so that a single MinTrigger turns it.
        save().min = 54;
        controller().MinTrigger();
    }
};

// An hour at three times the speed costs 20: a bank of 15 is refused, one of exactly 20 accepted.
// The first hour uses it up and the speed stays; the second cannot be paid, so the multiplier
// returns to 1 and the bank does not go below zero.
TEST_F(T2SpeedUp, TheBankBuysTheMultiplierHourByHour) {
    save().offlineTimeSum = 15;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(LogLines().back(), "离线时间不足，无法加速！");
    save().offlineTimeSum = 20;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(controller().OfflineTimes, 3);
    EXPECT_EQ(LogLines().back(), "生产速度乘以3倍，消耗离线时间");
    EXPECT_EQ(save().offlineTimeSum, 20);  // nothing charged yet
    Hour();
    EXPECT_EQ(save().offlineTimeSum, 0);
    EXPECT_EQ(controller().OfflineTimes, 3);
    Hour();
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(save().offlineTimeSum, 0);
    EXPECT_TRUE(LogHas("生产速度恢复正常。"));
}

TEST_F(T2SpeedUp, TheMultiplierScalesRatesAndExperience) {
    // Both are brought up to date first, so that the values kept for comparison belong to normal
    // speed. After the switch no update is called here: the switch itself has to recompute them.
    controller().UpdateResRate();
    controller().UpdateResSpeed();
    const float times = controller().ResTimes;
    const double wood = tables().reslist[5].GetSpeed;
    save().offlineTimeSum = 1000;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_FLOAT_EQ(controller().ResTimes, times * 3);
    EXPECT_NEAR(tables().reslist[5].GetSpeed, wood * 3, 1e-9 * wood);
}

TEST_F(T2SpeedUp, ANearlyFullStoreRefusesEvenWithALargeBank) {
    // Far more than an hour costs, so that the refusal can only be about space.
    save().offlineTimeSum = 100000;
    save().ResRoom1 = save().ResRoom1Max * 0.95f;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(LogLines().back(), "仓库空间不足，无法加速！");
}

TEST_F(T2SpeedUp, TheStoreAtNinetyFivePercentEndsTheSpeedUp) {
    save().offlineTimeSum = 1000;
    T2UIStatics::ChangeOfflineTimes();
    ASSERT_EQ(controller().OfflineTimes, 3);
    // Adds 4750 - 400 = 4350 to the stock itself; UpdateResSpeed then finds the store too full
    // without the button being pressed.
    save().ResList.at(5).Amount += 0.95f * 5000 - 400;  // the room in use reaches 95 %
    controller().UpdateResSpeed();
    EXPECT_EQ(controller().OfflineTimes, 1);
    const auto lines = LogLines();
    // The return to normal speed posts its own line first, the reason follows.
    EXPECT_EQ(lines.back(), "物资存储空间快满，停止加速！");
    EXPECT_EQ(lines[lines.size() - 2], "生产速度恢复正常。");
}

TEST_F(T2SpeedUp, PressingWhileAcceleratedSwitchesOffWithoutACharge) {
    save().offlineTimeSum = 100;
    T2UIStatics::ChangeOfflineTimes();
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(save().offlineTimeSum, 100);
}

// At this multiplier an hour costs nothing, so even an empty bank is accepted. Since 1 is also the
// value for normal speed, the next press cannot tell that it was switched on and switches on
// again.
TEST_F(T2SpeedUp, AMultiplierOfOneIsNeverCharged) {
    save().UpgradeList.at(2).Data = 1;
    save().offlineTimeSum = 0;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(LogLines().back(), "生产速度乘以1倍，消耗离线时间");
    EXPECT_EQ(controller().OfflineTimes, 1);
    Hour();
    EXPECT_EQ(save().offlineTimeSum, 0);
    T2UIStatics::ChangeOfflineTimes();  // the switching-on path again
    EXPECT_EQ(LogLines().back(), "生产速度乘以1倍，消耗离线时间");
}

TEST_F(T2SpeedUp, TheSwitchWritesTheSpeedButtonAndRedrawsTheRows) {
    // A stand-in for the overview panel's speed button.
    engine::GameObject* total = engine::GameObject::Create("TotalPanel");
    engine::GameObject* button = engine::GameObject::Create("SpeedUpButton", total);
    engine::GameObject* label = engine::GameObject::Create("Text", button);
    auto* text = label->AddComponent<engine::ui::Text>();
    T2UIStatics::TotalPanel = total;
    int redraws = 0;
    T2UIStatics::RedrawBuildRows = [&redraws] { ++redraws; };
    save().offlineTimeSum = 100;
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(text->text(), "生产速度\nX3");
    T2UIStatics::ChangeOfflineTimes();
    EXPECT_EQ(text->text(), "生产速度\nX1");
    // One redraw for each real switch; the refused press below adds none.
    EXPECT_EQ(redraws, 2);
    save().offlineTimeSum = 0;
    T2UIStatics::ChangeOfflineTimes();  // refused: label shows the multiplier in force
    EXPECT_EQ(text->text(), "生产速度\nX1");
    EXPECT_EQ(redraws, 2);
}

TEST_F(T2SpeedUp, AFullStoreShowsTheTrimButtons) {
    engine::GameObject* total = engine::GameObject::Create("TotalPanel");
    engine::GameObject* b1 = engine::GameObject::Create("ResButton1", total);
    engine::GameObject* b2 = engine::GameObject::Create("ResButton2", total);
    T2UIStatics::TotalPanel = total;
    controller().UpdateResSpeed();
    EXPECT_FALSE(b1->activeSelf());
    // More than the whole store holds, which brings up both buttons at the next update.
    save().ResList.at(5).Amount += 5000;
    controller().UpdateResSpeed();
    EXPECT_TRUE(b1->activeSelf());
    EXPECT_TRUE(b2->activeSelf());
}

TEST_F(T2SpeedUp, TheCapIsVillagersTimesAbility) {
    // 30 villagers with a total ability of 300: a cap of 9000.
    save().VillagerSum[0] = 30;
    save().VillagerSum[1] = 100;
    controller().VillagerLevelMax = 1;
    controller().GetTotalAbility();
    // Starting from an empty bank, the sum after the restart is the credit alone: 20000 seconds
    // away, cut to 9000. The message still names the full absence.
    save().offlineTimeSum = 0;
    ASSERT_TRUE(T2Save::SaveData());
    Restart(kStart.AddSeconds(20000));
    EXPECT_EQ(save().offlineTimeSum, 9000);
    EXPECT_TRUE(LogHas("欢迎回到Tindrel，你已离线20000秒！"));
    EXPECT_TRUE(LogHas("你当前有效离线时间为9000秒！"));
}

// The multiplier is not carried into the next run, and no charge is made for quitting: 100 plus
// the 5 seconds away gives 105.
TEST_F(T2SpeedUp, QuittingWhileAcceleratedStartsTheNextRunAtOne) {
    save().offlineTimeSum = 100;
    T2UIStatics::ChangeOfflineTimes();
    ASSERT_TRUE(T2Save::SaveData());
    Restart(kStart.AddSeconds(5));
    EXPECT_EQ(controller().OfflineTimes, 1);
    EXPECT_EQ(save().offlineTimeSum, 105);
}

}  // namespace
}  // namespace t2_test
