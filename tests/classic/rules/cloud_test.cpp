// The player's cloud record: created once per account, raised and counted at every start, a
// newer version elsewhere stopping the saves of this run, and a record another account made
// with the player's id taken for nobody's.
#include <gtest/gtest.h>

#include <memory>

#include "classic_fixture.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/cloud/SqliteObjectStore.h"
#include "platform/store/SignedInAccount.h"

namespace classic_test {
namespace {

using platform::cloud::CloudObject;
using platform::cloud::ObjectRecord;

// The tests use this one value as the signed-in player's id, as the account the fake store works
// for and as the owner Mine() looks for. These three must stay equal, or the player's own record
// would count as a foreign one.
constexpr const char* kAccount = "0123456789abcdef01234567";

// The constructor runs before any test body, so the store and the signed-in player are in place
// when StartWith starts the scene. A test lays down records first with Put or PutForeign, then
// starts, then reads the database back through Records, Mine and Int.
class CloudRecord : public ClassicScene {
protected:
    CloudRecord() : store(std::make_shared<platform::cloud::FakeCloudStore>()) {
        platform::cloud::InstallStore(store);
        store->SetAccount(kAccount);
        platform::store::SignedInAccount().用户ID = kAccount;
        platform::store::SignedInAccount().用户名 = "小林";
    }
    // The installed store and the signed-in account are global, so they are undone here; otherwise
    // a later test in the same process would start with this player signed in.
    ~CloudRecord() override {
        platform::cloud::InstallStore(nullptr);
        platform::store::SignedInAccount().用户ID.clear();
        platform::store::SignedInAccount().用户名.clear();
    }

    // An object of the account made through the store, as an earlier start would have made it.
    void Put(const std::map<std::string, platform::cloud::Value>& values) {
        CloudObject o("Tindrel1");
        for (const auto& [k, v] : values) o.Set(k, v);
        auto saving = store->Save(o);
        // Saving finishes on later frames, so frames are stepped until it completes. The bound of
        // 20 turns a save that hangs into a failure instead of an endless loop.
        for (int i = 0; i < 20 && !saving.IsCompleted(); ++i) harness.Step(1, 0.0f);
        // A fatal assertion in a helper leaves the helper and not the test, so the test body still
        // runs on after a failure here.
        ASSERT_TRUE(saving.IsCompleted());
    }
    // A start of the classic scene with enough drifters for the check.
    // The territory comes from the conquests of the castle (recomputed at start).
    void StartWith(int population, int castleLevel, int version = 0) {
        WriteSaveAgo(1, [&](SingleSave& s) {
            // Thirty drifters are enough for the check to run; the last step of
            // NobodySignedInOrTooFewDriftersAsksNothing shows that 29 are not.
            s.hum0.Sum = 30;
            s.population = population;
            // The castle level decides the TotalArea that is sent: level 0 gives 1000 in these
            // tests and level 2 gives 1020.
            s.fight4.Level = castleLevel;
            s.version = version;
        });
        StartScene();
        harness.Step(10, 0.0f);  // the store answers on later frames
    }
    // An object another account made, claiming the player's id.
    void PutForeign(const std::map<std::string, platform::cloud::Value>& values) {
        // The record goes straight into the database with an owner of its own, because the store
        // was given kAccount in the constructor. The owner differs from kAccount, so Mine() leaves
        // the record out although its UserID matches.
        platform::cloud::SaveRequest request{"Tindrel1", "", "00000000000000000000beef", {}};
        request.changes.sets = values;
        // emplace does not replace an existing key, so a UserID passed in values would win over
        // the player's id.
        request.changes.sets.emplace("UserID", std::string(kAccount));
        store->Database().Save(request);
    }
    std::vector<ObjectRecord> Records() { return store->All("Tindrel1"); }
    std::vector<ObjectRecord> Mine() {
        std::vector<ObjectRecord> mine;
        for (const ObjectRecord& r : Records())
            if (r.owner == kAccount) mine.push_back(r);
        return mine;
    }
    std::size_t Warnings(const std::string& part) {
        std::size_t n = 0;
        for (const auto& line : harness.log().messages(engine::LogLevel::Warning))
            n += line.find(part) != std::string::npos;
        return n;
    }
    static std::int64_t Int(const ObjectRecord& r, const std::string& key) {
        // A missing key or a value of another type throws here, which fails the test instead of
        // yielding a default number.
        return std::get<std::int64_t>(r.values.at(key));
    }

