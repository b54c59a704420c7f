// The save record's text, checksum, writing and loading.
#include "t2_fixture.h"

#include <filesystem>
#include <csignal>
#include <sys/resource.h>

#include "chapter_two/core/Event.h"
#include "engine/Application.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Convert.h"
#include "platform/json/Json.h"

namespace t2_test {
namespace {

// It adds nothing to the scene; it names the suite and serves as the base of the parameterised
// version tests below.
class T2SaveFile : public T2Scene {};

TEST_F(T2SaveFile, AFreshRecordsText) {
    const std::string text = T2Save::Serialize(T2Save());
    EXPECT_TRUE(text.starts_with("{\n  \"crc\": \"00000000\",\n"));
    EXPECT_EQ(text.substr(0, 12), "{\n  \"crc\": \"");
    // The checksum fills positions 12 to 19, with its closing quote at 20 and the comma at 21.
    // Tests below cut and replace it by these positions, so crc has to stay the first member with
    // eight characters.
    EXPECT_EQ(text[20], '"');
    EXPECT_EQ(text[21], ',');
    EXPECT_NE(text.find("\n  \"用户名\": null,\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"创建时间\": null,\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"AchieveList\": {},\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"VillagerList\": [],\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"version\": 7,\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"ResRoom1\": 0.0,\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"offlineTimeMax\": 1000,\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n  \"min\": 0\n}"));
}

TEST_F(T2SaveFile, SavingWritesTheCheckedTextWithALineEnd) {
    T2Save::Init();
    ASSERT_TRUE(T2Save::SaveData());
    const std::string file = FileText();
    ASSERT_TRUE(file.ends_with("}\n"));
    EXPECT_EQ(file.substr(0, 12), "{\n  \"crc\": \"");
    const std::string digits = file.substr(12, 8);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(file[20], '"');
    EXPECT_EQ(file[21], ',');
    // The final line end belongs to the file but not to the checksummed text, so it is removed
    // first.
    const std::string body = file.substr(0, file.size() - 1);
    // Dropping 21 characters leaves the text from the comma after the checksum onwards. The digits
    // thus take no part in their own sum.
    EXPECT_EQ(digits, foundation::Pallurmono::ToCRC16(platform::format::Utf16DropPrefix(body, 21)));
    EXPECT_EQ(save().crc, digits);
    EXPECT_TRUE(harness().log().Contains("已保存" + digits));
}

TEST_F(T2SaveFile, SavingTwiceGivesOneChecksum) {
    StartScene();
    ASSERT_TRUE(T2Save::SaveData());
    const std::string first = save().crc;
    ASSERT_TRUE(T2Save::SaveData());
    // The second save starts from a record that already holds a checksum. If that value entered
    // the sum, the two results would differ.
    EXPECT_EQ(save().crc, first);
    EXPECT_EQ(FileText().substr(12, 8), first);
}

TEST_F(T2SaveFile, ReindentingTheFilePassesTheCheck) {
    StartScene();
    std::string text = FileText();
    std::string spread;
    for (char c : text) {
        spread += c;
        // Extra spaces change the bytes but no value. The file still passes because the checksum
        // is made over the record written out again, not over the file as found.
        if (c == '\n') spread += "      ";
    }
    Restart(kStart.AddSeconds(20), &spread);
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_FALSE(LogHas("6号检测不通过"));
}

TEST_F(T2SaveFile, AChangedValueOrChecksumDigitFailsTheCheck) {
    StartScene();
    const std::string good = FileText();
    const std::string amount = "\"Amount\": 200.0";
    ASSERT_NE(good.find(amount), std::string::npos);
    std::string stock = good;
    stock.replace(stock.find(amount), amount.size(), "\"Amount\": 201.0");
    std::string digit = good;
    // The digit is moved to a neighbouring one, 9 going down to 8, so it remains a digit and the
    // text stays readable.
    digit[12] = digit[12] == '9' ? '8' : static_cast<char>(digit[12] + 1);
    for (const std::string& changed : {stock, digit}) {
        Restart(kStart.AddSeconds(20), &changed);
        EXPECT_FALSE(controller().crcCheck);
        EXPECT_FALSE(controller().gaming);
        EXPECT_TRUE(LogHas("6号检测不通过"));
        EXPECT_TRUE(LogHas("存档读取失败，数据已被修改"));
        EXPECT_EQ(save().loadtime, 1);  // counted in memory, never saved
        // Enough steps for a running game to act; the refused file must still be byte for byte the
        // same.
        harness().Step(120);
        EXPECT_EQ(FileText(), changed);
    }
}

TEST_F(T2SaveFile, LoadWritesBothChecksumsToTheDebugLogOnlyWhenTheyDiffer) {
    StartScene();
    const std::string crc = save().crc;
    Restart(kStart.AddSeconds(20));
    // A load that passes must not leave its checksum as a message of its own.
    const auto passed = harness().log().messages(engine::LogLevel::Info);
    EXPECT_EQ(std::find(passed.begin(), passed.end(), crc), passed.end());

    const std::string edited = [&] {
        std::string t = FileText();
        t.replace(12, 8, "12345678");
        return t;
    }();
    T2Save record;
    ASSERT_TRUE(platform::json::read_into(record, edited));
    // The expected sum comes from the edited text read into a separate record. The false digits do
    // not affect it, since crc is left out of the sum.
    const std::string computed = T2Save::ComputeCrc(record);
    Restart(kStart.AddSeconds(40), &edited);
    const auto lines = harness().log().messages(engine::LogLevel::Info);
    const auto at = std::find(lines.begin(), lines.end(), computed);
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    // The order matters to whoever reads the log: the computed checksum comes first, the one
    // stored in the file right after it.
    EXPECT_EQ(*(at + 1), "12345678");
}

// The parameter is the version number written into an otherwise valid save.
class T2OtherVersions : public T2SaveFile, public ::testing::WithParamInterface<int> {};

TEST_P(T2OtherVersions, AreRefusedWithoutALoaderMessage) {
    StartScene();
    save().version = GetParam();
    // The checksum is made again after the version changes; otherwise the refusal could come from
    // a mismatch and would prove nothing about the version.
    save().crc = T2Save::ComputeCrc(save());
    const std::string text = T2Save::Serialize(save()) + "\n";
    Restart(kStart.AddSeconds(20), &text);
    EXPECT_FALSE(controller().crcCheck);
    // The start says what it refused, not that the save was changed.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"存档版本" + std::to_string(GetParam()) + "无法读取"}));
    // Unlike a save with a wrong checksum, which counts one load in memory, a foreign version
    // leaves the counter at 0.
    EXPECT_EQ(save().loadtime, 0);
    EXPECT_EQ(save().version, GetParam());
    harness().Step(120);
    EXPECT_EQ(FileText(), text);
}

// Layouts 1 to 6 are taken over by their own checks (old_layouts_test); any other version is refused.
INSTANTIATE_TEST_SUITE_P(Versions, T2OtherVersions, ::testing::Values(0, 8, -1, 70));

TEST_F(T2SaveFile, AnUnreadableFileIsRefusedAndKept) {
    // Four kinds of failure: no text at all, text cut off in the middle, valid JSON that is not an
    // object, and an object whose Area has only three entries.
    for (const std::string& text :
         {std::string(""), std::string("{\"crc\": "), std::string("[1, 2]"), std::string("{\"Area\": [1, 2, 3]}")}) {
        Restart(kStart, &text);
        EXPECT_FALSE(controller().crcCheck) << text;
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"存档无法读取"})) << text;
        EXPECT_EQ(save().VillagerSum[0], 0);      // the fresh record
        EXPECT_EQ(save().BuildList.size(), 11u);  // aligned also for an untrusted save
        // Whatever the interface calls on the empty maps does nothing instead of failing.
        T2UIStatics::ChangeOfflineTimes();
        controller().UpdateResSpeed();
        controller().UpdateResRate();
        controller().FullTimeCalc();
        controller().DecRes1();
        controller().DecRes2();
        controller().AddRes(ResName::木材, 5);
        controller().AutolLvlUp = true;
        T2CtrVillager::Instance()->VillagerLevelUp();
        T2CtrBuild::Instance()->AddBuild(BuildName::铁矿场, 0);
        EXPECT_EQ(controller().GetTotalAbility(), 0);
        // Lookups of absent keys must be avoided beforehand, not merely survived: an error line
        // naming the map fails the test.
        EXPECT_FALSE(harness().log().Contains(engine::LogLevel::Error, "OrderedIntMap"));
        harness().Step(120);
        EXPECT_EQ(FileText(), text);
    }
}

