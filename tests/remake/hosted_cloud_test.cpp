// The remake's cloud steps end to end against the hosted store named by TINDREL_HOSTED_STORE_ENV
// (skipped without one): version check, the player's record made and brought up to date, the
// ranking of two accounts, a slot uploaded and downloaded. Each test signs up fresh accounts.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Scene.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/testing/HostedTestStore.h"
#include "platform/json/Json.h"
#include "platform/store/SignedInAccount.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

namespace hosted = platform::cloud::testing;
using platform::cloud::AccountSession;
using platform::cloud::CloudObject;
using platform::cloud::CloudQuery;
using platform::cloud::HostedCloudStore;

// Ends with a slash so that child names can be appended directly; kWindow does not, so its users
// add their own.
const std::string kSet = "Canvas/MainPanel/SetPanel/Panel/";
const std::string kWindow = kSet + "Cloud";

// Joins the game scene to a real store. A test signs in first, writes a village file, then starts
// the scene and lets its requests finish; the signed-in account decides which record Mine looks
// up, so signing in again changes whose record is read.
class HostedCloud : public RemakeScene {
protected:
    void SetUp() override {
        std::string why;
        server_ = hosted::FromEnvironment(&why);
        // Skipping returns from here with store_ still null, and TearDown runs all the same, so it
        // must not rely on a store having been made.
        if (!server_) GTEST_SKIP() << why;
        store_ = std::make_shared<HostedCloudStore>(server_->Options());
        platform::cloud::InstallStore(store_);
    }
    void TearDown() override {
        // The installed store and the signed-in account outlive the fixture object, so both are
        // cleared to keep the next test from starting with this one's account.
        platform::cloud::InstallStore(nullptr);
        platform::store::SignedInAccount().用户ID.clear();
        platform::store::SignedInAccount().用户名.clear();
    }

    // A fresh account, signed in as the launcher leaves it.
    AccountSession SignIn(const std::string& prefix) {
        // The id and nickname are copied into the shared account because Mine and the tests read
        // them from there. A second sign-in overwrites them, so a test that needs the earlier name
        // has to copy it first.
        AccountSession s = hosted::SignUpFresh(harness, *store_, prefix);
        platform::store::SignedInAccount().用户ID = s.account.ObjectId();
        platform::store::SignedInAccount().用户名 = s.account.Get<std::string>("nickname");
        return s;
    }
    void Use(const AccountSession& s) {
        store_->UseSession(s.account.ObjectId(), s.token);
        platform::store::SignedInAccount().用户ID = s.account.ObjectId();
        platform::store::SignedInAccount().用户名 = s.account.Get<std::string>("nickname");
    }

    // Until no request is in flight (the store answers in real time, the game's clock stands).
    void Settle() {
        // An idle queue is not yet the end of a chain: an answer may lead the game to send its
        // next request in a following frame. The two frames of zero length give it that chance
        // without moving game time, and the second wait covers what they started.
        auto queue = engine::Engine::Current().mainThreadQueue();
        ASSERT_TRUE(hosted::StepUntil(harness, [&] { return queue->backgroundJobs() == 0 && queue->empty(); }));
        harness.Step(2, 0.0f);
        ASSERT_TRUE(hosted::StepUntil(harness, [&] { return queue->backgroundJobs() == 0 && queue->empty(); }));
    }
    // The remake started and its cloud chain run to its end.
    void StartAndSettle() {
        StartScene();
        Settle();
    }
    // Imitates a restart within one process. Loading another scene replaces the running one before
    // the statics are reset, so the new start finds neither. The installed store, the signed-in
    // account and the save file stay as they were.
    void NextRun() {
        engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
        ASSERT_TRUE(harness.LoadScene("Elsewhere"));
        harness.Step(2, 0.0f);
        ResetGameControllerStatics();
        StartAndSettle();
    }
    // The signed-in account's record as the store holds it.
    std::optional<CloudObject> Mine() {
        // Asks the store afresh on each call, so the result is a snapshot that later game steps do
        // not update. It is empty when the account has no record.
        CloudQuery q("Tindrel1EX");
        q.WhereEqualTo("UserID", platform::store::SignedInAccount().用户ID);
        engine::Task<std::optional<CloudObject>> t = store_->First(q);
        return hosted::Await(harness, t);
    }
    void OpenSettings() { ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true); }

    // Declared before store_, so it is destroyed after it; empty when the test was skipped.
    std::optional<hosted::HostedServer> server_;
    std::shared_ptr<HostedCloudStore> store_;
};

