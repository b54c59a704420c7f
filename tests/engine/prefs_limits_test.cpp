// The preference store's limits: hostile files are kept aside instead of taking the program down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/BadFiles.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// {"nickname": "村长", "deep": [[[...]]]} with `depth` levels of nesting in all.
std::string Nested(int depth) {
    // Nested(32) gives the object and 31 arrays. The depth must be at least 1: a count of -1 would
    // turn into a huge string length.
    const int arrays = depth - 1;  // the outer object is one level
    return "{\"nickname\": \"村长\", \"deep\": " + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

// Counts by the start of the name, because the names of files kept aside end in a time stamp; each
// comparison adds 0 or 1.
int FilesNamed(const std::filesystem::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().starts_with(prefix);
    return n;
}

TEST(PrefsLimits, FilesBeyondTheDepthOrSizeAreKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* why;
        std::string text;
        // True if the file is within the limits and is read as the store. 32 and 33 levels sit on
        // either side of the depth limit.
        bool kept;
    } cases[] = {
        {"32 levels", Nested(32), true},
        {"33 levels", Nested(33), false},
        {"5,000 levels (each write grew the file by the square)", Nested(5000), false},
        {"100,000 levels (the copy of a write overflowed the stack)", Nested(100000), false},
        {"a value of 2 MiB", "{\"nickname\": \"" + std::string(2u << 20, 'x') + "\"}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::testing::EngineHarness h;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the first PlayerPrefs call. The store is read at that first call, not when the engine
        // starts, which is why the file can still be placed here.
        std::ofstream(h.dataPath() / "prefs.json", std::ios::binary) << c.text;

        EXPECT_EQ(PlayerPrefs::GetString("nickname"), c.kept ? "村长" : "");
        // The store has to stay usable after a file was put aside, and this write creates the new
        // prefs.json.
        PlayerPrefs::SetInt("CheckYinsi", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi"), 1);
        EXPECT_EQ(FilesNamed(h.dataPath(), "prefs.json.damaged-"), c.kept ? 0 : 1);
        EXPECT_EQ(h.log().Contains(LogLevel::Warning, "prefs.json"), !c.kept);
        if (!c.kept) {
            // Moved, not rewritten: the text is still there byte for byte. The time in the name
            // comes from the harness's fake clock, so it can be spelled out.
            EXPECT_EQ(File::ReadAllText(h.dataPath() / "prefs.json.damaged-20240301-090000"), c.text);
            // The new file holds just the one number, about 20 bytes, and nothing carried over
            // from the old one.
            EXPECT_LT(std::filesystem::file_size(h.dataPath() / "prefs.json"), 100u);
        }
    }
}

TEST(PrefsLimits, WhatIsNoRegularFileIsKeptAsideByNameAndTheStoreStartsEmpty) {
    using engine::testing::BadFile;
    for (const auto& c : engine::testing::BadFiles()) {
        if (c.kind == BadFile::Folder) continue;  // no file at all: the first scene's concern
        SCOPED_TRACE(c.name);
        engine::testing::EngineHarness h;
        // Placed before the first PlayerPrefs call, which is the one that meets it.
        engine::testing::MakeBadFile(c.kind, h.dataPath() / "prefs.json", 1u << 20);
        EXPECT_EQ(PlayerPrefs::GetString("nickname"), "");
        PlayerPrefs::SetString("nickname", "村长");
        // The write ends in an ordinary file at the usual path, indented with a tab and with the
        // name as plain UTF-8, not as escapes.
        EXPECT_EQ(File::ReadAllText(h.dataPath() / "prefs.json"), "{\n\t\"nickname\": \"村长\"\n}");
        EXPECT_EQ(FilesNamed(h.dataPath(), "prefs.json.damaged-"), 1);
        // Each kind has its own reason, and the warning has to give that one.
        EXPECT_TRUE(h.log().Contains(LogLevel::Warning, c.why)) << c.name;
    }
}

TEST(PrefsLimits, AWriteThatWouldPassTheSizeIsRefusedAndChangesNothing) {
    engine::testing::EngineHarness h;
    PlayerPrefs::SetString("nickname", "村长");
    const std::string before = File::ReadAllText(h.dataPath() / "prefs.json");
    // 1u << 20 is 1,048,576 characters for the value alone; key, quotes and braces come on top.
    EXPECT_THROW(PlayerPrefs::SetString("nickname", std::string(1u << 20, 'x')), std::length_error);
    // Memory and disk must agree after the refusal, so both are compared with the state before it.
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "村长");
    EXPECT_EQ(File::ReadAllText(h.dataPath() / "prefs.json"), before);
    // A new key is the other way to fail: here undoing the write means removing the entry, not
    // restoring an old value.
    EXPECT_THROW(PlayerPrefs::SetString("other", std::string(1u << 20, 'x')), std::length_error);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
}

TEST(PrefsLimits, AFailedOverwriteKeepsTheOldValue) {
    engine::testing::EngineHarness h;
    PlayerPrefs::SetString("nickname", "村长");
    EXPECT_ANY_THROW(PlayerPrefs::SetString("nickname", "\xff"));  // not UTF-8: the file cannot hold it
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "村长");
    // The next change must work as usual; a bad value left in memory would get in its way.
    PlayerPrefs::DeleteKey("nickname");
    EXPECT_FALSE(PlayerPrefs::HasKey("nickname"));
}

}  // namespace
