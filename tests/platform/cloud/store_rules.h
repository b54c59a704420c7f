#pragma once
// The rule suite every cloud store passes, through the asynchronous interface the game uses:
// requests answered later on the main thread, ownership, the version record, and the query and
// save rules of CloudQuery.h and CloudObject.h. Each test program instantiates it for its stores
// (cloud_test: embedded and fake; cloud_hosted_test: the hosted store).
//
// On the hosted store the accounts are fresh ones made for each test, and the records are of the
// test class the store serves for these suites (the game's classes take one record per account
// and name it after the account); those a test reads are told apart by a "UserName" of its own.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/cloud/testing/HostedTestStore.h"

namespace store_rules {

using namespace platform::cloud;
using engine::Task;
namespace hosted = platform::cloud::testing;

enum class Kind { Embedded, Fake, Hosted };

inline std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
    return info.param == Kind::Embedded ? "Embedded" : info.param == Kind::Fake ? "Fake" : "Hosted";
}

class Stores : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        const auto seeds = std::vector<SeedObject>{VersionRecordSeed(35, 35, 35, 10)};
        marker_ = hosted::FreshNickname("rules-");
        if (GetParam() == Kind::Hosted) {
            std::string why;
            const auto server = hosted::FromEnvironment(&why);
            if (!server) GTEST_SKIP() << why;
            hosted_ = std::make_shared<HostedCloudStore>(server->Options());
            records_ = "RuleTest";
            store_ = hosted_;
            alice_ = hosted::SignUpFresh(harness_, *hosted_, "alice-");
            bob_ = hosted::SignUpFresh(harness_, *hosted_, "bob-");
        } else {
            if (GetParam() == Kind::Embedded) {
                store_ = std::make_shared<EmbeddedCloudStore>(
                    EmbeddedCloudStore::Options{harness_.dataPath() / "cloud.sqlite3", seeds, nullptr});
            } else {
                store_ = std::make_shared<FakeCloudStore>(seeds);
            }
            alice_ = {CloudObject::FromRecord({kUserClass, "a00000000000000000000001", "", {}}), ""};
            bob_ = {CloudObject::FromRecord({kUserClass, "b00000000000000000000002", "", {}}), ""};
        }
        InstallStore(store_);
        SignInAs(alice_);
    }
    void TearDown() override { InstallStore(nullptr); }

    void SignInAs(const AccountSession& who) {
        if (hosted_) {
            hosted_->UseSession(who.account.ObjectId(), who.token);
        } else {
            store_->SetAccount(who.account.ObjectId());
        }
    }
    std::string Alice() const { return alice_.account.ObjectId(); }

    template <class T>
    T Await(Task<T>& task) {
        return hosted::Await(harness_, task);
    }
    // A record of this test, made by the signed-in account.
    CloudObject Make(std::map<std::string, Value> values) {
        CloudObject o(records_);
        o.Set("UserID", store_->Account());
        o.Set("UserName", marker_);
        for (auto& [k, v] : values) o.Set(k, v);
        Task<void> saving = store_->Save(o);
        Await(saving);
        return o;
    }
    CloudQuery Mine() const {
        CloudQuery q(records_);
        q.WhereEqualTo("UserName", marker_);
        return q;
    }
    std::optional<CloudObject> Fetch(const CloudObject& o) {
        CloudQuery q(records_);
        q.WhereEqualTo(kObjectIdKey, o.ObjectId());
        Task<std::optional<CloudObject>> t = store_->First(q);
        return Await(t);
    }

    engine::testing::EngineHarness harness_;
    std::shared_ptr<ICloudStore> store_;
    std::shared_ptr<HostedCloudStore> hosted_;
    AccountSession alice_{CloudObject(kUserClass), ""};
    AccountSession bob_{CloudObject(kUserClass), ""};
    std::string marker_;
    std::string records_ = "Tindrel1EX";  // the class of the records a test makes
};

// The player-record steps the game runs: find or create, then update with an increment.
inline Task<std::string> FindOrCreate(std::string records, std::string account, std::string name,
                                      std::vector<std::string>* steps) {
    const auto main = std::this_thread::get_id();
    // Locals only under co_await (GCC 12, see engine/Task.h).
    CloudQuery query(records);
    query.WhereEqualTo("UserID", account).WhereEqualTo("UserName", name);
    auto finding = query.First();
    std::optional<CloudObject> mine = co_await finding;
    steps->push_back(std::this_thread::get_id() == main ? "found on main" : "found ELSEWHERE");
    if (!mine) {
        CloudObject created(records);
        created.Set("UserID", account);
        created.Set("UserName", name);
        created.Set("LinkTimes", 1);
        auto saving = Save(created);
        co_await saving;
        steps->push_back(created.Owner() == account ? "created, owned" : "created, owner " + created.Owner());
        co_return "created";
    }
    mine->Increment("LinkTimes", 2);
    auto saving = Save(*mine);
    co_await saving;
    steps->push_back("updated to " + std::to_string(mine->Get<int>("LinkTimes")));
    co_return "updated";
}

TEST_P(Stores, RequestsCompleteLaterOnTheMainThread) {
    std::vector<std::string> steps;
    Task<std::string> first = FindOrCreate(records_, Alice(), marker_, &steps);
    EXPECT_FALSE(first.IsCompleted());  // never inside the call
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Await(first), "created");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], "found on main");
    EXPECT_EQ(steps[1], "created, owned");

    Task<std::string> second = FindOrCreate(records_, Alice(), marker_, &steps);
    EXPECT_EQ(Await(second), "updated");
    EXPECT_EQ(steps.back(), "updated to 3");
}

