// The building panel on the real scene: tiers, row texts, the row buttons and their commands,
// the worker step and the deferred redraw.
#include <gtest/gtest.h>

#include <string>

#include "scene_fixture.h"

namespace remake_test {
namespace {

const std::string kPanel = "Canvas/MainPanel/BuildPanel/";

// The path ends with a slash so that a button's name can be appended directly. The rows of a tier
// run from 0 to 5, row 0 being its housing.
std::string Row(int r) { return kPanel + "DownPanel/Panel" + std::to_string(r) + "/"; }
std::string RowText(int r) { return Row(r) + "Text" + std::to_string(r); }

class BuildPanelScene : public RemakeScene {
protected:
    // Frames short enough that no tick runs: a press, then the button and the text redraw.
    void Settle() { harness.Step(2); }
    // Tiers count from 0 here, so Tier(1) opens the second one. The building in row r of tier t is
    // Builds[6 * t + r].
    void Tier(int t) {
        ui.SetToggle(kPanel + "LeftPanel/LeftToggle" + std::to_string(t), true);
        Settle();
    }
    BuildItem& B(int k) { return save().Builds.at(static_cast<std::size_t>(k)); }
    // These two are not opposites: with one button shown and the other hidden both return false,
    // so such a half-drawn row fails either check.
    bool ButtonsShown(int r) { return ui.Visible(Row(r) + "Button+") && ui.Visible(Row(r) + "Button-"); }
    bool ButtonsHidden(int r) { return !ui.Visible(Row(r) + "Button+") && !ui.Visible(Row(r) + "Button-"); }
};

TEST_F(BuildPanelScene, ANewGameShowsTierOneWithItsButtons) {
    WriteSave([](MySave& s) {
        s.VillagerCome.MaxCount = 150;
        s.VillagerCome.CurrentCount = 40;
    });
    StartScene();
    // Texts are written after the first frame, buttons redrawn after it too.
    EXPECT_EQ(ui.Label(RowText(0)), "草屋：10/10人\n流民：空闲6人【110】");
    EXPECT_EQ(ui.Label(RowText(1)), "水井 Lv1：2人\n清水：100/200");
    EXPECT_EQ(ui.Label(RowText(2)), "农田 Lv1：2人\n食物：100/200");
    EXPECT_EQ(ui.Label(RowText(3)), "伐木场 Lv1：0人\n木头：0/200");
    EXPECT_EQ(ui.Label(RowText(4)), "采石场 Lv1：0人\n石头：0/200");
    EXPECT_EQ(ui.Label(RowText(5)), "小学：未解锁");
    EXPECT_TRUE(ButtonsHidden(0));  // the drifters have no tier below
    for (int r = 1; r <= 4; ++r) {
        EXPECT_TRUE(ButtonsShown(r)) << r;
        EXPECT_EQ(ui.Label(Row(r) + "ButtonEx"), "扩建") << r;
    }
    // A locked building has no workers to move, so its plus and minus are hidden and its third
    // button reads 解锁 instead of 扩建.
    EXPECT_TRUE(ButtonsHidden(5));
    EXPECT_EQ(ui.Label(Row(5) + "ButtonEx"), "解锁");
    EXPECT_EQ(ui.Label(Row(0) + "ButtonEx"), "扩建");
}

TEST_F(BuildPanelScene, TierTwoOfANewGameIsLockedRowByRow) {
    StartScene();
    Tier(1);
    EXPECT_EQ(model().LeftTogNum.Value(), 1);
    const char* names[] = {"木屋", "铁矿场", "狩猎场", "铁匠铺", "裁缝铺", "中学"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(ui.Label(RowText(r)), std::string(names[r]) + "：未解锁") << r;
        EXPECT_EQ(ui.Label(Row(r) + "ButtonEx"), "解锁") << r;
        EXPECT_TRUE(ButtonsHidden(r)) << r;
    }
    // Going back must restore texts and buttons of the first tier, since the same six rows are
    // reused for each tier.
    Tier(0);
    EXPECT_EQ(ui.Label(RowText(1)), "水井 Lv1：2人\n清水：100/200");
    EXPECT_TRUE(ButtonsHidden(0));
}

TEST_F(BuildPanelScene, AWorkedSaveShowsEveryKindOfRow) {
    WriteSave([](MySave& s) {
        // The index k is 6 * tier + row: 12 to 17 appear after Tier(2) and 18 to 23 after Tier(3).
        // Buildings not set here, such as 15, 17 and 19, stay at level 0 and show as locked.
        auto set = [&s](int k, int level, int worker, double amount, double max) {
            BuildItem& b = s.Builds.at(static_cast<std::size_t>(k));
            b.Level = level;
            b.Worker = worker;
            b.Amount = amount;
            b.Max = max;
        };
        set(12, 4, 7, 35, 40);
        set(13, 1, 0, 0, 200);
        set(14, 2, 5, 999.6, 1500);
        set(16, 3, 12, 12345, 20000);
        set(18, 2, 1, 3, 4);
        set(20, 1, 3, 150000, 1234567);
        set(21, 1, 2, -20000, 300);
        set(23, 5, 4, 10, 500);
    });
    StartScene();
    Tier(2);
    EXPECT_EQ(ui.Label(RowText(0)), "石屋：35/40人\n镇民：空闲7人");
    EXPECT_EQ(ui.Label(RowText(1)), "煤矿井 Lv1：0人\n煤炭：0/200");
    // Amounts below ten thousand are rounded to whole numbers, 999.6 to 1000. From there on they
    // are given in 万 with up to three digits: 12345 becomes 1.23万 and 1234567 becomes 123万. A
    // negative amount keeps its sign.
    EXPECT_EQ(ui.Label(RowText(2)), "炼铁炉 Lv2：5人 减铁矿,煤炭\n铁锭：1000/1500");
    EXPECT_EQ(ui.Label(RowText(3)), "发电机：未解锁");
    EXPECT_EQ(ui.Label(RowText(4)), "建材厂 Lv3:12人-石头铁锭电力\n建材：1.23万/2万");
    EXPECT_EQ(ui.Label(RowText(5)), "大学：未解锁");
    // On tiers 2 to 4 row 0 promotes and demotes.
    EXPECT_TRUE(ButtonsShown(0));
    EXPECT_TRUE(ButtonsHidden(3));
    Tier(3);
    EXPECT_EQ(ui.Label(RowText(0)), "住宅：3/4人\n市民：空闲1人");
    EXPECT_EQ(ui.Label(RowText(1)), "休息室：未解锁");
    EXPECT_EQ(ui.Label(RowText(2)), "加工厂 Lv1：3人 减铁锭,电力\n零件：15万/123万");
    EXPECT_EQ(ui.Label(RowText(3)), "制造厂 Lv1：2人 减零件,电力\n机械：-2万/300");
    EXPECT_EQ(ui.Label(RowText(5)), "炼油厂 Lv5：4人 减石油,电力\n燃料：10/500");
}

TEST_F(BuildPanelScene, AddAndRemoveMoveTheWorkerStepAndRedrawTheRow) {
    StartScene();
    // The step is 1 at the start: one person leaves the 6 idle of building 0 and joins the 2 at
    // the well. The record changes at once, the labels after Settle.
    ui.Press(Row(1) + "Button+");
    EXPECT_EQ(B(0).Worker, 5);
    EXPECT_EQ(B(1).Worker, 3);
    Settle();
    EXPECT_EQ(ui.Label(RowText(1)), "水井 Lv1：3人\n清水：100/200");
    // The free places are computed from the record, because this test does not fix the two counts
    // itself.
    EXPECT_EQ(ui.Label(RowText(0)),
              "草屋：10/10人\n流民：空闲5人【" +
                  std::to_string(save().VillagerCome.MaxCount - save().VillagerCome.CurrentCount) + "】");
    ui.Press(Row(3) + "Button-");  // nobody works there: nothing moves
    ui.Press(Row(2) + "Button-");
    Settle();
    EXPECT_EQ(B(0).Worker, 6);
    EXPECT_EQ(B(2).Worker, 1);
    EXPECT_EQ(B(3).Worker, 0);
    EXPECT_EQ(ui.Label(RowText(2)), "农田 Lv1：1人\n食物：100/200");
}

TEST_F(BuildPanelScene, ExpandPaysFromTheStockOrShowsWhatItNeeds) {
    StartScene();
    ui.Press(Row(1) + "ButtonEx");
    // The new game holds 100 清水 and the price is 200, so the press only shows the need and changes
    // nothing.
    EXPECT_EQ(BoxText(), "水井扩建需求：200清水");
    EXPECT_EQ(B(1).Level, 1);
    B(1).Amount = 250;
    // Read right before the press, so the drop below can only come from this expansion.
    const double land = save().RestArea;
    ui.Press(Row(1) + "ButtonEx");
    EXPECT_EQ(BoxText(), "水井已扩建");
    EXPECT_EQ(B(1).Level, 2);
    // 250 - 200 = 50: the price is taken from the stock once. The level also raises the limit from
    // 200 to 206, as the label shows.
    EXPECT_DOUBLE_EQ(B(1).Amount, 50);
    EXPECT_LT(save().RestArea, land);
    Settle();
    EXPECT_EQ(ui.Label(RowText(1)), "水井 Lv2：2人\n清水：50/206");
}

TEST_F(BuildPanelScene, UnlockingTheSchoolShowsItsButtonsAfterTheFrame) {
    StartScene();
    ui.Press(Row(5) + "ButtonEx");
    EXPECT_EQ(BoxText(), "小学解锁：需求清水食物各200");
    // Both stocks start at 100 and are raised to exactly the price, so the unlock must accept
    // equality.
    B(1).Amount = 200;
    B(2).Amount = 200;
    ui.Press(Row(5) + "ButtonEx");
    EXPECT_EQ(B(5).Level, 1);
    EXPECT_TRUE(LogHas("小学已解锁"));
    EXPECT_TRUE(ButtonsHidden(5));  // redrawn after the frame, not inside the command
    // The first frame brings the buttons, the next one the text, which is why the label is checked
    // a step later.
    harness.Step(1);
    EXPECT_TRUE(ButtonsShown(5));
    EXPECT_EQ(ui.Label(Row(5) + "ButtonEx"), "扩建");
    harness.Step(1);
    EXPECT_EQ(ui.Label(RowText(5)), "小学 Lv1：0人\n文化：0/200");
}

TEST_F(BuildPanelScene, RowZeroPromotesIntoTierTwoAndDemotesWhenAllowed) {
    WriteSave([](MySave& s) {
        s.Builds[6].Level = 1;
        // Building 6 is unlocked with room for 5 people, and the three stocks below are filled so
        // that a shortage cannot stop the promotion.
        s.Builds[6].Max = 5;
        for (int k : {1, 2, 5}) s.Builds[static_cast<std::size_t>(k)].Amount = 1000;
    });
    StartScene();
    Tier(1);
    EXPECT_TRUE(ButtonsShown(0));
    ui.Press(Row(0) + "Button+");
    // A promotion moves one idle person: Amount and Worker both go up in building 6 and down in
    // building 0, from 10 and 6 to 9 and 5. The number of heads stays the same.
    EXPECT_EQ(B(6).Amount, 1);
    EXPECT_EQ(B(6).Worker, 1);
    EXPECT_EQ(B(0).Worker, 5);
    EXPECT_EQ(B(0).Amount, 9);
    ui.Press(Row(0) + "Button-");  // demotion is off
    EXPECT_EQ(B(6).Amount, 1);
    // With this flag set the press that was refused above goes through and takes the person back.
    GameModel::ToggleT00 = true;
    ui.Press(Row(0) + "Button-");
    EXPECT_EQ(B(6).Amount, 0);
    EXPECT_EQ(B(0).Amount, 10);
    Settle();
    EXPECT_EQ(ui.Label(RowText(0)), "木屋：0/5人\n村民：空闲0人");
}

TEST_F(BuildPanelScene, TheStepButtonFollowsTheDriftersHeadCount) {
    StartScene();
    // Lets the redraws asked for by the start finish, so the two counters checked at the end show
    // the step presses alone.
    Settle();
    struct Case {
        int before;
        double drifters;
        int after;
        const char* word;
    };
    // The step grows tenfold when the drifters number at least five times the new step: 50 for 10,
    // 500 for 100, 5000 for 1000, 50000 for 10000. One short of that, or already at 10000, it
    // falls back to 1. The pairs such as 49 and 50 stand on both sides of a limit.
    const Case cases[] = {
        {1, 49, 1, "1人"},     {1, 50, 10, "十人"},       {10, 499, 1, "1人"},          {10, 500, 100, "百人"},
        {100, 4999, 1, "1人"}, {100, 5000, 1000, "千人"}, {1000, 50000, 10000, "万人"}, {10000, 1e9, 1, "1人"},
    };
    for (const Case& c : cases) {
        GameModel::AddNum = c.before;
        // Amount, the head count, decides the step. Worker, the idle ones, is left alone.
        B(0).Amount = c.drifters;
        ui.Press(kPanel + "LeftPanel/ButtonAddNum");
        EXPECT_EQ(GameModel::AddNum, c.after) << c.before << " " << c.drifters;
        for (int r = 1; r < 6; ++r) {
            EXPECT_EQ(ui.Label(Row(r) + "Button-"), std::string("减") + c.word);
            EXPECT_EQ(ui.Label(Row(r) + "Button+"), std::string("加") + c.word);
        }
    }
    // Row 0 keeps its captions; the step press redraws no text.
    const std::string row0 = ui.Label(Row(0) + "Button+");
    EXPECT_EQ(ui.Label(Row(0) + "Button-"), "降级");
    EXPECT_EQ(row0, "晋升");
    EXPECT_EQ(BuildPanelController::mBuildTimer, 0);
    EXPECT_EQ(GameModel::mClickTime, 0);
}

TEST_F(BuildPanelScene, AStepLargerThanTheIdleMovesNobody) {
    StartScene();
    // Ten exceeds both the 6 idle and the 2 at the well. The step is refused whole, not cut down
    // to what is there, and no message appears.
    GameModel::AddNum = 10;
    ui.Press(Row(1) + "Button+");
    ui.Press(Row(1) + "Button-");
    EXPECT_EQ(B(0).Worker, 6);
    EXPECT_EQ(B(1).Worker, 2);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(BuildPanelScene, PressesOfOneFrameCollapseIntoOneRedrawOfEach) {
    StartScene();
    // Uses up the redraws left from the start; the asserts below make sure that both counters
    // begin at zero.
    harness.Step(1);
    ASSERT_EQ(GameModel::mClickTime, 0);
    ASSERT_EQ(BuildPanelController::mBuildTimer, 0);
    ui.Press(Row(1) + "Button+");
    ui.Press(Row(2) + "Button+");
    // Every press adds one, but the next frame clears the count and asks for a single text redraw,
    // so two presses give 1 in mBuildTimer and not 2.
    EXPECT_EQ(GameModel::mClickTime, 2);
    harness.Step(1);  // buttons redrawn, one text redraw asked for
    EXPECT_EQ(GameModel::mClickTime, 0);
    EXPECT_EQ(BuildPanelController::mBuildTimer, 1);
    // The label still shows 2 workers although the record already holds 3, because the text redraw
    // waits for the following frame.
    EXPECT_EQ(ui.Label(RowText(2)), "农田 Lv1：2人\n食物：100/200");
    harness.Step(1);
    EXPECT_EQ(BuildPanelController::mBuildTimer, 0);
    EXPECT_EQ(ui.Label(RowText(2)), "农田 Lv1：3人\n食物：100/200");
}

TEST_F(BuildPanelScene, EveryGameHourRedrawsTheTexts) {
    StartScene();
    Settle();
    // Written directly into the record, so no command asks for a redraw and the label stays old
    // until the hour changes.
    B(1).Worker = 9;  // changed behind the panel's back
    harness.Step(1);
    const int hour = time().Hour.Value();
    // The 17 bytes end after the head count: 6 for the name, 4 for the blank and Lv1, 3 for the
    // wide colon, 1 for the digit and 3 for 人. The stock behind them may change with the hour.
    EXPECT_EQ(ui.Label(RowText(1)).substr(0, 17), "水井 Lv1：2人");
    harness.StepSeconds(1.0);
    // Makes sure the hour has really advanced; without it the next check would say nothing about
    // the hourly redraw.
    ASSERT_NE(time().Hour.Value(), hour);
    EXPECT_EQ(ui.Label(RowText(1)).substr(0, 17), "水井 Lv1：9人");
}

}  // namespace
}  // namespace remake_test
