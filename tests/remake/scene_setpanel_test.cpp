// The settings page on the real scene: the option switches and their keys, the automatic-expansion
// grid, saving by hand and leaving the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/PlayerPrefs.h"
#include "remake/core/EconomyAccess.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Drives the settings tab through control paths and checks that a switch agrees in three places:
// the toggle on view, the static flag in the model and the stored preference. The
// automatic-expansion grid is checked against the building records in the same way, and the two
// buttons against the save file and the engine's quit state. Open starts the scene before it turns
// to the tab, so stored keys and save edits that the start must read go in ahead of it. Changes
// made after Open act on the running game and often need a one-second step to show.
const std::string kSet = "Canvas/MainPanel/SetPanel/Panel/";
// Parallel to kToggles: entry n of both arrays belongs to the same switch, so the two must keep
// one order.
const char* kKeys[] = {"settoggleT0", "settoggleT00", "settoggleT2", "settoggleT3", "settoggleT4"};
const char* kToggles[] = {"T0", "T00", "T2", "T3", "T4"};

std::string Option(const std::string& t) { return kSet + "Options/" + t; }
// The number is the building's index in the save as well: Auto(7) mirrors Builds[7].
std::string Auto(int i) { return kSet + "AutoPanel/T" + std::to_string(i); }

class SettingsPage : public RemakeScene {
protected:
    // The tab toggle is set after the start because the page's controls belong to the built scene.
    // A test may call this a second time to play a new start.
    void Open() {
        StartScene();
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    }
    // Gives a reference into the live record, so writing through it changes the running game. A
    // bad index throws from at(), a negative one too, since the cast turns it into a huge number.
    BuildItem& B(int k) { return save().Builds.at(static_cast<std::size_t>(k)); }
};

TEST_F(SettingsPage, AFirstStartStoresZeroUnderEveryKeyAndEveryOptionIsOff) {
    Open();
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(kKeys[n])) << kKeys[n];
        // The default of -1 tells an absent key apart from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kKeys[n], -1), 0) << kKeys[n];
        EXPECT_FALSE(ui.IsOn(Option(kToggles[n]))) << kToggles[n];
    }
    EXPECT_FALSE(GameModel::ToggleT0 || GameModel::ToggleT00 || GameModel::ToggleT2 || GameModel::ToggleT3 ||
                 GameModel::ToggleT4);
}

TEST_F(SettingsPage, StoredValuesAreRestoredAndAnyNonZeroIsRewrittenAsOne) {
    engine::PlayerPrefs::SetInt("settoggleT00", 1);
    engine::PlayerPrefs::SetInt("settoggleT3", 7);
    engine::PlayerPrefs::SetInt("settoggleT0", -2);  // restored without looking at the stocks
    Open();
    EXPECT_TRUE(ui.IsOn(Option("T00")));
    EXPECT_TRUE(GameModel::ToggleT00);
    EXPECT_TRUE(ui.IsOn(Option("T3")));
    EXPECT_TRUE(GameModel::ToggleT3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("settoggleT3"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("settoggleT0"), 1);
    EXPECT_TRUE(GameModel::ToggleT0);
    // T2 had no stored value before the start, so it shows that the restored switches do not carry
    // others along.
    EXPECT_FALSE(ui.IsOn(Option("T2")));
}

TEST_F(SettingsPage, EachSwitchSetsWhatItSwitchesAndItsKey) {
    Open();
    // Just above the limit of ten, for tools and clothes alike. With less in either store T0 would
    // refuse to go on and the first case would fail.
    B(9).Amount = 10.5;
    B(10).Amount = 10.5;
    struct Case {
        const char* toggle;
        const char* key;
        // A callable rather than a value, so that each check reads the state left by the switch
        // just made.
        std::function<bool()> rule;
    };
    const Case cases[] = {
        {"T0", "settoggleT0", [] { return economy::ToolsAndClothesOn(); }},
        {"T00", "settoggleT00", [] { return economy::DemotionAllowed(); }},
        {"T2", "settoggleT2", [] { return economy::DailyPromotionOn(2) && GameModel::ToggleT2; }},
        {"T3", "settoggleT3", [] { return economy::DailyPromotionOn(3) && GameModel::ToggleT3; }},
        {"T4", "settoggleT4", [] { return economy::DailyPromotionOn(4) && GameModel::ToggleT4; }},
    };
    // Each pass ends with its switch off, so the next one is tried with the earlier ones off
    // again.
    for (const Case& c : cases) {
        ui.SetToggle(Option(c.toggle), true);
        EXPECT_TRUE(c.rule()) << c.toggle;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 1) << c.toggle;
        ui.SetToggle(Option(c.toggle), false);
        EXPECT_FALSE(c.rule()) << c.toggle;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 0) << c.toggle;
    }
}

