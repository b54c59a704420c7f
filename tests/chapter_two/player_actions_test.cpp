// The player's rules without their panels: land is wanted before an unlock is paid; workers come
// from the idle villagers of their level, and not every building takes every level.
#include "t2_fixture.h"

#include "chapter_two/core/T2PlayerActions.h"

namespace t2_test {
namespace {

// Both stocks hold 5000 before either click, so free land in Area[1] is all that differs between
// the refusal and the success. At 9 the click returns false, Lock stays 0 and both stocks keep
// 5000. At 10 it returns true, Lock becomes -1 and building 9 receives an area of 10.
TEST_F(T2Scene, AnUnlockThatGivesLandWantsItFreeBeforeItCharges) {
    StartScene();
    save().ResList.at(5).Amount = 5000;
    save().ResList.at(6).Amount = 5000;
    save().Area[1] = 9;
    EXPECT_FALSE(T2PlayerActions::ClickUnlockItem(0));
    EXPECT_TRUE(LogHas("领土已满，无法扩建！"));
    EXPECT_EQ(save().UnlockList.at(0).Lock, 0);
    EXPECT_EQ(save().Stock(5), 5000);
    EXPECT_EQ(save().Stock(6), 5000);

    save().Area[1] = 10;
    EXPECT_TRUE(T2PlayerActions::ClickUnlockItem(0));
    EXPECT_EQ(save().UnlockList.at(0).Lock, -1);
    EXPECT_FALSE(save().BuildList.at(9).Locked);
    EXPECT_EQ(save().BuildList.at(9).Area, 10);
    // The price is read from the unlock table, so a change of cost there does not break this
    // check.
    EXPECT_EQ(save().Stock(5), 5000 - tables().unlocklist[0].CostNum1);
}

TEST_F(T2Scene, WorkersComeFromTheIdleVillagersOfTheirLevel) {
    StartScene();
    const int idle = save().VillagerIdle[1];
    // The count is the wanted total for the building, not an addition. With 3 already at work this
    // asks for 103 and gets 3 plus the idle ones.
    T2PlayerActions::AssignWorkers(3, 1, save().BuildList.at(3).HumNum + 100);
    EXPECT_EQ(save().VillagerIdle[1], 0);
    EXPECT_EQ(save().BuildList.at(3).HumNum, 3 + idle);
    // A total of 0 sends everyone home: HumLev falls back to 0 and the 3 original workers join the
    // idle count along with the others.
    T2PlayerActions::AssignWorkers(3, 1, 0);
    EXPECT_EQ(save().BuildList.at(3).HumLev, 0);
    EXPECT_EQ(save().VillagerIdle[1], idle + 3);
}

// The worker page's confirmation comes here; its refusals must change nothing.
TEST_F(T2Scene, AssigningWorkersKeepsTheBuildingsLevelRuleAndTheIdleCounts) {
    struct Case {
        const char* what;
        int building, level, count;
        int idle1, idle2;    // idle villagers of levels 1 and 2 before
        int humLev, humNum;  // the building's workers after
        int idle1After, idle2After;
    };
    // A refused level leaves the workers and both idle counts as they were. The fourth row asks
    // for 9 with 4 idle and gets 4, leaving 0; the last has -2 idle, which must neither give
    // workers nor be corrected.
    const Case cases[] = {
        {"the iron mine refuses level 1", 9, 1, 2, 3, 0, 0, 0, 3, 0},
        {"the research room refuses level 1", 10, 1, 1, 3, 0, 0, 0, 3, 0},
        {"the iron mine takes level 2", 9, 2, 2, 3, 5, 2, 2, 3, 3},
        {"no more than the idle villagers", 10, 2, 9, 0, 4, 2, 4, 0, 0},
        {"a negative idle count gives nobody", 9, 2, 3, 0, -2, 0, 0, 0, -2},
    };
    StartScene();
    for (const Case& c : cases) {
        // Workers left by an earlier row would go back to the idle counts and spoil the next one:
        // the third row leaves 2 in building 9, which the last row uses again.
        for (int b : {9, 10}) {
            save().BuildList.at(b).Locked = false;
            save().BuildList.at(b).HumLev = 0;
            save().BuildList.at(b).HumNum = 0;
        }
        save().VillagerIdle[1] = c.idle1;
        save().VillagerIdle[2] = c.idle2;
        T2PlayerActions::AssignWorkers(c.building, c.level, c.count);
        const BuildData& b = save().BuildList.at(c.building);
        EXPECT_EQ(b.HumLev, c.humLev) << c.what;
        EXPECT_EQ(b.HumNum, c.humNum) << c.what;
        EXPECT_EQ(save().VillagerIdle[1], c.idle1After) << c.what;
        EXPECT_EQ(save().VillagerIdle[2], c.idle2After) << c.what;
    }
}

TEST_F(T2Scene, WorkersOfAnotherLevelGoBackToTheirOwnIdleCount) {
    StartScene();
    BuildData& well = save().BuildList.at(3);
    // The starting crew is asserted because the expected idle1 + 3 below rests on it.
    ASSERT_EQ(well.HumLev, 1);
    ASSERT_EQ(well.HumNum, 3);
    const int idle1 = save().VillagerIdle[1];
    save().VillagerIdle[2] = 2;
    // The change of level swaps the crew: the 3 of level 1 return to VillagerIdle[1], and 2 of
    // level 2 are taken, which empties VillagerIdle[2].
    T2PlayerActions::AssignWorkers(3, 2, 2);
    EXPECT_EQ(well.HumLev, 2);
    EXPECT_EQ(well.HumNum, 2);
    EXPECT_EQ(save().VillagerIdle[1], idle1 + 3);
    EXPECT_EQ(save().VillagerIdle[2], 0);
}

}  // namespace
}  // namespace t2_test
