// Damaged and unreadable files, and writes that fail or are cut off.
#include <signal.h>
#include <sys/resource.h>

#include "platform/format/Convert.h"
#include "save_fixture.h"

namespace save_test {
namespace {

// A text of exactly n UTF-16 units: the JSON object, then blanks.
std::string Padded(const std::string& json, std::size_t n) {
    std::string text = json;
    while (platform::format::Utf16Length(text) < n) text += ' ';
    EXPECT_EQ(platform::format::Utf16Length(text), n);
    return text;
}

void ExpectCompleteDefaultRecord() {
    const MySave& s = *MySave::Instance;
    EXPECT_EQ(s.Builds.size(), 24u);
    EXPECT_EQ(s.Machines.size(), 4u);
    EXPECT_EQ(s.Achievements.size(), 8u);
    EXPECT_EQ(s.UpgradeItems.size(), 6u);
    EXPECT_EQ(s.Version, 35);
    EXPECT_EQ(s.Year, 1);
}

TEST_F(SaveTest, ShortTextIsKeptAsideAndTheNewGameStartsFromWhatItHolds) {
    // Under 41 characters (the Chinese text is longer in bytes than in characters).
    struct Case {
        std::string text;
        bool readable;  // the new game starts from its values
        bool saved;     // the version steps leave saving allowed
    } cases[] = {
        {"", false, true},
        {Padded(R"({"Year": 5, "Builds": []})", 40), true, true},
        {Padded(R"({"总览信息": "中文中文中文中文", "Year": 5})", 40), true, true},
        {"not a record at all", false, true},
        {R"({"Year": 5, "RestArea": "NaN"})", false, true},  // a new game on it would not be playable
        {R"({"Year": 5, "Builds": [{"Rank": 9}]})", false, true},
        {R"({"Year": 5, "Version": 17})", true, false},  // read, then barred by the version steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const auto& p : Beside("damaged")) std::filesystem::remove(p);
        std::filesystem::remove(MySave::SavePath());
        MySave::Instance.reset();
        GameController::CRCCheck = false;
        GameController::SaveCheck = true;
        WriteFile(MySave::SavePath(), c.text);
        harness.log().Clear();
        MySave::Init();
        EXPECT_TRUE(Logged("存档损坏，重新创建"));
        const MySave& s = *MySave::Instance;
        EXPECT_EQ(s.Builds.size(), 24u);
        EXPECT_EQ(s.Year, c.readable ? 5 : 1);
        EXPECT_EQ(GameController::CRCCheck, c.saved);
        EXPECT_EQ(GameController::SaveCheck, c.saved);
        // The damaged text is kept beside the save, whatever happens next.
        const auto kept = Beside("damaged");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), c.text);
        if (c.saved) {
            EXPECT_EQ(ReadFile(MySave::SavePath()), MySave::Serialize(s));  // the new game was written
            EXPECT_EQ(s.Version, 35);
        } else {
            EXPECT_FALSE(engine::File::Exists(MySave::SavePath()));
            EXPECT_EQ(s.Version, 17);
        }
    }
}

TEST_F(SaveTest, AShortTextsValuesCarryOverAndThenTheVersionStepsApply) {
    const std::string text = R"({"Version":34,"TotalOfflineTime":7})";
    ASSERT_LT(text.size(), 41u);
    WriteFile(MySave::SavePath(), text);
    MySave::Init();
    const MySave& s = *MySave::Instance;
    // Only the step from 34 applies: +500000 s, +50 points, +300000 land.
    EXPECT_EQ(s.TotalOfflineTime, 7 + 500000);
    EXPECT_EQ(s.AchievePoints, 50);
    EXPECT_EQ(s.TotalArea, 50000 + 300000);
    EXPECT_EQ(s.RestArea, 45987.0 + 300000);
    EXPECT_EQ(s.Version, 35);
    EXPECT_EQ(s.Machines.size(), 4u);
    // The next start reads the written file as a good save.
    MySave::Instance.reset();
    harness.log().Clear();
    MySave::Init();
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_EQ(MySave::Instance->TotalOfflineTime, 7 + 500000);
}

