// The save-file road the variants share: checked text, reading a record, keeping aside, writing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/testing/BadFiles.h"
#include "engine/testing/EngineHarness.h"
#include "foundation/Pallurmono.h"
#include "foundation/SaveChecksum.h"
#include "foundation/SaveFile.h"

namespace {

using foundation::SaveFile;

// Both fields start with a default, and a key absent from the text leaves its default in place:
// {"a": 5} gives a = 5 while b stays 默认.
struct Tiny {
    int a = 1;
    std::string b = "默认";
    template <class V>
    void visit(V& v) {
        v.field("a", a);
        v.field("b", b);
    }
};

// The members are built in the order they stand: the harness comes before the data path is asked
// for, and folder before the file that is named from it. The fixture does not create the folder,
// so a test starts with no save.
class SaveFileTest : public ::testing::Test {
protected:
    engine::testing::EngineHarness harness;
    std::string folder = engine::Application::persistentDataPath() + "/存档/";
    SaveFile file{folder, folder + "Save.txt"};

    // Writes raw bytes without going through SaveFile::Write, so a test can place text the writer
    // would not produce. Each call replaces the earlier content, and the temporary stream closes
    // at the end of its statement, so the bytes are in the file before the next read.
    void Put(const std::string& bytes) {
        std::filesystem::create_directories(folder);
        std::ofstream(file.Path(), std::ios::binary) << bytes;
    }
};

TEST(SaveChecksumRule, EachLayoutIsCheckedFromTheCharacterAfterItsDigits) {
    const std::string indented = "{\n  \"crc\": \"00000000\",\n  \"村\": 1\n}";
    const std::string compact = "{\"crc\":\"00000000\",\"村\":1}";
    // In the indented layout the eight digits take positions 12 to 19 and the closing quote 20, so
    // the checked text starts at the comma, 21. The compact layout has no line break or spaces:
    // its digits take 8 to 15, and the checked text starts at the closing quote, 16.
    EXPECT_EQ(indented[21], ',');
    EXPECT_EQ(compact[16], '"');
    EXPECT_EQ(foundation::SaveChecksumOf(indented, foundation::SaveLayout::Indented),
              foundation::Pallurmono::ToCRC16(indented.substr(21)));
    EXPECT_EQ(foundation::SaveChecksumOf(compact, foundation::SaveLayout::Compact),
              foundation::Pallurmono::ToCRC16(compact.substr(16)));
    // Counted in UTF-16 units: a Chinese character before the start is one character.
    EXPECT_EQ(foundation::SaveChecksumOf("村" + std::string(20, 'x') + "abc", foundation::SaveLayout::Indented),
              foundation::Pallurmono::ToCRC16("abc"));
}

TEST(SaveChecksumRule, ShortTextsAreUnder41Characters) {
    EXPECT_TRUE(foundation::IsShortSave(std::string(40, 'x')));
    EXPECT_FALSE(foundation::IsShortSave(std::string(41, 'x')));
    // Counted in bytes this text would be over the limit, so a true result shows that the length
    // is taken in UTF-16 units.
    EXPECT_TRUE(foundation::IsShortSave("村" + std::string(39, 'x')));  // 40 units, 42 bytes
}

TEST_F(SaveFileTest, WritingMakesTheFolderAndReadingDecodesTheText) {
    ASSERT_FALSE(file.Exists());
    ASSERT_TRUE(file.Write("{\"a\": 2}"));
    EXPECT_TRUE(file.Exists());
    Put("\xEF\xBB\xBF{\"a\": 3, \"b\": \"村\"}");  // a byte-order mark is dropped
    const SaveFile::Text read = file.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read.text, "{\"a\": 3, \"b\": \"村\"}");
}

TEST_F(SaveFileTest, ARefusedWriteIsReportedAndLogged) {
    // A folder at the file's own path makes the write fail even for root, which taking away
    // permissions would not.
    std::filesystem::create_directories(file.Path());  // a folder where the file goes
    const SaveFile::Written written = file.Write("{}");
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.error.empty());
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败："));
}

