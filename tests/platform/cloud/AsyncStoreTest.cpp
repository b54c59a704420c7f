#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/ConfiguredStore.h"
#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/FakeCloudStore.h"

namespace fs = std::filesystem;
using namespace platform::cloud;
using engine::Task;

namespace {

const std::string kAlice = "a00000000000000000000001";
const std::string kBob = "b00000000000000000000002";

// Steps frames until the task has finished (the embedded store answers from its worker).
template <class T>
T Await(engine::testing::EngineHarness& h, Task<T>& task) {
  for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
    h.Step();
    if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!task.IsCompleted()) throw std::runtime_error("task never finished");
  return task.Result();
}

enum class Kind { Embedded, Fake };

class Stores : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    const auto seeds = std::vector<SeedObject>{VersionRecordSeed(35, 35, 35, 10)};
    if (GetParam() == Kind::Embedded) {
      store_ = std::make_shared<EmbeddedCloudStore>(
          EmbeddedCloudStore::Options{harness_.dataPath() / "cloud.sqlite3", seeds, nullptr});
    } else {
      store_ = std::make_shared<FakeCloudStore>(seeds);
    }
    InstallStore(store_);
  }
  void TearDown() override { InstallStore(nullptr); }

  engine::testing::EngineHarness harness_;
  std::shared_ptr<ICloudStore> store_;
};

// The player-record steps the game runs: find or create, then update with an increment.
Task<std::string> FindOrCreate(std::string account, std::vector<std::string>* steps) {
  const auto main = std::this_thread::get_id();
  // Locals only under co_await (GCC 12, see engine/Task.h).
  CloudQuery query("Tindrel1EX");
  query.WhereEqualTo("UserID", account);
  auto finding = query.First();
  std::optional<CloudObject> mine = co_await finding;
  steps->push_back(std::this_thread::get_id() == main ? "found on main" : "found ELSEWHERE");
  if (!mine) {
    CloudObject created("Tindrel1EX");
    created.Set("UserID", account);
    created.Set("LinkTimes", 1);
    auto saving = Save(created);
    co_await saving;
    steps->push_back("created " + created.ObjectId());
    co_return "created";
  }
  mine->Increment("LinkTimes", 2);
  auto saving = Save(*mine);
  co_await saving;
  steps->push_back("updated to " + std::to_string(mine->Get<int>("LinkTimes")));
  co_return "updated";
}

TEST_P(Stores, RequestsCompleteLaterOnTheMainThread) {
  store_->SetAccount(kAlice);
  std::vector<std::string> steps;
  Task<std::string> first = FindOrCreate(kAlice, &steps);
  EXPECT_FALSE(first.IsCompleted());  // never inside the call
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(Await(harness_, first), "created");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], "found on main");

  Task<std::string> second = FindOrCreate(kAlice, &steps);
  EXPECT_EQ(Await(harness_, second), "updated");
  EXPECT_EQ(steps.back(), "updated to 3");
}

TEST_P(Stores, SavingAnotherAccountsObjectFailsTheAwaitingOperation) {
  store_->SetAccount(kAlice);
  std::vector<std::string> steps;
  Task<std::string> made = FindOrCreate(kAlice, &steps);
  Await(harness_, made);

  store_->SetAccount(kBob);
  auto steal = []() -> Task<std::string> {
    CloudQuery query("Tindrel1EX");
    auto finding = query.First();
    std::optional<CloudObject> o = co_await finding;
    o->Set("UserName", "bob was here");
    auto saving = Save(*o);
    try {
      co_await saving;
    } catch (const CloudError& e) {
      co_return std::to_string(static_cast<int>(e.code())) + " pending " +
          std::to_string(o->Pending().sets.size());
    }
    co_return "saved";
  };
  Task<std::string> t = steal();
  EXPECT_EQ(Await(harness_, t), "403 pending 1");  // refused, and the change is kept for a retry
}

TEST_P(Stores, TheVersionRecordIsThere) {
  CloudQuery query("VersionController");
  Task<std::optional<CloudObject>> t = query.First();
  auto record = Await(harness_, t);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Get<int>("Tindrel1EXVersion"), 35);
  EXPECT_EQ(record->Get<int>("PaihangNums"), 10);
}

INSTANTIATE_TEST_SUITE_P(EmbeddedAndFake, Stores, ::testing::Values(Kind::Embedded, Kind::Fake),
                         [](const auto& info) { return info.param == Kind::Embedded ? "Embedded" : "Fake"; });

TEST(EmbeddedStore, ADamagedFileIsReplacedByAFreshStoreWithAWarningAndANotice) {
  engine::testing::EngineHarness h;
  const fs::path file = h.dataPath() / "cloud.sqlite3";
  std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
  EmbeddedCloudStore store({file, {VersionRecordSeed(35, 35, 35, 10)}, nullptr});
  EXPECT_EQ(store.WaitUntilOpen(), "");
  const std::string notice = store.OpeningNotice();
  EXPECT_NE(notice.find("damaged"), std::string::npos) << notice;
  EXPECT_EQ(h.log().messages(engine::LogLevel::Warning), std::vector<std::string>{notice});
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
  CloudQuery query("VersionController");
  Task<std::vector<CloudObject>> found = store.Find(query);
  EXPECT_EQ(Await(h, found).size(), 1u);
}

TEST(EmbeddedStore, AnUnusableFileFailsRequestsWithItsReasonAndLogsOnce) {
  engine::testing::EngineHarness h;
  const fs::path file = h.dataPath() / "cloud.sqlite3";
  fs::create_directories(file);  // a folder where the file should be
  EmbeddedCloudStore store({file, {}, nullptr});
  EXPECT_NE(store.WaitUntilOpen().find(file.string()), std::string::npos);
  EXPECT_EQ(store.OpeningNotice(), "");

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
  EXPECT_TRUE(o.IsNew());

  // The next save sends the same changes again.
  fake->Hold();
  Task<void> saved = fake->Save(o);
  h.Step(10);
  EXPECT_FALSE(saved.IsCompleted());
  EXPECT_EQ(fake->HeldAnswers(), 1u);
  fake->Release();
  Await(h, saved);
  EXPECT_EQ(o.ObjectId(), "000000000000000000000001");
  ASSERT_EQ(fake->All("Tindrel1").size(), 1u);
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
  EXPECT_EQ(record->Get<int>("Tindrel1EXVersion"), 35);
  EXPECT_TRUE(fs::exists(h.dataPath() / "clouds" / "game.db"));
}

}  // namespace
