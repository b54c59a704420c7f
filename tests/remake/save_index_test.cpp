// Save files whose checksum passes but whose values the rules cannot work with: numbers the rules
// index by outside their range, numbers that are not finite, calendar fields, speeds, counters
// and lists beyond what play reaches. They are handled as unreadable files.
#include <cmath>
#include <functional>
#include <limits>

#include "save_fixture.h"

namespace save_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Edit {
    const char* what;
    std::function<void(MySave&)> change;
};

const Edit kEdits[] = {
    {"a building's Rank above 3", [](MySave& s) { s.Builds[3].Rank = 4; }},
    {"a building's Rank below 0", [](MySave& s) { s.Builds[8].Rank = -1; }},
    {"a building's ID past the list", [](MySave& s) { s.Builds[7].ID = 24; }},
    {"a 25th building with a bad Rank", [](MySave& s) { s.Builds.push_back(s.Builds[0]), s.Builds.back().Rank = 5; }},
    {"a device's Rank", [](MySave& s) { s.Machines[1].Rank = 9; }},
    {"a device's ID", [](MySave& s) { s.Machines[3].ID = 4; }},
    {"a device's ResID past the buildings", [](MySave& s) { s.Machines[2].ResID = 24; }},
    {"a device's ResID below 0", [](MySave& s) { s.Machines[0].ResID = -1; }},
    {"an achievement's ID", [](MySave& s) { s.Achievements[2].ID = 8; }},
    {"an upgrade's ID", [](MySave& s) { s.UpgradeItems[1].ID = -1; }},
    {"NaN in a stock", [](MySave& s) { s.Builds[2].Amount = kNaN; }},
    {"an infinite cap", [](MySave& s) { s.Builds[5].Max = kInf; }},
    {"minus infinity of free land", [](MySave& s) { s.RestArea = -kInf; }},
    {"NaN in a factor", [](MySave& s) { s.VillagerComeReduce = kNaN; }},
    {"NaN where nothing reads it", [](MySave& s) { s.UpgradeItems[0].Number = kNaN; }},
    // Calendar, speeds, counters and lists beyond what play reaches.
    {"day a billion", [](MySave& s) { s.Day = 1'000'000'000; }},
    {"day 0", [](MySave& s) { s.Day = 0; }},
    {"month 13", [](MySave& s) { s.Month = 13; }},
    {"hour 24", [](MySave& s) { s.Hour = 24; }},
    {"hour -1", [](MySave& s) { s.Hour = -1; }},
    {"year 0", [](MySave& s) { s.Year = 0; }},
    {"online factor 1e300", [](MySave& s) { s.OnlineX = 1e300; }},
    {"offline factor 0", [](MySave& s) { s.OfflineX = 0; }},
    {"speed 0", [](MySave& s) { s.TimeSpeed = 0; }},
    {"top speed a million", [](MySave& s) { s.TimeSpeedMax = 1'000'000; }},
    {"negative online time", [](MySave& s) { s.TotalOnlineTime = -33; }},
    {"negative offline bank", [](MySave& s) { s.TotalOfflineTime = -1; }},
    {"negative arrival counter", [](MySave& s) { s.VillagerCome.CurrentCount = -5; }},
    {"a cap of 1e300", [](MySave& s) { s.Builds[4].Max = 1e300; }},
    {"a 25th building", [](MySave& s) { s.Builds.push_back(s.Builds[23]); }},
    {"two buildings with one ID", [](MySave& s) { s.Builds[6].ID = 5; }},
    {"a fifth device", [](MySave& s) { s.Machines.push_back(s.Machines[0]); }},
    {"two achievements with one ID", [](MySave& s) { s.Achievements[7].ID = 0; }},
};

class SaveValues : public SaveTest {
protected:
    // The new game's file with one edit, carrying the checksum the test accepts: the one computed
    // again, or the accepted text of the setting.
    std::string EditedFile(const Edit& edit, bool acceptedText) {
        MySave record;
        EXPECT_TRUE(platform::json::read_into(record, good_));
        edit.change(record);
        record.crc = acceptedText ? std::string(kAccepted) : MySave::ComputeCrc(record);
        return MySave::Serialize(record);
    }
    static constexpr const char* kAccepted = "ABCD1234";
    std::string good_ = WriteNewGame();
};

TEST_F(SaveValues, OutOfRangeIndexesAndNonFiniteNumbersAreKeptAsideAndNeverPlayed) {
    for (bool acceptedText : {false, true}) {
        for (const Edit& edit : kEdits) {
            SCOPED_TRACE(std::string(edit.what) + (acceptedText ? ", accepted text" : ", computed checksum"));
            for (const auto& p : Beside("damaged")) std::filesystem::remove(p);
            MySave::Instance.reset();
            MySave::ClearAcceptedCheckText();
            platform::settings::Settings settings;
            if (acceptedText) settings.Set("remake.accepted_checksum", kAccepted);
            platform::settings::SetCurrent(settings);
            GameController::CRCCheck = true;
            GameController::SaveCheck = true;
            const std::string text = EditedFile(edit, acceptedText);
            WriteFile(MySave::SavePath(), text);
            harness.log().Clear();

            MySave::Init();
            EXPECT_FALSE(GameController::CRCCheck);
            EXPECT_FALSE(GameController::SaveCheck);
            EXPECT_TRUE(Logged("存档校验失败，文件已被修改"));
            EXPECT_FALSE(Logged("CRC校验通过"));
            // The game runs on a complete, finite default record and writes nothing.
            const MySave& s = *MySave::Instance;
            EXPECT_EQ(MySave::Problem(s), "");
            EXPECT_EQ(s.Builds.size(), 24u);
            EXPECT_FALSE(MySave::Save());
            const auto kept = Beside("damaged");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(ReadFile(kept[0]), text);
            EXPECT_FALSE(engine::File::Exists(MySave::SavePath()));
            // A cloud slot holding the same text is refused as well.
            EXPECT_FALSE(MySave::LoadCloud(text));
        }
    }
}

TEST_F(SaveValues, TheEdgesOfEachRangeAreAccepted) {
    const Edit edges[] = {
        {"Rank 0 and 3", [](MySave& s) { s.Builds[3].Rank = 0, s.Builds[20].Rank = 3; }},
        // Each ID once (a second 0 or 23 is refused).
        {"ID 0 and 23", [](MySave& s) { s.Builds[0].ID = 23, s.Builds[23].ID = 0; }},
        {"ResID 0 and 23", [](MySave& s) { s.Machines[1].ResID = 0, s.Machines[2].ResID = 23; }},
        // The largest amount play is taken to reach (beyond it the record is refused).
        {"the largest amount", [](MySave& s) { s.Builds[1].Max = 1e15; }},
    };
    for (const Edit& edit : edges) {
        SCOPED_TRACE(edit.what);
        MySave::Instance.reset();
        WriteFile(MySave::SavePath(), EditedFile(edit, false));
        harness.log().Clear();
        MySave::Init();
        EXPECT_TRUE(Logged("CRC校验通过"));
        EXPECT_TRUE(GameController::CRCCheck);
    }
}

}  // namespace
}  // namespace save_test
