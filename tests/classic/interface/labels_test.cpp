// Page labels and the detail line of houses and producers on the real scene.
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

class Labels : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    std::string Item(int tier, int k) { return Label(TierItem(tier, k) + "/Label"); }
    // Takes tiers 1 to 3. The locks are cleared before the unlock event, which applies them to the
    // items. On a first visit the tab then turns on the tier's house and selects it, so the detail
    // line shows the house without a further step.
    void OpenTier(int t) {
        auto* locks = t == 1 ? &save().resLock110 : t == 2 ? &save().resLock120 : &save().resLock130;
        std::fill(locks->begin(), locks->end(), 0);
        Unlocks();
        ui.SetToggle(TierTab(t), true);
    }
};

TEST_F(Labels, AHouseShowsItsIdlePeopleAndOccupancy) {
    // The redraw first copies the head count into the house.
    save().hum0.Sum = 4;
    save().hum0.Idle = 3;
    save().build0.Max = 10;
    Redraw();
    EXPECT_EQ(save().build0.Amount, 4);
    // The number in brackets is the idle people, not the head count; the share is the head count
    // over the cap, 4 / 10.
    EXPECT_EQ(Item(0, 0), "(3)草屋\n40.0%");
}

TEST_F(Labels, AProducerShowsWorkersLevelFillAgainstTheStoreFactorAndOverflow) {
    BuildData& well = save().build1;
    save().hum0.Build1 = 2;
    well.Amount = 100;
    well.Max = 200;
    well.Level = 4;
    const struct {
        int store;
        double over;
        // Store level 5 doubles the cap, so 100 of 400 is 25.0%. The overflow is counted in caps
        // of 200 and cut to one decimal, not rounded: 74 / 200 = 0.37 shows 0.3, and 598 / 200 =
        // 2.99 shows 2.9.
        const char* second;
    } cases[] = {{0, 0, "50.0%+0.0"}, {5, 0, "25.0%+0.0"}, {0, 74, "50.0%+0.3"}, {0, 598, "50.0%+2.9"}};
    for (const auto& c : cases) {
        save().upgrade7.Level = c.store;
        well.OverAmount = c.over;
        Redraw();
        EXPECT_EQ(Item(0, 1), std::string("(2)水井 Lv4\n") + c.second);
    }
}

TEST_F(Labels, ThePowerPlantCountsItsStorageDevicesAndKeepsNoOverflow) {
    save().build24.Amount = 300;
    save().build24.Max = 200;
    save().build24.OverAmount = 900;
    // Each storage device adds one more base cap, so two make 200 x 3 = 600 and the 300 in store
    // is 50.0%. The overflow of 900 set above must not appear in the label.
    save().build93.Amount = 2;
    Redraw();
    EXPECT_EQ(Item(2, 4), "(0)发电机 Lv1\n50.0%");
    // Hidden items are written all the same.
    EXPECT_FALSE(harness.Require(TierItem(2, 4)).activeSelf());
}

TEST_F(Labels, DetailLinesOfHousesAndProducers) {
    ui.SetToggle(TierItem(0, 0), true);
    EXPECT_EQ(Label(kDetail), "流民：5/10,下一人：0天\n扩建需要清水和食物各100。");
    ui.SetToggle(TierItem(0, 2), true);
    EXPECT_EQ(Label(kDetail), "产出 食物：0/200\n扩建消耗1溢出库存或50%当前库存");
    // The store upgrade raises the shown cap and lowers the shown share (50 / 1.2, truncated).
    save().upgrade7.Level = 1;
    Redraw();
    EXPECT_EQ(Label(kDetail), "产出 食物：0/240\n扩建消耗1溢出库存或41%当前库存");
    // Put back so that the caps read below are the plain 200 again.
    save().upgrade7.Level = 0;

    OpenTier(1);
    EXPECT_EQ(Label(kDetail), "村民：0/2  扩建：木头 文化各200\n加1人：流民1,清水,食物,文化各0");
    // The cost of one more person grows with the head count, here 3 x 100, where an empty house
    // asks 0. A count above the cap is shown as it is, 3/2.
    save().hum10.Sum = 3;
    Redraw();
    EXPECT_EQ(Label(kDetail), "村民：3/2  扩建：木头 文化各200\n加1人：流民1,清水,食物,文化各300");
    ui.SetToggle(TierItem(1, 3), true);
    EXPECT_EQ(Label(kDetail), "消耗 铁矿\n产出 武器：0/200\n扩建消耗1溢出库存或50%当前库存");

    OpenTier(2);
    EXPECT_EQ(Label(kDetail), "乡民：0/2  扩建：石头文化各1000\n加1人：村民1,清水食物文化各0");
    ui.SetToggle(TierItem(2, 4), true);
    // Power has no overflow part in its expansion cost, unlike the other producers read here. One
    // storage device then doubles the cap to 400 and halves the share to 25%.
    EXPECT_EQ(Label(kDetail), "消耗 煤炭\n产出 电力：0/200\n扩建消耗50%当前库存");
    save().build93.Amount = 1;
    Redraw();
    EXPECT_EQ(Label(kDetail), "消耗 煤炭\n产出 电力：0/400\n扩建消耗25%当前库存");

    OpenTier(3);
    EXPECT_EQ(Label(kDetail), "市民：0/2  扩建：建材400科学2000\n加1人：乡民1,清水食物文化各0");
}

