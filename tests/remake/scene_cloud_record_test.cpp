// The cloud version record and the player's cloud record at the remake's start, on the fake store.
#include <gtest/gtest.h>

#include <string>

#include "cloud_fixture.h"

namespace remake_test {
namespace {

// Starts the remake on a prepared store and checks what the start leaves in GameController's
// statics, in the player's record and in the message log. The version record is asked for first;
// when it arrives the population is read from the save, and with enough people the player's record
// is found or made, updated and saved. A test therefore sets up the store, the stored record and
// the village before the start. Tests of failures rely on that query order to hit the request they
// mean.
class CloudRecord : public CloudScene {
protected:
    // The player's record as found at the coming start.
    void PutMine(std::map<std::string, Value> values) {
        // emplace adds a key only where the caller gave none. Other keys stay absent unless a test
        // names them, so PutMine({}) is a record without LinkTimes, Version or Error.
        values.emplace("UserID", std::string(kMe));
        values.emplace("UserName", std::string(kMyName));
        Put(kMe, values);
    }
};

TEST_F(CloudRecord, APopulationOf19ReadsNoRecordAndMakesNone) {
    WriteVillage(19);
    StartAndSettle();
    // Shows that the version record did arrive, so the missing query below comes from the
    // population and not from an unreachable store.
    EXPECT_TRUE(GameController::TapLinked);
    EXPECT_EQ(GameController::pop, 19);
    EXPECT_EQ(Requests("find Tindrel1EX"), 0);
    EXPECT_FALSE(GameController::LCData0.has_value());
    EXPECT_TRUE(store->All("Tindrel1EX").empty());
}

TEST_F(CloudRecord, AFirstStartWith25PeopleMakesOneRecordOwnedByTheAccount) {
    WriteVillage(25, [](MySave& s) { s.TotalArea = 61234; });
    StartAndSettle();
    const auto all = store->All("Tindrel1EX");
    // Stops the test here if the count is wrong, because all[0] is read next.
    ASSERT_EQ(all.size(), 1u);
    const ObjectRecord& r = all[0];
    EXPECT_EQ(r.owner, kMe);
    EXPECT_EQ(TextOf(r, "UserID"), kMe);
    EXPECT_EQ(TextOf(r, "UserName"), kMyName);
    EXPECT_EQ(IntOf(r, "Population"), 25);
    // A newly made record starts at 1, while a record that is found grows by 2 at each start.
    EXPECT_EQ(IntOf(r, "LinkTimes"), 1);
    EXPECT_EQ(IntOf(r, "Days"), 1);
    EXPECT_EQ(IntOf(r, "Version"), 35);
    EXPECT_EQ(IntOf(r, "TotalArea"), 61234);
    EXPECT_EQ(IntOf(r, "Error"), 0);
    // The exact count also catches a key that is written beyond the eight checked above.
    EXPECT_EQ(r.values.size(), 8u);
    EXPECT_TRUE(LogHas("重制版数据库已创建"));
    EXPECT_TRUE(harness.log().Contains("========连接Tap数据库========"));
    ASSERT_TRUE(GameController::LCData0.has_value());
    EXPECT_EQ(GameController::LCData0->ObjectId(), r.object_id);
    EXPECT_TRUE(GameController::SaveCheck && GameController::CRCCheck);
}

struct PairCase {
    int people, area;              // now
    int wantPopulation, wantArea;  // stored afterwards (stored before: 500 and 80000)
};

class PopulationAndArea : public CloudRecord, public ::testing::WithParamInterface<PairCase> {};

// Population and territory are stored as a pair from one moment, so growth in one of them can
// lower the other.
TEST_P(PopulationAndArea, AreReplacedTogetherWhenEitherGrew) {
    const PairCase c = GetParam();
    PutMine({{"Population", std::int64_t{500}}, {"TotalArea", std::int64_t{80000}}, {"Version", std::int64_t{35}}});
    WriteVillage(c.people, [&](MySave& s) { s.TotalArea = c.area; });
    StartAndSettle();
    const auto mine = Mine();
    ASSERT_TRUE(mine);
    EXPECT_EQ(IntOf(*mine, "Population"), c.wantPopulation);
    EXPECT_EQ(IntOf(*mine, "TotalArea"), c.wantArea);
    EXPECT_EQ(store->All("Tindrel1EX").size(), 1u);  // found, not made again
}

// From 500 and 80000: the first case grows only in territory and its population drops to 300; the
// second grows only in population and its territory drops to 70000; the third grows in neither and
// the stored pair stays.
INSTANTIATE_TEST_SUITE_P(Table, PopulationAndArea,
                         ::testing::Values(PairCase{300, 90000, 300, 90000}, PairCase{600, 70000, 600, 70000},
                                           PairCase{400, 70000, 500, 80000}));

class StartCounter : public CloudRecord, public ::testing::WithParamInterface<std::pair<int, int>> {};

// A stored count (-1: none) and the count afterwards.
TEST_P(StartCounter, GrowsByTwoAlsoFromNothing) {
    const auto [stored, want] = GetParam();
    // A negative count leaves the key out, so the update has to begin from a missing value.
    if (stored >= 0) PutMine({{"LinkTimes", std::int64_t{stored}}});
    else PutMine({});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_EQ(IntOf(*Mine(), "LinkTimes"), want);
}

// 7 + 2 gives 9, and a missing count is taken as 0 and gives 2, not the 1 of a newly made record.
INSTANTIATE_TEST_SUITE_P(Table, StartCounter, ::testing::Values(std::pair{7, 9}, std::pair{-1, 2}));

struct ErrorCase {
    int totalDay, storedError, wantError;
};

class ErrorMark : public CloudRecord, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorMark, IsSetOnceMoreThan60DaysArePlayed) {
    const ErrorCase c = GetParam();
    PutMine({{"Error", std::int64_t{c.storedError}}, {"Days", std::int64_t{3}}});
    WriteVillage(25, [&](MySave& s) { s.TimeData.TotalDay = c.totalDay; });
    StartAndSettle();
    EXPECT_EQ(IntOf(*Mine(), "Error"), c.wantError);
    EXPECT_EQ(IntOf(*Mine(), "Days"), c.totalDay);  // raised to the days played
    // Mark 1 does not bar saving; only mark 2 does, as a later test shows.
    EXPECT_TRUE(GameController::SaveCheck);
}

// 60 days are still allowed and 61 set the mark. A mark of 1 that is already stored stays 1 and is
// not counted up.
INSTANTIATE_TEST_SUITE_P(Table, ErrorMark,
                         ::testing::Values(ErrorCase{61, 0, 1}, ErrorCase{60, 0, 0}, ErrorCase{61, 1, 1}));

// The stored 36 is above the program's 35, so the local save is barred, but the update of the
// record itself goes on and only its version is left alone.
TEST_F(CloudRecord, AHigherVersionInTheRecordBarsSavingAndStays) {
    PutMine({{"Version", std::int64_t{36}}, {"LinkTimes", std::int64_t{1}}});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_FALSE(GameController::SaveCheck);
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(LogHas("您已在更高版本保存，请更新程序版本"));
    EXPECT_EQ(IntOf(*Mine(), "Version"), 36);
    EXPECT_EQ(IntOf(*Mine(), "LinkTimes"), 3);  // the record is still saved
}

TEST_F(CloudRecord, ALowerVersionInTheRecordBecomesTheSaves) {
    PutMine({{"Version", std::int64_t{34}}});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_TRUE(GameController::SaveCheck);
    EXPECT_FALSE(LogHas("您已在更高版本保存，请更新程序版本"));
    EXPECT_EQ(IntOf(*Mine(), "Version"), 35);
}

// The first two numbers go into the version record; the flags say which of the two log lines must
// follow.
struct VersionCase {
    int newest, forced;
    bool newLine, forcedLine;
};

class VersionLines : public CloudRecord, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLines, TellOfANewerOrAForcedVersion) {
    const VersionCase c = GetParam();
    UseStore(VersionRecord{c.newest, 31, c.forced, 10});
    // 10 people are too few for a player's record, so whatever is logged or barred here comes from
    // the version record alone.
    WriteVillage(10);
    StartAndSettle();
    EXPECT_EQ(GameController::NewVersion, c.newest);
    EXPECT_EQ(GameController::LowVersion, 31);
    EXPECT_EQ(GameController::PaihangNums, 10);
    std::vector<std::string> cloudLines;
    // Keeps just the two lines in question, in log order, so the comparison below also checks
    // their order and that neither is repeated.
    for (const auto& l : LogLines())
        if (l == "检测到有新版本，请前往Taptap更新" || l == "此次为强制更新，更新之前无法保存") cloudLines.push_back(l);
    std::vector<std::string> want;
    if (c.newLine) want.push_back("检测到有新版本，请前往Taptap更新");
    if (c.forcedLine) want.push_back("此次为强制更新，更新之前无法保存");
    EXPECT_EQ(cloudLines, want);
    EXPECT_EQ(GameController::SaveCheck, !c.forcedLine);
}

