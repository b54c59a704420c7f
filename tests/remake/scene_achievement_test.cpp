// The achievement grant at every start: several levels in one pass, one line each, and the
// drifters that arrive at once taken from the population level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "remake/core/AchievementSystem.h"
#include "remake/core/UpgradeSystem.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Achievements : public RemakeScene {
protected:
    // Returns the grant lines in log order and drops other messages, so a test can compare the
    // whole list and notice an extra or missing grant.
    std::vector<std::string> GrantLines() {
        std::vector<std::string> out;
        for (const auto& l : LogLines())
            if (l.find("达成，成就点+") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(Achievements, AFirstStartGrantsFourteenLevels) {
    // The measured values are the defaults plus the migration: 80000 + 550000 = 630000 offline and
    // 50000 + 330000 = 380000 territory.
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    // Offline 630000 s: seven levels; territory 380000: six; population 10: one.
    EXPECT_THAT(GrantLines(),
                ElementsAreArray({"离线时长达成，成就点+1", "离线时长达成，成就点+1", "离线时长达成，成就点+1",
                                  "离线时长达成，成就点+2", "离线时长达成，成就点+2", "离线时长达成，成就点+3",
                                  "离线时长达成，成就点+3", "领土面积达成，成就点+1", "领土面积达成，成就点+1",
                                  "领土面积达成，成就点+1", "领土面积达成，成就点+1", "领土面积达成，成就点+2",
                                  "领土面积达成，成就点+2", "人口数量达成，成就点+1"}));
    // The migration gives 55 points. The grants add 1+1+1+2+2+3+3 = 13 for offline time,
    // 1+1+1+1+2+2 = 8 for territory and 1 for population, together 22, so both counters end at 77.
    EXPECT_EQ(save().AchievePoints, 77);
    EXPECT_EQ(save().AchievePointsMax, 77);
    EXPECT_EQ(save().Achievements[1].Level, 7);
    EXPECT_EQ(save().Achievements[3].Level, 6);
    EXPECT_EQ(save().Achievements[6].Level, 1);
    EXPECT_EQ(save().VillagerCome.NumLev, 1);
    // The model's copy was taken before the grant.
    EXPECT_EQ(model().AchievePoints.Value(), 55);
}

TEST_F(Achievements, LevelsAlreadyReachedAreNotGrantedAgain) {
    // The record is edited and written before the scene loads, because the grant runs during the
    // load.
    WriteSave([](MySave& s) {
        s.TotalOfflineTime = 250000;   // levels 1..5 reached
        s.Achievements[1].Level = 2;   // 3, 4 and 5 are new: points 1, 2, 2
        s.TotalArea = 10000;           // below the first threshold
        s.Achievements[0].Level = 13;  // the ladder's end
        s.TotalOnlineTime = 2000000000;
        s.AchievePoints = 10;
        s.AchievePointsMax = 40;
    });
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    // The online time is far beyond its ladder, yet kind 0 adds no line: level 13 is the last one,
    // and a grant past it would have no threshold to read.
    EXPECT_THAT(GrantLines(), ElementsAre("离线时长达成，成就点+1", "离线时长达成，成就点+2", "离线时长达成，成就点+2",
                                          "人口数量达成，成就点+1"));
    EXPECT_EQ(save().Achievements[1].Level, 5);
    EXPECT_EQ(save().Achievements[0].Level, 13);
    EXPECT_EQ(save().Achievements[3].Level, 0);
    // The 5 is the sum for offline levels 3 to 5 (1 + 2 + 2) and the 1 is the first population
    // level. Both counters grow by the same 6, whatever they held before.
    EXPECT_EQ(save().AchievePoints, 10 + 5 + 1);
    EXPECT_EQ(save().AchievePointsMax, 40 + 5 + 1);
}

TEST_F(Achievements, EveryKindMeasuresItsOwnValue) {
    WriteSave([](MySave& s) {
        // Offline time and territory are zeroed so that kinds 1 and 3 grant nothing and the list
        // below holds the other six kinds alone.
        s.TotalOfflineTime = 0;
        s.TotalArea = 0;
        s.TotalOnlineTime = 20000;                           // kind 0: 3 levels
        s.TimeData.TotalDay = 5;                             // kind 2: 3 levels
        for (int i = 0; i < 12; ++i) s.Builds[i].Level = 2;  // kind 4: 12 built: 3 levels
        s.Builds[12].Level = -7;                             // counted as 0 in kind 5
        s.Builds[13].Level = 26;                             // kind 5: 24 + 26 = 50: 2 levels
        // The workers a new game starts with are cleared first; they would add to the population.
        // This has to come before the two lines below, or it would wipe them.
        for (auto& b : s.Builds) b.Worker = 0;
        s.Builds[0].Worker = 60;  // kind 6: 60 - 0: 2 levels
        // A negative head count is taken as 0, so the population is 60 and not 20.
        s.Builds[1].Worker = -40;
        s.Machines[0].WorkerMax = 3;  // kind 7: 5: 2 levels
        s.Machines[2].WorkerMax = 2;
    });
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    // The lines come in the order of the kinds, and within a kind from the lowest level up.
    EXPECT_THAT(GrantLines(),
                ElementsAre("在线时长达成，成就点+1", "在线时长达成，成就点+1", "在线时长达成，成就点+1",
                            "在线天数达成，成就点+1", "在线天数达成，成就点+1", "在线天数达成，成就点+1",
                            "建筑数量达成，成就点+1", "建筑数量达成，成就点+2", "建筑数量达成，成就点+3",
                            "建筑等级达成，成就点+1", "建筑等级达成，成就点+1", "人口数量达成，成就点+1",
                            "人口数量达成，成就点+1", "设备数量达成，成就点+2", "设备数量达成，成就点+3"));
    EXPECT_EQ(save().VillagerCome.NumLev, 2);
}

TEST_F(Achievements, NumLevFollowsThePopulationLevelEvenWithoutAGrant) {
    // NumLev 9 is a stale value that the start must replace. Level 3 was reached earlier and is
    // not taken back although 10 people alone would not earn it, so NumLev becomes 3.
    WriteSave([](MySave& s) {
        s.VillagerCome.NumLev = 9;
        s.Achievements[6].Level = 3;  // 10 people: no new level
    });
    ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
    EXPECT_EQ(save().VillagerCome.NumLev, 3);
}

TEST(AchievementTables, LaddersAndPointsFitTogether) {
    ASSERT_EQ(AchievementSystem::Achieves.size(), 8u);
    ASSERT_EQ(AchievementSystem::AchievePointGet.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        // The points for a level are read at that level's index, so a point list shorter than its
        // ladder would be read past its end. A longer one does no harm.
        EXPECT_GE(AchievementSystem::AchievePointGet[k].size(), AchievementSystem::Achieves[k].size()) << k;
        // The thresholds must rise strictly, since a level is the number of thresholds reached.
        // Starting at 1 gives each entry a predecessor and skips a ladder of one entry.
        for (std::size_t l = 1; l < AchievementSystem::Achieves[k].size(); ++l)
            EXPECT_LT(AchievementSystem::Achieves[k][l - 1], AchievementSystem::Achieves[k][l]) << k << " " << l;
    }
    EXPECT_EQ(AchievementSystem::Achieves[0].size(), 13u);
    EXPECT_EQ(AchievementSystem::Achieves[2].back(), 200);
    EXPECT_EQ(AchievementSystem::Achieves[4].back(), 24);
    EXPECT_EQ(AchievementSystem::AchievePointGet[7].back(), 12);
}

TEST(UpgradeTables, ValuesAndCostsByLevel) {
    const auto& v = UpgradeSystem::Upgardes;
    const auto& c = UpgradeSystem::UpgardeCost;
    ASSERT_EQ(v.size(), 6u);
    ASSERT_EQ(c.size(), 6u);
    // The highest level of each upgrade. A value list also holds level 0, so it has one entry more
    // than this number.
    const std::size_t top[] = {10, 15, 15, 15, 15, 10};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(v[k].size() - 1, top[k]) << k;
        // There is one price fewer than there are values: entry l is the price of going from level
        // l to l + 1, and the top level has none.
        EXPECT_EQ(c[k].size() + 1, v[k].size()) << k;
    }
    // Level 0 of a new game, and the ends of the ladders.
    EXPECT_EQ(v[0][0], 10);
    EXPECT_EQ(v[0][10], 120);
    EXPECT_EQ(v[1][0], 1.0);
    EXPECT_EQ(v[2][15], 1.75);
    EXPECT_EQ(v[3][0], 1.03);
    EXPECT_EQ(v[4][15], 0.36);
    EXPECT_EQ(v[5][10], 0.8);
    // Index 0 is the price of the first purchase, and the last index, such as 14 in a ladder of 15
    // levels, the price of reaching the top.
    EXPECT_EQ(c[4][0], 1);
    EXPECT_EQ(c[1][14], 100);
    EXPECT_EQ(c[0][9], 60);
    EXPECT_EQ(c[3][4], 15);
}

}  // namespace
}  // namespace remake_test