// A number that is not finite, with the checksum made over it, is refused at start: never shown,
// never played, never saved back.
TEST_F(T2SaveFile, NotANumberAndInfinitiesAreRefusedAtStart) {
    StartScene();
    const std::string good = FileText();
    // Two of the cases replace only the member name and its colon. The old number then becomes the
    // value of an unknown member, x or y, so the edit works without knowing that number. 1e999 is
    // written as an ordinary number but is too large for a double.
    const struct {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"a stock NaN", "\"Amount\": 100.0", "\"Amount\": \"NaN\""},
        {"the store Infinity", "\"ResRoom1Max\": ", "\"ResRoom1Max\": \"Infinity\", \"x\": "},
        {"a number 1e999", "\"fullspeed\": 0.0", "\"fullspeed\": 1e999"},
        {"a busy -Infinity", "\"Busy\": ", "\"Busy\": \"-Infinity\", \"y\": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The checksum made over the edited record, as a hostile editor would.
        T2Save edited;
        // Reading accepts these values, so the checksum below matches them and the refusal has to
        // come from the separate check for finite numbers.
        ASSERT_TRUE(platform::json::read_into(edited, text));
        text.replace(12, 8, T2Save::ComputeCrc(edited));
        Restart(kStart.AddSeconds(20), &text);
        EXPECT_FALSE(controller().crcCheck);
        EXPECT_FALSE(controller().gaming);
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"存档无法读取"}));
        EXPECT_TRUE(harness().log().Contains(engine::LogLevel::Error, "不是有限数"));
        harness().Step(600);
        // Leaving the game is another path that could save, so the file is compared after it as
        // well.
        controller().OnExitGame();
        EXPECT_EQ(FileText(), text);
    }
}

