// The status line, the action captions and the unlock derivation on the real scene.
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

class StatusAndUnlocks : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
};

TEST_F(StatusAndUnlocks, TheOnlineShareIsFullFromTheFirstFrameOn) {
    // 0 ticks over 0 seconds, before the first tick.
    EXPECT_EQ(Label(kTopText), "Tindrel1年1月1日0时      在线100%");
    // Redrawn again within the same second (a command's redraw), with or without a tick counted.
    Event<TopTextEvent>::Trigger();
    EXPECT_EQ(Label(kTopText), "Tindrel1年1月1日0时      在线100%");
    save().onlineTime = 1;
    Event<TopTextEvent>::Trigger();
    EXPECT_EQ(Label(kTopText), "Tindrel1年1月1日0时      在线100%");
    save().onlineTime = 0;
    // A little over one second, so that one tick falls and the count goes from 0 to 1.
    harness.StepSeconds(1.05);
    ASSERT_EQ(save().onlineTime, 1);
    const std::string line = Label(kTopText);
    // The tick moves the hour, so only the two ends of the line are compared. Both sizes are in
    // bytes, so the multi-byte characters do not shift the cut.
    EXPECT_EQ(line.substr(line.size() - std::string("在线100%").size()), "在线100%") << line;
    EXPECT_EQ(line.rfind("Tindrel1年1月1日", 0), 0u) << line;
}

TEST_F(StatusAndUnlocks, TheAddAndRemoveCaptionsShowTheBatchSize) {
    // The nullptr entries hold the places of buttons 2 and 3, whose captions follow switchNum. The
    // loop below must skip them, since a null pointer cannot be compared as text.
    const char* fixed[] = {"扩建", "升级", nullptr, nullptr, "切换"};
    for (int n : {1, 10, 100}) {
        save().switchNum = n;
        Event<BottomTextEvent>::Trigger();
        EXPECT_EQ(Label(ActionButton(2)), "加" + std::to_string(n) + "人");
        EXPECT_EQ(Label(ActionButton(3)), "减" + std::to_string(n) + "人");
        for (int i : {0, 1, 4}) EXPECT_EQ(Label(ActionButton(i)), fixed[i]);
    }
}

TEST_F(StatusAndUnlocks, ANewGameOffersTheFirstUnlockOnly) {
    ui.SetToggle(MainTab(1), true);
    EXPECT_TRUE(ui.Visible(UnlockButton(0)));
    for (int i = 1; i < 37; ++i) EXPECT_FALSE(ui.Visible(UnlockButton(i))) << i;
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(ui.Visible(UpgradeItem(i))) << i;
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(ui.Visible(DeviceItem(i))) << i;
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(ui.Visible(ArmyItem(i))) << i;
}

TEST_F(StatusAndUnlocks, ABoughtFirstUnlockOpensUpgradeZeroInTheSameRun) {
    // In the lock arrays 1 is closed, 0 is open and 2 is bought.
    save().page200Lock[0] = 2;
    Unlocks();
    EXPECT_EQ(save().page210Lock[0], 0);
    ui.SetToggle(MainTab(1), true);
    ui.SetToggle(SubTab(1), true);
    EXPECT_TRUE(ui.Visible(UpgradeItem(0)));
    EXPECT_FALSE(ui.Visible(UnlockButton(0)));  // bought: no longer offered
}

TEST_F(StatusAndUnlocks, PopulationSetsTheDrifterUpgradeAndShowsItAtTheNextUnlockEvent) {
    save().population = 50;
    Unlocks();
    EXPECT_EQ(save().page210Lock[4], 0);
    EXPECT_EQ(save().upgrade4.Level, 1);
    // The first event opens the lock and sets the level but leaves the item hidden; it takes a
    // second one to show it. activeSelf is asked because this test opens no tab.
    EXPECT_FALSE(harness.Require(UpgradeItem(4)).activeSelf());
    Unlocks();
    EXPECT_TRUE(harness.Require(UpgradeItem(4)).activeSelf());

    // Level n starts at 50 × n × n people: 449 is one short of 450 and stays at 2, and 22050 is 50
    // × 21 × 21. The order matters for the last case: 49 is below the first threshold and still
    // reads 1, the level 120 left.
    const struct { int population, level; } cases[] = {{200, 2}, {449, 2}, {450, 3}, {22050, 21}, {120, 1}, {49, 1}};
    for (const auto& c : cases) {
        save().population = c.population;
        Unlocks();
        EXPECT_EQ(save().upgrade4.Level, c.level) << c.population;  // assigned, down as well as up
    }
    // Falling below 50 does not close the upgrade again.
    EXPECT_EQ(save().page210Lock[4], 0);
}