    // The fixture keeps its own handle on the installed store, so Hold, Release and FailNext act
    // on the same object that the scene's check talks to.
    std::shared_ptr<platform::cloud::FakeCloudStore> store;
};

TEST_F(CloudRecord, TheFirstCheckCreatesTheAccountsRecord) {
    StartWith(120, 0);
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::get<std::string>(records[0].values.at("UserID")), kAccount);
    EXPECT_EQ(std::get<std::string>(records[0].values.at("UserName")), "小林");
    EXPECT_EQ(Int(records[0], "Population"), 120);
    EXPECT_EQ(Int(records[0], "LinkTimes"), 1);
    EXPECT_EQ(Int(records[0], "Version"), 0);
    EXPECT_EQ(Int(records[0], "TotalArea"), 1000);
    EXPECT_TRUE(DebugHas("第一章数据库已创建"));
    // LCData0 stays empty when the record has just been created; the tests where a stored record
    // is found expect it to be filled.
    EXPECT_FALSE(main().LCData0.has_value());
}

// The stored and the current value are compared field by field and the larger is kept: population
// 500 against 120 stays 500, area 900 against 1000 becomes 1000. LinkTimes goes from 4 to 5 for
// this start.
TEST_F(CloudRecord, ABetterStoredPopulationIsKeptAndTheStartCounted) {
    Put({{"UserID", std::string(kAccount)},
         {"UserName", std::string("小林")},
         {"Population", std::int64_t{500}},
         {"LinkTimes", std::int64_t{4}},
         {"Version", std::int64_t{0}},
         {"TotalArea", std::int64_t{900}}});
    StartWith(120, 0);
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Int(records[0], "Population"), 500);
    EXPECT_EQ(Int(records[0], "LinkTimes"), 5);
    EXPECT_EQ(Int(records[0], "TotalArea"), 1000);
    EXPECT_TRUE(Main::SaveCheck);
    EXPECT_TRUE(main().LCData0.has_value());
    EXPECT_TRUE(DebugHas(std::string("1UserID  ") + kAccount));
    EXPECT_TRUE(DebugHas("2UserName  小林"));
}

// The stored version 3 is above the save's 0, so local saving stops, yet the cloud record is still
// raised: population from 10 to 120, area from 1000 to 1020 and LinkTimes from 1 to 2. Version
// must stay 3, or the next start of the older game would be allowed to save.
TEST_F(CloudRecord, ANewerVersionStopsSavingAndTheRecordIsStillSaved) {
    Put({{"UserID", std::string(kAccount)},
         {"Population", std::int64_t{10}},
         {"LinkTimes", std::int64_t{1}},
         {"Version", std::int64_t{3}},
         {"TotalArea", std::int64_t{1000}}});
    StartWith(120, 2);
    EXPECT_FALSE(Main::SaveCheck);
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Int(records[0], "Version"), 3);
    EXPECT_EQ(Int(records[0], "Population"), 120);
    EXPECT_EQ(Int(records[0], "TotalArea"), 1020);
    EXPECT_EQ(Int(records[0], "LinkTimes"), 2);
    EXPECT_FALSE(SingleSave::Save());
    EXPECT_EQ(LogCount("您已在更高版本保存，存档已停止"), 1) << LogText();
}

// The foreign version 99 would stop the saves if the lookup trusted UserID alone. Ownership
// decides instead, so the player is treated as having no record and gets a new one with LinkTimes
// 1.
TEST_F(CloudRecord, ARecordAnotherAccountMadeWithThePlayersIdIsIgnoredAndThePlayersOwnMade) {
    PutForeign({{"UserName", std::string("冒名")},
                {"Version", std::int64_t{99}},
                {"LinkTimes", std::int64_t{7}},
                {"Population", std::int64_t{1}}});
    StartWith(120, 0);
    EXPECT_TRUE(Main::SaveCheck);
    EXPECT_TRUE(SingleSave::Save());
    ASSERT_EQ(Records().size(), 2u);
    const auto mine = Mine();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(std::get<std::string>(mine[0].values.at("UserName")), "小林");
    EXPECT_EQ(Int(mine[0], "LinkTimes"), 1);
    EXPECT_EQ(Int(mine[0], "Version"), 0);
    EXPECT_EQ(Int(mine[0], "Population"), 120);
    EXPECT_TRUE(DebugHas("第一章数据库已创建"));
    EXPECT_FALSE(main().LCData0.has_value());
    // The other account's object is left as it was.
    const ObjectRecord& foreign = Records()[0];
    EXPECT_EQ(Int(foreign, "LinkTimes"), 7);
    EXPECT_EQ(Int(foreign, "Population"), 1);
    EXPECT_EQ(Warnings("由其他账号创建"), 1u);
}

