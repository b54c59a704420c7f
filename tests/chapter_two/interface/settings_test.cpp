// The log panel's buttons, the settings group and the settings panel's help texts.

#include <filesystem>

#include "SceneFixture.h"
#include "engine/FileSystem.h"
#include "engine/ui/RectTransform.h"

namespace ch2_ui_test {
namespace {

// The scene is started in SetUp, so each test begins with the timers of a fresh start, and both
// the manual save and the cloud button are still cooling down.
class Settings : public Ch2Scene {
protected:
    void SetUp() override { StartScene(); }
    // The B5 buttons sit in a group that is hidden at the start, so tests that press them switch
    // to it first.
    void OpenSettingsGroup() { ui.SetToggle(kMain + "BottomPanel/Toggle5", true); }
    // Whole ticks of the game clock (51 fixed steps each).
    void Ticks(int n) { harness.StepSeconds(n * 51 * 0.02 + 0.001, 0.02f); }
};

TEST_F(Settings, TheManualSaveWaitsForItsCoolDown) {
    Press("MsgScrollView/SaveButton");
    EXPECT_EQ(LastLine(), "手动保存冷却中。");
    Ticks(10);
    ASSERT_EQ(controller().SaveTimer, 0);
    // A recognisable value is put in the save so that the file can be searched for it. Finding it
    // proves that the current state was written, not just that the line was posted.
    save().clicktime = 4242;
    Press("MsgScrollView/SaveButton");
    EXPECT_EQ(LastLine(), "存档已手动保存。");
    EXPECT_EQ(controller().SaveTimer, 100);
    EXPECT_NE(engine::File::ReadAllText(T2Save::FilePath()).find("\"clicktime\": 4242"), std::string::npos);
    Press("MsgScrollView/SaveButton");
    EXPECT_EQ(LastLine(), "手动保存冷却中。");
}

TEST_F(Settings, AnUntrustedSaveIsNotSavedAndNothingIsSaid) {
    controller().crcCheck = false;
    // With the cool-down at 0, the only thing left to stop the save is the failed check, so the
    // silence can be put down to crcCheck.
    controller().SaveTimer = 0;
    const std::size_t lines = LineCount();
    Press("MsgScrollView/SaveButton");
    EXPECT_EQ(LineCount(), lines);
}

// Mend: only a written file is announced; a failed write starts no cool-down.
TEST_F(Settings, AFailedManualSaveSaysSoAndStartsNoCoolDown) {
    controller().SaveTimer = 0;
    // A file where the save folder should be: nothing can be written there.
    const std::filesystem::path folder = std::filesystem::path(T2Save::Path()).parent_path();
    // The folder has to go first, since a file cannot take the name of an existing directory.
    std::filesystem::remove_all(folder);
    engine::File::WriteAllText(folder, "not a folder");
    Press("MsgScrollView/SaveButton");
    EXPECT_EQ(LastLine(), T2Save::kSaveFailedText);
    // A successful save would set the timer to 100. Leaving it at 0 lets the player try again at
    // once.
    EXPECT_EQ(controller().SaveTimer, 0);
}

TEST_F(Settings, TheLogGrowsAndShrinks) {
    const std::string button = "MsgScrollView/+-Button";
    Press(button);
    EXPECT_EQ(save().MSGTime, 1);
    // The button shows what the next press will do: a minus while the log is tall, a plus while it
    // is small.
    EXPECT_EQ(Label(button + "/Text"), "-");
    EXPECT_EQ(harness.Get<engine::ui::RectTransform>(kMain + "MsgScrollView").rect().height, 1640);
    Press(button);
    EXPECT_EQ(save().MSGTime, 0);
    EXPECT_EQ(Label(button + "/Text"), "+");
    EXPECT_EQ(harness.Get<engine::ui::RectTransform>(kMain + "MsgScrollView").rect().height, 320);
}

TEST_F(Settings, TheCloudButtonWaitsForItsCoolDown) {
    OpenSettingsGroup();
    Press("BottomPanel2/B5Panel/B5Button[1]");
    EXPECT_EQ(LastLine(), "功能冷却中 60");
    EXPECT_FALSE(Visible("CloudPanel"));
    // The timer is set directly to skip the wait of 60 shown in the line above.
    controller().CloudTimer = 0;
    Press("BottomPanel2/B5Panel/B5Button[1]");
    EXPECT_TRUE(Visible("CloudPanel"));
    // The panel is open at this point, so this press must both hide it and post the refusal.
    controller().crcCheck = false;
    Press("BottomPanel2/B5Panel/B5Button[1]");
    EXPECT_FALSE(Visible("CloudPanel"));
    EXPECT_EQ(LastLine(), "存档数据已被修改，禁止访问云存档！");
}

TEST_F(Settings, TheHelpTextsReadAsWritten) {
    OpenSettingsGroup();
    const int clicks = save().clicktime;
    Press("BottomPanel2/B5Panel/B5Button[0]");
    EXPECT_EQ(save().clicktime, clicks + 1);
    EXPECT_TRUE(Visible("SettingPanel"));
    EXPECT_EQ(Label("SettingPanel/Text"),
              "    "
              "【开局建议】\n\n开局优先采集木材，扩建仓库。\n\n住房保持60%"
              "左右的入住率。\n\n道路可以先少建，后面慢慢升到20占比。"
              "\n\n生产建筑只要繁忙度不超过100%就行，要用的时候再扩建");
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Button1",
         "\n游戏时间一年为现实一天，每10秒(游戏中1小时)"
         "产生一次收益\n\n离线可增加离线时间，消耗离线时间可以加速生产，初始为10倍加速"
         "\n\n单次离线时间上限随村民人数增加"},
        {"Button2", "    没有写"},
        {"Button3", "    也没写"},
        {"Button4", "    还没写"}};
    for (const auto& [button, text] : texts) {
        Press("SettingPanel/" + button);
        EXPECT_EQ(Label("SettingPanel/Text"), text) << button;
    }
    // Opening the panel counts one click, and the four help buttons add none to it.
    EXPECT_EQ(save().clicktime, clicks + 1);
    // Pressed again, the first text comes back.
    Press("BottomPanel2/B5Panel/B5Button[0]");
    EXPECT_EQ(Label("SettingPanel/Text").rfind("    【开局建议】", 0), 0u);
}

TEST_F(Settings, SaveAndQuitWithAnUntrustedSaveStays) {
    OpenSettingsGroup();
    controller().crcCheck = false;
    Press("BottomPanel2/B5Panel/B5Button[2]");
    // Unlike the manual save button, which stays silent in this state, this one explains its
    // refusal, and the scene goes on running so that the line can be read.
    EXPECT_EQ(LastLine(), "数据被修改，禁止保存！");
}

}  // namespace
}  // namespace ch2_ui_test