TEST_F(StatusAndUnlocks, TerritoryFromTenThousandOpensUpgradesSixAndSeven) {
    save().totalArea = 9999;
    Unlocks();
    EXPECT_EQ(save().page210Lock[6], 1);
    EXPECT_EQ(save().page210Lock[7], 1);
    EXPECT_EQ(save().upgrade7.Level, 0);

    // Level n starts at 10000 × 2^n of territory. 1000000 is a hundred times the base, between 2^6
    // = 64 and 2^7 = 128, and gives 6.
    const struct { int area, level; } cases[] = {{10000, 0}, {19999, 0}, {20000, 1}, {40000, 2}, {1000000, 6}};
    for (const auto& c : cases) {
        save().totalArea = c.area;
        Unlocks();
        EXPECT_EQ(save().page210Lock[6], 0);
        EXPECT_EQ(save().page210Lock[7], 0);
        EXPECT_EQ(save().upgrade6.Level, c.level) << c.area;
        EXPECT_EQ(save().upgrade7.Level, c.level) << c.area;
    }
    Unlocks();
    EXPECT_TRUE(harness.Require(UpgradeItem(6)).activeSelf());
    EXPECT_TRUE(harness.Require(UpgradeItem(7)).activeSelf());
}

TEST_F(StatusAndUnlocks, OpeningsFromTheUnlockList) {
    auto& p200 = save().page200Lock;
    auto& p210 = save().page210Lock;
    p200[8] = 2;
    p200[15] = 2;
    p200[23] = 2;
    p200[25] = 2;  // already bought: stays bought
    Unlocks();
    EXPECT_EQ(p210[1], 0);
    EXPECT_EQ(p210[3], 0);
    EXPECT_EQ(p210[2], 0);
    EXPECT_EQ(p200[24], 0);
    EXPECT_EQ(p200[25], 2);
    // 26 stays closed: 23 and 25 are bought, but 24 is merely offered and 27 is not bought yet.
    EXPECT_EQ(p200[26], 1);

    p200[18] = 2;
    Unlocks();
    EXPECT_EQ(p200[27], 1);  // needs 19 too
    p200[19] = 2;
    Unlocks();
    EXPECT_EQ(p200[27], 0);

    // Bought 23, 24, 25 and 27 offer 26 at every unlock event, whatever it was.
    p200[24] = 2;
    p200[27] = 2;
    p200[26] = 2;
    Unlocks();
    EXPECT_EQ(p200[26], 0);
}

TEST_F(StatusAndUnlocks, APartsStoreAboveEightThousandOffersTheCastle) {
    // The limit is strict and Max is compared with its fraction: cut to a whole number, 8000.5
    // would still be 8000.
    save().build32.Max = 8000;
    Unlocks();
    EXPECT_EQ(save().page200Lock[28], 1);
    save().build32.Max = 8000.5;
    Unlocks();
    EXPECT_EQ(save().page200Lock[28], 0);
}

}  // namespace
}  // namespace classic_ui_test

namespace classic_ui_test {
namespace {

// A save whose lock arrays are longer than the scene's pages: the lists hold the scene's items and
// every pass stops at the shorter of the two.
class LongerLockArrays : public ClassicScene {};

TEST_F(LongerLockArrays, TheListsHoldTheItemsTheSceneHas) {
    // The file must be written before StartScene, which loads it. The added entries are 0, open,
    // so a pass that ran to the end of the array would ask for items the scene lacks, such as 37
    // to 39 of page200Lock.
    WriteSave([](SingleSave& s) {
        s.resLock100 = {0, 0, 0, 0, 0, 0, 0, 0};
        s.page200Lock.resize(40, 0);
        s.page400Lock = std::vector<int>(14, 0);
    });
    StartScene();
    EXPECT_EQ(save().resLock100.size(), 8u);
    EXPECT_EQ(Ui()->Page100Toggle.size(), 6u);
    EXPECT_EQ(Ui()->Page100Text.size(), 6u);
    EXPECT_EQ(Ui()->Page200Button.size(), 37u);
    EXPECT_EQ(Ui()->Page400Item.size(), 12u);
    EXPECT_TRUE(ui.Visible(TierItem(0, 5)));
    Unlocks();
    Redraw();
    // Item 11 is the last one the scene has: the passes must reach it and still stop before
    // entries 12 and 13.
    EXPECT_TRUE(harness.Require(ArmyItem(11)).activeSelf());
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace classic_ui_test
