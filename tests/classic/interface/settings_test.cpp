// The settings page's three buttons, and entering the classic scene again from the title.
#include <filesystem>
#include <sstream>

#include "classic/rules/MSGManager.h"
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

class Settings : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        ui.SetToggle(MainTab(4), true);
    }
    std::string Button(int i) { return kDown + "/Page500/Button" + std::to_string(i); }
    std::string SceneName() { return harness.engine().scene().name(); }
    std::string Log() { return MSGManager::Instance()->CurrentText; }
    // Lines of the log that read `text` after their time ("{0:T} " + text).
    int LogCount(const std::string& text) {
        int n = 0;
        std::istringstream lines(Log());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t blank = line.find(' ');
            n += blank != std::string::npos && line.substr(blank + 1) == text;
        }
        return n;
    }
    void ExpectOneHandlerPerEvent() {
        EXPECT_EQ(Event<TopTextEvent>::Count(), 1u);
        EXPECT_EQ(Event<UpTextEvent>::Count(), 1u);
        EXPECT_EQ(Event<SwitchUpTextEvent>::Count(), 1u);
        EXPECT_EQ(Event<BottomTextEvent>::Count(), 1u);
        EXPECT_EQ(Event<ShowTextOnceEvent>::Count(), 1u);
        EXPECT_EQ(Event<UnLockEvent>::Count(), 1u);
        EXPECT_EQ(Event<ExitGameEvent>::Count(), 1u);  // Main's save and quit
    }
};

TEST_F(Settings, SaveAndBackToTheTitleThenInAgainLeavesOneHandlerPerEvent) {
    ExpectOneHandlerPerEvent();
    ui.Press(Button(1));
    ASSERT_EQ(Ui()->UpTextToggle, 2);
    save().population = 321;
    engine::File::Delete(SingleSave::Path());
    ui.Press(Button(2));
    ASSERT_TRUE(engine::File::Exists(SingleSave::Path()));
    EXPECT_NE(engine::File::ReadAllText(SingleSave::Path()).find("\"population\": 321"), std::string::npos);
    harness.Step(2);  // the title binds its buttons on its first frame
    ASSERT_EQ(SceneName(), "SceneTitle");
    // The interface is gone and so are its handlers; the record stays in memory.
    EXPECT_EQ(Event<TopTextEvent>::Count(), 0u);
    ASSERT_TRUE(SingleSave::Instance);

    ui.Press("Canvas/Panel/Button1");
    harness.Step(2);
    ASSERT_EQ(SceneName(), "Tindrel1");
    ExpectOneHandlerPerEvent();
    EXPECT_EQ(Ui()->UpTextToggle, 1);  // a new interface starts in stock mode
    EXPECT_EQ(Ui()->ToggleNumber, -1);
    EXPECT_EQ(save().population, 321);
    // One redraw per raise: the status line follows a tick with a single handler.
    harness.StepSeconds(1.05);
    EXPECT_NE(Label(kTopText).find("在线"), std::string::npos);
}

TEST_F(Settings, BackToTheTitleWhileSavingIsStoppedSaysSoThenLeavesTheFileAsItWas) {
    ASSERT_TRUE(SingleSave::Save());
    const std::string before = engine::File::ReadAllText(SingleSave::Path());
    Main::SaveCheck = false;
    save().population = 777;
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "Tindrel1");
    EXPECT_EQ(LogCount("存档已停止，未能保存！再按一次不保存离开"), 1) << Log();
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "SceneTitle");
    EXPECT_EQ(engine::File::ReadAllText(SingleSave::Path()), before);
}

TEST_F(Settings, AClockSetBackIsToldAndTheSaveAndQuitThatFollowsIsRefusedFirst) {
    harness.StepSeconds(2.1);  // two ordinary ticks
    ASSERT_TRUE(Main::SaveCheck);
    harness.clock().AdvanceSeconds(-30);
    harness.StepSeconds(1.05);
    EXPECT_FALSE(Main::SaveCheck);
    EXPECT_EQ(LogCount("系统时间异常，存档已停止"), 1) << Log();
    harness.clock().AdvanceSeconds(-30);
    harness.StepSeconds(1.05);
    EXPECT_EQ(LogCount("系统时间异常，存档已停止"), 1) << Log();

    ui.Press(Button(0));
    harness.Step(1);
    EXPECT_FALSE(harness.engine().hasQuit());
    EXPECT_EQ(LogCount("存档已停止，未能保存！再按一次不保存离开"), 1) << Log();
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
    ui.Press(Button(0));
    harness.Step(1);
    EXPECT_TRUE(harness.engine().hasQuit());
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
}

TEST_F(Settings, ASaveThatCannotBeWrittenIsToldBeforeLeavingAndTheNextPressTriesAgain) {
    std::filesystem::create_directories(SingleSave::Path());  // a folder where the file goes
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "Tindrel1");
    EXPECT_EQ(LogCount("存档写入失败，未能保存！再按一次不保存离开"), 1) << Log();
    // Cleared up in between: the next press writes the file and leaves.
    std::filesystem::remove(SingleSave::Path());
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "SceneTitle");
    EXPECT_TRUE(engine::File::Exists(SingleSave::Path()));
}

TEST_F(Settings, ARefusalBeforeLeavingAfterADailySaveWorkedAgainIsToldAgain) {
    std::filesystem::create_directories(SingleSave::Path());  // a folder where the file goes
    ui.Press(Button(2));
    harness.Step(1);
    ASSERT_EQ(LogCount("存档写入失败，未能保存！再按一次不保存离开"), 1) << Log();
    // The player stays; the folder goes and the day's save writes the file.
    std::filesystem::remove(SingleSave::Path());
    save().hour = 23;
    harness.StepSeconds(1.05);
    ASSERT_TRUE(engine::File::Exists(SingleSave::Path()));
    // Writes fail again later: that press is refused and told as the first one was.
    engine::File::Delete(SingleSave::Path());
    std::filesystem::create_directories(SingleSave::Path());
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "Tindrel1");
    EXPECT_EQ(LogCount("存档写入失败，未能保存！再按一次不保存离开"), 2) << Log();
    ui.Press(Button(2));
    harness.Step(1);
    EXPECT_EQ(SceneName(), "SceneTitle");
}

TEST_F(Settings, SaveAndQuitWritesTheFileAndQuits) {
    engine::File::Delete(SingleSave::Path());
    ui.Press(Button(0));
    harness.Step(1);
    EXPECT_TRUE(engine::File::Exists(SingleSave::Path()));
    EXPECT_TRUE(harness.engine().hasQuit());
    EXPECT_TRUE(harness.log().Contains("Save & EXIT"));
}

}  // namespace
}  // namespace classic_ui_test
