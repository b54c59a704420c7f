// The top bar on the real scene: the date line, the territory bar and the speed button.
#include <gtest/gtest.h>

#include <string>

#include "scene_fixture.h"

namespace remake_test {
namespace {

// Checks the top bar against both the model and the save record, since a press on the speed button
// must reach the label, the model and the record alike. The date and the land bar are redrawn by
// the tick, so a change to the record shows after a one-second step. Speed presses act at once.
const std::string kTop = "Canvas/MainPanel/TopPanel/";

class TopBar : public RemakeScene {
protected:
    std::string Speed() { return ui.Label(kTop + "SpeedButton/SpeedText"); }
    void PressSpeed() { ui.Press(kTop + "SpeedButton"); }
    // Takes the last message away, so that an empty text later proves that no new one was opened.
    void HideBoxText() { platform::panels::UIKit::HidePanel<MessageBOX>(); }
};

TEST_F(TopBar, TheDateLineHasTwoDigitMonthsDaysAndHours) {
    WriteSave([](MySave& s) {
        s.Year = 3;
        s.Month = 7;
        s.Day = 5;
        // The last hour of the day: one tick moves the line to day 06 and hour 00, which shows the
        // carry and the padding together.
        s.Hour = 23;
    });
    StartScene();
    EXPECT_EQ(ui.Label(kTop + "TimeText"), "3年07月05日23时");
    harness.StepSeconds(1.0);
    EXPECT_EQ(ui.Label(kTop + "TimeText"), "3年07月06日00时");
    EXPECT_EQ(ui.Label(kTop + "VersionText"), "Tindrel重制V0.35");
}

TEST_F(TopBar, TheTerritoryBarShowsFreeAgainstAllLand) {
    WriteSave([](MySave& s) {
        s.TotalArea = 80000;
        s.RestArea = 20000.5;
    });
    StartScene();
    EXPECT_FLOAT_EQ(harness.Get<engine::ui::Slider>(kTop + "Slider").maxValue(), static_cast<float>(save().TotalArea));
    EXPECT_FLOAT_EQ(ui.SliderValue(kTop + "Slider"), static_cast<float>(save().RestArea));
    save().RestArea = 100;
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(ui.SliderValue(kTop + "Slider"), 100.0f);
}

TEST_F(TopBar, WithTheFirstCapTheSpeedGoesOneTenOne) {
    StartScene();
    EXPECT_EQ(save().TimeSpeedMax, 10);
    PressSpeed();
    EXPECT_EQ(model().TimeSpeed.Value(), 10);
    EXPECT_EQ(save().TimeSpeed, 10);
    EXPECT_EQ(Speed(), "X10");
    EXPECT_EQ(BoxText(), "开始加速，消耗离线时间");
    HideBoxText();
    PressSpeed();
    EXPECT_EQ(Speed(), "X1");
    EXPECT_EQ(save().TimeSpeed, 1);
    EXPECT_EQ(BoxText(), "");
    // The message belongs to leaving speed one, so it appears a second time here, though the press
    // back to one gave none.
    PressSpeed();
    EXPECT_EQ(Speed(), "X10");
    EXPECT_EQ(BoxText(), "开始加速，消耗离线时间");
}

TEST_F(TopBar, AHigherCapStepsByTenUntilItIsReached) {
    WriteSave([](MySave& s) { s.UpgradeItems[0].Level = 2; });
    StartScene();
    const int cap = save().TimeSpeedMax;
    ASSERT_GT(cap, 10);
    std::vector<int> seen;
    // Stops once the speed is back at one. The limit of 20 presses keeps a speed that never
    // returns from looping forever.
    for (int i = 0; i < 20 && (seen.empty() || seen.back() != 1); ++i) {
        PressSpeed();
        seen.push_back(model().TimeSpeed.Value());
    }
    std::vector<int> want;
    // For a cap of 30 this gives 10, 20, then 30 and 1. A cap of 25 would give the same list, as
    // the last step may pass the cap. The assertion above guarantees a first entry for back().
    for (int v = 10; v < cap; v += 10) want.push_back(v);
    want.push_back(want.back() + 10);
    want.push_back(1);
    EXPECT_EQ(seen, want);
}

TEST_F(TopBar, TheTimeSystemsFallBackReachesTheLabelAndTheSave) {
    WriteSave([](MySave& s) { s.TotalOfflineTime = 12; });
    StartScene();
    // Set again after the start, in the record and in the clock's own value, so the bank is 12
    // when the speed goes up.
    save().TotalOfflineTime = 12;
    time().TotalOfflineTime.SetValue(12);
    PressSpeed();
    ASSERT_EQ(Speed(), "X10");
    // A bank of 12 is above the factor 10, so the fast run begins. Its first tick spends 9 and
    // leaves 3, which is too little, and the speed drops to one.
    harness.StepSeconds(1.5);
    EXPECT_EQ(model().TimeSpeed.Value(), 1);
    EXPECT_EQ(save().TimeSpeed, 1);
    EXPECT_EQ(Speed(), "X1");
}

}  // namespace
}  // namespace remake_test