TEST_F(T2SaveFile, ABuildingWithoutLandIsNotBusyAndNoNaNReachesTheSave) {
    StartScene();
    // Workers in the iron mine, which has no land yet.
    save().BuildList.at(9).HumLev = 2;
    // Busy is work divided by capacity. With no land the capacity is 0, so 3 workers would give
    // infinity and an unstaffed building 0 / 0, which is NaN; both must come out as 0.
    save().BuildList.at(9).HumNum = 3;
    controller().UpdateResSpeed();
    EXPECT_EQ(save().BuildList.at(9).Busy, 0.0f);
    EXPECT_EQ(save().BuildList.at(10).Busy, 0.0f);
    EXPECT_EQ(tables().reslist[7].GetSpeed, 0);  // nothing made without land
    ASSERT_TRUE(T2Save::SaveData());
    EXPECT_EQ(FileText().find("NaN"), std::string::npos);
    EXPECT_EQ(FileText().find("Infinity"), std::string::npos);
}

// A full disk for its lifetime: writes past `bytes` fail.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the save code can report, so this comes before the limit is lowered.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard
        // limit again. The limit holds for every file the process writes, so keep the object's
        // scope short.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes back first, so no write can meet the small limit with the old signal
        // action in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    struct rlimit old_ {};
    void (*previous_)(int) = nullptr;
};

