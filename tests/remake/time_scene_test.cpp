// The clock in the remake's own scene: the pump, ticks, the message box hidden 2 seconds later,
// log lines in the upper panel, and the settings toggles that the rules read and switch.

#include <gtest/gtest.h>

#include "economy_messages.h"
#include "economy_world.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Register.h"
#include "remake/core/BuildExCommands.h"
#include "remake/panels/RemakeComponents.h"
#include "remake/core/Tindrel1EX.h"
#include "platform/panels/UIKit.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX::testing {
namespace {

// Loads the remake's real scene under a fake clock and a fake network time, acts on it through
// commands, models and the saved record, and reads the result from the same record and from the
// panels. The architecture, the panels, the record and several flags are static, so they are
// cleared before and after each test. Set-up has a fixed order: register the component types, load
// the scene, answer the request it makes at once, then run the first frame. After that, time
// passes only as a test steps frames or moves the clock.
void ForgetRun() {
    Tindrel1EX::DestroyForTests();
    platform::panels::UIKit::ResetForTests();
    MySave::Instance.reset();
    GameController::CRCCheck = false;
    GameController::SaveCheck = true;
    GameModel::ToggleT0 = false;
    GameModel::AddNum = 1;
}

class RemakeScene : public ::testing::Test {
protected:
    RemakeScene() : harness(StillClock()) {}

    void SetUp() override {
        // Also cleared before the test, since other suites in the same process may have left state
        // behind.
        ForgetRun();
        engine::ui::RegisterUiComponents();
        RegisterRemakeComponents();
        ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
        ASSERT_EQ(net.waiting(), 1u);
        // An answer equal to the clock leaves saving allowed and no check pending when the test
        // begins.
        net.Answer(harness.clock().Now());
        harness.Step(1);  // first frame: the controller's start-up
    }
    void TearDown() override { ForgetRun(); }

    // The cast to a reference throws if another class is registered as the system, so a wrong
    // set-up does not go unnoticed.
    TimeSystem& time() { return dynamic_cast<TimeSystem&>(Tindrel1EX::Interface().GetSystem<ITimeSystem>()); }
    IGameModel& model() { return Tindrel1EX::Interface().GetModel<IGameModel>(); }
    MySave& save() { return *MySave::Instance; }
    BuildItem& b(int n) { return save().Builds.at(static_cast<std::size_t>(n)); }
    SetPanel& settings() { return *platform::panels::UIKit::GetPanel<SetPanel>(); }
    // The toggles are found by name: T13 belongs to Builds[13].
    engine::ui::Toggle& autoToggle(int n) {
        return *settings()
                    .AutoPanel->gameObject()
                    .FindChild("T" + std::to_string(n))
                    ->GetComponent<engine::ui::Toggle>();
    }
    bool BoxVisible() { return platform::panels::UIKit::GetPanel<MessageBOX>()->gameObject().activeSelf(); }
    std::string Log() { return platform::panels::UIKit::GetPanel<UpPanel>()->MessageText->text(); }
    // Frames of 1/60 s until the next tick has run.
    void NextTick() {
        const int before = time().CurrentOnlineTime;
        // Gives up after 1000 frames, about 16.7 s, so a clock that stands still cannot hang the
        // test.
        for (int f = 0; f < 1000 && time().CurrentOnlineTime == before; ++f) harness.Step(1);
    }