// The program is version 35. A newest version of 36 is only announced; a forced version of 36 adds
// the second line and bars saving.
INSTANTIATE_TEST_SUITE_P(Table, VersionLines,
                         ::testing::Values(VersionCase{35, 35, false, false}, VersionCase{36, 35, true, false},
                                           VersionCase{36, 36, true, true}));

TEST_F(CloudRecord, TheErrorMarkTwoStopsTheClockAndEverySave) {
    PutMine({{"Error", std::int64_t{2}}});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_FALSE(GameController::CRCCheck);
    EXPECT_FALSE(GameController::SaveCheck);
    EXPECT_TRUE(LogHas("您的账号数据异常!!!"));
    EXPECT_EQ(IntOf(*Mine(), "LinkTimes"), 2);  // still saved
    // Read once the start has settled. Three seconds would otherwise move the game's hour on, so
    // an equal hour means the clock stands still.
    const int hour = save().Hour;
    harness.StepSeconds(3);
    EXPECT_EQ(save().Hour, hour);
}

class CloudTime : public CloudRecord, public ::testing::WithParamInterface<std::pair<double, const char*>> {};

TEST_P(CloudTime, TwoDaysOrMoreWithoutAnUploadAreTold) {
    const auto [daysAgo, line] = GetParam();
    const engine::DateTime now = engine::Clock::Current().Now();
    // The age is turned into ticks before the cast, so fractions of a day survive: 3.5 days become
    // three and a half times TicksPerDay.
    PutMine(
        {{"CloudTime", now - engine::TimeSpan(static_cast<std::int64_t>(daysAgo * engine::TimeSpan::TicksPerDay))}});
    WriteVillage(25);
    StartAndSettle();
    int told = 0;
    // Counts the message with any number of days in it, which also catches a wrong number or a
    // second line.
    for (const auto& l : LogLines()) told += l.find("天未上传云存档") != std::string::npos;
    if (*line) {
        EXPECT_TRUE(LogHas(line));
        EXPECT_EQ(told, 1);
    } else {
        EXPECT_EQ(told, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CloudTime,
                         ::testing::Values(std::pair<double, const char*>{3.5, "您已【3】天未上传云存档，请及时备份"},
                                           std::pair<double, const char*>{1.9, ""},
                                           std::pair<double, const char*>{2.0, "您已【2】天未上传云存档，请及时备份"}));

TEST_F(CloudRecord, ARecordThatNeverUploadedCountsFromTheEarliestDate) {
    PutMine({});
    WriteVillage(25);
    StartAndSettle();
    // A missing CloudTime is taken as the default DateTime, so the number of days runs from there
    // to the test's clock. The lower bound makes sure that this default lies in the distant past.
    const std::int64_t days = (engine::Clock::Current().Now() - engine::DateTime()).Days();
    EXPECT_GT(days, 700000);
    EXPECT_TRUE(LogHas("您已【" + std::to_string(days) + "】天未上传云存档，请及时备份"));
}

TEST_F(CloudRecord, WithoutAVersionRecordTheRankingAndSlotsAreUnavailable) {
    // The store answers but holds no version record. This case is told to the player, unlike the
    // failed query in the next test.
    UseStore(std::vector<platform::cloud::SeedObject>{});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_FALSE(GameController::TapLinked);
    EXPECT_TRUE(LogHas("无法访问tap数据库，排行及云存档不可用"));
    EXPECT_EQ(Requests("find Tindrel1EX"), 0);
    EXPECT_TRUE(store->All("Tindrel1EX").empty());
}

TEST_F(CloudRecord, AFailedVersionQueryIsOneWarningAndNothingShown) {
    WriteVillage(25);
    // Set before the start, so it hits the first request, which is the version query.
    store->FailNext(1);
    StartAndSettle();
    EXPECT_FALSE(GameController::TapLinked);
    // The population is read only when the version record arrives, so it keeps its reset value
    // here.
    EXPECT_EQ(GameController::pop, 0);
    EXPECT_TRUE(Warned("version record"));
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(LogHas("无法访问tap数据库，排行及云存档不可用"));
    EXPECT_EQ(Requests("find Tindrel1EX"), 0);
}

TEST_F(CloudRecord, AFailedRecordQueryLeavesNoRecord) {
    WriteVillage(25);
    // With the answers held, StartScene sends the version query and stops there. That gives the
    // moment to fail the next request, which StartAndSettle would have passed.
    store->Hold();
    StartScene();
    store->FailNext(1);  // the version query is made; the record query will fail
    store->Release();
    harness.Step(8);
    EXPECT_TRUE(GameController::TapLinked);
    EXPECT_EQ(GameController::pop, 25);
    EXPECT_FALSE(GameController::LCData0.has_value());
    EXPECT_TRUE(store->All("Tindrel1EX").empty());
    EXPECT_TRUE(Warned("finding the player's record"));
}

// Ownership decides, not the UserID in the values. Had this record been taken, its mark 2 and its
// version 99 would each have barred saving; instead a second record is made, with LinkTimes 1.
TEST_F(CloudRecord, ARecordAnotherAccountMadeWithTheSameIdIsNotThePlayers) {
    // Someone else's record claiming the player's id, with the error mark 2.
    Put("0000000000000000000000b2", {{"UserID", std::string(kMe)},
                                     {"UserName", std::string("冒名")},
                                     {"Error", std::int64_t{2}},
                                     {"Version", std::int64_t{99}}});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_TRUE(GameController::CRCCheck && GameController::SaveCheck);
    EXPECT_FALSE(LogHas("您的账号数据异常!!!"));
    ASSERT_TRUE(Mine());
    EXPECT_EQ(TextOf(*Mine(), "UserName"), kMyName);
    EXPECT_EQ(IntOf(*Mine(), "LinkTimes"), 1);
    EXPECT_TRUE(LogHas("重制版数据库已创建"));
    EXPECT_EQ(store->All("Tindrel1EX").size(), 2u);
}

// The update stops at the bad population before anything is sent, so LinkTimes stays 5 instead of
// growing to 7. This costs the player nothing locally: saving remains allowed.
TEST_F(CloudRecord, AValueThatDoesNotConvertEndsTheUpdateUnsaved) {
    PutMine({{"Population", std::string("很多")}, {"LinkTimes", std::int64_t{5}}});
    WriteVillage(25);
    StartAndSettle();
    EXPECT_EQ(IntOf(*Mine(), "LinkTimes"), 5);
    EXPECT_EQ(Requests("save Tindrel1EX"), 0);
    EXPECT_TRUE(Warned("updating the player's record"));
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(GameController::SaveCheck);
}

TEST_F(CloudRecord, ThePopulationIsTakenWhenTheVersionRecordArrives) {
    WriteVillage(25);
    store->Hold();
    StartScene();
    harness.Step(3);
    EXPECT_EQ(GameController::pop, 0);  // still waiting: the tab bar hides both cloud buttons
    // Changed while the version query is unanswered. A population read at the start would be 25,
    // so 31 proves it is read on arrival.
    save().Builds[0].Amount = 31;
    store->Release();
    harness.Step(8);
    EXPECT_EQ(GameController::pop, 31);
    EXPECT_EQ(IntOf(*Mine(), "Population"), 31);
}

}  // namespace
}  // namespace remake_test