// These numbers select nothing that has a detail text: 106 lies past the six items of tier 1, and
// -1 is the number before any selection. ShowDetailText leaves the label alone for them and does
// not clear it.
TEST_F(Labels, ANumberWithoutALineLeavesThePreviousOne) {
    ui.SetToggle(TierItem(0, 1), true);
    const std::string line = Label(kDetail);
    for (int n : {106, 218, 224, -1}) {
        Ui()->ToggleNumber = n;
        Ui()->ShowDetailText();
        EXPECT_EQ(Label(kDetail), line) << n;
    }
}

// Converting a double that is out of range or not a number to int is undefined behaviour in C++,
// so the texts depend on a checked conversion: 1e12 stops at the largest int and NaN becomes 0.
// The share stays 50% because it comes from the store factor, not from the cap.
TEST_F(Labels, WholeNumbersSaturateAndNotANumberShowsZero) {
    ui.SetToggle(TierItem(0, 1), true);
    save().build1.Amount = 1e12;
    save().build1.Max = std::nan("");
    Redraw();
    EXPECT_EQ(Label(kDetail), "产出 清水：2147483647/0\n扩建消耗1溢出库存或50%当前库存");
}

TEST_F(Labels, UnlockListLabels) {
    const auto label = [&](int i) { return Label(UnlockButton(i) + "/Text"); };
    EXPECT_EQ(label(0), "解锁：小学\n清水 食物各200");
    EXPECT_EQ(label(1), "解锁：木屋\n木头 石头 文化各200");
    EXPECT_EQ(label(12), "解锁：炼钢炉\n科学煤炭300 铁矿2000");
    EXPECT_EQ(label(13), "解锁：发电机\n科学 煤炭 钢铁300");
    EXPECT_EQ(label(15), "解锁：斗士\n清水食物10000");
    EXPECT_EQ(label(16), "解锁：住宅\n建材2000 科学20000");
    EXPECT_EQ(label(20), "解锁：钻油井\n建材电力2000机械100");
    EXPECT_EQ(label(22), "解锁：勇士\n清水食物40000");
    EXPECT_EQ(label(23), "[设备]：水力发电机组\n建材2000零件机械200");
    EXPECT_EQ(label(26), "未知");
    EXPECT_EQ(label(28), "解锁：蒸汽城堡探索\n零件8000机械2000");
    // Unlocking the entry must not give it a text: it reads the same with its lock open.
    save().page200Lock[26] = 0;
    Redraw();
    EXPECT_EQ(label(26), "未知");
}

TEST_F(Labels, UpgradeAndDeviceListLabels) {
    EXPECT_EQ(Label(UpgradeItem(0) + "/Label"), "[自动生产1] Lv0");
    EXPECT_EQ(Label(UpgradeItem(7) + "/Label"), "[仓库扩容] Lv0");
    save().build90.Max = 2;
    save().build90.Amount = 1;
    save().upgrade3.Level = 4;
    Redraw();
    // A device shows its amount over its max, so 1 of 2 here, while the untouched storage device
    // keeps the new game's 0 of 1.
    EXPECT_EQ(Label(DeviceItem(0) + "/Label"), "[水力发电机组]\n1/2");
    EXPECT_EQ(Label(DeviceItem(3) + "/Label"), "[电力存储设备]\n0/1");
    EXPECT_EQ(Label(UpgradeItem(3) + "/Label"), "[同心协力] Lv4");
    // Entries the writers never touch keep the scene's text.
    EXPECT_EQ(Label(UpgradeItem(8) + "/Label"), "未知");
    EXPECT_EQ(Label(DeviceItem(4) + "/Label"), "未知");
}

}  // namespace
}  // namespace classic_ui_test
