#pragma once
// The rules of the player's actions in the village panels, without the panels: extending a
// building, staffing it, recruiting, unlocking an item and buying an upgrade level. Each posts
// the lines the player reads; the panel that calls it then recomputes, closes and redraws.
//
// - Extending building b by a step costs ((A + step)² − A²) / AddNum of its AddCost resource
//   (squares in 64 bits, then single precision); a step below 10 or above the free land is
//   refused with "领土已满，无法扩建！", too little material with "资源不足，扩建失败！".
// - Recruiting n villagers costs n × (n + S − 1) × (2 × (n − 1) + T) × 20 / (D + 20) of drinking
//   water and as much food (S all villagers, T total ability, D upgrade 5's value), in float.
// - An unlock posts its requirement, then pays (or only requires) it; an item that gives a
//   building land wants 10 units free before anything is paid ("领土已满，无法扩建！").
// - An upgrade level is bought when its price rule holds; otherwise the level line and the price
//   of the next level are posted.
// Main thread only; the record, the tables and the controller must be there.

namespace tindrel2 {

struct T2PlayerActions {
    static float ExpansionCost(int area, int step, float addNum);
    static float RecruitCost(float n, int villagers, int ability, int discount);

    // The area page's confirmation; true when the land was bought.
    static bool ExpandBuilding(int building, int step);
    // Whether building `building` may be staffed with villagers of `level`: the iron mine and the
    // research room (9 and 10) take no level-1 villagers.
    static bool TakesWorkersOf(int building, int level);
    // The worker page's confirmation: `count` workers of `level` (0 workers frees them); the
    // count is kept within the present workers and the idle villagers of that level. Workers of
    // a level the building does not take are refused, changing nothing.
    static void AssignWorkers(int building, int level, int count);
    // The recruit page's confirmation; true when villagers were recruited.
    static bool Recruit(int count);

    // A tap on unlock item `num`; true when it was unlocked.
    static bool ClickUnlockItem(int num);
    // Marks item `num` done and applies its effect (land for items 0 and 1, upgrade 3 shown).
    static void UnlockSucceed(int num);
    // A tap on upgrade `num`; true when a level was bought.
    static bool ClickUpgradeItem(int num);
};

}  // namespace tindrel2
