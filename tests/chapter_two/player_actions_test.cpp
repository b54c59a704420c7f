// The player's unlock rule without its panel: land is wanted before anything is paid.
#include "t2_fixture.h"

#include "chapter_two/core/T2PlayerActions.h"

namespace t2_test {
namespace {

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
    EXPECT_EQ(save().Stock(5), 5000 - tables().unlocklist[0].CostNum1);
}

TEST_F(T2Scene, WorkersComeFromTheIdleVillagersOfTheirLevel) {
    StartScene();
    const int idle = save().VillagerIdle[1];
    T2PlayerActions::AssignWorkers(3, 1, save().BuildList.at(3).HumNum + 100);
    EXPECT_EQ(save().VillagerIdle[1], 0);
    EXPECT_EQ(save().BuildList.at(3).HumNum, 3 + idle);
    T2PlayerActions::AssignWorkers(3, 1, 0);
    EXPECT_EQ(save().BuildList.at(3).HumLev, 0);
    EXPECT_EQ(save().VillagerIdle[1], idle + 3);
}

}  // namespace
}  // namespace t2_test
