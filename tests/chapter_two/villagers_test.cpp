// Villagers and buildings: experience, promotion, the yearly gift, land for buildings.
#include "t2_fixture.h"

namespace t2_test {
namespace {

// Starts a real new village and then empties its villagers and the experience pool, so each test
// sets only the people it needs while land, buildings and tables stay as they were. Villagers()
// writes a single level. It leaves the total at index 0 and VillagerLevelMax alone, so tests that
// depend on those set them by hand.
class T2Villagers : public T2Scene {
protected:
    void SetUp() override {
        StartScene();
        save().VillagerSum.fill(0);
        save().VillagerIdle.fill(0);
        save().VillagerExp[0] = 0;
    }
    void Villagers(int level, int sum, int idle) {
        save().VillagerSum[level] = sum;
        save().VillagerIdle[level] = idle;
    }
    T2CtrVillager& villagers() { return *T2CtrVillager::Instance(); }
};

// Only sum minus idle counts. Ten working villagers of ability 3 make 30, and a tenth of that goes
// into the pool: 3. With OfflineTimes at 2 the second call adds 6, which gives 9.
TEST_F(T2Villagers, WorkingVillagersFillThePool) {
    Villagers(1, 10, 0);  // ability 3
    Villagers(2, 4, 4);   // idle: nothing
    controller().VillagerLevelMax = 2;
    villagers().VillagerGetExp();
    EXPECT_DOUBLE_EQ(save().VillagerExp[0], 3);
    controller().OfflineTimes = 2;
    villagers().VillagerGetExp();
    EXPECT_DOUBLE_EQ(save().VillagerExp[0], 9);
}

// Nobody works here, so the call adds nothing and only the cap can change the value. It pulls
// 12000000 down and leaves 9999999 alone.
TEST_F(T2Villagers, ThePoolIsCappedAtTenMillion) {
    save().VillagerExp[0] = 12000000;
    villagers().VillagerGetExp();
    EXPECT_EQ(save().VillagerExp[0], 10000000);
    save().VillagerExp[0] = 9999999;
    villagers().VillagerGetExp();
    EXPECT_EQ(save().VillagerExp[0], 9999999);
}

// Villagers per level before the call. Those of level 3 are all idle, so they need only a sum.
struct Promotion {
    int sum1, idle1, sum2, idle2, sum3;
    int promotedFrom;  // 0: nobody
};

class T2Promotions : public T2Villagers, public ::testing::WithParamInterface<Promotion> {};

// A level can give up a villager if it has more people than the ratio, if its number divided by
// the ratio exceeds the next level's number, and if someone in it is idle. Levels are tried from 1
// upwards and one call promotes one villager at most.
TEST_P(T2Promotions, OneVillagerOfTheFirstLevelPassingAllThreeTests) {
    const Promotion p = GetParam();
    // Fixed here so that the cases do not depend on the shipped ratio.
    save().UpgradeList.at(1).Data = 5;
    Villagers(1, p.sum1, p.idle1);
    Villagers(2, p.sum2, p.idle2);
    Villagers(3, p.sum3, p.sum3);
    controller().VillagerLevelMax = p.sum3 > 0 ? 3 : 2;
    controller().AutolLvlUp = true;
    save().VillagerExp[0] = 1000;
    const auto before = save().VillagerSum;
    villagers().VillagerLevelUp();
    if (p.promotedFrom == 0) {
        EXPECT_EQ(save().VillagerSum, before);
        EXPECT_EQ(save().VillagerExp[0], 1000);
        return;
    }
    const int i = p.promotedFrom;
    EXPECT_EQ(save().VillagerSum[i], before[i] - 1);
    EXPECT_EQ(save().VillagerSum[i + 1], before[i + 1] + 1);
    // The price is the Exp of the level being left, not of the one reached.
    EXPECT_EQ(save().VillagerExp[0], 1000 - tables().villagerlist[i].Exp);
    EXPECT_TRUE(LogHas("1名" + std::to_string(i) + "级村民已升级！"));
}

INSTANTIATE_TEST_SUITE_P(Ratio5, T2Promotions,
                         ::testing::Values(Promotion{30, 1, 0, 0, 0, 1},  // 30 > 5
                                           Promotion{30, 1, 6, 6, 0, 2},  // 30/5 - 6 = 0: level 2 next
                                           Promotion{30, 1, 6, 6, 2, 0},  // 6/5 - 2 < 0 too
                                           Promotion{30, 0, 0, 0, 0, 0},  // nobody idle at level 1
                                           Promotion{5, 5, 0, 0, 0, 0},   // 5 is not above 5
                                           Promotion{6, 6, 0, 0, 0, 1}));

// Three calls with one condition changed at a time: the switch is off, then the pool is one point
// short, then it holds exactly the price, which is enough. The promoted villager arrives idle and
// raises the highest level to 2.
TEST_F(T2Villagers, PromotionNeedsTheSwitchAndThePool) {
    Villagers(1, 30, 30);
    controller().VillagerLevelMax = 1;
    save().VillagerExp[0] = 1000;
    villagers().VillagerLevelUp();
    EXPECT_EQ(save().VillagerSum[2], 0);
    controller().AutolLvlUp = true;
    save().VillagerExp[0] = tables().villagerlist[1].Exp - 1;
    villagers().VillagerLevelUp();
    EXPECT_EQ(save().VillagerSum[2], 0);
    save().VillagerExp[0] = tables().villagerlist[1].Exp;
    villagers().VillagerLevelUp();
    EXPECT_EQ(save().VillagerSum[2], 1);
    EXPECT_EQ(save().VillagerIdle[2], 1);
    EXPECT_EQ(controller().VillagerLevelMax, 2);
}

TEST_F(T2Villagers, LevelTwentyIsNeverPromoted) {
    Villagers(20, 50, 50);
    controller().VillagerLevelMax = 20;
    controller().AutolLvlUp = true;
    // The pool is full, so a lack of experience cannot be what stops the promotion.
    save().VillagerExp[0] = 1e7;
    villagers().VillagerLevelUp();
    EXPECT_EQ(save().VillagerSum[20], 50);
}

TEST_F(T2Villagers, AddVillagerTakesLevelsZeroToTwenty) {
    villagers().AddVillager(21, 5);
    villagers().AddVillager(-1, 5);
    // Neither refused call may touch the total.
    EXPECT_EQ(save().VillagerSum[0], 0);
    villagers().AddVillager(20, 5);
    EXPECT_EQ(save().VillagerSum[20], 5);
    EXPECT_EQ(save().VillagerIdle[20], 5);
    EXPECT_EQ(save().VillagerSum[0], 5);
    villagers().UpdateLevelMax();
    EXPECT_EQ(controller().VillagerLevelMax, 20);
}

TEST_F(T2Villagers, TheHighestLevelStaysWhenThereAreNoVillagers) {
    controller().VillagerLevelMax = 4;
    villagers().UpdateLevelMax();
    EXPECT_EQ(controller().VillagerLevelMax, 4);
}

// Each year after the first adds one villager to the tier's number. 66 villagers have ability 198
// and bring 1, while 67 have 201 and bring 2. For 1700 villagers and two years, 5100 lies past the
// last tier: 6 + 1 = 7.
TEST_F(T2Villagers, TheYearlyGiftGrowsWithAbility) {
    const struct {
        int levelOne, years, villagers;
    } cases[] = {{200, 1, 3}, {50, 3, 3},  {66, 1, 1},  {67, 1, 2},   {166, 1, 2}, {167, 1, 3}, {333, 1, 3},
                 {334, 1, 4}, {666, 1, 4}, {667, 1, 5}, {1667, 1, 6}, {1700, 2, 7}};  // ability = 3 x level one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelOne);
        Villagers(1, c.levelOne, c.levelOne);
        save().VillagerSum[0] = c.levelOne;
        controller().VillagerLevelMax = 1;
        // Land carries over from case to case, so only the growth is compared.
        const auto area = save().Area;
        controller().DailyGift(c.years);
        EXPECT_EQ(save().VillagerSum[1], c.levelOne + c.villagers);
        EXPECT_EQ(save().Area[0], area[0] + 10 * c.villagers + 10);
        EXPECT_EQ(save().Area[1], area[1] + 10 * c.villagers);
        // Ten more land goes to these two kinds. Only their sum is checked, not which of them got
        // it.
        EXPECT_EQ(save().Area[3] + save().Area[4], area[3] + area[4] + 10);
        const auto lines = LogLines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], "村庄迎来了新的一年，每日奖励已发放");
        EXPECT_EQ(lines[lines.size() - 2], "村民增加" + std::to_string(c.villagers));
        EXPECT_EQ(lines[lines.size() - 1], "空地增加" + std::to_string(10 * c.villagers));
    }
}

