// Saves of the six older layouts: their compact text and checksum, their own checks, and the
// loader taking them over.
#include "t2_fixture.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "foundation/Pallurmono.h"
#include "old_layouts.h"

namespace t2_test {
namespace {

// Turns a played village into the text of each older save layout and checks that the layout's own
// test and the loader accept it, refuse it when edited, and leave a refused file alone. PlayAWhile
// must come first, since FileOfLayout converts the record held at that moment; Restart then hands
// the text to a new start as its save file. Results are read from the returned check value, the
// controller's crcCheck flag, the record's version and the posted lines. A parameterised suite
// repeats the loader cases for every layout, and stored files guard against writer and reader
// changing together.
class T2OldLayouts : public T2Scene {
protected:
    // A village a few game hours old, as the current record.
    void PlayAWhile() {
        StartScene();
        harness().Step(51 * 25);
    }
    template <int N>
    std::string FileOfLayout() {
        return OldLayoutFile<N>(OldLayoutOf<N>(save()));
    }
    std::vector<std::string> PostedAfterStart() {
        std::vector<std::string> lines = LogLines();
        // The welcome line depends on the time away, so it is dropped and the rest can be compared
        // exactly.
        std::erase_if(lines, [](const std::string& l) { return l.starts_with("欢迎回到Tindrel"); });
        return lines;
    }
};

std::string Fixture(int layout) {
    // Read in binary mode, so that the line end arrives as it was stored. A missing file gives an
    // empty string here and no error, which the caller has to test for.
    std::ifstream in(std::string(TINDREL_TESTDATA_DIR) + "/chapter_two/T2Data_layout" + std::to_string(layout) + ".txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(T2OldLayouts, TheCompactTextHasItsChecksumDigitsAtEightToFifteen) {
    const std::string fresh = T2Save5::Serialize(T2Save5());
    // These eight characters fill positions 0 to 7, so the digits stand at 8 to 15 and the closing
    // quote at 16. A record that has not been saved carries zeros there.
    EXPECT_EQ(fresh.substr(0, 8), "{\"crc\":\"");
    EXPECT_EQ(fresh.substr(8, 8), "00000000");
    EXPECT_EQ(fresh[16], '"');
    EXPECT_EQ(fresh.find(' '), std::string::npos);
    EXPECT_EQ(fresh.find('\n'), std::string::npos);
    EXPECT_NE(fresh.find("\"VillagerExp\":[0,0,"), std::string::npos);  // whole numbers up to layout 5
    EXPECT_NE(fresh.find("\"lastyear\":1,"), std::string::npos);

    T2Save5::Init();
    T2Save5::Instance->year = 4;
    ASSERT_TRUE(T2Save5::SaveData(0));
    const std::string file = engine::File::ReadAllText(T2Save5::FilePath(0));
    EXPECT_TRUE(file.ends_with("}\n"));
    EXPECT_TRUE(T2Save5::FilePath(0).ends_with("/T2Save/0/T2Data.txt"));
    // The checksum covers neither its own digits nor the line end: the final line feed is cut off
    // here, and the sum is taken from position 16, the closing quote, to the last brace.
    const std::string body = file.substr(0, file.size() - 1);
    EXPECT_EQ(file.substr(8, 8), foundation::Pallurmono::ToCRC16(body.substr(16)));
    EXPECT_TRUE(harness().log().Contains("已保存" + file.substr(8, 8)));
}

TEST_F(T2OldLayouts, EachLayoutHasItsOwnFields) {
    EXPECT_NE(T2Save1::Serialize(T2Save1()).find("\"HeroList\":[]"), std::string::npos);
    EXPECT_EQ(T2Save2::Serialize(T2Save2()).find("HeroList"), std::string::npos);
    EXPECT_EQ(T2Save2::Serialize(T2Save2()).find("UnlockList"), std::string::npos);
    EXPECT_NE(T2Save3::Serialize(T2Save3()).find("\"UnlockList\":{},\"UpgradeList\":{},\"AchieveList\":{}"),
              std::string::npos);
    EXPECT_EQ(T2Save3::Serialize(T2Save3()).find("AreaData1"), std::string::npos);
    EXPECT_NE(T2Save4::Serialize(T2Save4()).find("\"AreaData1\":[0.0,"), std::string::npos);
    EXPECT_EQ(T2Save4::Serialize(T2Save4()).find("lastyear"), std::string::npos);
    EXPECT_NE(T2Save6::Serialize(T2Save6()).find("\"VillagerExp\":[0.0,"), std::string::npos);
    // Layout 6 lies at the same path as the current save, whereas layout 1 has a folder of its
    // own.
    EXPECT_TRUE(T2Save6::FilePath(0) == T2Save::FilePath());
    EXPECT_TRUE(T2Save1::FilePath(0).ends_with("/第二章/0/T2Data.txt"));
}

TEST_F(T2OldLayouts, ALayoutThreeFilePassesItsOwnCheckAndFailsLayoutTwos) {
    PlayAWhile();
    const std::string file = FileOfLayout<3>();
    // Cleared beforehand, so that the true value below must come from the passing check.
    controller().crcCheck = false;
    EXPECT_EQ(T2Save3::Check(file), OldLayoutCheck::Passed);
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_TRUE(harness().log().Contains("333"));
    EXPECT_FALSE(LogHas("3号不通过"));

    // Layout 2 has no version test and another set of members.
    EXPECT_EQ(T2Save2::Check(file), OldLayoutCheck::Failed);
    EXPECT_FALSE(controller().crcCheck);
    EXPECT_TRUE(LogHas("2号检测不通过"));
}

TEST_F(T2OldLayouts, ALayoutFourFileEditedToVersionFiveLeavesTheFlagAndPostsNothing) {
    PlayAWhile();
    std::string file = FileOfLayout<4>();
    const std::string version = "\"version\":4,";
    ASSERT_NE(file.find(version), std::string::npos);
    // The checksum is left as it was and no longer fits. The version therefore has to be compared
    // first, or the result would be Failed with a message.
    file.replace(file.find(version), version.size(), "\"version\":5,");
    const std::size_t before = LogLines().size();
    // Tried with both values, because a check that always set the flag to one of them would pass
    // with that one alone.
    for (bool flag : {true, false}) {
        controller().crcCheck = flag;
        EXPECT_EQ(T2Save4::Check(file), OldLayoutCheck::OtherVersion);
        EXPECT_EQ(controller().crcCheck, flag);
    }
    EXPECT_EQ(LogLines().size(), before);
}

TEST_F(T2OldLayouts, AChangedValueFailsEachLayoutsCheckWithItsMessage) {
    PlayAWhile();
    const std::vector<std::pair<std::string, const char*>> cases = {
        {FileOfLayout<1>(), "1号检测不通过"}, {FileOfLayout<2>(), "2号检测不通过"},
        {FileOfLayout<3>(), "3号不通过"},     {FileOfLayout<4>(), "4号检测不通过"},
        {FileOfLayout<5>(), "5号检测不通过"}, {FileOfLayout<6>(), "6号检测不通过"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string file = cases[i].first;
        const std::string clicks = "\"onlineTime\":";
        ASSERT_NE(file.find(clicks), std::string::npos);
        // The extra digit goes in front of the number, so that 25 would become 125: the text stays
        // readable and only the checksum can show the change.
        file.insert(file.find(clicks) + clicks.size(), "1");
        // Each failed check clears the flag, so it is raised again before the next layout.
        controller().crcCheck = true;
        EXPECT_EQ(CheckOldLayout(static_cast<int>(i) + 1, file), OldLayoutCheck::Failed) << i + 1;
        EXPECT_FALSE(controller().crcCheck);
        EXPECT_TRUE(LogHas(cases[i].second)) << cases[i].second;
    }
}

// The loader checks the text it has read with the layout of its version, takes it as read and
// relabels it.
class T2OldLayoutLoads : public T2OldLayouts, public ::testing::WithParamInterface<int> {
protected:
    // The layout is a template argument, fixed at compile time, while the test parameter is known
    // only at run time, hence the switch. Any number other than 1 to 5 gives layout 6, so a new
    // layout needs its own case.
    std::string FileOf(int layout) {
        switch (layout) {
            case 1: return FileOfLayout<1>();
            case 2: return FileOfLayout<2>();
            case 3: return FileOfLayout<3>();
            case 4: return FileOfLayout<4>();
            case 5: return FileOfLayout<5>();
            default: return FileOfLayout<6>();
        }
    }
};

TEST_P(T2OldLayoutLoads, APassingFileIsTakenOverAndSavedAsVersionSeven) {
    const int layout = GetParam();
    PlayAWhile();
    // Kept now, because after the restart save() returns the record that was loaded.
    const int villagers = save().VillagerSum[0];
    const double wood = save().Stock(5);
    const int loads = save().loadtime;
    const std::string file = FileOf(layout);
    Restart(kStart.AddSeconds(40), &file);

    EXPECT_TRUE(controller().crcCheck);
    EXPECT_TRUE(controller().gaming);
    EXPECT_EQ(save().version, 7);
    // The loader keeps the count of the old record and does not add this start to it.
    EXPECT_EQ(save().loadtime, loads);
    EXPECT_EQ(PostedAfterStart(), std::vector<std::string>{"存档版本" + std::to_string(layout) + "已升级到7"});
    EXPECT_EQ(save().VillagerSum[0], villagers);
    EXPECT_DOUBLE_EQ(save().Stock(5), wood);
    // Lists a layout lacked are made from the tables; reserves it lacked are refilled.
    EXPECT_EQ(save().UnlockList.size(), tables().unlocklist.size());
    EXPECT_EQ(save().UpgradeList.size(), 5u);
    EXPECT_GE(save().AreaData1[3], 100000.0);

    // The next day's save writes the current layout, which the next start takes as it is.
    harness().Step(51 * 241);
    // The current layout is written over several lines, unlike the compact older text, so the
    // first characters already show that the file has been rewritten.
    EXPECT_TRUE(FileText().starts_with("{\n  \"crc\": \""));
    EXPECT_NE(FileText().find("\n  \"version\": 7,\n"), std::string::npos);
    // Started without a file of its own, this run reads what the daily save left, and no second
    // upgrade may be posted.
    Restart(kStart.AddSeconds(400));
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_FALSE(LogHas("存档版本" + std::to_string(layout) + "已升级到7"));
}

TEST_P(T2OldLayoutLoads, AnEditedFileIsRefusedAndKept) {
    const int layout = GetParam();
    PlayAWhile();
    std::string file = FileOf(layout);
    const std::string day = "\"day\":";
    file.insert(file.find(day) + day.size(), "2");
    Restart(kStart.AddSeconds(40), &file);

    EXPECT_FALSE(controller().crcCheck);
    // The record is relabelled as version 7 only after its check has passed, so a refused one
    // keeps its old number.
    EXPECT_EQ(save().version, layout);
    const char* texts[] = {"1号检测不通过", "2号检测不通过", "3号不通过",
                           "4号检测不通过", "5号检测不通过", "6号检测不通过"};
    // The whole log is compared: the layout's message, then the loader's, and no welcome.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{texts[layout - 1], "存档读取失败，数据已被修改"}));
    // Long enough to pass the daily save seen in the test above; the refused file must not be
    // overwritten by it.
    harness().Step(51 * 250);
    EXPECT_EQ(FileText(), file);
}

// A number that is not finite, the layout's checksum made over it, is refused in every layout.
TEST_P(T2OldLayoutLoads, ANumberNotFiniteIsRefused) {
    const int layout = GetParam();
    PlayAWhile();
    // Put into the record before the text is made, so the checksum fits the bad values and the
    // refusal must come from the test for finite numbers.
    save().ResRoom1Max = std::numeric_limits<double>::infinity();
    save().ResList.at(4).Amount = std::numeric_limits<double>::quiet_NaN();
    const std::string file = FileOf(layout);
    // Makes sure that the value reached the text, where it is written as a quoted word.
    ASSERT_NE(file.find("\"NaN\""), std::string::npos);
    Restart(kStart.AddSeconds(40), &file);

    EXPECT_FALSE(controller().crcCheck);
    EXPECT_FALSE(controller().gaming);
    // Another message than for an edited file: the text counts as unreadable, and the game does
    // not start.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"存档无法读取"}));
    EXPECT_TRUE(harness().log().Contains(engine::LogLevel::Error, "不是有限数"));
    harness().Step(51 * 250);
    EXPECT_EQ(FileText(), file);
}

// Runs the three loader tests once for each layout.
INSTANTIATE_TEST_SUITE_P(Layouts, T2OldLayoutLoads, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(T2OldLayouts, TheCheckIsOnTheTextReadNotOnTheLayoutsSlotFile) {
    PlayAWhile();
    const std::string good = FileOfLayout<5>();
    std::string edited = good;
    const std::string clicks = "\"clicktime\":";
    // A digit put in front of the click count, with the old checksum kept.
    edited.insert(edited.find(clicks) + clicks.size(), "9");

    // A valid slot-0 file of the layout does not pass an edited save.
    engine::Directory::CreateDirectory(T2Save5::Path() + "0");
    // A check that read this slot file instead of the text handed over would find a matching
    // checksum and let the edited save through.
    engine::File::WriteAllText(T2Save5::FilePath(0), good);
    Restart(kStart.AddSeconds(40), &edited);
    EXPECT_FALSE(controller().crcCheck);
    EXPECT_TRUE(LogHas("5号检测不通过"));

    // A genuine save passes with no slot file at all.
    Restart(kStart.AddSeconds(60), &good);
    // The slot file written above is gone after this start, so the pass rests on the given text
    // alone.
    EXPECT_FALSE(engine::File::Exists(T2Save5::FilePath(0)));
    EXPECT_TRUE(controller().crcCheck);
}

TEST_F(T2OldLayouts, AFileThatIsNotItsLayoutIsUnreadable) {
    // Fractional experience cannot be a layout-5 record.
    std::string file = T2Save5::Serialize(T2Save5());
    const std::string exp = "\"VillagerExp\":[0,";
    file.replace(file.find(exp), exp.size(), "\"VillagerExp\":[0.5,");
    StartScene();
    // Raised first to show that unreadable text leaves the flag as it is, unlike a checksum that
    // does not match, which clears it.
    controller().crcCheck = true;
    EXPECT_EQ(T2Save5::Check(file), OldLayoutCheck::Unreadable);
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_EQ(T2Save2::LoadData(0), OldLayoutCheck::Unreadable);  // no such file
    // A number without an older layout gets the same answer as text that cannot be read.
    EXPECT_EQ(CheckOldLayout(7, file), OldLayoutCheck::Unreadable);
}

TEST_F(T2OldLayouts, LayoutOneReadsItsHeroes) {
    T2Save1 record;
    record.HeroList.emplace_back(3, 2);
    // Differs from what the constructor sets, so finding it again shows that the value was read
    // from the text. 12.5 is exact in binary, which allows the plain comparison.
    record.HeroList.back().HP = 12.5f;
    const std::string file = OldLayoutFile<1>(record);
    EXPECT_NE(file.find("\"Position\":\"营地\""), std::string::npos);
    StartScene();
    ASSERT_EQ(T2Save1::Check(file), OldLayoutCheck::Passed);
    // The check leaves the record it has read in Instance. The size is asserted first because the
    // next line takes element 0.
    ASSERT_EQ(T2Save1::Instance->HeroList.size(), 1u);
    const HeroData& hero = T2Save1::Instance->HeroList[0];
    EXPECT_EQ(hero.ID, 3);
    EXPECT_EQ(hero.Level, 2);
    EXPECT_EQ(hero.EXPMax, 100);
    EXPECT_EQ(hero.STR, 5);
    EXPECT_EQ(hero.VITGrow, 1);
    EXPECT_EQ(hero.HP, 12.5f);
}

// Files as an earlier version of the game wrote them, kept in the repository: each passes its
// layout's check, whatever becomes of the writers.
TEST_F(T2OldLayouts, TheShippedFilesOfEveryLayoutPass) {
    for (int layout = 1; layout <= 6; ++layout) {
        const std::string file = Fixture(layout);
        // Catches a stored file that was not found, before its empty text reaches the loader.
        ASSERT_FALSE(file.empty()) << layout;
        // Each start lies 100 seconds after the one before, so the clock never runs backwards
        // between layouts.
        Restart(kStart.AddSeconds(100 * layout), &file);
        EXPECT_TRUE(controller().crcCheck) << layout;
        EXPECT_EQ(save().version, 7);
        EXPECT_TRUE(LogHas("存档版本" + std::to_string(layout) + "已升级到7")) << layout;
    }
}

}  // namespace
}  // namespace t2_test