TEST_F(SaveFileTest, LoadingTellsEachKindOfText) {
    using Kind = foundation::LoadedSave<Tiny>::Kind;
    // This has to come before the loop, as each Put there leaves a file behind.
    EXPECT_EQ(foundation::LoadSave<Tiny>(file).kind, Kind::Missing);
    // Empty text and null hold no record but still give one with the defaults, hence a = 1. For
    // NotARecord the column a is unused, since the record is null.
    const struct {
        const char* text;
        Kind kind;
        int a;
    } cases[] = {
        {"{\"a\": 5}", Kind::Record, 5},  {"", Kind::NoRecord, 1},
        {" \n null ", Kind::NoRecord, 1}, {"{\"a\": \"five\"}", Kind::NotARecord, 0},
        {"[1]", Kind::NotARecord, 0},     {"{\"a\": 5", Kind::NotARecord, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Put(c.text);
        const foundation::LoadedSave<Tiny> loaded = foundation::LoadSave<Tiny>(file);
        EXPECT_EQ(loaded.kind, c.kind);
        // The text comes back for a refused file too, not just for one that parsed.
        EXPECT_EQ(loaded.text, c.text);
        if (c.kind == Kind::NotARecord) {
            EXPECT_EQ(loaded.record, nullptr);
            EXPECT_FALSE(loaded.error.empty());
        } else {
            // The lines below dereference the record, so a null one must end the test here.
            ASSERT_NE(loaded.record, nullptr);
            EXPECT_EQ(loaded.record->a, c.a);
            EXPECT_EQ(loaded.record->b, "默认");
        }
    }
}

TEST_F(SaveFileTest, AnUnreadableFileIsToldApart) {
    // Root passes over permission bits, so mode 0 would not make the file unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Put("{\"a\": 5}");
    ::chmod(file.Path().c_str(), 0);
    const foundation::LoadedSave<Tiny> loaded = foundation::LoadSave<Tiny>(file);
    EXPECT_EQ(loaded.kind, foundation::LoadedSave<Tiny>::Kind::Unreadable);
    EXPECT_FALSE(loaded.error.empty());
}

TEST_F(SaveFileTest, WhatIsNoRegularFileWithinTheCapIsUnreadableByNameAndAFolderIsNoSave) {
    using engine::testing::BadFile;
    for (const auto& c : engine::testing::BadFiles()) {
        SCOPED_TRACE(c.name);
        // The row before may have left a folder or another kind of entry here; on the first pass
        // there is nothing to remove, which is no error.
        std::filesystem::remove_all(file.Path());
        engine::testing::MakeBadFile(c.kind, file.Path(), engine::File::kMaxReadBytes);
        const foundation::LoadedSave<Tiny> loaded = foundation::LoadSave<Tiny>(file);
        // A folder counts as an absent save, so there is no error text to check.
        if (c.kind == BadFile::Folder) {
            EXPECT_EQ(loaded.kind, foundation::LoadedSave<Tiny>::Kind::Missing);
            continue;
        }
        EXPECT_EQ(loaded.kind, foundation::LoadedSave<Tiny>::Kind::Unreadable);
        EXPECT_NE(loaded.error.find(file.Path()), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.why), std::string::npos) << loaded.error;
    }
}

TEST_F(SaveFileTest, KeepingAsideTakesANameNoFileOrLinkHas) {
    Put("damaged");
    // A link already standing where the first name would be is left alone.
    const std::filesystem::path first = std::filesystem::path(folder) / "Save.damaged-20240301-090000.txt";
    // The link's target does not exist. A check that follows links would call this name free, so
    // the name must be tested without following them.
    std::filesystem::create_symlink("/nonexistent", first);
    const SaveFile::Aside aside = file.KeepAside();
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside.at.filename(), "Save.damaged-20240301-090000-2.txt");
    EXPECT_TRUE(std::filesystem::is_symlink(first));
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(engine::File::ReadAllText(aside.at), "damaged");
    EXPECT_TRUE(harness.log().Contains("存档已移到一旁："));

    const SaveFile::Aside again = file.KeepAside();  // nothing there any more
    EXPECT_FALSE(again);
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档无法移到一旁："));
}

}  // namespace
