// The build box's worker page: staffing by level and recruiting.

#include "SceneFixture.h"
#include "engine/ui/Controls.h"

namespace ch2_ui_test {
namespace {

// Drives the build box through its buttons and slider and compares the page text, the save and the
// message log with what each confirmation should have done. SetUp opens the building list, which
// OpenWorkerPage needs before it can press a building and switch the box to its worker page. What
// is picked there stays in the slider until Confirm moves villagers between the idle counts and
// the building, or, for building 0, pays for recruits. Tests write the save directly, mostly
// before opening the page, because the page takes its limits from it.
class Workers : public Ch2Scene {
protected:
    void SetUp() override {
        StartScene();
        Press("BottomPanel2/B0Panel/B0Button[1]");
    }
    void OpenWorkerPage(int building) {
        Press("BuildPanel/Viewport/Content/Build" + std::to_string(building));
        ui.SetToggle(kMain + "BuildBox/Image/Toggle1", true);
    }
    void Close() { Press("BuildBox/Button4"); }
    void Confirm() { Press("BuildBox/Button3"); }
    float SliderValue() { return ui.SliderValue(kMain + "BuildBox/BuildHum/Slider"); }
    float SliderMax() { return harness.Get<engine::ui::Slider>(kMain + "BuildBox/BuildHum/Slider").maxValue(); }
    std::string PageText() { return Label("BuildBox/BuildHum/Text"); }
    bool LevelOffered(int level) { return Visible("BuildBox/BuildHum/Down/DownButton" + std::to_string(level)); }
    BuildData& Build(int i) { return save().BuildList.at(i); }
    // Recruiting prices depend on the village: 30 villagers of level 1 with ability 1 each. The
    // store is made large enough for the stocks the tests give.
    void PriceVillage(int discount) {
        save().BuildList.at(1).Area = 10000;
        tables().villagerlist.at(1).Ability = 1;
        save().UpgradeList.at(5).Data = discount;
        // The prices quoted in the tests are worked out from exactly this village, so another
        // starting save must fail here and not in a price text.
        ASSERT_EQ(save().VillagerSum[0], 30);
        ASSERT_EQ(controller().GetTotalAbility(), 30);
    }
};

// The slider runs to the workers already there plus the idle villagers of the same level: 3 + 4 =
// 7. Taking all three away returns them to the idle count, 4 + 3 = 7, and resets the building's
// level to 0 so that another level can be chosen later.
TEST_F(Workers, AStaffedBuildingOffersOnlyItsWorkersLevel) {
    Build(5).HumLev = 2;
    Build(5).HumNum = 3;
    save().VillagerIdle[2] = 4;
    OpenWorkerPage(5);
    EXPECT_FALSE(Visible("BuildBox/BuildHum/Down"));
    EXPECT_EQ(SliderValue(), 3);
    EXPECT_EQ(SliderMax(), 7);
    EXPECT_EQ(PageText(), Build(5).Name + "\n当前人员Lv2：3/7人");
    for (int i = 0; i < 3; ++i) Press("BuildBox/BuildHum/Button-");
    EXPECT_EQ(SliderValue(), 0);
    // One press more than there are workers: the slider stops at zero.
    Press("BuildBox/BuildHum/Button-");
    EXPECT_EQ(SliderValue(), 0);
    Confirm();
    EXPECT_EQ(Build(5).HumLev, 0);
    EXPECT_EQ(Build(5).HumNum, 0);
    EXPECT_EQ(save().VillagerIdle[2], 7);
    EXPECT_FALSE(Visible("BuildBox"));
}

TEST_F(Workers, AnUnstaffedBuildingOffersTheLevelsWithIdleVillagers) {
    save().VillagerIdle[2] = 3;
    OpenWorkerPage(8);  // the quarry starts without workers
    EXPECT_EQ(PageText(), "选择人员：");
    EXPECT_TRUE(Visible("BuildBox/BuildHum/Down"));
    EXPECT_FALSE(Visible("BuildBox/BuildHum/Slider"));
    EXPECT_FALSE(LevelOffered(0));
    EXPECT_TRUE(LevelOffered(1));
    EXPECT_EQ(Label("BuildBox/BuildHum/Down/DownButton1"), "Lv1  2");
    EXPECT_EQ(Label("BuildBox/BuildHum/Down/DownButton2"), "Lv2  3");
    for (int level = 3; level <= 20; ++level) EXPECT_FALSE(LevelOffered(level)) << level;
    // A level chosen: the slider starts at one of its idle villagers.
    Press("BuildBox/BuildHum/Down/DownButton2");
    EXPECT_FALSE(Visible("BuildBox/BuildHum/Down"));
    EXPECT_EQ(SliderValue(), 1);
    EXPECT_EQ(SliderMax(), 3);
    // Three presses from 1 would reach 4, but only three villagers are idle, so the slider stops
    // at 3.
    Press("BuildBox/BuildHum/Button+");
    Press("BuildBox/BuildHum/Button+");
    Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(SliderValue(), 3);
    Confirm();
    EXPECT_EQ(Build(8).HumLev, 2);
    EXPECT_EQ(Build(8).HumNum, 3);
    EXPECT_EQ(save().VillagerIdle[2], 0);
}

TEST_F(Workers, WithNoIdleVillagersNoLevelIsOffered) {
    save().VillagerIdle.fill(0);
    OpenWorkerPage(8);
    EXPECT_EQ(PageText(), "选择人员：");
    for (int level = 0; level <= 20; ++level) EXPECT_FALSE(LevelOffered(level)) << level;
}

TEST_F(Workers, TheIronMineAndTheResearchRoomTakeNoLevelOne) {
    for (int b : {9, 10}) {
        Build(b).Locked = false;
        Build(b).Area = 10;
    }
    Refresh();
    // Level 1 has idle villagers from the start, so its missing button below comes from the
    // building and not from a lack of people.
    save().VillagerIdle[2] = 1;
    for (int b : {9, 10}) {
        OpenWorkerPage(b);
        EXPECT_FALSE(LevelOffered(1)) << b;
        EXPECT_TRUE(LevelOffered(2)) << b;
        Close();
    }
}

// The prices fit n × (30 + n - 1) × (30 + 2(n - 1)): 1 × 30 × 30 = 900 for one, 2 × 31 × 32 = 1984
// for two. A discount of 20 brings 1984 down to 992.
TEST_F(Workers, RecruitPricesGrowWithTheNumberAndFallWithTheDiscount) {
    PriceVillage(0);
    OpenWorkerPage(0);
    EXPECT_EQ(PageText(), "招募0村民\n费用：0饮水、食物");
    Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(PageText(), "招募1村民\n费用：900饮水、食物");
    Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(PageText(), "招募2村民\n费用：1984饮水、食物");
    save().UpgradeList.at(5).Data = 20;
    // The discount changed while the page was open; stepping down and up again moves the slider,
    // which writes the text with the new price.
    Press("BuildBox/BuildHum/Button-");
    Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(PageText(), "招募2村民\n费用：992饮水、食物");
    // Water holds exactly the price, which is enough. The same amount leaves both stocks: 992 -
    // 992 = 0 and 1000 - 992 = 8.
    save().ResList.at(1).Amount = 992;
    save().ResList.at(4).Amount = 1000;
    Confirm();
    EXPECT_EQ(LastLine(), "你招募了一位村民。");
    EXPECT_DOUBLE_EQ(save().ResList.at(1).Amount, 0);
    EXPECT_DOUBLE_EQ(save().ResList.at(4).Amount, 8);
    EXPECT_EQ(save().VillagerSum[0], 32);
    EXPECT_EQ(save().VillagerIdle[1], 4);
}

TEST_F(Workers, WaterWithoutFoodRefusesTheRecruit) {
    PriceVillage(0);
    save().ResList.at(1).Amount = 1e5;
    // One short of the 900 needed. Both stocks are tested before either is charged, so the
    // plentiful water stays whole.
    save().ResList.at(4).Amount = 899;
    OpenWorkerPage(0);
    Press("BuildBox/BuildHum/Button+");
    Confirm();
    EXPECT_EQ(LastLine(), "资源不足，无法招募！");
    EXPECT_DOUBLE_EQ(save().ResList.at(1).Amount, 1e5);
    EXPECT_DOUBLE_EQ(save().ResList.at(4).Amount, 899);
    EXPECT_EQ(save().VillagerSum[0], 30);
}

TEST_F(Workers, RecruitingManyPostsOneLineAndNoneRecruitsNobody) {
    PriceVillage(0);
    save().ResList.at(1).Amount = 1e5;
    save().ResList.at(4).Amount = 1e5;
    OpenWorkerPage(0);
    // Twelve presses, two more than the slider's limit of 10.
    for (int i = 0; i < 12; ++i) Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(SliderValue(), 10);
    ui.Drag(kMain + "BuildBox/BuildHum/Slider", 4);
    const std::size_t lines = LineCount();
    Confirm();
    EXPECT_EQ(LineCount(), lines + 1);
    EXPECT_EQ(LastLine(), "你招募了一位村民。");
    EXPECT_EQ(save().VillagerSum[0], 34);

    OpenWorkerPage(0);
    const std::size_t before = LineCount();
    // The reopened page starts at zero again and does not keep the 4 of the last recruitment;
    // confirming it closes the box without a message.
    Confirm();
    EXPECT_EQ(LineCount(), before);
    EXPECT_EQ(save().VillagerSum[0], 34);
    EXPECT_FALSE(Visible("BuildBox"));
}

TEST_F(Workers, LargePricesShowInFloatGeneralForm) {
    tables().villagerlist.at(1).Ability = 1;
    save().UpgradeList.at(5).Data = 0;
    save().VillagerSum[0] = 1000;
    save().VillagerSum[1] = 1000;
    OpenWorkerPage(0);
    ui.Drag(kMain + "BuildBox/BuildHum/Slider", 10);
    // The same rule with 1000 villagers gives 10 × 1009 × 1018 = 10271620, shown with seven
    // significant digits and an exponent.
    EXPECT_EQ(PageText(), "招募10村民\n费用：1.027162E+07饮水、食物");
}

// Mends: a confirmation must not use the slider of the page's previous use.
TEST_F(Workers, ConfirmingBeforeALevelIsChosenChangesNothing) {
    OpenWorkerPage(5);  // three level-1 workers: the slider holds 3, the level 1
    ASSERT_EQ(SliderValue(), 3);
    Close();
    const int idle = save().VillagerIdle[1];
    OpenWorkerPage(8);
    ASSERT_TRUE(Visible("BuildBox/BuildHum/Down"));
    Confirm();
    EXPECT_EQ(Build(8).HumNum, 0);
    EXPECT_EQ(save().VillagerIdle[1], idle);

    // Again with a building that refuses level 1, where the level left over from building 5 is not
    // even on offer.
    Build(9).Locked = false;
    Build(9).Area = 10;
    Refresh();
    OpenWorkerPage(5);
    Close();
    OpenWorkerPage(9);
    Confirm();
    EXPECT_EQ(Build(9).HumNum, 0);
    EXPECT_EQ(save().VillagerIdle[1], idle);
}

TEST_F(Workers, ConfirmingTakesNoMoreThanTheIdleVillagersLeft) {
    OpenWorkerPage(8);
    Press("BuildBox/BuildHum/Down/DownButton1");
    ui.Drag(kMain + "BuildBox/BuildHum/Slider", 2);
    // A promotion takes one of the two idle villagers while the box is open.
    save().VillagerIdle[1] -= 1;
    // The slider still says 2 but one idle villager is left, so one is posted and the idle count
    // ends at zero, not at -1.
    Confirm();
    EXPECT_EQ(Build(8).HumNum, 1);
    EXPECT_EQ(save().VillagerIdle[1], 0);
}

TEST_F(Workers, EverySliderChangeCountsAsAnAction) {
    OpenWorkerPage(0);
    // Taken after the page is open, so that presses made to get there do not count.
    const int clicks = save().clicktime;
    Press("BuildBox/BuildHum/Button+");
    Press("BuildBox/BuildHum/Button+");
    EXPECT_EQ(save().clicktime, clicks + 2);
}

}  // namespace
}  // namespace ch2_ui_test
