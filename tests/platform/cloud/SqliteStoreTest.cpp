/*
 * Runs the SQLite object store on real database files and checks queries, saves, ownership,
 * seeding, recovery from damage and file permissions. The fixture gives a test an empty folder
 * with one database path in it, so closing a store and opening another on that path shows what
 * reached the disk. Data goes in through SaveRequest and comes back from Find as ObjectRecord
 * rows. Tests that expect an unusable store construct SqliteObjectStore directly, because Open()
 * reports such a store as a failure.
 */
#include "platform/cloud/SqliteObjectStore.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/testing/BadFiles.h"

namespace fs = std::filesystem;
using namespace platform::cloud;

namespace {

const std::string kAlice = "a00000000000000000000001";
const std::string kBob = "b00000000000000000000002";

class SqliteStore : public ::testing::Test {
protected:
    // The process id and the test name keep test processes running at the same time out of each
    // other's folders. A folder left under the same name is deleted first. The database file is
    // not created here, so the store has to make it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tindrel-cloud-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "cloud.sqlite3";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Uses EXPECT because a fatal ASSERT needs a function that returns void. An unusable store is
    // therefore still returned, and the test goes on with it.
    std::unique_ptr<SqliteObjectStore> Open(std::vector<SeedObject> seeds = {}) {
        auto db = std::make_unique<SqliteObjectStore>(file_, std::move(seeds));
        EXPECT_TRUE(db->usable()) << db->problem();
        return db;
    }

    // Creates an object of `cls` for `account` with the given values; returns its id.
    static std::string Create(SqliteObjectStore& db, const std::string& cls, const std::string& account,
                              std::map<std::string, Value> values) {
        SaveRequest r{cls, "", account, {}};
        r.changes.sets = std::move(values);
        return db.Save(r).object_id;
    }

    // A ranking player: the keys the ranking reads, Error left out when negative.
    static std::string Player(SqliteObjectStore& db, const std::string& name, int population, int version, int error) {
        std::map<std::string, Value> v{{"UserName", name},
                                       {"Population", std::int64_t{population}},
                                       {"Version", std::int64_t{version}},
                                       {"TotalArea", std::int64_t{population * 10}}};
        // An absent key is a different case from a stored 0: both pass the ranking's filter, but
        // only the absent one shows how the filter treats missing values.
        if (error >= 0) v["Error"] = std::int64_t{error};
        return Create(db, "Tindrel1EX", kAlice, v);
    }

    static std::vector<std::string> Names(const std::vector<ObjectRecord>& rows) {
        std::vector<std::string> names;
        for (const auto& r : rows) {
            auto it = r.values.find("UserName");
            names.push_back(it == r.values.end() ? "?" : std::get<std::string>(it->second));
        }
        return names;
    }

    static CloudQuery Ranking(int low_version, int limit) {
        CloudQuery q("Tindrel1EX");
        // The comparison is strict, so the lowest version is lowered by one, with 30 as the floor.
        // A low_version of 0 gives max(30, -1) = 30 and lists versions from 31 up; 35 gives 34 and
        // lists 35 and up.
        q.WhereGreaterThan("Version", std::max(30, low_version - 1))
            .WhereNotContainedIn("Error", {1, 2})
            .OrderByDescending("Population")
            .Limit(limit)
            .Select({"UserName", "Population", "TotalArea", "LinkTimes", "Days", "Version"});
        return q;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SqliteStore, EqualityFindsTheAccountsRecordAndNothingElse) {
    auto db = Open();
    Create(*db, "Tindrel1EX", kAlice, {{"UserID", kAlice}, {"Population", std::int64_t{25}}});
    const std::string bob = Create(*db, "Tindrel1EX", kBob, {{"UserID", kBob}});
    Create(*db, "Tindrel1", kBob, {{"UserID", kBob}});  // another class

    // Two records carry kBob, one in each class, so the id compared below tells which class the
    // row came from.
    auto found = db->Find(CloudQuery("Tindrel1EX").WhereEqualTo("UserID", kBob).Limit(1));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].object_id, bob);
    EXPECT_EQ(found[0].owner, kBob);
    EXPECT_TRUE(std::regex_match(bob, std::regex("[0-9a-f]{24}")));

