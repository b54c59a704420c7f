// Victory chances: enemy strength per conquest, the army's strength with the cooperation divisor.
#include <gtest/gtest.h>

#include <cmath>

#include "classic_fixture.h"

namespace classic_test {
namespace {

class Chances : public ClassicScene {
protected:
    void SetUp() override { StartScene(); }
    void Recompute() { VicChanceCalcEvent::Trigger(); }
    SingleSave& s() { return save(); }
};

TEST_F(Chances, OneFavouredSoldierBeatsAnUnconqueredArea) {
    // The chance is the squared ratio of strength to defence times 10000, here 1 against 1.
    s().hum80.Idle = 1;
    Recompute();
    EXPECT_EQ(s().VicChance0, 10000.0);
    EXPECT_EQ(s().VicChance1, 0.0);
    EXPECT_EQ(s().VicChance4, 10000.0);
}

TEST_F(Chances, AfterTheFirstConquestTheEnemyIsElevenStrong) {
    s().fight0.Level = 1;
    s().hum80.Idle = 11;
    Recompute();
    // The event itself brings CurrentNum up to date, so it is read after Recompute.
    EXPECT_DOUBLE_EQ(s().fight0.CurrentNum, 11.0);
    EXPECT_NEAR(s().VicChance0, 10000.0, 1e-9);
    s().hum80.Idle = 5;
    Recompute();
    // (5 / 11)^2 × 10000 is about 2066.1.
    EXPECT_NEAR(s().VicChance0, 2066.1, 0.05);
}

TEST_F(Chances, OtherTiersCountOnlyThroughTheCooperationUpgrade) {
    s().hum81.Idle = 30;  // warriors weigh the villagers' work speed, 2
    Recompute();
    EXPECT_EQ(s().VicChance0, 0.0);
    // The castle counts the other classes without the upgrade: 30 × 2 = 60 against 1.
    EXPECT_EQ(s().VicChance4, std::pow(60.0, 2.0) * 10000);
    s().upgrade3.Level = 15;  // divisor 1: everyone counts everywhere
    Recompute();
    EXPECT_EQ(s().VicChance0, std::pow(60.0, 2.0) * 10000);
    // 16 - 6 = 10, so 30 / 10 = 3 warriors count, weighted 2, which makes 6.
    s().upgrade3.Level = 6;  // divisor 10
    Recompute();
    EXPECT_EQ(s().VicChance0, std::pow(6.0, 2.0) * 10000);
}

TEST_F(Chances, AnAreaWithoutDefenceGivesACertainWinOrNothingButNeverInfinity) {
    // A zero or negative defence must not reach the plain division: area 2 has a soldier and gets
    // 10000, area 3 has none and gets 0.
    s().fight2.CurrentNum = 0;
    s().fight3.CurrentNum = -5;
    s().hum82.Idle = 1;
    s().upgrade3.Level = 16;  // divisor 0 in a damaged record
    s().hum80.Idle = 3;
    Recompute();
    EXPECT_EQ(s().VicChance2, 10000.0);
    EXPECT_EQ(s().VicChance3, 0.0);
    for (double c : {s().VicChance0, s().VicChance1, s().VicChance2, s().VicChance3, s().VicChance4})
        EXPECT_TRUE(std::isfinite(c));
    // The file is searched too, as an infinite number in the record would end up there.
    ASSERT_TRUE(SingleSave::Save());
    EXPECT_EQ(FileText().find("Infinity"), std::string::npos);
}

}  // namespace
}  // namespace classic_test
