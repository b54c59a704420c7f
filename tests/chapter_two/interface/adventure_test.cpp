// The adventure group: the camp and its hero rows, the grassland, the fight panel.

#include "SceneFixture.h"
#include "engine/ui/Controls.h"

namespace ch2_ui_test {
namespace {

// Plays the adventure tab from the camp's entry condition to a fight and back to the village.
// Setup opens the tab and gives level 1 villagers an ability of 1, so a test can set the total
// ability by a head count. Fights run on fixed steps and keep their numbers in T2FightManager's
// statics, which tests write and read directly. A hero row has to be pressed before a fight can
// advance, and the hero needs hit points.
class Adventure : public Ch2Scene {
protected:
    void SetUp() override {
        StartScene();
        ui.SetToggle(kMain + "BottomPanel/Toggle1", true);
        tables().villagerlist.at(1).Ability = 1;
    }
    // Total ability = villagers of level 1, each of ability 1.
    void Ability(int total) {
        save().VillagerSum[1] = total;
        // Guards the setup: villagers of other levels adding to the total would spoil the 499 and
        // 500 cases.
        ASSERT_EQ(controller().GetTotalAbility(), total);
    }
    // A fight from hero row `row` with a hero of 10 hit points, a turn of 3 steps and an attack
    // of 5 (3 through the enemy's defence of 2).
    void OpenFight(int row) {
        Ability(500);
        Press("BottomPanel2/B1Panel/B1Button[0]");
        Press("HeroPanel/Viewport/Content/Hero" + std::to_string(row) + "/HeroData");
        // Hit points are 0 until this line and a fight without them stands still, so no turn runs
        // before the numbers are set.
        T2FightManager::heroHP = T2FightManager::heroHPMax = 10;
        T2FightManager::herospeed = 3;
        T2FightManager::heroATK = 5;
    }
    // Exactly `steps` fixed steps: frames of half a step run one fixed step or none.
    void StepFixed(int steps) {
        for (int done = 0; done < steps;) {
            harness.Step(1, 0.01f);
            // Counts the fixed steps the engine reports, not frames, since a frame may run none. A
            // longer frame could run two at once and overshoot the target.
            done += harness.engine().fixedStepsLastFrame();
        }
    }
};

TEST_F(Adventure, TheCampOpensAtAProductivityOf500) {
    Ability(499);
    int clicks = save().clicktime;
    Press("BottomPanel2/B1Panel/B1Button[0]");
    EXPECT_EQ(LastLine(), "生产力500开启");
    EXPECT_FALSE(Visible("HeroPanel"));
    EXPECT_FALSE(Visible("FightPanel1"));
    // The refused press is counted as a click too, which is why the total at the end is 3.
    EXPECT_EQ(save().clicktime, clicks + 1);
    Ability(500);
    Press("BottomPanel2/B1Panel/B1Button[0]");
    EXPECT_TRUE(Visible("HeroPanel"));
    Press("BottomPanel2/B1Panel/B1Button[1]");
    EXPECT_TRUE(Visible("FightPanel1"));
    EXPECT_FALSE(Visible("HeroPanel"));
    EXPECT_EQ(save().clicktime, clicks + 3);
}

TEST_F(Adventure, AHeroRowOpensTheFight) {
    Ability(500);
    Press("BottomPanel2/B1Panel/B1Button[0]");
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(Visible("HeroPanel/Viewport/Content/Hero" + std::to_string(i) + "/HeroData"));
    // Read again because opening the camp counted a click, while pressing a hero row must not.
    const int clicks = save().clicktime;
    Press("HeroPanel/Viewport/Content/Hero7/HeroData");
    EXPECT_EQ(LastLine(), "点击了英雄按钮7");
    EXPECT_TRUE(Visible("FightPanel"));
    EXPECT_TRUE(T2UIStatics::FightPanelon);
    EXPECT_EQ(save().clicktime, clicks);
    EXPECT_EQ(Label("FightPanel/Hero/HP/Text"), "0/0");
    EXPECT_EQ(Label("FightPanel/Hero/MP/Text"), "0/0");
    EXPECT_EQ(Label("FightPanel/Enemy/HP/Text"), "50/50");
    EXPECT_EQ(Label("FightPanel/Enemy/MP/Text"), "10/10");
}

TEST_F(Adventure, WithoutHitPointsTheFightStandsStill) {
    Ability(500);
    Press("BottomPanel2/B1Panel/B1Button[0]");
    Press("HeroPanel/Viewport/Content/Hero1/HeroData");
    // Well above the enemy's defence of 2, so the missing damage can only be due to the missing
    // hit points.
    T2FightManager::heroATK = 10;
    StepFixed(300);
    EXPECT_EQ(T2FightManager::enemyHP, 50);
    EXPECT_EQ(harness.Get<engine::ui::Slider>(kMain + "FightPanel/Enemy/TT/Slider").value(), 0);
}

TEST_F(Adventure, TheHeroStrikesEveryTurnLengthPlusOneSteps) {
    OpenFight(1);
    // With a turn length of 3, three steps fill the turn and the fourth strikes: 50 - (5 - 2) =
    // 47. Four more steps give 44.
    StepFixed(3);
    EXPECT_EQ(T2FightManager::enemyHP, 50);
    StepFixed(1);
    EXPECT_EQ(T2FightManager::enemyHP, 47);
    EXPECT_EQ(Label("FightPanel/Enemy/HP/Text"), "47/50");
    StepFixed(4);
    EXPECT_EQ(T2FightManager::enemyHP, 44);
    T2FightManager::heroATK = 2;  // no more than the defence: no damage
    // Eight steps hold two full turns, so two strikes land without taking anything.
    StepFixed(8);
    EXPECT_EQ(T2FightManager::enemyHP, 44);
}

TEST_F(Adventure, TheCloseButtonEndsTheFightAndGivesTheVillageBack) {
    OpenFight(1);
    StepFixed(6);  // one strike, two steps into the next turn
    EXPECT_EQ(T2FightManager::enemyHP, 47);
    EXPECT_EQ(harness.Get<engine::ui::Slider>(kMain + "FightPanel/Hero/TT/Slider").value(), 2);
    const int clicks = save().clicktime;

    Press("FightPanel/Close");
    EXPECT_FALSE(Visible("FightPanel"));
    EXPECT_FALSE(T2UIStatics::FightPanelon);
    EXPECT_EQ(harness.Get<engine::ui::Slider>(kMain + "FightPanel/Hero/TT/Slider").value(), 0);
    EXPECT_EQ(harness.Get<engine::ui::Slider>(kMain + "FightPanel/Enemy/TT/Slider").value(), 0);
    EXPECT_EQ(save().clicktime, clicks);
    // Forty steps would be ten strikes in a running fight, so an unchanged 47 shows that closing
    // stopped it.
    StepFixed(40);
    EXPECT_EQ(T2FightManager::enemyHP, 47);

    // A fight opened again starts its turns afresh.
    Press("HeroPanel/Viewport/Content/Hero2/HeroData");
    StepFixed(3);
    // The enemy's 47 hit points carry over to the new fight, but the turn count does not. Had the
    // 2 steps from before been kept, the strike would have come on the second step.
    EXPECT_EQ(T2FightManager::enemyHP, 47);
    StepFixed(1);
    EXPECT_EQ(T2FightManager::enemyHP, 44);
    Press("FightPanel/Close");

    // The village is reachable again: the building tab and a building's box.
    ui.SetToggle(kMain + "BottomPanel/Toggle0", true);
    // These presses need the fight panel out of the way, so they show that the village takes input
    // again.
    Press("BottomPanel2/B0Panel/B0Button[1]");
    EXPECT_TRUE(Visible("BuildPanel"));
    Press("BuildPanel/Viewport/Content/Build3");
    EXPECT_TRUE(Visible("BuildBox"));
}

TEST_F(Adventure, AFightLeftOpenLiesUnderTheVillagePanels) {
    Ability(500);
    Press("BottomPanel2/B1Panel/B1Button[0]");
    Press("HeroPanel/Viewport/Content/Hero1/HeroData");
    // The position among the children is the drawing order, with later ones on top. The fight is
    // deliberately left open here.
    const engine::GameObject& main = harness.Require("Canvas/MainPanel");
    auto drawnAt = [&](const std::string& name) {
        const std::vector<engine::GameObject*> children = main.children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->name() == name) return static_cast<int>(i);
        return -1;
    };
    // A missing panel gives -1, and with that every village panel would pass as lying above the
    // fight, so its presence is required first.
    ASSERT_GE(drawnAt("FightPanel"), 0);
    EXPECT_GT(drawnAt("FightPanel"), drawnAt("HeroPanel"));
    for (const char* panel : {"TotalPanel", "BuildPanel", "VillagerPanel", "UnlockPanel", "UpgradePanel"})
        EXPECT_GT(drawnAt(panel), drawnAt("FightPanel")) << panel;
}

}  // namespace
}  // namespace ch2_ui_test
