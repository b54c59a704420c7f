// The pop-up box and the message log.
#include <gtest/gtest.h>

#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MessageTextCommand.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// 3 July, 09:05 local time.
class Messages : public RemakeScene {
protected:
    // Month, day, hour and minute are all single digits, so a missing leading zero would show in
    // the stamp.
    Messages() : RemakeScene(engine::DateTime(2024, 7, 3, 9, 5, 0)) {}
    // Sends through the container, as the game's own commands go. Nothing comes back, so tests
    // read the result from the log text.
    void Send(const std::string& text) { ::Tindrel1EX::Tindrel1EX::Interface().SendCommand(MessageTextCommand(text)); }
    void Box(const std::string& text) { ::Tindrel1EX::Tindrel1EX::Interface().SendCommand(MessageBoxCommand(text)); }
};

TEST_F(Messages, ALogLineCarriesMonthDayHourAndMinute) {
    StartScene();
    const std::string before = LogText();
    Send("测试一行");
    EXPECT_EQ(LogText(), before + "07-03 09:05 测试一行\n");
    // The 59 seconds are dropped rather than rounded up, so the stamp stays at 23:59.
    harness.clock().Set(engine::DateTime(2024, 12, 25, 23, 59, 59));
    Send("x");
    // The last 14 bytes are the whole line: 11 for the stamp, a space, the x and the line break.
    EXPECT_EQ(LogText().substr(LogText().size() - 14), "12-25 23:59 x\n");
}

TEST_F(Messages, TheLogKeepsItsLastTwoHundredLines) {
    StartScene();
    // 230 lines go in and 200 stay, so numbers 0 to 29 fall out along with anything start-up
    // logged, and 30 is the oldest left.
    for (int i = 0; i < 230; ++i) Send("第" + std::to_string(i) + "行");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "第30行");
    EXPECT_EQ(lines.back(), "第229行");
    EXPECT_EQ(LogText().back(), '\n');
}

// Append works on plain strings, so this test needs neither a scene nor a record.
TEST(MessageLog, AppendCutsWholeLinesFromTheFront) {
    std::string log;
    for (int i = 0; i < 200; ++i) log += std::to_string(i) + "\n";
    EXPECT_EQ(MessageTextCommand::Append(log, "new\n").substr(0, 2), "1\n");
    EXPECT_EQ(MessageTextCommand::Append("", "a\n"), "a\n");
    // A label changed by hand without a final line break still counts its last line.
    std::string open = log.substr(0, log.size() - 1);
    const std::string cut = MessageTextCommand::Append(open, "\nz\n");
    EXPECT_EQ(cut.substr(0, 2), "1\n");
    // The last seven bytes show that 199 and z stayed separate lines with no blank line between
    // them.
    EXPECT_EQ(cut.substr(cut.size() - 7), "\n199\nz\n");
}

TEST_F(Messages, TheBoxShowsItsTextAndRestartsTheTimer) {
    StartScene();
    EXPECT_FALSE(ui.Visible("Canvas/MainPanel/MessageBOX"));
    EXPECT_GE(time().MessageBoxTimer.Value(), 5.0f);  // 5 at set-up, then counting
    Box("开始加速，消耗离线时间");
    EXPECT_TRUE(ui.Visible("Canvas/MainPanel/MessageBOX"));
    EXPECT_EQ(ui.Label("Canvas/MainPanel/MessageBOX/Text"), "开始加速，消耗离线时间");
    // The timer counts up from 0 and the box is hidden once it passes about two seconds. The 5 at
    // set-up already lies beyond that, so no box is due at the start.
    EXPECT_EQ(time().MessageBoxTimer.Value(), 0.0f);
}

TEST_F(Messages, ASecondBoxRestartsTheCountAndTheClockHidesIt) {
    StartScene();
    Box("第一条");
    harness.StepSeconds(1.0);
    Box("第二条");
    // 2.9 s after the first box but 1.9 s after the second. Without the restart the box would
    // already be gone.
    harness.StepSeconds(1.9);
    EXPECT_TRUE(ui.Visible("Canvas/MainPanel/MessageBOX"));
    EXPECT_EQ(ui.Label("Canvas/MainPanel/MessageBOX/Text"), "第二条");
    harness.StepSeconds(0.2);
    EXPECT_FALSE(ui.Visible("Canvas/MainPanel/MessageBOX"));
    // While the clock stands the box stays.
    GameController::SaveCheck = false;
    // With SaveCheck cleared the clock stops and the box timer with it, so four seconds, twice the
    // usual time, do not hide the box.
    Box("第三条");
    harness.StepSeconds(4);
    EXPECT_TRUE(ui.Visible("Canvas/MainPanel/MessageBOX"));
}

TEST_F(Messages, WithoutTheirPanelsTheCommandsWriteTheDebugLog) {
    MySave::Init();
    auto& container = ::Tindrel1EX::Tindrel1EX::Interface();
    // Cleared so that the error count below covers just the two commands.
    harness.log().Clear();
    container.SendCommand(MessageTextCommand("无面板"));
    container.SendCommand(MessageBoxCommand("无弹窗"));
    // The fallback line keeps the time stamp for a log message; the box text below is written
    // without one.
    EXPECT_TRUE(harness.log().Contains("MessageText: 07-03 09:05 无面板"));
    EXPECT_TRUE(harness.log().Contains("MessageBOX: 无弹窗"));
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace remake_test
