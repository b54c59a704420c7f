// Whole-text files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/testing/BadFiles.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// Covers the whole life of a text file: refused without its folder, written, overwritten, read
// back and deleted.
TEST(Files, WriteIsAtomicAndByteExact) {
    engine::testing::EngineHarness h;
    const auto dir = h.dataPath() / "第一章";
    EXPECT_FALSE(Directory::Exists(dir));
    EXPECT_THROW(File::WriteAllText(dir / "Save1.txt", "x"), IOError);  // no folder: an error, not a new folder
    // Missing parents are created along the way, so this makes dir as well. The next call finds it
    // already there, which is not an error.
    Directory::CreateDirectory(dir / "deeper");
    Directory::CreateDirectory(dir);
    // Multi-byte text and both kinds of line ending must come back unchanged, so no newline
    // translation may take place.
    const std::string text = "{\n  \"名字\": \"村\"\n}\r\n";
    File::WriteAllText(dir / "Save1.txt", text);
    File::WriteAllText(dir / "Save1.txt", text);
    EXPECT_TRUE(File::Exists(dir / "Save1.txt"));
    EXPECT_FALSE(File::Exists(dir));
    EXPECT_EQ(File::ReadAllText(dir / "Save1.txt"), text);
    int entries = 0;
    // Only regular files are counted, so the "deeper" folder does not add to the 1.
    for (const auto& e : std::filesystem::directory_iterator(dir)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    File::Delete(dir / "Save1.txt");
    // Deleting a file that is already gone is not an error, while reading it is.
    File::Delete(dir / "Save1.txt");
    EXPECT_FALSE(File::Exists(dir / "Save1.txt"));
    EXPECT_THROW(File::ReadAllText(dir / "Save1.txt"), IOError);
}

TEST(Files, OnlyARegularFileWithinTheCapIsReadAndAnythingElseIsRefusedByName) {
    engine::testing::EngineHarness h;
    for (const auto& c : engine::testing::BadFiles()) {
        SCOPED_TRACE(c.name);
        // The kind's number goes into the name, so each bad file has its own path in the shared
        // folder.
        const auto file = h.dataPath() / (std::string("bad-") + std::to_string(static_cast<int>(c.kind)) + ".txt");
        engine::testing::MakeBadFile(c.kind, file, 100);
        // Something is there, but a folder is no file: the readers that ask first meet the rest.
        EXPECT_EQ(File::Exists(file), c.kind != engine::testing::BadFile::Folder);
        // A plain throw check is not enough here: the message has to name the file and give the
        // reason that belongs to its kind.
        try {
            (void)File::ReadAllText(file, 100);
            ADD_FAILURE() << "read";
        } catch (const IOError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    // At the cap, and through a link to a regular file, the text is read whole.
    const auto full = h.dataPath() / "full.txt";
    File::WriteAllText(full, std::string(100, 'x'));
    // The cap is inclusive: exactly 100 bytes under a cap of 100 are read.
    EXPECT_EQ(File::ReadAllText(full, 100), std::string(100, 'x'));
    std::filesystem::create_symlink(full, h.dataPath() / "link.txt");
    EXPECT_EQ(File::ReadAllText(h.dataPath() / "link.txt", 100).size(), 100u);
    EXPECT_FALSE(File::Exists(h.dataPath() / "missing.txt"));
    // A missing file passes this check, so code about to create a file can use it too; a folder
    // does not pass.
    EXPECT_NO_THROW(File::RequireRegularOrAbsent(h.dataPath() / "missing.txt"));
    EXPECT_NO_THROW(File::RequireRegularOrAbsent(full));
    EXPECT_THROW(File::RequireRegularOrAbsent(h.dataPath()), IOError);
}

TEST(Files, LastWriteTimeIsLocalAtTheClockOffset) {
    engine::testing::EngineHarness h;
    const auto f = h.dataPath() / "t.txt";
    File::WriteAllText(f, "x");
    const auto stamp = std::filesystem::last_write_time(f);
    // The file clock may count from another epoch, so the stamp is converted to system time before
    // it is taken as Unix seconds.
    const auto sys = std::chrono::file_clock::to_sys(stamp);
    const std::int64_t unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
    const DateTime utc = DateTime(1970, 1, 1).AddSeconds(static_cast<double>(unixSeconds));
    const DateTime local = File::GetLastWriteTime(f);
    // The harness clock is 8 hours ahead of UTC, hence 28,800 seconds. The UTC side was cut to
    // whole seconds, which leaves a difference of less than one second.
    EXPECT_LT(std::abs((local - utc).TotalSeconds() - 8 * 3600), 1.0);
}

// The mask drops the file type and keeps the permission bits along with set-id and sticky. If stat
// fails, the check is recorded and the zeroed struct gives mode 0.
mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(Files, AFailedRenameReportsItsOwnError) {
    engine::testing::EngineHarness h;
    const auto target = h.dataPath() / "Save1Ex.txt";
    // A file cannot be renamed over a folder, so the write fails at its last step, when the
    // temporary file already exists.
    Directory::CreateDirectory(target);  // a folder where the file should be
    try {
        File::WriteAllText(target, "{}");
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        // Removing the temporary file must not replace the error code of the rename, or the
        // message would give the wrong cause.
        EXPECT_NE(std::string(e.what()).find(std::strerror(EISDIR)), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(h.dataPath())) entries += e.is_regular_file();
    // The target is a folder and is not counted, so a leftover temporary file would make this 1.
    EXPECT_EQ(entries, 0);  // the temporary file went too
}

TEST(Files, FilesAndFoldersAreForTheirOwnerOnly) {
    engine::testing::EngineHarness h;
    const auto nested = h.dataPath() / "a" / "b";
    Directory::CreateDirectory(nested);
    // The parent created on the way gets the same private mode as the folder that was asked for.
    EXPECT_EQ(ModeOf(h.dataPath() / "a"), 0700u);
    EXPECT_EQ(ModeOf(nested), 0700u);
    File::WriteAllText(nested / "f.txt", "x");
    EXPECT_EQ(ModeOf(nested / "f.txt"), 0600u);
    // A file that was readable by all before is replaced by one that is not.
    std::ofstream(nested / "g.txt") << "old";
    ::chmod((nested / "g.txt").c_str(), 0644);
    // The old file has mode 0644. Writing puts a new file in its place instead of filling the old
    // one, so the old mode does not carry over.
    File::WriteAllText(nested / "g.txt", "new");
    EXPECT_EQ(ModeOf(nested / "g.txt"), 0600u);
    // An existing folder keeps its mode.
    ::chmod((h.dataPath() / "a").c_str(), 0755);
    Directory::CreateDirectory(h.dataPath() / "a");
    EXPECT_EQ(ModeOf(h.dataPath() / "a"), 0755u);
    // The data folder itself, when the engine makes it.
    Application::SetPersistentDataPath(h.dataPath() / "data");
    (void)Application::persistentDataPath();
    EXPECT_EQ(ModeOf(h.dataPath() / "data"), 0700u);
}

TEST(Files, TemporaryFilesOfInterruptedWritesAreRemovedWhenTheDataFolderIsFirstUsed) {
    engine::testing::EngineHarness h;
    const auto data = h.dataPath() / "data";
    const std::string gone = "99999999";  // above any process id the system hands out
    // The parent process is certainly running, so a temporary file with its id may still be in use
    // and has to stay.
    const std::string alive = std::to_string(::getppid());
    // The names to remove end in ".tmp-", a process id, "-" and a number. They lie in the data
    // folder itself or one folder below it.
    const std::vector<std::string> stale = {"prefs.json.tmp-" + gone + "-0",
                                            "第一章重制/Save1Ex.txt.tmp-" + gone + "-12",
                                            "store/session.json.tmp-" + gone + "-3"};
    // Each name misses one condition: no temporary suffix, a process that still runs, no process
    // id, no number after the id, and a file two folders down.
    const std::vector<std::string> kept = {"第一章重制/Save1Ex.txt", "prefs.json.tmp-" + alive + "-1",
                                           "notes.tmp-later", "Save1Ex.txt.tmp-" + gone,
                                           "a/b/c.txt.tmp-" + gone + "-1"};
    for (const auto& name : stale) {
        // An ofstream does not create folders, so the parents have to be there first.
        std::filesystem::create_directories((data / name).parent_path());
        std::ofstream(data / name) << "half a save";
    }
    for (const auto& name : kept) {
        std::filesystem::create_directories((data / name).parent_path());
        std::ofstream(data / name) << "x";
    }
    // Setting the path and then asking for it is the first use that sets off the clean-up.
    Application::SetPersistentDataPath(data);
    (void)Application::persistentDataPath();
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
    // 3 is the size of the stale list, so none of the kept names was counted.
    EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Removed 3 temporary files"));
    // A folder that does not exist gives a count of 0 and no error.
    EXPECT_EQ(File::RemoveStaleTemporaries(h.dataPath() / "missing"), 0);
}

}  // namespace
