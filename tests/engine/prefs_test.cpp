// The preference store.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// Uses PlayerPrefs the way a game does and then looks at the data folder, to check that values
// keep their type, survive a restart, and are not lost when a file is damaged or a write fails.
// The static PlayerPrefs calls act on the engine that exists at the moment, so a harness or an
// Engine has to be alive around them. The folder holds a single prefs.json; a damaged one is
// renamed and a new one appears with the next write.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Prefs, TypedValuesDefaultsAndDeletion) {
    engine::testing::EngineHarness h;
    EXPECT_FALSE(PlayerPrefs::HasKey("CheckYinsi"));
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "");

    PlayerPrefs::SetInt("CheckYinsi", 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // A whole number must still come back as a float; written as a bare 2 it would read as an int,
    // which the check on "whole" further down rules out.
    PlayerPrefs::SetFloat("whole", 2.0f);
    // The quotes have to be escaped in the file and come back unescaped.
    PlayerPrefs::SetString("nickname", "村长 \"一号\"");
    // The smallest int, written as a difference because 2147483648 does not fit an int.
    PlayerPrefs::SetInt("PLID1", -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "村长 \"一号\"");
    EXPECT_EQ(PlayerPrefs::GetInt("PLID1"), -2147483647 - 1);
    // A getter of another type reads the default.
    EXPECT_EQ(PlayerPrefs::GetString("CheckYinsi", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    // Numbers are not converted either: a stored int is no float, and the default comes back.
    EXPECT_EQ(PlayerPrefs::GetFloat("CheckYinsi", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
    // Overwriting changes the type.
    PlayerPrefs::SetString("CheckYinsi", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("CheckYinsi", 5), 5);

    PlayerPrefs::DeleteKey("nickname");
    // Deleting a key that does not exist is no error.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("nickname"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST(Prefs, EveryWriteIsOnDiskAndSurvivesARestart) {
    std::filesystem::path folder;
    engine::testing::EngineHarness::Options keep;
    // The folder has to outlive the harness, because the second engine reads it; the test removes
    // it itself at the end.
    keep.keepDataFolder = true;
    {
        engine::testing::EngineHarness h(keep);
        folder = h.dataPath();
        PlayerPrefs::SetInt("objectId", 3);
        PlayerPrefs::SetString("nickname", "小明");
        // JSON has no number for NaN, so this value needs a form of its own in the file.
        PlayerPrefs::SetFloat("nan", std::nanf(""));
        // No temporary files are left beside it.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"prefs.json"});
    }
    EngineOptions o;
    o.persistentDataPath = folder;
    o.clock = std::make_shared<FakeClock>();
    {
        // Stands for the next program start: the first engine is gone, so the values can only come
        // from disk.
        Engine e(o);
        EXPECT_EQ(PlayerPrefs::GetInt("objectId"), 3);
        EXPECT_EQ(PlayerPrefs::GetString("nickname"), "小明");
        // NaN is not equal even to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    }
    std::filesystem::remove_all(folder);
}

TEST(Prefs, DamagedFileIsMovedAsideWithAWarning) {
    for (const char* damaged : {"{\"objectId\": 3", "[1, 2]", "", "\xff\xfe"}) {
        engine::testing::EngineHarness h;
        {
            // The inner block closes the stream, so the bytes are on disk before the store is
            // first read.
            std::ofstream out(h.dataPath() / "prefs.json", std::ios::binary);
            out << damaged;
        }
        // This first access loads the file. The cut-off text does contain "objectId", but nothing
        // is salvaged from it.
        EXPECT_FALSE(PlayerPrefs::HasKey("objectId")) << damaged;
        EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "prefs.json")) << damaged;
        auto files = FilesIn(h.dataPath());
        // The file was renamed, not copied, and reading alone does not create a new one.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0], "prefs.json.damaged-20240301-090000");
        EXPECT_EQ(File::ReadAllText(h.dataPath() / files[0]), damaged);
        PlayerPrefs::SetInt("objectId", 4);
        // The new prefs.json stands beside the damaged file, which is kept.
        EXPECT_EQ(FilesIn(h.dataPath()).size(), 2u);
    }
}

TEST(Prefs, FailedWriteChangesNothing) {
    engine::testing::EngineHarness h;
    PlayerPrefs::SetInt("a", 1);
    // A text that is not UTF-8 cannot be stored as JSON text: the write fails, the store keeps
    // the state that is on disk.
    EXPECT_ANY_THROW(PlayerPrefs::SetString("b", "\xff"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // The earlier key shows that undoing the write took back only the failed entry.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