TEST_F(SaveTest, FortyOneCharactersAreReadAndTested) {
    const std::string text = Padded(R"({"Year": 5})", 41);
    WriteFile(MySave::SavePath(), text);
    MySave::Init();
    // Read, and found to be no playable record: not a new game.
    EXPECT_FALSE(Logged("存档损坏，重新创建"));
    EXPECT_FALSE(GameController::CRCCheck);
}

TEST_F(SaveTest, UnreadableTextIsKeptAndNothingIsWritten) {
    const std::string good = WriteNewGame();
    const std::string cases[] = {
        "This is not JSON, and it is longer than forty-one characters.",
        Replace(good, "\"Year\": 1,", "\"Year\": \"1\","),
        Replace(good, "\"TimeData\": {", "\"TimeData\": null, \"X\": {"),
        Replace(good, "\"Builds\": [", "\"Builds\": [], \"X\": ["),
        Replace(good, "\"Machines\": [", "\"Machines\": [], \"X\": ["),
        Replace(good, "\"Achievements\": [", "\"Achievements\": [], \"X\": ["),
        Replace(
            good, "\"Level\": 0,\n      \"Number\": 0.0\n    }\n  ],\n  \"UpgradeItems\"",
            "\"Level\": 11,\n      \"Number\": 0.0\n    }\n  ],\n  \"UpgradeItems\""),  // device kind 7: 10 thresholds
        Replace(good, "\"Name\": \"加速倍数加成\",\n      \"Level\": 0,",
                "\"Name\": \"加速倍数加成\",\n      \"Level\": 11,"),
        Replace(good, "\"Name\": \"加速倍数加成\",\n      \"Level\": 0,",
                "\"Name\": \"加速倍数加成\",\n      \"Level\": -1,"),
        "[" + good + "]",
        good.substr(0, good.size() / 2),  // cut off half way
    };
    for (const std::string& text : cases) {
        for (const auto& p : Beside("damaged")) std::filesystem::remove(p);
        MySave::Instance.reset();
        GameController::CRCCheck = true;
        GameController::SaveCheck = true;
        WriteFile(MySave::SavePath(), text);
        harness.log().Clear();
        MySave::Init();
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_FALSE(GameController::CRCCheck);
        EXPECT_FALSE(GameController::SaveCheck);
        EXPECT_TRUE(Logged("存档校验失败，文件已被修改"));
        ExpectCompleteDefaultRecord();
        const auto kept = Beside("damaged");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), text);
        // Nothing reaches the file in this run.
        EXPECT_FALSE(MySave::Save());
        EXPECT_FALSE(MySave::SaveCloud().has_value());
        EXPECT_FALSE(engine::File::Exists(MySave::SavePath()));
    }
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousFileAndSaysSo) {
    WriteNewGame();
    MySave::Init();
    const std::string before = ReadFile(MySave::SavePath());
    harness.log().Clear();
    // A full disk: writes past 200 bytes fail.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    MySave::Instance->Year = 7;
    const bool written = MySave::Save();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(MySave::SavePath()), before);
    EXPECT_FALSE(Logged("存档已写入"));
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

TEST_F(SaveTest, SaveInterruptedMidWriteLeavesThePreviousFile) {
    GTEST_FLAG_SET(death_test_style, "fast");
    WriteNewGame();
    MySave::Init();
    const std::string before = ReadFile(MySave::SavePath());
    MySave::Instance->Year = 7;
    // The process is killed by the file-size signal in the middle of writing the new text.
    EXPECT_EXIT(
        {
            struct rlimit small {};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 300;
            setrlimit(RLIMIT_FSIZE, &small);
            signal(SIGXFSZ, SIG_DFL);
            MySave::Save();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(MySave::SavePath()), before);
    MySave::Instance.reset();
    harness.log().Clear();
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_EQ(MySave::Instance->Year, 1);
}

}  // namespace
}  // namespace save_test
