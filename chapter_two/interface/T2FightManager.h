#pragma once
// The beginnings of a turn-based fight between one hero and one enemy, on the fight panel.
//
// - Every fixed step while the fight panel is open and both sides have hit points above 0: the
//   hero's counter runs up to its turn length and then strikes (attack minus the enemy's defence,
//   when positive; hit points are not clamped); the enemy's counter runs up to 200 and then only
//   redraws. Both turn bars follow their counters.
// - UpdateText() draws both sides' hit and magic points as bars and as "HP/HPMax" whole numbers.
// - The statistics are statics that outlive the scene; nothing in the game sets the hero's, so a
//   fight never gets past its first drawing. The counters start at 0 with each scene and again
//   when the fight panel is closed (StopFight), so the next fight starts its turns afresh.

#include "engine/Component.h"

namespace tindrel2 {

class T2FightManager : public engine::Behaviour {
public:
    static inline float heroHP = 0, heroHPMax = 0;
    static inline float heroMP = 0, heroMPMax = 0;
    static inline float herospeed = 0;
    static inline float heroATK = 0, heroDEF = 0;
    static inline float enemyHP = 50, enemyHPMax = 50;
    static inline float enemyMP = 10, enemyMPMax = 10;
    static inline float enemyspeed = 100;
    static inline float enemyATK = 3, enemyDEF = 2;

    int time_hero = 0;
    int speed_enemy = 200;
    int time_enemy = 0;

    void FixedUpdate() override;
    void HeroATK();
    static void UpdateText();
    // Both turn counters back to 0 and their bars with them (the fight panel was closed).
    void StopFight();

    // The statistics as they are at program start (tests).
    static void ResetForTests();
};

}  // namespace tindrel2