TEST_F(CloudRecord, ThePlayersOwnRecordIsFoundBehindAForeignOne) {
    // The foreign record is stored first and therefore comes first in Records(), so a lookup that
    // gave up at the first UserID match would miss the player's own record.
    PutForeign({{"Version", std::int64_t{99}}, {"LinkTimes", std::int64_t{7}}});
    Put({{"UserID", std::string(kAccount)},
         {"UserName", std::string("小林")},
         {"LinkTimes", std::int64_t{4}},
         {"Version", std::int64_t{0}}});
    StartWith(120, 0);
    EXPECT_TRUE(Main::SaveCheck);
    ASSERT_EQ(Records().size(), 2u);
    ASSERT_EQ(Mine().size(), 1u);
    EXPECT_EQ(Int(Mine()[0], "LinkTimes"), 5);
    EXPECT_EQ(Int(Records()[0], "LinkTimes"), 7);
    ASSERT_TRUE(main().LCData0.has_value());
    EXPECT_EQ(main().LCData0->Owner(), kAccount);
    EXPECT_EQ(Warnings("由其他账号创建"), 1u);
    EXPECT_FALSE(DebugHas("第一章数据库已创建"));
}

// A missing LinkTimes counts as 0 and becomes 1 with this start, and a missing Version is filled
// in from the save.
TEST_F(CloudRecord, ARecordWithoutLinkTimesGetsOne) {
    Put({{"UserID", std::string(kAccount)}});
    StartWith(5, 0);
    auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Int(records[0], "LinkTimes"), 1);
    EXPECT_EQ(Int(records[0], "Version"), 0);
    EXPECT_TRUE(Main::SaveCheck);
}

// Version 9 is higher than the save's 0, so SaveCheck would turn false if the update went on past
// the unreadable LinkTimes.
TEST_F(CloudRecord, AStoredValueThatIsNotANumberEndsTheUpdateAtThatStep) {
    Put({{"UserID", std::string(kAccount)},
         {"Population", std::int64_t{1}},
         {"LinkTimes", std::string("many")},
         {"Version", std::int64_t{9}}});
    StartWith(50, 0);
    EXPECT_TRUE(Main::SaveCheck);                                                // the version step was not reached
    EXPECT_EQ(std::get<std::int64_t>(Records()[0].values.at("Population")), 1);  // nothing saved
}

TEST_F(CloudRecord, ReenteringTheSceneWhileTheCheckWaitsMakesNoSecondRecord) {
    // Holding the answers keeps the first check unfinished while the scene is left and entered
    // again, the moment at which a second check could create a second record.
    store->Hold();
    StartWith(60, 0);
    LeaveScene();
    WriteSaveAgo(1, [](SingleSave& s) { s.hum0.Sum = 30; });
    StartScene();
    // Answers are released repeatedly with frames between them, so that a request made in response
    // to an earlier answer gets through as well.
    for (int i = 0; i < 5; ++i) {
        store->Release();
        harness.Step(2, 0.0f);
    }
    EXPECT_EQ(Records().size(), 1u);
    // Once it has finished, the next start checks again and finds the record.
    LeaveScene();
    StartScene();
    harness.Step(10, 0.0f);
    ASSERT_EQ(Records().size(), 1u);
    // The record was created with LinkTimes 1, and the start after the finished check adds one
    // more.
    EXPECT_EQ(Int(Records()[0], "LinkTimes"), 2);
}

// The check outlives the scene that began it: the stored version 2 still stops the saves, and the
// missing LinkTimes is still written as 1.
TEST_F(CloudRecord, AnAnswerAfterTheSceneWasLeftStillAppliesTheVersionRule) {
    Put({{"UserID", std::string(kAccount)}, {"Version", std::int64_t{2}}});
    store->Hold();
    StartWith(60, 0);
    LeaveScene();
    store->Release();
    harness.Step(5, 0.0f);
    store->Release();
    harness.Step(5, 0.0f);
    EXPECT_FALSE(Main::SaveCheck);
    EXPECT_EQ(Int(Records()[0], "LinkTimes"), 1);
}

// The two conditions are tried one at a time: first enough drifters but no user id, then the id
// but one drifter too few. Looking at Requests() proves that no query was sent, which an empty
// record list would not.
TEST_F(CloudRecord, NobodySignedInOrTooFewDriftersAsksNothing) {
    platform::store::SignedInAccount().用户ID.clear();
    StartWith(60, 0);
    EXPECT_TRUE(store->Requests().empty());
    LeaveScene();
    platform::store::SignedInAccount().用户ID = kAccount;
    WriteSaveAgo(1, [](SingleSave& s) { s.hum0.Sum = 29; });
    StartScene();
    harness.Step(5, 0.0f);
    EXPECT_TRUE(store->Requests().empty());
}

// A failed query must not be taken for an answer that no record exists, or a network error would
// lead to a duplicate. Saving also stays allowed.
TEST_F(CloudRecord, AFailedQueryCreatesNothing) {
    store->FailNext(1);
    StartWith(60, 0);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Main::SaveCheck);
}

}  // namespace
}  // namespace classic_test
