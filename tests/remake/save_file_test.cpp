// The save file: new game, checksum test, writes, cloud texts.
#include <nlohmann/json.hpp>

#include "foundation/Pallurmono.h"
#include "remake/core/TimeSystem.h"
#include "save_fixture.h"

namespace save_test {
namespace {

using Tindrel1EX::TimeSystem;

// MySave::Init writes a new game when there is no file; otherwise it reads the file, checks the
// record and sets the flags that allow or bar Save and SaveCloud. Tests of an existing file start
// from WriteNewGame, which leaves a good file but resets record, flags and log, so the next Init
// takes the reading path. LoadCloud puts a checked text in the file for a later Init to read.
TEST_F(SaveTest, FirstStartWritesANewGame) {
    ASSERT_FALSE(std::filesystem::exists(MySave::SavePathDirectory()));
    MySave::Init();
    ASSERT_TRUE(engine::File::Exists(MySave::SavePath()));
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(GameController::SaveCheck);

    const std::string text = ReadFile(MySave::SavePath());
    // This prefix is 12 characters long, so the digits sit at 12 to 19, the closing quote at 20
    // and the comma at 21. The tests below cut the checksum out with substr(12, 8), so crc must
    // stay the first member, indented by two blanks.
    EXPECT_EQ(text.substr(0, 12), "{\n  \"crc\": \"");
    const std::string digits = text.substr(12, 8);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    EXPECT_EQ(text.substr(20, 2), "\",");
    // The checksum covers the text from character 21 on, and the file is the record's text.
    EXPECT_EQ(digits, foundation::Pallurmono::ToCRC16(text.substr(21)));
    EXPECT_EQ(text, MySave::Serialize(*MySave::Instance));

    const MySave& s = *MySave::Instance;
    // A new game goes through the version steps too. The step from 34 alone gives 500000 s, 50 of
    // the 55 points and 300000 of the 330000 land added to both areas (50000 to 380000, 45987 to
    // 375987).
    EXPECT_EQ(s.Version, 35);
    EXPECT_EQ(s.AchievePoints, 55);
    EXPECT_EQ(s.AchievePointsMax, 55);
    EXPECT_EQ(s.TotalArea, 380000);
    EXPECT_EQ(s.RestArea, 375987.0);
    EXPECT_EQ(s.TotalOfflineTime, 80000 + 50000 + 500000);
    EXPECT_EQ(s.TimeData.FirstTimeStamp, TimeSystem::GetTotalSeconds());
    EXPECT_EQ(s.TimeData.LastTimeStamp, TimeSystem::GetTotalSeconds());
    EXPECT_EQ(s.TimeData.LastDay, TimeSystem::GetTotalDays());
    EXPECT_EQ(s.TimeData.LastMonth, TimeSystem::GetTotalDays() / 30);
    EXPECT_EQ(s.TimeData.LastWeek, TimeSystem::GetTotalDays() / 7);
    EXPECT_EQ(s.TimeData.CurrentTimeStamp, 0);
    EXPECT_EQ(s.TimeData.TotalDay, 1);
    EXPECT_NE(text.find("\"Version\": 35,"), std::string::npos);
    // Doubles keep their ".0". The checksum runs over this text, so another number format would
    // change it.
    EXPECT_NE(text.find("\"RestArea\": 375987.0,"), std::string::npos);

    const std::vector<std::string> expected = {"MySave Init", "当前CRC为：" + digits, "存档已写入"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(SaveTest, NewGameTables) {
    MySave::Init();
    const MySave& s = *MySave::Instance;
    ASSERT_EQ(s.Builds.size(), 24u);
    ASSERT_EQ(s.Machines.size(), 4u);
    ASSERT_EQ(s.Achievements.size(), 8u);
    ASSERT_EQ(s.UpgradeItems.size(), 6u);
    // index: rank, level, type, resname, worker, workamount, amount, max
    const struct {
        int index, rank, level, type;
        const char* resName;
        int worker;
        double workAmount, amount, max;
    } rows[] = {
        {0, 0, 10, 0, "流民", 6, 1, 10, 10}, {1, 0, 1, 1, "清水", 2, 1, 100, 200}, {2, 0, 1, 1, "食物", 2, 1, 100, 200},
        {3, 0, 1, 1, "木头", 0, 1, 0, 200},  {5, 0, 0, 1, "文化", 0, 1, 0, 200},   {6, 1, 0, 0, "村民", 0, 2, 0, 1},
        {11, 1, 0, 1, "知识", 0, 1, 0, 200}, {12, 2, 0, 0, "镇民", 0, 4, 0, 1},    {15, 2, 0, 1, "电力", 0, 1, 0, 200},
        {18, 3, 0, 0, "市民", 0, 8, 0, 1},   {23, 3, 0, 1, "燃料", 0, 1, 0, 200},
    };
    for (const auto& r : rows) {
        const auto& b = s.Builds[r.index];
        EXPECT_EQ(b.ID, r.index);
        EXPECT_EQ(b.Rank, r.rank) << r.index;
        EXPECT_EQ(b.Level, r.level) << r.index;
        EXPECT_EQ(b.Type, r.type) << r.index;
        EXPECT_EQ(b.ResName, r.resName) << r.index;
        EXPECT_EQ(b.Worker, r.worker) << r.index;
        EXPECT_EQ(b.WorkAmount, r.workAmount) << r.index;
        EXPECT_EQ(b.Amount, r.amount) << r.index;
        EXPECT_EQ(b.Max, r.max) << r.index;
        EXPECT_EQ(b.Name, "");
        EXPECT_FALSE(b.AutoLevel);
    }
    // Four ranks of six buildings: 0 to 5 give rank 0, and 23 / 6 gives 3.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(s.Builds[i].Rank, i / 6) << i;
    const char* devices[] = {"填海造陆装置", "净水处理装置", "无土栽培单元", "燃油发电机组"};
    // A ResID is an index into Builds: 15 is the 电力 row above, the same name Machines[3] carries
    // in ResName.
    const int resIds[] = {0, 1, 2, 15};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Machines[i].Name, devices[i]);
        EXPECT_EQ(s.Machines[i].ResID, resIds[i]);
        EXPECT_EQ(s.Machines[i].Rank, 3);
        EXPECT_EQ(s.Machines[i].Level, 0);
    }
    EXPECT_EQ(s.Machines[3].ResName, "电力");
    EXPECT_EQ(s.Achievements[6].Name, "人口数量");
    EXPECT_EQ(s.UpgradeItems[5].Name, "资源消耗减少");
    for (const auto& a : s.UpgradeItems) EXPECT_EQ(a.Level, 0);
}

TEST_F(SaveTest, WrittenFilePassesItsOwnCheck) {
    WriteNewGame();
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(GameController::SaveCheck);
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_TRUE(Logged("存档已读取"));
    EXPECT_EQ(MySave::Instance->Builds.size(), 24u);
}

// The test runs on the record as read, not on the file's bytes.
TEST_F(SaveTest, WhiteSpaceMemberOrderAndNumberTextDoNotMatter) {
    const std::string original = WriteNewGame();
    // Sorted member names, four-blank indentation, CR LF line ends, other number texts.
    std::string changed = nlohmann::json::parse(original).dump(4);
    // The same values spelled differently: 1e0 is 1.0 and 3.75987E5 is 375987.0. Both read back as
    // the same doubles, so serializing them restores the original text.
    changed = Replace(changed, "\"OnlineX\": 1.0", "\"OnlineX\": 1e0");
    changed = Replace(changed, "\"RestArea\": 375987.0", "\"RestArea\": 3.75987E5");
    std::string crlf;
    for (char c : changed) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_NE(crlf, original);
    // The three leading bytes are the UTF-8 byte order mark, which reading has to skip.
    WriteFile(MySave::SavePath(), "\xEF\xBB\xBF" + crlf);
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_EQ(MySave::Serialize(*MySave::Instance), original);
}

TEST_F(SaveTest, OneChangedValueFailsWithThreeLines) {
    const std::string original = WriteNewGame();
    const std::string stored = original.substr(12, 8);
    // The new Year makes the checksum wrong; Version 33 would set off the version steps if a
    // failed check let them run.
    WriteFile(MySave::SavePath(),
              Replace(Replace(original, "\"Year\": 1,", "\"Year\": 2,"), "\"Version\": 35,", "\"Version\": 33,"));
    MySave::Init();
    EXPECT_FALSE(GameController::CRCCheck);
    const std::string computed = MySave::ComputeCrc(*MySave::Instance);
    EXPECT_NE(computed, stored);
    const std::vector<std::string> expected = {"MySave Init", "存档校验失败，文件已被修改",
                                               "文件计算CRC为：" + computed, "保存文本CRC为：" + stored};
    EXPECT_EQ(Log(), expected);
    // Nothing is migrated, and the record stays as read.
    EXPECT_EQ(MySave::Instance->Version, 33);
    // A playable record with a wrong checksum is kept, unlike an unreadable text, which is
    // replaced by the default record.
    EXPECT_EQ(MySave::Instance->Year, 2);
}

TEST_F(SaveTest, BarredSavingChangesNothing) {
    const std::string original = WriteNewGame();
    const std::string tampered = Replace(original, "\"Day\": 1,", "\"Day\": 3,");
    WriteFile(MySave::SavePath(), tampered);
    MySave::Init();
    ASSERT_FALSE(GameController::CRCCheck);
    harness.log().Clear();
    // A save made now would carry a later LastTimeStamp, so a rewrite would show in the file's
    // text.
    harness.clock().AdvanceSeconds(100);
    EXPECT_FALSE(MySave::Save());
    EXPECT_FALSE(MySave::SaveCloud().has_value());
    EXPECT_EQ(ReadFile(MySave::SavePath()), tampered);
    EXPECT_TRUE(Log().empty());

    // Saving barred by SaveCheck alone does the same.
    GameController::CRCCheck = true;
    GameController::SaveCheck = false;
    EXPECT_FALSE(MySave::Save());
    EXPECT_FALSE(MySave::SaveCloud().has_value());
    EXPECT_EQ(ReadFile(MySave::SavePath()), tampered);
}

TEST_F(SaveTest, AcceptedCheckTextIsASetting) {
    const std::string original = WriteNewGame();
    // The inner Replace takes the first match, which is the crc member itself. Hour changes as
    // well, so the file is no longer the new game's record.
    const std::string cheat =
        Replace(Replace(original, original.substr(12, 8), "13572468"), "\"Hour\": 0,", "\"Hour\": 5,");
    WriteFile(MySave::SavePath(), cheat);
    auto configure = [](const std::optional<std::string>& value) {
        platform::settings::Settings s;
        s.Set("remake.accepted_checksum", value.value_or(""));
        platform::settings::SetCurrent(s);
    };

    // Unset by default: no text stands in for the checksum.
    MySave::Init();
    EXPECT_FALSE(GameController::CRCCheck);
    EXPECT_TRUE(Logged("存档校验失败，文件已被修改"));

    EXPECT_FALSE(MySave::SetAcceptedCheckText("1234567"));  // not 8 characters
    EXPECT_FALSE(MySave::SetAcceptedCheckText(""));

    // Another configured text does not stand in for this one.
    configure("24681357");
    MySave::Init();
    EXPECT_FALSE(GameController::CRCCheck);

    configure("13572468");
    harness.log().Clear();
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(Logged("作弊码CRC"));
    EXPECT_EQ(MySave::Instance->Hour, 5);

    // The next save replaces it by the computed checksum.
    ASSERT_TRUE(MySave::Save());
    const std::string written = ReadFile(MySave::SavePath());
    EXPECT_EQ(written.substr(12, 8), foundation::Pallurmono::ToCRC16(written.substr(21)));
    EXPECT_NE(written.substr(12, 8), "13572468");

    // Unset again, the next start no longer takes it.
    WriteFile(MySave::SavePath(), cheat);
    configure(std::nullopt);
    // CRCCheck is still true from the accepted start, so the false below shows that each Init
    // decides it anew.
    MySave::Init();
    EXPECT_FALSE(GameController::CRCCheck);

    // Eight bytes but four characters: refused and said, never taken as a checksum.
    configure("中文ab");
    harness.log().Clear();
    MySave::Init();
    EXPECT_FALSE(GameController::CRCCheck);
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "remake.accepted_checksum"));
}

