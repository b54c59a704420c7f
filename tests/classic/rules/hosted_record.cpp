// The classic chapter's cloud record on the hosted store named by TINDREL_HOSTED_STORE_ENV
// (skipped without one): made at the first check of a fresh account, counted and raised at the
// next, a newer version stored there stopping this run's saves, and another account's claim on
// the player's id stopping nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "classic_fixture.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/testing/HostedTestStore.h"
#include "platform/store/SignedInAccount.h"

namespace classic_test {
namespace {

namespace hosted = platform::cloud::testing;
using platform::cloud::CloudObject;

class HostedRecord : public ClassicScene {
protected:
    void SetUp() override {
        std::string why;
        const auto server = hosted::FromEnvironment(&why);
        if (!server) GTEST_SKIP() << why;
        store = std::make_shared<platform::cloud::HostedCloudStore>(server->Options());
        platform::cloud::InstallStore(store);
        player = hosted::SignUpFresh(harness, *store, "林-");
        Use(*player);
    }
    void Use(const platform::cloud::AccountSession& session) {
        store->UseSession(session.account.ObjectId(), session.token);
        platform::store::SignedInAccount().用户ID = session.account.ObjectId();
        platform::store::SignedInAccount().用户名 = session.account.Get<std::string>("nickname");
    }
    void TearDown() override {
        platform::cloud::InstallStore(nullptr);
        platform::store::SignedInAccount().用户ID.clear();
        platform::store::SignedInAccount().用户名.clear();
    }
    // A start with enough drifters for the check, its requests answered.
    void StartWith(int population, int version = 0) {
        WriteSaveAgo(1, [&](SingleSave& s) {
            s.hum0.Sum = 30;
            s.population = population;
            s.version = version;
        });
        StartScene();
        auto queue = engine::Engine::Current().mainThreadQueue();
        for (int settled = 0; settled < 3;) {  // no request in flight for a few frames running
            ASSERT_TRUE(hosted::StepUntil(harness, [&] { return queue->backgroundJobs() == 0; }));
            harness.Step(1, 0.0f);
            settled = queue->backgroundJobs() == 0 ? settled + 1 : 0;
        }
    }
    std::vector<CloudObject> Records() {
        platform::cloud::CloudQuery q("Tindrel1");
        q.WhereEqualTo("UserID", platform::store::SignedInAccount().用户ID);
        engine::Task<std::vector<CloudObject>> t = store->Find(q);
        return hosted::Await(harness, t);
    }

    std::shared_ptr<platform::cloud::HostedCloudStore> store;
    std::optional<platform::cloud::AccountSession> player;  // the signed-in player
};

TEST_F(HostedRecord, MadeAtTheFirstCheckAndCountedAtTheNext) {
    StartWith(120);
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Owner(), platform::store::SignedInAccount().用户ID);
    EXPECT_EQ(records[0].Get<std::string>("UserName"), platform::store::SignedInAccount().用户名);
    EXPECT_EQ(records[0].Get<int>("Population"), 120);
    EXPECT_EQ(records[0].Get<int>("LinkTimes"), 1);
    EXPECT_EQ(records[0].Get<int>("Version"), 0);
    EXPECT_TRUE(DebugHas("第一章数据库已创建"));

    LeaveScene();
    StartWith(150);
    records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Get<int>("Population"), 150);
    EXPECT_EQ(records[0].Get<int>("LinkTimes"), 2);
    EXPECT_TRUE(Main::SaveCheck);
}

TEST_F(HostedRecord, ANewerVersionThereStopsThisRunsSaves) {
    CloudObject newer("Tindrel1");
    newer.Set("UserID", platform::store::SignedInAccount().用户ID);
    newer.Set("Population", 10);
    newer.Set("LinkTimes", 1);
    newer.Set("Version", 3);
    engine::Task<void> saving = store->Save(newer);
    hosted::Await(harness, saving);
    StartWith(120);
    EXPECT_FALSE(Main::SaveCheck);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Get<int>("Version"), 3);
    EXPECT_EQ(records[0].Get<int>("Population"), 120);
    EXPECT_EQ(records[0].Get<int>("LinkTimes"), 2);
}

TEST_F(HostedRecord, AnotherAccountClaimingThePlayersIdNeverStopsTheirSaves) {
    // The hosted store itself refuses a record whose "UserID" is not the account that makes it;
    // the player's start then makes the player's own and goes on saving.
    const std::string me = player->account.ObjectId();
    Use(hosted::SignUpFresh(harness, *store, "冒-"));
    CloudObject claim("Tindrel1");
    claim.Set("UserID", me);
    claim.Set("LinkTimes", 7);
    claim.Set("Version", 3);
    engine::Task<void> saving = store->Save(claim);
    EXPECT_THROW(hosted::Await(harness, saving), platform::cloud::CloudError);

    Use(*player);
    StartWith(120);
    EXPECT_TRUE(Main::SaveCheck);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Owner(), me);
    EXPECT_EQ(records[0].Get<std::string>("UserName"), platform::store::SignedInAccount().用户名);
    EXPECT_EQ(records[0].Get<int>("LinkTimes"), 1);
    EXPECT_EQ(records[0].Get<int>("Version"), 0);
}

}  // namespace
}  // namespace classic_test