    // Declared before the harness, so it is destroyed after it and outlives the scene that asks
    // it.
    FakeNetTime net;
    engine::testing::EngineHarness harness;
};

TEST_F(RemakeScene, ThePumpDrivesOneTickASecond) {
    ASSERT_NE(harness.Find("TimeSystemMono"), nullptr);
    EXPECT_NE(harness.Find("TimeSystemMono")->GetComponent<TimeSystem::TimeSystemMono>(), nullptr);
    const int hour = time().Hour.Value();
    harness.StepSeconds(3);
    // One tick is one game hour; the system's value and the saved record must move together.
    EXPECT_EQ(time().Hour.Value(), hour + 3);
    EXPECT_EQ(save().Hour, hour + 3);
}

TEST_F(RemakeScene, TheBoxIsHiddenTwoSecondsAfterItShowedUnlessTheClockStands) {
    MessageWatch box{harness.log()};
    save().RestArea = 0.5;
    Tindrel1EX::Interface().SendCommand(BuildExCommand(0));
    EXPECT_TRUE(BoxVisible());
    EXPECT_EQ(box.Shown(), "空余领土不足");
    // Visible at 1.95 s and hidden at 2.05 s, which holds the delay to about 2 seconds.
    harness.StepSeconds(1.95);
    EXPECT_TRUE(BoxVisible());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(BoxVisible());

    // With saving barred the clock stands, and the box's countdown stands with it.
    GameController::SaveCheck = false;
    Tindrel1EX::Interface().SendCommand(BuildExCommand(0));
    harness.StepSeconds(5);
    EXPECT_TRUE(BoxVisible());
}

TEST_F(RemakeScene, SpeedUpWithoutBankFallsBackWithItsBox) {
    MessageWatch box{harness.log()};
    // A bank of 5 does not cover a speed of 10, so the speed falls back to 1 within a single
    // frame.
    time().TotalOfflineTime.SetValue(5);
    model().TimeSpeed.SetValue(10);
    harness.Step(1);
    EXPECT_EQ(model().TimeSpeed.Value(), 1);
    EXPECT_TRUE(BoxVisible());
    EXPECT_EQ(box.Shown(), "离线时间不足，加速结束");
}

TEST_F(RemakeScene, AGapOfAMinuteIsBankedWithALogLine) {
    // A tick just before the jump, so the gap is measured from here.
    NextTick();
    const int bank = save().TotalOfflineTime;
    harness.clock().AdvanceSeconds(60);
    NextTick();
    EXPECT_EQ(save().TotalOfflineTime, bank + 60);
    const std::string log = Log();
    const std::string line = "您刚刚离开了60秒，离线时间增加60秒。\n";
    // Without this check a shorter log would make the unsigned subtraction below wrap round.
    ASSERT_GE(log.size(), line.size());
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
}

TEST_F(RemakeScene, AutomaticExpansionRefusedForLandSwitchesItsToggleOff) {
    MessageWatch box{harness.log()};
    BuildItem& coal = b(13);
    coal.Level = 1;
    coal.Worker = 50;  // 10 an hour
    // 199 + 10 would be 209, so the tick caps the amount at 200. The full store asks for an
    // expansion, and the 5 of land left are too few for it.
    coal.Amount = 199;
    coal.Max = 200;
    coal.AutoLevel = true;
    // Set without notifying, so the toggle's handler does not run; AutoLevel is set by hand to
    // match.
    autoToggle(13).SetIsOnWithoutNotify(true);
    save().RestArea = 5;
    NextTick();
    EXPECT_FALSE(autoToggle(13).isOn());
    EXPECT_FALSE(coal.AutoLevel);
    EXPECT_EQ(coal.Amount, 200);
    EXPECT_EQ(box.Shown(), "空余领土不足，自动扩建关闭");
}

TEST_F(RemakeScene, ToolsRunningOutSwitchTheSettingOff) {
    settings().T0->SetIsOnWithoutNotify(true);
    GameModel::ToggleT0 = true;
    b(9).Amount = 0;
    NextTick();
    EXPECT_FALSE(GameModel::ToggleT0);
    EXPECT_FALSE(settings().T0->isOn());
}

TEST_F(RemakeScene, TheDayRulePromotesByTheSettingsToggles) {
    // A free first promotion into the wooden house, which the toggle T2 asks for every day.
    b(0).Worker = 3;
    b(6).Max = 2;
    settings().T2->SetIsOnWithoutNotify(true);
    // Setting the day runs the day rule at once, with no frame between.
    time().Day.SetValue(time().Day.Value() + 1);
    EXPECT_EQ(b(6).Amount, 1);
    EXPECT_EQ(b(0).Worker, 2);
    settings().T2->SetIsOnWithoutNotify(false);
    time().Day.SetValue(time().Day.Value() + 1);
    // There is still room for one more and 2 workers are left, so only the toggle can have stopped
    // a second promotion.
    EXPECT_EQ(b(6).Amount, 1);
}

}  // namespace
}  // namespace Tindrel1EX::testing