TEST_P(Stores, SavingAnotherAccountsObjectFailsTheAwaitingOperation) {
    std::vector<std::string> steps;
    Task<std::string> made = FindOrCreate(records_, Alice(), marker_, &steps);
    Await(made);

    SignInAs(bob_);
    auto steal = [](CloudQuery query) -> Task<std::string> {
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
    Task<std::string> t = steal(Mine());
    EXPECT_EQ(Await(t), "403 pending 1");  // refused, and the change is kept for a retry
    Task<std::vector<CloudObject>> still = Mine().Find();
    EXPECT_EQ(Await(still).size(), 1u);  // nothing changed
}

TEST_P(Stores, TheVersionRecordIsThere) {
    CloudQuery query("VersionController");
    Task<std::optional<CloudObject>> t = query.First();
    auto record = Await(t);
    ASSERT_TRUE(record.has_value());
    for (const char* key : {"Tindrel1EXVersion", "Tindrel1EXLowVersion", "Tindrel1EXForceVersion", "PaihangNums"})
        EXPECT_TRUE(record->Has(key)) << key;
    EXPECT_EQ(record->Owner(), "");    // the store's own: nobody may change it
    if (GetParam() != Kind::Hosted) {  // the hosted record is the maintainers'
        EXPECT_EQ(record->Get<int>("Tindrel1EXVersion"), 35);
        EXPECT_EQ(record->Get<int>("PaihangNums"), 10);
    }
}

TEST_P(Stores, TheRankingQueryFiltersOrdersSelectsAndLimits) {
    const auto n = [](std::int64_t v) { return Value(v); };
    Make({{"Population", n(500)}, {"Version", n(35)}, {"Error", n(0)}, {"Days", n(4)}});
    Make({{"Population", n(40)}, {"Version", n(35)}, {"Days", n(1)}});  // no "Error": listed
    Make({{"Population", n(900)}, {"Version", n(35)}, {"Error", n(1)}});
    Make({{"Population", n(800)}, {"Version", n(35)}, {"Error", n(2)}});
    Make({{"Population", n(700)}, {"Version", n(34)}, {"Error", n(0)}});                 // too old
    Make({{"Version", n(36)}, {"Error", n(0)}, {"Days", n(3)}});                         // no "Population": last
    Make({{"Population", n(40)}, {"Version", n(36)}, {"Error", n(0)}, {"Days", n(2)}});  // tie: after the first 40

    CloudQuery query = Mine();
    query.WhereGreaterThan("Version", 34).WhereNotContainedIn("Error", {1, 2}).OrderByDescending("Population");
    query.Select({"UserName", "Population", "Days"}).Limit(10);
    Task<std::vector<CloudObject>> all = store_->Find(query);
    const auto rows = Await(all);
    std::vector<int> days;
    for (const auto& r : rows) days.push_back(r.Get<int>("Days"));
    EXPECT_EQ(days, (std::vector<int>{4, 1, 2, 3}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Get<int>("Population"), 500);
    EXPECT_FALSE(rows[0].Has("Version"));  // only the keys asked for
    EXPECT_EQ(rows[0].Get<std::string>("UserName"), marker_);
    EXPECT_FALSE(rows[3].Has("Population"));

    query.Limit(2);
    Task<std::vector<CloudObject>> two = store_->Find(query);
    EXPECT_EQ(Await(two).size(), 2u);
    query.Limit(0);
    Task<std::vector<CloudObject>> none = store_->Find(query);
    EXPECT_TRUE(Await(none).empty());
}

TEST_P(Stores, IncrementsDatesAndRemovedKeysAsTheStoreKeepsThem) {
    CloudObject o(records_);
    o.Set("UserID", Alice());
    o.Set("UserName", marker_);
    o.Increment("LinkTimes", 2);  // from a missing key: counts from 0
    const engine::DateTime when(2024, 3, 1, 9, 30, 15, 250);
    o.Set("CloudTime", when);
    o.Set("Cloud1Detail", "时间：…");
    Task<void> created = store_->Save(o);
    Await(created);
    EXPECT_EQ(o.Get<int>("LinkTimes"), 2);

    // Another copy raises it meanwhile: the store adds to what it holds.
    auto other = Fetch(o);
    ASSERT_TRUE(other);
    other->Increment("LinkTimes", 5);
    Task<void> raised = store_->Save(*other);
    Await(raised);
    o.Increment("LinkTimes", 2);
    o.Remove("Cloud1Detail");
    Task<void> updated = store_->Save(o);
    Await(updated);
    EXPECT_EQ(o.Get<int>("LinkTimes"), 9);  // the store's total

    const auto stored = Fetch(o);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Get<int>("LinkTimes"), 9);
    EXPECT_EQ(stored->Get<engine::DateTime>("CloudTime"), when);
    EXPECT_FALSE(stored->Has("Cloud1Detail"));
    EXPECT_EQ(stored->Get<int>("Population"), 0);  // missing reads as nothing
    EXPECT_EQ(stored->Get<engine::DateTime>("Cloud2"), engine::DateTime::MinValue());
    EXPECT_EQ(stored->Get<std::string>("Cloud2"), "");
}

}  // namespace store_rules