TEST_F(T2Villagers, BuildingsTakeOnlyFreeLand) {
    const int free = save().Area[1];
    // One more than is free is refused outright: nothing is built in part and the mine stays
    // locked.
    T2CtrBuild::Instance()->AddBuild(BuildName::铁矿场, free + 1);
    EXPECT_EQ(save().Area[1], free);
    EXPECT_TRUE(save().BuildList.at(9).Locked);
    T2CtrBuild::Instance()->AddBuild(BuildName::铁矿场, free);
    EXPECT_EQ(save().Area[1], 0);
    // The land moves from free to built, 220 + 3780 = 4000, and the total is untouched.
    EXPECT_EQ(save().Area[2], 220 + free);
    EXPECT_FALSE(save().BuildList.at(9).Locked);
    EXPECT_EQ(save().BuildList.at(9).Area, free);
}

TEST_F(T2Villagers, TheBuildingListFollowsTheTableAtEveryStart) {
    save().BuildList.at(3).Name = "旧名";
    // Run on a filled list, it restores the table's name without adding a second set of entries.
    T2CtrBuild::Instance()->InitBuildList();
    EXPECT_EQ(save().BuildList.at(3).Name, "水井");
    EXPECT_EQ(save().BuildList.size(), 11u);
}

}  // namespace
}  // namespace t2_test