TEST_F(SaveTest, SaveCloudGivesTheTextSaveWouldWrite) {
    WriteNewGame();
    MySave::Init();
    // Moves the clock off the new game's stamp; otherwise a LastTimeStamp left unchanged would
    // pass the check below.
    harness.clock().AdvanceSeconds(3600);
    const int now = TimeSystem::GetTotalSeconds();
    const std::optional<std::string> cloud = MySave::SaveCloud();
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(MySave::Instance->TimeData.LastTimeStamp, now);
    EXPECT_EQ(MySave::Instance->crc, cloud->substr(12, 8));
    // Computing again over a record that already holds its crc gives the same digits, because the
    // crc value lies before character 21.
    EXPECT_EQ(MySave::Instance->crc, MySave::ComputeCrc(*MySave::Instance));
    // The clock has not moved since SaveCloud, so both texts carry the same stamp and can match
    // exactly.
    ASSERT_TRUE(MySave::Save());
    EXPECT_EQ(ReadFile(MySave::SavePath()), *cloud);
}

TEST_F(SaveTest, LoadCloudWritesOnlyACheckedText) {
    WriteNewGame();
    MySave::Init();
    const std::string local = ReadFile(MySave::SavePath());
    // The local file keeps year 1; year 9 is only in memory and in the cloud text, so the two
    // texts can be told apart.
    MySave::Instance->Year = 9;
    harness.clock().AdvanceSeconds(10);
    const std::string cloud = *MySave::SaveCloud();

    // Four ways to fail: no JSON, a value edited under the old checksum, an object without
    // members, and an emptied Builds list whose entries move to X. Each must be refused before the
    // file is replaced or a backup made.
    for (const std::string& bad : {std::string("not json at all, but long enough to be a save text"),
                                   Replace(cloud, "\"Year\": 9,", "\"Year\": 8,"), std::string("{}"),
                                   Replace(cloud, "\"Builds\": [", "\"Builds\": [], \"X\": [")}) {
        EXPECT_FALSE(MySave::LoadCloud(bad)) << bad.substr(0, 60);
        EXPECT_EQ(ReadFile(MySave::SavePath()), local);
        EXPECT_TRUE(Beside("backup").empty());
    }

    ASSERT_TRUE(MySave::LoadCloud(cloud));
    EXPECT_EQ(ReadFile(MySave::SavePath()), cloud);
    // The replaced file has to survive as one backup, or loading a slot would destroy the local
    // progress.
    const auto backups = Beside("backup");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadFile(backups[0]), local);

    // Loaded at the next start like any file.
    MySave::Instance.reset();
    // The record in memory had year 9 too; with it dropped, the 9 below has to come from the file.
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_EQ(MySave::Instance->Year, 9);
}

}  // namespace
}  // namespace save_test
