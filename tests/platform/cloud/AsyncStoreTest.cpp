/*
 * Runs the shared store rules on the embedded and the fake store, then checks what those rules
 * leave out: damaged or unusable files, injected failures, held answers, and opening a store from
 * settings. Requests return tasks, which Await finishes with the help of the harness, and the
 * harness also supplies the data folder and the log that the tests inspect. The installed store is
 * state shared by the whole program, so its test first installs null.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/ConfiguredStore.h"
#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/cloud/HostedCloudStore.h"
#include "store_rules.h"

namespace fs = std::filesystem;
using namespace platform::cloud;
using namespace store_rules;
using engine::Task;
using platform::cloud::testing::Await;

namespace {

const std::string kAlice = "a00000000000000000000001";

INSTANTIATE_TEST_SUITE_P(EmbeddedAndFake, Stores, ::testing::Values(Kind::Embedded, Kind::Fake), KindName);

TEST(EmbeddedStore, ADamagedFileIsReplacedByAFreshStoreWithAWarningAndANotice) {
    engine::testing::EngineHarness h;
    const fs::path file = h.dataPath() / "cloud.sqlite3";
    // These bytes lack the header that an SQLite file begins with. The temporary stream closes at
    // the end of the statement, so they are on disk before the store opens the file.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    EmbeddedCloudStore store({file, {VersionRecordSeed(35, 35, 35, 10)}, nullptr});
    EXPECT_EQ(store.WaitUntilOpen(), "");
    const std::string notice = store.OpeningNotice();
    EXPECT_NE(notice.find("damaged"), std::string::npos) << notice;
    EXPECT_EQ(h.log().messages(engine::LogLevel::Warning), std::vector<std::string>{notice});
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
    CloudQuery query("VersionController");
    Task<std::vector<CloudObject>> found = store.Find(query);
    // The one record is the seed passed to the constructor, so the replacement was seeded like a
    // new store.
    EXPECT_EQ(Await(h, found).size(), 1u);
}

TEST(EmbeddedStore, AnUnusableFileFailsRequestsWithItsReasonAndLogsOnce) {
    engine::testing::EngineHarness h;
    const fs::path file = h.dataPath() / "cloud.sqlite3";
    fs::create_directories(file);  // a folder where the file should be
    EmbeddedCloudStore store({file, {}, nullptr});
    // An empty result means the store opened, as in the test above; here it is the reason, which
    // names the file. The notice stays empty because no store was replaced.
    EXPECT_NE(store.WaitUntilOpen().find(file.string()), std::string::npos);
    EXPECT_EQ(store.OpeningNotice(), "");

    // A coroutine lambda reads its captures through the lambda object, so `ask` has to be a named
    // local that outlives both tasks.
    auto ask = [&]() -> Task<std::string> {
        CloudQuery query("VersionController");
        auto finding = store.Find(query);
        try {
            co_await finding;
        } catch (const CloudError& e) {
            co_return e.what();
        }
        co_return "answered";
    };
    Task<std::string> a = ask();
    // Both requests are started before either is awaited, and still the log holds a single error
    // and both get the same reason.
    Task<std::string> b = ask();
    const std::string why = Await(h, a);
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    EXPECT_EQ(Await(h, b), why);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1u);
}

TEST(FakeStore, InjectedFailuresAndHeldAnswers) {
    engine::testing::EngineHarness h;
    auto fake = std::make_shared<FakeCloudStore>();
    fake->SetAccount(kAlice);

    fake->FailNext(1);
    CloudObject o("Tindrel1");
    o.Set("UserID", kAlice);
    Task<void> failed = fake->Save(o);
    EXPECT_THROW(Await(h, failed), CloudError);
    EXPECT_TRUE(fake->All("Tindrel1").empty());
    // The object stays new and keeps its changes, which lets the very same object be saved again
    // below.
    EXPECT_TRUE(o.IsNew());

    // The next save sends the same changes again.
    fake->Hold();
    Task<void> saved = fake->Save(o);
    h.Step(10);
    // The request has been made but its answer is held, so even ten steps must not complete the
    // task.
    EXPECT_FALSE(saved.IsCompleted());
    EXPECT_EQ(fake->HeldAnswers(), 1u);
    fake->Release();
    Await(h, saved);
    // The failed save used up no id, so this object gets the first one.
    EXPECT_EQ(o.ObjectId(), "000000000000000000000001");
    ASSERT_EQ(fake->All("Tindrel1").size(), 1u);
    // Failed attempts are recorded too, which is why the save appears twice.
    EXPECT_EQ(fake->Requests(), (std::vector<std::string>{"save Tindrel1", "save Tindrel1"}));
}

TEST(CurrentStore, IsAClearErrorWhenNoneIsInstalled) {
    InstallStore(nullptr);
    EXPECT_FALSE(HasCurrentStore());
    EXPECT_THROW(CurrentStore(), std::logic_error);
}

}  // namespace

namespace {

TEST(ConfiguredStore, OpensTheSettingsDatabaseWithTheirVersionSeed) {
    engine::testing::EngineHarness h;
    platform::settings::Settings s;
    s.Set("cloud.database", "clouds/game.db");
    s.Set("cloud.version.ranking_size", "3");
    s.Set("cloud.version.forced", "0");
    auto store = OpenConfiguredStore(s, h.dataPath());
    CloudQuery query("VersionController");
    Task<std::optional<CloudObject>> t = store->First(query);
    auto record = Await(h, t);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Get<int>("PaihangNums"), 3);
    EXPECT_EQ(record->Get<int>("Tindrel1EXForceVersion"), 0);
    // No setting above gives this version, so 35 is the default that applies beside the two values
    // that were set.
    EXPECT_EQ(record->Get<int>("Tindrel1EXVersion"), 35);
    // The relative path is taken from the data folder, and its "clouds" folder exists although the
    // test never made it.
    EXPECT_TRUE(fs::exists(h.dataPath() / "clouds" / "game.db"));
}

TEST(ConfiguredStore, OpensTheHostedStoreTheSettingsNameWithItsPasswordAccounts) {
    engine::testing::EngineHarness h;
    platform::settings::Settings s;
    s.Set("cloud.kind", "hosted");
    EXPECT_THROW(OpenConfiguredStore(s, h.dataPath()), platform::settings::SettingsError);  // no address
    s.Set("cloud.address", "http://127.0.0.1:9/parse");
    auto hosted = OpenConfiguredStore(s, h.dataPath());
    EXPECT_NE(dynamic_cast<HostedCloudStore*>(hosted.get()), nullptr);
    // Callers can tell from this pointer whether a store has password accounts: it is set for the
    // hosted store and null for the default one below.
    EXPECT_NE(hosted->Accounts(), nullptr);
    EXPECT_FALSE(fs::exists(h.dataPath() / "cloud.sqlite3"));  // no local store beside it
    EXPECT_EQ(OpenConfiguredStore(platform::settings::Settings{}, h.dataPath())->Accounts(), nullptr);  // the default
}

}  // namespace
