// The two cloud save slots of the player's record: the window, upload, download and their mends.
#include <gtest/gtest.h>

#include <string>

#include "cloud_fixture.h"
#include "platform/format/Format.h"
#include "platform/json/Json.h"

namespace remake_test {
namespace {

// Works the two cloud slots from the window's buttons through to the player's record and the local
// save file. An upload puts the current save as text, a summary and the time into the record; a
// download writes a slot's text over the save file, bars further saving, stamps the record and
// quits. The tests share GameController's statics SaveCheck, cloudSave and LCData0, which decide
// whether either may run. The village is written first, since SlotText reads its file, then the
// record is put, then the page and the window are opened.
const std::string kSet = "Canvas/MainPanel/SetPanel/Panel/";
const std::string kCloudButton = kSet + "Buttons/CloudButton";
const std::string kWindow = kSet + "Cloud";
// The order is upload 1, download 1, upload 2, download 2, and the lists from SlotButtonsShown
// follow it.
const std::string kSlotButtons[] = {kWindow + "/SaveCloudButton1", kWindow + "/LoadCloudButton1",
                                    kWindow + "/SaveCloudButton2", kWindow + "/LoadCloudButton2"};
std::string Upload(int n) { return kWindow + "/SaveCloudButton" + std::to_string(n); }
std::string Download(int n) { return kWindow + "/LoadCloudButton" + std::to_string(n); }
std::string Detail(int n) { return kWindow + "/DetailText" + std::to_string(n); }

class CloudSlots : public CloudScene {
protected:
    // The text of a save that passes its check: this start's save file changed by `change`.
    std::string SlotText(const std::function<void(MySave&)>& change) {
        // Starts from the file WriteVillage wrote, so that call has to come first.
        MySave record;
        platform::json::read_into(record, engine::File::ReadAllText(MySave::SavePath()));
        change(record);
        // Computed after the change; any later edit of the record would leave a checksum that no
        // longer fits.
        record.crc = MySave::ComputeCrc(record);
        return MySave::Serialize(record);
    }
    // The player's record as found at the coming start, with the given slot keys.
    void PutMine(std::map<std::string, Value> values) {
        values.emplace("UserID", std::string(kMe));
        values.emplace("UserName", std::string(kMyName));
        values.emplace("Version", std::int64_t{35});
        Put(kMe, values);
    }
    void Open() {
        StartAndSettle();
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    }
    // The button toggles the window, so an open one is closed first. Opening it anew makes the
    // window work out its texts and buttons again. A failed ASSERT leaves only this helper; the
    // test itself runs on.
    void OpenWindow() {
        if (ui.Visible(kWindow)) ui.Press(kCloudButton);
        ui.Press(kCloudButton);
        ASSERT_TRUE(ui.Visible(kWindow));
    }
    std::vector<bool> SlotButtonsShown() {
        std::vector<bool> shown;
        for (const auto& b : kSlotButtons) shown.push_back(ui.Visible(b));
        return shown;
    }
    // Reads what is on disk, which can differ from the running game in save().
    std::string File() { return engine::File::ReadAllText(MySave::SavePath()); }
    bool Quit() { return engine::Application::isQuitting(); }
    std::string Box() {
        return ui.Visible("Canvas/MainPanel/MessageBOX") ? ui.Label("Canvas/MainPanel/MessageBOX/Text") : "";
    }
    const std::vector<bool> kAllHidden{false, false, false, false};
};

TEST_F(CloudSlots, AnEmptySlotOffersUploadOnlyAFilledOneBoth) {
    WriteVillage(30);
    // The slot's text is no save at all: the window goes by what the record holds and does not
    // check the text before offering the download.
    PutMine({{"Cloud1", std::string("…")}, {"Cloud1Detail", std::string("时间：2024/2/1 8:00:00\n版本：35")}});
    Open();
    EXPECT_TRUE(ui.Visible(kCloudButton));
    OpenWindow();
    EXPECT_EQ(ui.Label(Detail(1)), "时间：2024/2/1 8:00:00\n版本：35");
    EXPECT_EQ(ui.Label(Detail(2)), "空");
    EXPECT_EQ(SlotButtonsShown(), (std::vector<bool>{true, true, true, false}));
    ui.Press(kCloudButton);
    EXPECT_FALSE(ui.Visible(kWindow));
}

TEST_F(CloudSlots, TheRankingAndTheCloudWindowCloseEachOther) {
    WriteVillage(30);
    Open();
    OpenWindow();
    // The cloud window must be gone at once, while the ranking is looked for only after its own
    // wait.
    ui.Press(kSet + "Buttons/LinkButton");
    EXPECT_FALSE(ui.Visible(kWindow));
    harness.StepSeconds(0.6);
    EXPECT_TRUE(ui.Visible(kSet + "LinkText"));
    ui.Press(kCloudButton);
    EXPECT_FALSE(ui.Visible(kSet + "LinkText"));
    EXPECT_TRUE(ui.Visible(kWindow));
}

TEST_F(CloudSlots, AnUploadHoldsTheSaveAndASummaryAndRestsTheSlotsThisRunAndTheNext) {
    WriteVillage(30, [](MySave& s) { s.TotalArea = 54321; });
    Open();
    OpenWindow();
    // Moves the clock away from the start, so a time taken then could not pass for the time of the
    // press.
    harness.clock().AdvanceSeconds(5);
    save().Hour = 7;  // what the game holds now goes up
    const engine::DateTime pressed = engine::Clock::Current().Now();
    ui.Press(Upload(1));
    // The buttons hide on the press itself, before the record save has been answered.
    EXPECT_EQ(SlotButtonsShown(), kAllHidden);
    harness.Step(2);
    const auto mine = Mine();
    ASSERT_TRUE(mine);
    // A text that loads with a passing checksum and holds this moment's game.
    MySave uploaded;
    ASSERT_TRUE(platform::json::read_into(uploaded, TextOf(*mine, "Cloud1")));
    EXPECT_EQ(uploaded.crc, MySave::ComputeCrc(uploaded));
    EXPECT_EQ(uploaded.Hour, 7);
    // The upload also refreshes the checksum of the running game's save, so both agree.
    EXPECT_EQ(uploaded.crc, save().crc);
    EXPECT_EQ(uploaded.TimeData.LastTimeStamp, TimeSystem::GetTotalSeconds());
    EXPECT_EQ(TextOf(*mine, "Cloud1Detail"),
              "时间：" + platform::format::ToString(pressed) + "\n版本：35\n人口：30\n领土：54321");
    EXPECT_EQ(platform::cloud::ConvertValue<engine::DateTime>(mine->values.at("CloudTime"), "CloudTime"), pressed);
    EXPECT_TRUE(GameController::cloudSave);
    EXPECT_TRUE(harness.log().Contains("云存档已保存"));
    EXPECT_EQ(LogLines().back().find("云存档"), std::string::npos);  // silent for the player
    EXPECT_FALSE(Quit());

    // Opened again within the hour: the summary shows and every slot button rests.
    OpenWindow();
    EXPECT_EQ(ui.Label(Detail(1)).substr(0, std::string("时间：").size()), "时间：");
    EXPECT_EQ(SlotButtonsShown(), kAllHidden);

    // The rest comes from the stored CloudTime and so outlasts the run: after 30 minutes the slots
    // still rest, and another 31 bring it to 61, past the hour. Slot 2 is still empty then and
    // offers no download.
    harness.clock().AdvanceSeconds(30 * 60);
    NextRun();
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    OpenWindow();
    EXPECT_EQ(ui.Label(Detail(1)).substr(0, std::string("时间：").size()), "时间：");
    EXPECT_EQ(SlotButtonsShown(), kAllHidden);
    harness.clock().AdvanceSeconds(31 * 60);
    OpenWindow();
    EXPECT_EQ(SlotButtonsShown(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(CloudSlots, ASecondUploadOrADownloadAfterAnUploadDoesNothing) {
    WriteVillage(30);
    Open();
    ui.Press(kCloudButton);
    ui.Press(Upload(1));
    harness.Step(2);
    const int saves = Requests("save Tindrel1EX");
    // Called directly because the buttons are hidden by now; the refusal has to come from the
    // methods themselves.
    GameController::SaveCloud(2).Forget();
    GameController::LoadCloud(1).Forget();
    harness.Step(2);
    EXPECT_EQ(Requests("save Tindrel1EX"), saves);
    EXPECT_FALSE(Mine()->values.count("Cloud2"));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(GameController::SaveCheck);
}

TEST_F(CloudSlots, WithSavingBarredTheUploadIsSilentButTheButtonsStillHide) {
    WriteVillage(30);
    Open();
    OpenWindow();
    // Barred only after the window is open, so the upload button is still there to press.
    GameController::SaveCheck = false;
    const std::string before = save().crc;
    ui.Press(Upload(2));
    harness.Step(2);
    EXPECT_EQ(SlotButtonsShown(), kAllHidden);
    EXPECT_FALSE(Mine()->values.count("Cloud2"));
    EXPECT_FALSE(GameController::cloudSave);
    // An unchanged checksum shows that the upload gave up before it touched the running save.
    EXPECT_EQ(save().crc, before);
}

TEST_F(CloudSlots, ADownloadWritesTheSlotOverTheFileQuitsAndTheNextStartLoadsIt) {
    WriteVillage(30);
    const std::string text = SlotText([](MySave& s) {
        s.TotalArea = 777777;
        s.Hour = 13;
    });
    PutMine(
        {{"Cloud2", text}, {"Cloud2Detail", std::string("时间：2024/2/1 8:00:00\n版本：35\n人口：30\n领土：777777")}});
    Open();
    OpenWindow();
    ASSERT_TRUE(ui.Visible(Download(2)));
    const engine::DateTime pressed = engine::Clock::Current().Now();
    ui.Press(Download(2));
    // Checked before any step: the file is written during the press, ahead of the record save and
    // the quit.
    EXPECT_EQ(File(), text);
    // Saving has to be barred from here on, or the save on quit would put the old village back
    // over the slot.
    EXPECT_FALSE(GameController::SaveCheck);
    harness.Step(2);
    EXPECT_TRUE(Quit());
    EXPECT_TRUE(harness.log().Contains("云存档已写入本地"));
    EXPECT_TRUE(GameController::cloudSave);
    EXPECT_EQ(platform::cloud::ConvertValue<engine::DateTime>(Mine()->values.at("CloudTime"), "CloudTime"), pressed);
    harness.StepSeconds(3);
    EXPECT_EQ(File(), text);  // the save on quit wrote nothing over it

    // Clearing the statics and calling Init reads the file as a new program start would, including
    // the checksum test.
    ResetRemakeStatics();
    MySave::Init();  // the next start
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_EQ(save().TotalArea, 777777);
    EXPECT_EQ(save().Hour, 13);
}

TEST_F(CloudSlots, AnAutosaveOrASaveByHandDuringTheHeldRecordSaveWritesNothing) {
    WriteVillage(30);
    const std::string text = SlotText([](MySave& s) { s.TotalArea = 777777; });
    PutMine({{"Cloud2", text}, {"Cloud2Detail", std::string("有")}});
    Open();
    OpenWindow();
    // Keeps the record save unanswered, which stretches the time between writing the file and
    // quitting so that other saves can try to get in.
    store->Hold();
    ui.Press(Download(2));
    harness.StepSeconds(65);  // an automatic save is due after 60 ticks
    EXPECT_FALSE(Quit());
    EXPECT_EQ(File(), text);
    ui.Press(kSet + "Buttons/SaveButton");
    EXPECT_EQ(Box(), "数据异常禁止保存");
    EXPECT_EQ(File(), text);
    store->Release();
    harness.StepSeconds(3);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(File(), text);
}

TEST_F(CloudSlots, AFailedRecordSaveAfterTheDownloadStillQuitsWithTheSlotInTheFile) {
    WriteVillage(30);
    const std::string text = SlotText([](MySave& s) { s.TotalArea = 777777; });
    PutMine({{"Cloud1", text}, {"Cloud1Detail", std::string("有")}});
    Open();
    OpenWindow();
    // The download's own file write needs no request, so the one failure falls on the record save
    // that follows it.
    store->FailNext(1);
    ui.Press(Download(1));
    harness.StepSeconds(3);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(File(), text);
    EXPECT_TRUE(Warned("after the download"));
    EXPECT_FALSE(Mine()->values.count("CloudTime"));
}

// A slot text whose checksum no longer matches, and one that is no save at all.
class RefusedSlot : public CloudSlots, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedSlot, IsNotWrittenTheLogSaysSoAndTheGameGoesOn) {
    WriteVillage(30);
    std::string slotText = "not a save";
    if (GetParam()) {
        slotText = SlotText([](MySave& s) { s.TotalArea = 777777; });
        // Six digits for six digits keeps the text readable as a save, so the checksum alone gives
        // it away.
        slotText.replace(slotText.find("777777"), 6, "999999");
    }
    PutMine({{"Cloud1", slotText}, {"Cloud1Detail", std::string("有")}});
    Open();
    const std::string before = File();
    OpenWindow();
    ui.Press(Download(1));
    harness.Step(2);
    EXPECT_EQ(File(), before);
    EXPECT_TRUE(LogHas("云存档数据有误，未写入本地存档"));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(GameController::SaveCheck);
    EXPECT_FALSE(GameController::cloudSave);
    EXPECT_EQ(Requests("save Tindrel1EX"), 1);  // only the start's update
    const int hour = save().Hour;
    harness.StepSeconds(2.5);
    // Neither the clock nor saving may stay blocked after a refusal, because the game is not going
    // to quit.
    EXPECT_GT(save().Hour, hour);  // the clock runs on
}

// True gives the slot with the altered territory, false the text that is no save.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedSlot, ::testing::Values(true, false));

TEST_F(CloudSlots, AFailedUploadIsToldAndLeavesTheSlotUsable) {
    WriteVillage(30);
    PutMine({});
    Open();
    OpenWindow();
    store->FailNext(1);
    ui.Press(Upload(1));
    harness.Step(2);
    EXPECT_TRUE(LogHas("云存档上传失败，请稍后再试"));
    EXPECT_FALSE(GameController::cloudSave);
    // The keys set for the upload must also be gone from the record in memory. A leftover
    // CloudTime would make the slots rest for an hour, and a leftover summary would show a save
    // that was never stored.
    EXPECT_FALSE(GameController::LCData0->Has("CloudTime"));
    EXPECT_FALSE(GameController::LCData0->Has("Cloud1Detail"));
    EXPECT_FALSE(Mine()->values.count("Cloud1"));
    OpenWindow();
    EXPECT_EQ(ui.Label(Detail(1)), "空");
    EXPECT_EQ(SlotButtonsShown(), (std::vector<bool>{true, false, true, false}));
    // Just one request was set to fail, so the same slot now takes the upload.
    ui.Press(Upload(1));
    harness.Step(2);
    EXPECT_TRUE(Mine()->values.count("Cloud1"));
    EXPECT_TRUE(Mine()->values.count("CloudTime"));
    EXPECT_TRUE(GameController::cloudSave);
}

TEST_F(CloudSlots, WithoutThePlayersRecordTheWindowOffersNothing) {
    WriteVillage(30);
    // The held version query lets the failure be aimed at the record query. The result is a
    // reachable store without a player's record, which the two ASSERTs below confirm before the
    // window is tried.
    store->Hold();
    StartScene();
    store->FailNext(1);  // the record query fails
    store->Release();
    harness.Step(8);
    ASSERT_TRUE(GameController::TapLinked);
    ASSERT_FALSE(GameController::LCData0);
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    OpenWindow();
    EXPECT_EQ(ui.Label(Detail(1)), "空");
    EXPECT_EQ(SlotButtonsShown(), kAllHidden);
    const std::string crc = save().crc;
    // Called directly since no button is offered; without a record it must return before the
    // checksum is renewed.
    GameController::SaveCloud(1).Forget();
    harness.Step(2);
    EXPECT_EQ(save().crc, crc);
    EXPECT_FALSE(GameController::cloudSave);
}

}  // namespace
}  // namespace remake_test