TEST_F(SettingsPage, TheBonusNeedsMoreThanTenToolsAndTenClothes) {
    Open();
    // Each pair holds one stock at exactly 10 and the other at an ample 50. So the limit is
    // strict, and either stock alone can refuse the bonus.
    for (auto [tools, clothes] : {std::pair{10.0, 50.0}, std::pair{50.0, 10.0}}) {
        B(9).Amount = tools;
        B(10).Amount = clothes;
        // The refusal is the expected outcome here, hence the call that reports it. The toggle,
        // the flag and the key all stay off, and no message appears.
        EXPECT_FALSE(ui.TrySetToggle(Option("T0"), true));
        EXPECT_FALSE(ui.IsOn(Option("T0")));
        EXPECT_FALSE(GameModel::ToggleT0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("settoggleT0"), 0);
        EXPECT_EQ(BoxText(), "");
    }
}

TEST_F(SettingsPage, DemotionSwitchedOnIsOnAgainAtTheNextStart) {
    Open();
    ui.SetToggle(Option("T00"), true);
    // Plays the end of the process: the static flags are cleared while the stored preferences
    // remain. The assertion after it proves the flag is really gone, so the true value after the
    // second Open can only come from the key.
    ResetRemakeStatics();
    ASSERT_FALSE(GameModel::ToggleT00);
    Open();
    EXPECT_TRUE(ui.IsOn(Option("T00")));
    EXPECT_TRUE(GameModel::ToggleT00);
}

TEST_F(SettingsPage, TheGridNamesTheBuildingsAndMirrorsTheirAutomaticExpansion) {
    WriteSave([](MySave& s) { s.Builds[7].AutoLevel = true; });
    Open();
    EXPECT_EQ(ui.Label(Auto(0) + "/Label"), "草屋");
    EXPECT_EQ(ui.Label(Auto(23) + "/Label"), "炼油厂");
    for (int i = 0; i < 24; ++i) EXPECT_EQ(ui.IsOn(Auto(i)), i == 7) << i;
    // The grid works in both directions: the start copied the record to the toggles, and a switch
    // made here goes back to the record.
    ui.SetToggle(Auto(7), false);
    EXPECT_FALSE(B(7).AutoLevel);
}

TEST_F(SettingsPage, AutomaticExpansionExpandsAFullStoreUntilTheLandRunsOut) {
    WriteSave([](MySave& s) {
        s.Builds[13].Level = 1;
        s.Builds[13].Worker = 5;
    });
    Open();
    ui.SetToggle(Auto(13), true);
    ASSERT_TRUE(B(13).AutoLevel);
    // A full store is what sets off the expansion on the next tick, and one second at speed one
    // gives that tick.
    B(13).Amount = B(13).Max;
    harness.StepSeconds(1.0);
    EXPECT_EQ(B(13).Level, 2);
    EXPECT_EQ(BoxText(), "煤矿井已扩建");
    EXPECT_TRUE(ui.IsOn(Auto(13)));
    // Too little land for the next 3 %: the expansion is refused and switched off.
    save().RestArea = 5;
    // Filled again so that this tick has the same cause to expand as the first. The free land is
    // what differs: the level stays at 2, and both the record and the toggle go off.
    B(13).Amount = B(13).Max;
    harness.StepSeconds(1.0);
    EXPECT_EQ(B(13).Level, 2);
    EXPECT_FALSE(B(13).AutoLevel);
    EXPECT_FALSE(ui.IsOn(Auto(13)));
    EXPECT_EQ(BoxText(), "空余领土不足，自动扩建关闭");
}