TEST_F(HostedCloud, TheVersionCheckMakesTheRecordAndTheNextStartBringsItUpToDate) {
    SignIn("甲-");
    WriteVillage(25, [](MySave& s) { s.TotalArea = 61234; });
    StartAndSettle();
    EXPECT_TRUE(GameController::TapLinked);
    EXPECT_TRUE(harness.log().Contains("版本检测"));
    EXPECT_TRUE(harness.log().Contains("重制版数据库已创建"));
    auto mine = Mine();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Owner(), platform::store::SignedInAccount().用户ID);
    EXPECT_EQ(mine->Get<std::string>("UserName"), platform::store::SignedInAccount().用户名);
    EXPECT_EQ(mine->Get<int>("Population"), 25);
    EXPECT_EQ(mine->Get<int>("LinkTimes"), 1);
    EXPECT_EQ(mine->Get<int>("Version"), 35);
    EXPECT_EQ(mine->Get<int>("TotalArea"), 61234);
    EXPECT_EQ(mine->Get<int>("Error"), 0);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0u);

    // The next start: found, "LinkTimes" raised by the store, the pair replaced.
    WriteVillage(40, [](MySave& s) { s.TotalArea = 70000; });
    // The file was rewritten just before, so this start has new values to send. LinkTimes is
    // expected to go from 1 to 3 over it, not to 2.
    NextRun();
    mine = Mine();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Get<int>("LinkTimes"), 3);
    EXPECT_EQ(mine->Get<int>("Population"), 40);
    EXPECT_EQ(mine->Get<int>("TotalArea"), 70000);
    ASSERT_TRUE(GameController::LCData0.has_value());
    // The same object id shows that the existing record was updated and no second one was made for
    // the account.
    EXPECT_EQ(GameController::LCData0->ObjectId(), mine->ObjectId());
    EXPECT_TRUE(GameController::SaveCheck && GameController::CRCCheck);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(HostedCloud, TheRankingListsTwoAccountsInOrder) {
    // Above every record earlier runs left on the store: later runs rank higher.
    const auto since_2026 = std::chrono::system_clock::now().time_since_epoch() - std::chrono::seconds(1767225600);
    // Grows by one each second, so a later run outranks earlier ones. Starting from 1'000'000'000,
    // a 32-bit int leaves room for about 1.147 billion seconds, some 36 years.
    const int base =
        1'000'000'000 + static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(since_2026).count());
    // This account never starts the game: its record is saved directly, under its own session,
    // before the second sign-in takes over. Its population of base + 2 puts it one place above the
    // village of base + 1 started below.
    const AccountSession bob = SignIn("乙-");
    CloudObject record("Tindrel1EX");
    record.Set("UserID", bob.account.ObjectId());
    record.Set("UserName", platform::store::SignedInAccount().用户名);
    record.Set("Population", base + 2);
    record.Set("TotalArea", 15000);
    record.Set("Version", 35);
    record.Set("Error", 0);
    engine::Task<void> saving = store_->Save(record);
    hosted::Await(harness, saving);
    const std::string bob_name = platform::store::SignedInAccount().用户名;

    const AccountSession alice = SignIn("甲-");
    const std::string alice_name = platform::store::SignedInAccount().用户名;
    WriteVillage(base + 1);
    StartAndSettle();
    OpenSettings();
    ui.Press(kSet + "Buttons/LinkButton");
    ASSERT_TRUE(hosted::StepUntil(harness, [] { return !GameController::result1.empty(); }));
    harness.StepSeconds(0.6);
    if (ui.Label(kSet + "LinkText/Text1").empty()) {  // opened before the rows came: open again
        // The first press closes the panel and the second opens it again, now with the rows at
        // hand.
        ui.Press(kSet + "Buttons/LinkButton");
        ui.Press(kSet + "Buttons/LinkButton");
        harness.StepSeconds(0.6);
    }
    const std::string names = ui.Label(kSet + "LinkText/Text1");
    // The newline is part of the search so that a name matches only at the end of its line, not as
    // the beginning of a longer one.
    const auto bob_at = names.find(bob_name + "\n");
    const auto alice_at = names.find(alice_name + "\n");
    ASSERT_NE(bob_at, std::string::npos) << names;
    ASSERT_NE(alice_at, std::string::npos) << names;
    EXPECT_LT(bob_at, alice_at);
    // Both populations are searched for as one string, which also proves that the two rows are
    // adjacent.
    EXPECT_NE(ui.Label(kSet + "LinkText/Text2").find(std::to_string(base + 2) + "\n" + std::to_string(base + 1) + "\n"),
              std::string::npos);
    EXPECT_NE(ui.Label(kSet + "LinkText/Text3").find("1.5万"), std::string::npos);
}