    EXPECT_TRUE(db->Find(CloudQuery("Tindrel1EX").WhereEqualTo("UserID", "nobody")).empty());
    // The object id itself can be asked for, within the class.
    EXPECT_EQ(db->Find(CloudQuery("Tindrel1EX").WhereEqualTo(kObjectIdKey, bob)).at(0).object_id, bob);
    EXPECT_TRUE(db->Find(CloudQuery("Tindrel1").WhereEqualTo(kObjectIdKey, bob)).empty());
    EXPECT_TRUE(db->Find(CloudQuery("Tindrel1EX").WhereEqualTo("NoSuchKey", 1)).empty());
    EXPECT_TRUE(db->Find(CloudQuery("NoSuchClass")).empty());
    // Whole numbers and doubles compare by value; a text "25" is not the number 25.
    EXPECT_EQ(db->Find(CloudQuery("Tindrel1EX").WhereEqualTo("Population", Value(25.0))).size(), 1u);
    EXPECT_TRUE(db->Find(CloudQuery("Tindrel1EX").WhereEqualTo("Population", "25")).empty());
}

TEST_F(SqliteStore, RankingFiltersOrdersAndLimits) {
    auto db = Open();
    Player(*db, "old", 9000, 30, 0);      // version 30 is never listed
    Player(*db, "marked1", 8000, 35, 1);  // error marks leave the ranking
    Player(*db, "marked2", 7000, 35, 2);
    Player(*db, "tieFirst", 500, 35, 0);
    Player(*db, "noError", 600, 31, -1);  // lacking "Error" qualifies
    Player(*db, "top", 700, 36, 0);
    Player(*db, "tieSecond", 500, 35, 0);
    Player(*db, "low", 100, 35, 0);
    Create(*db, "Tindrel1EX", kAlice, {{"UserName", std::string("noPopulation")}, {"Version", std::int64_t{35}}});

    // The qualifying populations are 700, 600, 500, 500, 100 and one missing. The limit of 3 cuts
    // between the two rows with 500, so the one created first must be kept. The filters have to
    // apply before the limit, or the rows with 9000, 8000 and 7000 would use it up.
    EXPECT_EQ(Names(db->Find(Ranking(0, 3))), (std::vector<std::string>{"top", "noError", "tieFirst"}));
    // Ties keep creation order; objects lacking the order key come last.
    EXPECT_EQ(Names(db->Find(Ranking(31, 10))),
              (std::vector<std::string>{"top", "noError", "tieFirst", "tieSecond", "low", "noPopulation"}));
    // The floor is now 34, which drops noError with its version 31 although its population ranks
    // second.
    EXPECT_EQ(Names(db->Find(Ranking(35, 10))),
              (std::vector<std::string>{"top", "tieFirst", "tieSecond", "low", "noPopulation"}));
    EXPECT_TRUE(db->Find(Ranking(0, 0)).empty());

    // Only the selected keys come back.
    auto rows = db->Find(Ranking(0, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values.count("Error"), 0u);
    EXPECT_EQ(rows[0].values.size(), 4u);  // UserName, Population, TotalArea, Version (no LinkTimes/Days)
    EXPECT_EQ(CloudObject::FromRecord(rows[0]).Get<int>("LinkTimes"), 0);  // missing reads as nothing
}

TEST_F(SqliteStore, GreaterThanComparesWithinAKind) {
    auto db = Open();
    Create(*db, "C", kAlice, {{"UserName", std::string("number")}, {"Version", std::int64_t{40}}});
    // This value lies between the bound 31 and the next whole number, so it is found only if the
    // double is compared without being cut to 31.
    Create(*db, "C", kAlice, {{"UserName", std::string("double")}, {"Version", 31.5}});
    Create(*db, "C", kAlice, {{"UserName", std::string("text")}, {"Version", std::string("99")}});
    Create(*db, "C", kAlice, {{"UserName", std::string("missing")}});
    EXPECT_EQ(Names(db->Find(CloudQuery("C").WhereGreaterThan("Version", 31))),
              (std::vector<std::string>{"number", "double"}));
    // Texts compare as texts: "99" is greater than "5" by its first character, and the stored
    // numbers drop out.
    EXPECT_EQ(Names(db->Find(CloudQuery("C").WhereGreaterThan("Version", "5"))), (std::vector<std::string>{"text"}));
    EXPECT_TRUE(db->Find(CloudQuery("C").WhereGreaterThan("Nope", 0)).empty());
}

TEST_F(SqliteStore, IncrementsApplyAtSaveFromWhatTheStoreHolds) {
    auto db = Open();
    const std::string id = Create(*db, "Tindrel1EX", kAlice, {{"LinkTimes", std::int64_t{7}}});

    // Two handles of the same record, each incrementing: the store adds both.
    for (int amount : {2, 3}) {
        SaveRequest r{"Tindrel1EX", id, kAlice, {}};
        // The request carries an amount and no total, so the result depends on what the store
        // holds at each save: LinkTimes goes 7, 9, 12 and Fresh goes 0, 2, 5.
        r.changes.increments["LinkTimes"] = amount;
        r.changes.increments["Fresh"] = amount;  // a missing key counts from 0
        const SaveResult result = db->Save(r);
        EXPECT_EQ(result.owner, kAlice);
        EXPECT_TRUE(result.computed.count("LinkTimes"));
    }
    auto row = CloudObject::FromRecord(db->Find(CloudQuery("Tindrel1EX"))[0]);
    EXPECT_EQ(row.Get<int>("LinkTimes"), 12);
    EXPECT_EQ(row.Get<int>("Fresh"), 5);

    // Increment on create, and a text cannot be incremented (nothing of that save is kept).
    SaveRequest create{"Tindrel1", "", kBob, {}};
    create.changes.increments["LinkTimes"] = 1;
    const std::string other = db->Save(create).object_id;
    SaveRequest bad{"Tindrel1", other, kBob, {}};
    bad.changes.sets["UserName"] = std::string("b");
    bad.changes.sets["LinkTimes"] = std::string("x");
    EXPECT_NO_THROW(db->Save(bad));
    SaveRequest inc{"Tindrel1", other, kBob, {}};
    inc.changes.sets["Population"] = std::int64_t{5};
    // The set of Population is valid by itself but shares its request with an increment that must
    // fail. Finding no Population afterwards shows that a save is applied whole or not at all.
    inc.changes.increments["LinkTimes"] = 1;
    EXPECT_THROW(db->Save(inc), CloudError);
    EXPECT_EQ(db->Find(CloudQuery("Tindrel1"))[0].values.count("Population"), 0u);  // rolled back
}

TEST_F(SqliteStore, OnlyTheOwningAccountMayUpdate) {
    auto db = Open({VersionRecordSeed(35, 35, 35, 10)});
    const std::string id = Create(*db, "Tindrel1EX", kAlice, {{"Population", std::int64_t{1}}});
    struct Case {
        std::string account;
        std::string object_id;
        CloudErrorCode expected;
    };
    const std::string version_id = db->Find(CloudQuery("VersionController"))[0].object_id;
    // A wrong account and an empty one are refused alike, and a record without an owner is not
    // open to kAlice either. An id that matches nothing gives NotFound, so callers can tell it
    // from a refusal.
    const Case refused[] = {{kBob, id, CloudErrorCode::AccessDenied},
                            {"", id, CloudErrorCode::AccessDenied},
                            {kAlice, version_id, CloudErrorCode::AccessDenied},  // the store's own record
                            {kAlice, "ffffffffffffffffffffffff", CloudErrorCode::NotFound}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.account + " " + c.object_id);
        SaveRequest r{c.object_id == version_id ? "VersionController" : "Tindrel1EX", c.object_id, c.account, {}};
        r.changes.sets["Population"] = std::int64_t{999};
        try {
            db->Save(r);
            ADD_FAILURE() << "saved";
        } catch (const CloudError& e) {
            EXPECT_EQ(e.code(), c.expected) << e.what();
        }
    }
    EXPECT_EQ(std::get<std::int64_t>(db->Find(CloudQuery("Tindrel1EX"))[0].values.at("Population")), 1);

    SaveRequest ok{"Tindrel1EX", id, kAlice, {}};
    ok.changes.sets["Population"] = std::int64_t{2};
    db->Save(ok);
    EXPECT_EQ(std::get<std::int64_t>(db->Find(CloudQuery("Tindrel1EX"))[0].values.at("Population")), 2);

    // A store account's own object belongs to that account.
    SaveRequest user{kUserClass, "", "", {}};
    user.changes.sets["nickname"] = std::string("玩家");
    const SaveResult made = db->Save(user);
    EXPECT_EQ(made.owner, made.object_id);
}