TEST_F(SettingsPage, LowLandSwitchesTheLowerTiersOffAndTheGridShowsIt) {
    Open();
    ui.SetToggle(Auto(1), true);
    ui.SetToggle(Auto(13), true);
    // Unlike the test above, no store is filled, so the switch-off comes from the low land itself.
    // At 100 building 1 loses its automatic expansion while building 13 keeps it.
    save().RestArea = 100;
    harness.StepSeconds(1.0);
    EXPECT_FALSE(B(1).AutoLevel);
    EXPECT_FALSE(ui.IsOn(Auto(1)));
    EXPECT_TRUE(B(13).AutoLevel);
    EXPECT_TRUE(ui.IsOn(Auto(13)));
}

TEST_F(SettingsPage, SavingByHandWritesTheFileOrSaysItIsBarred) {
    Open();
    // A number easy to find as plain text in the file. The second one, 888888, must not turn up
    // there, because saving is barred by then.
    save().TotalArea = 777777;
    ui.Press(kSet + "Buttons/SaveButton");
    EXPECT_EQ(BoxText(), "当前进度已保存");
    EXPECT_NE(engine::File::ReadAllText(MySave::SavePath()).find("777777"), std::string::npos);
    GameController::SaveCheck = false;
    save().TotalArea = 888888;
    ui.Press(kSet + "Buttons/SaveButton");
    EXPECT_EQ(BoxText(), "数据异常禁止保存");
    EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()).find("888888"), std::string::npos);
}

TEST_F(SettingsPage, AWriteThatFailsIsNotReportedAsSaved) {
    Open();
    // A folder where the file should be: the write cannot replace it.
    std::filesystem::remove(MySave::SavePath());
    // The nested folder keeps the outer one from being empty, so a plain remove of the save path
    // would fail too.
    std::filesystem::create_directories(std::filesystem::path(MySave::SavePath()) / "x");
    ui.Press(kSet + "Buttons/SaveButton");
    EXPECT_EQ(BoxText(), "存档写入失败");
}

TEST_F(SettingsPage, ExitSavesWhenAllowedThenQuitsOnce) {
    Open();
    int hooks = 0;
    engine::Application::AddQuitHook([&hooks] { ++hooks; });
    save().TotalArea = 654321;
    ui.Press(kSet + "Buttons/ExitButton");
    // No frame has run since the press, so the save was written within the press itself and not at
    // the quit.
    EXPECT_NE(engine::File::ReadAllText(MySave::SavePath()).find("654321"), std::string::npos);
    // A second press while the quit is still pending. The hook counter must end at 1, so the quit
    // may not be carried out twice.
    ui.Press(kSet + "Buttons/ExitButton");
    harness.Step(2);
    EXPECT_TRUE(harness.engine().hasQuit());
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(SettingsPage, ExitWithSavingBarredQuitsWithoutWriting) {
    Open();
    // The manual save test clears SaveCheck; here the other flag is cleared. It bars the write in
    // the same way but must not hold up the quit.
    GameController::CRCCheck = false;
    save().TotalArea = 246802;
    ui.Press(kSet + "Buttons/ExitButton");
    harness.Step(1, 0.6f);
    harness.Step(1, 0.6f);
    EXPECT_TRUE(harness.engine().hasQuit());
    EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()).find("246802"), std::string::npos);
}

}  // namespace
}  // namespace remake_test
