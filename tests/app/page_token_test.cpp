// The page token kept in the data folder across runs of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "app/PageToken.h"
#include "app/RequestGuard.h"
#include "engine/FileSystem.h"

using namespace tindrel::app;

namespace {

// Calls PageToken several times on one folder, each call standing for a run of the program, and
// compares the result with the text kept in the file. Each test gets its own folder under the
// system temp directory: eight characters of a fresh NewToken in its name keep tests from finding
// each other's file, and TearDown deletes it.
struct PageTokenTest : ::testing::Test {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("tindrel-token-" + NewToken().substr(0, 8));
    std::filesystem::path file = data / kPageTokenFile;
    void SetUp() override { std::filesystem::create_directories(data); }
    void TearDown() override { std::filesystem::remove_all(data); }
};

TEST_F(PageTokenTest, TheFirstRunMakesAnOwnerOnlyTokenThatLaterRunsReuse) {
    const std::string first = PageToken(data, false);
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(engine::File::ReadAllText(file), first + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_EQ(PageToken(data, false), first);
    EXPECT_EQ(PageToken(data, false), first);
}

TEST_F(PageTokenTest, ANewTokenWhenAskedOrWhenTheFileIsGoneOrDamaged) {
    const std::string first = PageToken(data, false);
    const std::string renewed = PageToken(data, true);
    EXPECT_NE(renewed, first);
    EXPECT_EQ(PageToken(data, false), renewed) << "the new one is kept";

    std::filesystem::remove(file);
    const std::string afterDelete = PageToken(data, false);
    EXPECT_NE(afterDelete, renewed);

    // Each sample misses the stored form of 64 lowercase hex digits: empty, one digit short, a
    // letter past f, upper case, one character too many, a plain word. A damaged file has to be
    // replaced on disk too, not just ignored.
    for (const std::string& damaged : {std::string(""), std::string(63, 'a'), std::string(64, 'g'),
                                       std::string(64, 'A'), std::string(64, 'a') + "b", std::string("token")}) {
        engine::File::WriteAllText(file, damaged);
        const std::string made = PageToken(data, false);
        EXPECT_EQ(made.size(), 64u) << damaged;
        EXPECT_NE(made, damaged);
        EXPECT_EQ(engine::File::ReadAllText(file), made + "\n") << damaged;
    }
}

TEST_F(PageTokenTest, AFolderThatCannotTakeTheFileStillGivesATokenForThisRun) {
    // SetUp makes the parent but not this subfolder, so the token has nowhere to be stored.
    const std::filesystem::path missing = data / "not-there";
    const std::string token = PageToken(missing, false);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_FALSE(std::filesystem::exists(missing / kPageTokenFile));
}

}  // namespace
