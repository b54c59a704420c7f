// Whole-text files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

TEST(Files, WriteIsAtomicAndByteExact) {
    engine::testing::EngineHarness h;
    const auto dir = h.dataPath() / "第一章";
    EXPECT_FALSE(Directory::Exists(dir));
    EXPECT_THROW(File::WriteAllText(dir / "Save1.txt", "x"), IOError);  // no folder: an error, not a new folder
    Directory::CreateDirectory(dir / "deeper");
    Directory::CreateDirectory(dir);
    const std::string text = "{\n  \"名字\": \"村\"\n}\r\n";
    File::WriteAllText(dir / "Save1.txt", text);
    File::WriteAllText(dir / "Save1.txt", text);
    EXPECT_TRUE(File::Exists(dir / "Save1.txt"));
    EXPECT_FALSE(File::Exists(dir));
    EXPECT_EQ(File::ReadAllText(dir / "Save1.txt"), text);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    File::Delete(dir / "Save1.txt");
    File::Delete(dir / "Save1.txt");
    EXPECT_FALSE(File::Exists(dir / "Save1.txt"));
    EXPECT_THROW(File::ReadAllText(dir / "Save1.txt"), IOError);
}

TEST(Files, LastWriteTimeIsLocalAtTheClockOffset) {
    engine::testing::EngineHarness h;
    const auto f = h.dataPath() / "t.txt";
    File::WriteAllText(f, "x");
    const auto stamp = std::filesystem::last_write_time(f);
    const auto sys = std::chrono::file_clock::to_sys(stamp);
    const std::int64_t unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
    const DateTime utc = DateTime(1970, 1, 1).AddSeconds(static_cast<double>(unixSeconds));
    const DateTime local = File::GetLastWriteTime(f);
    EXPECT_LT(std::abs((local - utc).TotalSeconds() - 8 * 3600), 1.0);
}

}  // namespace