TEST_F(HostedCloud, ASlotUploadedInOneRunIsDownloadedInALaterOne) {
    SignIn("甲-");
    WriteVillage(30, [](MySave& s) { s.TotalArea = 54321; });
    StartAndSettle();
    OpenSettings();
    ui.Press(kSet + "Buttons/CloudButton");
    ASSERT_TRUE(ui.Visible(kWindow + "/SaveCloudButton1"));
    EXPECT_EQ(ui.Label(kWindow + "/DetailText1"), "空");
    // Changed in memory after the start, so finding 7 in the slot shows that the upload takes the
    // running state and not the file loaded earlier.
    save().Hour = 7;
    ui.Press(kWindow + "/SaveCloudButton1");
    Settle();
    auto mine = Mine();  // the owner reads the slot
    ASSERT_TRUE(mine);
    const std::string uploaded = mine->Get<std::string>("Cloud1");
    MySave record;
    ASSERT_TRUE(platform::json::read_into(record, uploaded));
    // The checksum is computed again from the parsed record, so it must survive the way through
    // JSON and the store.
    EXPECT_EQ(record.crc, MySave::ComputeCrc(record));
    EXPECT_EQ(record.Hour, 7);
    EXPECT_EQ(mine->Get<std::string>("Cloud1Detail").substr(0, std::string("时间：").size()), "时间：");
    // Dividing by the ticks of a millisecond drops the finer part of both times before they are
    // compared.
    EXPECT_EQ(mine->Get<engine::DateTime>("CloudTime").Ticks() / engine::TimeSpan::TicksPerMillisecond,
              engine::Clock::Current().Now().Ticks() / engine::TimeSpan::TicksPerMillisecond);

    // An hour later the slot is offered again; its download ends the run with the slot in the file.
    harness.clock().AdvanceSeconds(61 * 60);
    // Differs from the 7 in the slot, so the running village and the uploaded one cannot be
    // confused.
    save().Hour = 9;
    NextRun();
    OpenSettings();
    ui.Press(kSet + "Buttons/CloudButton");
    ASSERT_TRUE(ui.Visible(kWindow + "/LoadCloudButton1"));
    ui.Press(kWindow + "/LoadCloudButton1");
    Settle();
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(harness.log().Contains("云存档已写入本地"));
    // Compares the whole text, so the run must also end without saving its own state over the
    // downloaded slot.
    EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()), uploaded);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace remake_test