TEST_F(SqliteStore, TheVersionRecordIsSeededOnlyWhenAbsent) {
    {
        // The inner block closes this store before the next one opens the same file, so the second
        // open finds the record already on disk.
        auto db = Open({VersionRecordSeed(36, 31, 35, 3)});
        auto rows = db->Find(CloudQuery("VersionController"));
        ASSERT_EQ(rows.size(), 1u);
        auto v = CloudObject::FromRecord(rows[0]);
        EXPECT_EQ(v.Get<int>("Tindrel1EXVersion"), 36);
        EXPECT_EQ(v.Get<int>("Tindrel1EXLowVersion"), 31);
        EXPECT_EQ(v.Get<int>("Tindrel1EXForceVersion"), 35);
        EXPECT_EQ(v.Get<int>("PaihangNums"), 3);
        EXPECT_EQ(v.Owner(), "");
    }
    // Reopened with other settings: the record kept outside the game stays as it is.
    auto db = Open({VersionRecordSeed(40, 40, 40, 40)});
    auto rows = db->Find(CloudQuery("VersionController"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CloudObject::FromRecord(rows[0]).Get<int>("PaihangNums"), 3);
}

TEST_F(SqliteStore, ObjectsLastAcrossReopening) {
    std::string id;
    {
        auto db = Open();
        id = Create(*db, "Tindrel1EX", kAlice,
                    {{"CloudTime", engine::DateTime(2024, 3, 1, 9, 0, 0)},
                     {"Cloud1", std::string("{\"crc\":\"1\"}")},
                     {"Ratio", 0.25},
                     {"Flag", true}});
    }
    auto db = Open();
    auto o = CloudObject::FromRecord(db->Find(CloudQuery("Tindrel1EX"))[0]);
    EXPECT_EQ(o.ObjectId(), id);
    EXPECT_EQ(o.Get<engine::DateTime>("CloudTime"), engine::DateTime(2024, 3, 1, 9, 0, 0));
    EXPECT_EQ(o.Get<std::string>("Cloud1"), "{\"crc\":\"1\"}");
    // Raw is compared with a Value, so the kind has to survive as well as the content: a Flag read
    // back as the whole number 1 would not equal Value(true).
    EXPECT_EQ(o.Raw("Ratio"), Value(0.25));
    EXPECT_EQ(o.Raw("Flag"), Value(true));
}

TEST_F(SqliteStore, RequestTextNeverBecomesSql) {
    auto db = Open();
    // Closes a quoted string and adds a statement of its own. It serves as class name, key and
    // value, so each of the three has to reach the database as data.
    const std::string nasty = "x'); DROP TABLE objects; --";
    Create(*db, nasty, kAlice, {{nasty, nasty}, {"UserID", std::string("' OR '1'='1")}});
    Create(*db, nasty, kAlice, {{"UserID", std::string("someone")}});
    // Pasted into a condition, this text would hold for both rows; compared as a value, it equals
    // the first row's UserID alone.
    auto rows = db->Find(CloudQuery(nasty).WhereEqualTo("UserID", "' OR '1'='1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0].values.at(nasty)), nasty);
    EXPECT_EQ(db->Find(CloudQuery(nasty)).size(), 2u);
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mask drops the file type but keeps the set-user-id, set-group-id and sticky bits, so a
// comparison with 0600 rules those out too.
mode_t ModeOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
}

TEST_F(SqliteStore, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    // A store with accounts, then damaged the ways a crash, a full disk or an editor damage it.
    const auto build = [&] {
        // Emptying the folder for each case removes the copy set aside by the case before, which
        // the later check for exactly one copy depends on.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto db = Open();
        std::vector<std::map<std::string, Value>> many;
        for (int i = 0; i < 3000; ++i)
            many.push_back({{"UserName", "player" + std::to_string(i)}, {"Population", std::int64_t{i}}});
        db->InsertMany("Tindrel1EX", kAlice, many);
    };  // checkpointed into the main file on close
    const auto overwrite = [&](std::uintmax_t at, std::size_t n) {
        // Opening for both reading and writing keeps the existing content; an ofstream opened for
        // writing alone would truncate the file before the seek.
        std::fstream f(file_, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        const std::string garbage(n, '\x5a');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    };
    // The garbage starts at half the file size, rounded down to a multiple of 4096: for 200704
    // bytes, half is 100352, dividing gives 24 and writing starts at 98304. An existing file of no
    // bytes counts as damaged, not as a new store.
    struct Case {
        const char* why;
        std::function<void()> damage;
    } cases[] = {
        {"not a database",
         [&] { std::ofstream(file_, std::ios::binary | std::ios::trunc) << "this is no database, just text"; }},
        {"garbage in its middle", [&] { overwrite(fs::file_size(file_) / 2 / 4096 * 4096, 4096); }},
        {"cut off", [&] { fs::resize_file(file_, fs::file_size(file_) / 2); }},
        {"empty", [&] { fs::resize_file(file_, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        build();
        c.damage();
        // Read before the store opens, because opening moves the damaged file away and puts a
        // fresh one at the same path.
        const std::string damaged = Bytes(file_);

        SqliteObjectStore db(file_, {VersionRecordSeed(35, 35, 35, 10)});
        // Recovery leaves a usable store and is reported through notice(), while problem()
        // explains why a store cannot be used.
        ASSERT_TRUE(db.usable()) << db.problem();
        EXPECT_NE(db.notice().find(file_.string()), std::string::npos) << db.notice();
        EXPECT_NE(db.notice().find("damaged"), std::string::npos) << db.notice();
        // The damaged bytes are kept under a name of their own.
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("cloud.sqlite3.damaged-") &&
                !e.path().filename().string().ends_with("-wal") && !e.path().filename().string().ends_with("-shm"))
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Bytes(aside[0]), damaged);
        EXPECT_NE(db.notice().find(aside[0].string()), std::string::npos) << db.notice();
        // A fresh store: the seeds are there, the old objects are not, and it takes new ones.
        EXPECT_EQ(db.Find(CloudQuery("VersionController")).size(), 1u);
        EXPECT_TRUE(db.Find(CloudQuery("Tindrel1EX")).empty());
        Create(db, "_User", "", {{"nickname", std::string("村长")}});
        EXPECT_EQ(db.Find(CloudQuery("_User")).size(), 1u);
    }
}

TEST_F(SqliteStore, AFileThatCannotBeOpenedLeavesTheStoreUnusableAndIsLeftAlone) {
    // The folder has content, so it can be neither opened as a database nor removed as an empty
    // directory.
    fs::create_directories(file_ / "inside");  // a folder where the file should be
    SqliteObjectStore db(file_, {VersionRecordSeed(35, 35, 35, 10)});
    EXPECT_FALSE(db.usable());
    EXPECT_TRUE(db.notice().empty());
    EXPECT_NE(db.problem().find(file_.string()), std::string::npos) << db.problem();
    try {
        db.Find(CloudQuery("VersionController"));
        ADD_FAILURE() << "no error";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.code(), CloudErrorCode::Unavailable);
        EXPECT_EQ(std::string(e.what()), db.problem());
    }
    EXPECT_THROW(db.Save(SaveRequest{"C", "", kAlice, {}}), CloudError);
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
    int entries = 0;
    // Adds 1 for each entry other than the blocking folder, so 0 shows that no copy or companion
    // file was left beside it.
    for (const auto& e : fs::directory_iterator(dir_)) entries += e.path() != file_;
    EXPECT_EQ(entries, 0);
}

TEST_F(SqliteStore, WhatIsNoRegularFileIsRefusedByNameAndLeftAlone) {
    using engine::testing::BadFile;
    for (const auto& c : engine::testing::BadFiles()) {
        if (c.kind == BadFile::OverCap) continue;  // a store has no size cap
        SCOPED_TRACE(c.name);
        fs::remove_all(file_);
        engine::testing::MakeBadFile(c.kind, file_);
        SqliteObjectStore db(file_, {VersionRecordSeed(35, 35, 35, 10)});
        EXPECT_FALSE(db.usable());
        EXPECT_NE(db.problem().find(file_.string()), std::string::npos) << db.problem();
        EXPECT_NE(db.problem().find(c.why), std::string::npos) << db.problem();
        // symlink_status looks at the entry itself, where status would follow the link and report
        // its target's type. An unchanged type shows that no regular file took the entry's place.
        EXPECT_EQ(fs::symlink_status(file_).type(), c.kind == BadFile::LinkToDevZero ? fs::file_type::symlink
                                                    : c.kind == BadFile::Fifo        ? fs::file_type::fifo
                                                                                     : fs::file_type::directory);
    }
}

TEST_F(SqliteStore, TheStoreFilesAreForTheirOwnerOnly) {
    {
        auto db = Open();
        Create(*db, "_User", "", {{"nickname", std::string("村长")}});
        // Checked after a write and while the store is open, because SQLite normally deletes the
        // -wal and -shm files when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(ModeOf(file_.string() + suffix), 0600u) << suffix;
    }
    // A file an older version left readable by all is tightened when it is opened.
    ::chmod(file_.c_str(), 0644);
    auto db = Open();
    EXPECT_EQ(ModeOf(file_), 0600u);
    // The folder it makes is the owner's too.
    const fs::path deeper = dir_ / "sub" / "cloud.sqlite3";
    // The parent folder does not exist yet, so the store has to make it before it can create the
    // file inside.
    SqliteObjectStore other(deeper);
    EXPECT_TRUE(other.usable()) << other.problem();
    EXPECT_EQ(ModeOf(dir_ / "sub"), 0700u);
}

}  // namespace