TEST_F(T2SaveFile, AFailedWriteKeepsTheOldFileAndReportsFailure) {
    StartScene();
    const std::string before = FileText();
    harness().log().Clear();
    // The record now differs from the file, so a write that slipped through would show in the
    // comparison.
    save().clicktime = 99;
    // Starts as true so that only a reported failure can turn it false.
    bool written = true;
    {
        FullDisk full(500);
        written = T2Save::SaveData();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(FileText(), before);
    EXPECT_FALSE(harness().log().Contains("已保存"));
    EXPECT_TRUE(harness().log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

TEST_F(T2SaveFile, ASaveKilledMidWriteLeavesTheOldFile) {
    // The fast style forks the child from the current state, so it keeps the started scene and the
    // changed record without running the test again from its beginning.
    GTEST_FLAG_SET(death_test_style, "fast");
    StartScene();
    const std::string before = FileText();
    save().clicktime = 99;
    // The limit and the default signal action are set in the child only. The write that passes 700
    // bytes kills it there; reaching the exit call would mean the save had survived and would fail
    // the test.
    EXPECT_EXIT(
        {
            struct rlimit small {};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 700;
            setrlimit(RLIMIT_FSIZE, &small);
            signal(SIGXFSZ, SIG_DFL);
            T2Save::SaveData();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(FileText(), before);
    // The 99 is still in this process's memory, so only a restart shows that the old file loads,
    // with its clicktime of 0.
    Restart(kStart.AddSeconds(20));
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_EQ(save().clicktime, 0);
}

TEST_F(T2SaveFile, AQuitWhoseSaveFailsSaysSoAndDoesNotQuit) {
    StartScene();
    {
        FullDisk full(500);
        ExitGameEvent::Trigger();
    }
    // The disk has room again by now, so the game must stay open because of the failed save and
    // not try to quit later.
    harness().Step(1);
    EXPECT_TRUE(LogHas(T2Save::kSaveFailedText));
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_FALSE(harness().log().Contains("Save & EXIT"));
}

TEST_F(T2SaveFile, AnAutosaveThatFailsPostsNoSuccess) {
    StartScene();
    harness().log().Clear();
    {
        FullDisk full(500);
        // The day's turn saves within this call, while the limit is still in force.
        controller().DayTrigger();
    }
    EXPECT_TRUE(LogHas(T2Save::kSaveFailedText));
    EXPECT_FALSE(harness().log().Contains("存档已自动保存"));
}

TEST_F(T2SaveFile, AMissingFolderIsCreated) {
    T2Save::Init();
    // The folder is removed after Init, so SaveData has to create it by itself.
    std::filesystem::remove_all(T2Save::Path());
    ASSERT_TRUE(T2Save::SaveData());
    EXPECT_TRUE(engine::File::Exists(T2Save::FilePath()));
}

TEST_F(T2SaveFile, MissingMembersKeepTheirValuesAfterConstruction) {
    StartScene();
    // The checksum cannot match, so the load reports Failed, yet the record is filled: year is
    // taken from the text, the unknown member is ignored and absent members keep their constructed
    // values.
    std::string text = "{\"crc\": \"x\", \"version\": 7, \"year\": 3, \"unknown\": [1]}";
    WriteFile(text);
    EXPECT_EQ(T2Save::LoadData(), T2Save::LoadResult::Failed);
    EXPECT_EQ(save().year, 3);
    EXPECT_EQ(save().offlineTimeMax, 1000);
    EXPECT_EQ(save().友情提醒, "珍惜数据，请勿修改");
    EXPECT_EQ(save().lastyear, 1);
}

}  // namespace
}  // namespace t2_test

namespace t2_test {
namespace {

TEST_F(T2SaveFile, ACloudTextIsTakenOnlyWhenItPassesItsCheck) {
    StartScene();
    T2Save other = save();
    other.clicktime = 55;
    // Without a new checksum the changed clicktime would make even the good text fail.
    other.crc = T2Save::ComputeCrc(other);
    const std::string good = T2Save::Serialize(other);
    std::string edited = good;
    // The 15 characters are the whole member with its value. The checksum still belongs to 55, so
    // this text reads well and fails only the check.
    edited.replace(edited.find("\"clicktime\": 55"), 15, "\"clicktime\": 56");
    for (const std::string& text : {std::string("nonsense"), edited}) {
        controller().CloudText = text;
        EXPECT_FALSE(T2Save::LoadCloud());
        EXPECT_EQ(save().clicktime, 0);
        EXPECT_FALSE(LogHas("存档已下载"));
    }
    // An accepted text is written to the save file and the application quits; the running game
    // does not carry on with its old record.
    controller().CloudText = good;
    EXPECT_TRUE(T2Save::LoadCloud());
    harness().Step(1);
    EXPECT_TRUE(LogHas("存档已下载"));
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_NE(FileText().find("\"clicktime\": 55,"), std::string::npos);
}

}  // namespace
}  // namespace t2_test
