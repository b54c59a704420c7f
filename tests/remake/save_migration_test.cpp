// Data-version steps and their bounds.
#include <climits>

#include "save_fixture.h"

namespace save_test {
namespace {

// One row of the migration table: a starting version and what the update must leave. The amounts
// are totals over every step taken, not the amount of a single step.
struct Step {
    int version;
    int endVersion;
    int points;    // added to AchievePoints and AchievePointsMax
    int area;      // added to TotalArea and RestArea
    int offline;   // added to TotalOfflineTime
    bool allowed;  // both flags stay set
};

class Migration : public SaveTest, public ::testing::WithParamInterface<Step> {};

TEST_P(Migration, Step) {
    const Step& step = GetParam();
    // VersionUpdate takes no argument and works on the static Instance, so a new record is
    // installed for every row.
    MySave::Instance = std::make_unique<MySave>();
    MySave& s = *MySave::Instance;
    s.Version = step.version;
    // Two different nonzero starts show that points are added to what is there, not assigned, and
    // that the two members are not confused.
    s.AchievePoints = 3;
    s.AchievePointsMax = 4;
    // Both flags begin set because the update is checked for leaving them alone or clearing them;
    // starting from false, a refusal could not be told from no action.
    GameController::CRCCheck = true;
    GameController::SaveCheck = true;
    MySave::VersionUpdate();
    EXPECT_EQ(s.Version, step.endVersion);
    EXPECT_EQ(s.AchievePoints, 3 + step.points);
    EXPECT_EQ(s.AchievePointsMax, 4 + step.points);
    EXPECT_EQ(s.TotalArea, 50000 + step.area);
    EXPECT_EQ(s.RestArea, 45987.0 + step.area);
    EXPECT_EQ(s.TotalOfflineTime, 80000 + step.offline);
    EXPECT_EQ(GameController::CRCCheck, step.allowed);
    EXPECT_EQ(GameController::SaveCheck, step.allowed);
}

// Rows 33 and 34 give the size of each step by difference: 33 to 34 adds 5 points, 30000 area and
// 50000 offline time, 34 to 35 adds 50, 300000 and 500000. Versions 18 and 32 end with the same
// sums as 33, so nothing is added for the numbers before 33. On either side, 17 and 36 are refused
// with the record unchanged.
INSTANTIATE_TEST_SUITE_P(Versions, Migration,
                         ::testing::Values(Step{INT_MIN, INT_MIN, 0, 0, 0, false}, Step{0, 0, 0, 0, 0, false},
                                           Step{17, 17, 0, 0, 0, false}, Step{18, 35, 55, 330000, 550000, true},
                                           Step{32, 35, 55, 330000, 550000, true},
                                           Step{33, 35, 55, 330000, 550000, true},
                                           Step{34, 35, 50, 300000, 500000, true}, Step{35, 35, 0, 0, 0, true},
                                           Step{36, 36, 0, 0, 0, false}, Step{INT_MAX, INT_MAX, 0, 0, 0, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the minus sign of INT_MIN must not reach to_string.
                             const int v = info.param.version;
                             return v < 0 ? std::string("Min") : v == INT_MAX ? std::string("Max") : std::to_string(v);
                         });

TEST_F(SaveTest, MigrationSumsSaturate) {
    MySave::Instance = std::make_unique<MySave>();
    MySave& s = *MySave::Instance;
    s.Version = 33;
    // INT_MAX - 10 + 55 would pass the limit by 45. The sum has to stop at INT_MAX, since overflow
    // of a signed int is undefined.
    s.AchievePoints = INT_MAX - 10;
    s.AchievePointsMax = INT_MAX;
    s.TotalArea = INT_MAX - 1000;
    s.TotalOfflineTime = INT_MAX - 1;
    GameController::CRCCheck = true;
    MySave::VersionUpdate();
    EXPECT_EQ(s.Version, 35);
    EXPECT_EQ(s.AchievePoints, INT_MAX);
    EXPECT_EQ(s.AchievePointsMax, INT_MAX);
    EXPECT_EQ(s.TotalArea, INT_MAX);
    EXPECT_EQ(s.TotalOfflineTime, INT_MAX);
    // RestArea receives the full 330000 although TotalArea was cut off at its limit, so the two no
    // longer grow by the same amount here.
    EXPECT_EQ(s.RestArea, 45987.0 + 330000);
    EXPECT_TRUE(GameController::CRCCheck);
}

// A loaded file is migrated after its test passes, and only then; the file changes at the next save.
TEST_F(SaveTest, LoadedFileIsMigratedInMemory) {
    MySave::Instance = std::make_unique<MySave>();
    MySave::NewData();  // a complete record on disk to start from
    MySave& s = *MySave::Instance;
    s.Version = 20;
    s.AchievePoints = 0;
    // The checksum is computed after the last change of a member; otherwise the load would find a
    // mismatch and the migration would not be reached.
    s.crc = MySave::ComputeCrc(s);
    WriteFile(MySave::SavePath(), MySave::Serialize(s));
    const std::string onDisk = ReadFile(MySave::SavePath());
    // With no Instance and the flag cleared, the values checked below can only come from what Init
    // does with the file.
    MySave::Instance.reset();
    GameController::CRCCheck = false;
    MySave::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_EQ(MySave::Instance->Version, 35);
    EXPECT_EQ(MySave::Instance->AchievePoints, 55);
    EXPECT_EQ(ReadFile(MySave::SavePath()), onDisk);
}

TEST_F(SaveTest, UnsupportedVersionOnLoadBarsTheRun) {
    for (int version : {17, 36}) {
        // The flags are set again in each pass because the one before ends with both false.
        MySave::Instance = std::make_unique<MySave>();
        GameController::CRCCheck = true;
        GameController::SaveCheck = true;
        MySave::NewData();
        MySave& s = *MySave::Instance;
        s.Version = version;
        // The checksum is valid, so the version alone is the reason for the refusal.
        s.crc = MySave::ComputeCrc(s);
        const std::string text = MySave::Serialize(s);
        WriteFile(MySave::SavePath(), text);
        MySave::Instance.reset();
        MySave::Init();
        EXPECT_FALSE(GameController::CRCCheck) << version;
        EXPECT_FALSE(GameController::SaveCheck) << version;
        EXPECT_EQ(MySave::Instance->Version, version);
        // Save must report failure and leave the file byte for byte as it was, so a record of an
        // unsupported version is not overwritten.
        EXPECT_FALSE(MySave::Save());
        EXPECT_EQ(ReadFile(MySave::SavePath()), text);
    }
}

}  // namespace
}  // namespace save_test
