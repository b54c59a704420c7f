/*
 * Runs the timed exchange of blows on the fight panel and draws its result. A fixed step advances
 * one counter per side; a full counter starts over and redraws the points, and the hero's strikes
 * before that redraw. The drawing helpers find sliders and texts by path under
 * T2UIManager::FightPanel, so that reference must be set before they run.
 */
#include "chapter_two/interface/T2FightManager.h"

#include <string>

#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace tindrel2 {

namespace {

void SetBar(const char* path, float max, float value) {
    auto& bar = ComponentAt<engine::ui::Slider>(*T2UIManager::FightPanel, path);
    bar.SetMaxValue(max);
    bar.SetValue(value);
}

void DrawPoints(const std::string& side, const char* kind, float value, float max) {
    SetBar((side + "/" + kind + "/Slider").c_str(), max, value);
    ComponentAt<engine::ui::Text>(*T2UIManager::FightPanel, side + "/" + kind + "/Text")
        .SetText(std::to_string(static_cast<int>(value)) + "/" + std::to_string(static_cast<int>(max)));
}

}  // namespace

void T2FightManager::FixedUpdate() {
    if (!T2UIManager::FightPanelon || !(heroHP > 0) || !(enemyHP > 0)) return;
    // With herospeed 3 the counter goes 1, 2, 3 and the fourth step strikes, so a turn takes one
    // step more than its length.
    if (herospeed > static_cast<float>(time_hero)) {
        time_hero += 1;
    } else {
        time_hero = 0;
        HeroATK();
        UpdateText();
    }
    if (time_enemy < speed_enemy) {
        time_enemy += 1;
    } else {
        time_enemy = 0;
        UpdateText();
    }
    SetBar("Hero/TT/Slider", herospeed, static_cast<float>(time_hero));
    SetBar("Enemy/TT/Slider", static_cast<float>(speed_enemy), static_cast<float>(time_enemy));
}

void T2FightManager::StopFight() {
    // Only the turns start over; both sides keep their hit points.
    time_hero = 0;
    time_enemy = 0;
    SetBar("Hero/TT/Slider", herospeed, 0);
    SetBar("Enemy/TT/Slider", static_cast<float>(speed_enemy), 0);
}

void T2FightManager::HeroATK() {
    // Attack 5 against defence 2 takes 3, so 50 falls to 47; the seventeenth such blow leaves -1,
    // and FixedUpdate then stands still.
    if (heroATK > enemyDEF) enemyHP -= heroATK - enemyDEF;
}

void T2FightManager::UpdateText() {
    DrawPoints("Hero", "HP", heroHP, heroHPMax);
    DrawPoints("Hero", "MP", heroMP, heroMPMax);
    DrawPoints("Enemy", "HP", enemyHP, enemyHPMax);
    DrawPoints("Enemy", "MP", enemyMP, enemyMPMax);
}

void T2FightManager::ResetForTests() {
    heroHP = heroHPMax = heroMP = heroMPMax = herospeed = heroATK = heroDEF = 0;
    enemyHP = enemyHPMax = 50;
    enemyMP = enemyMPMax = 10;
    enemyspeed = 100;
    enemyATK = 3;
    enemyDEF = 2;
}

}  // namespace tindrel2
