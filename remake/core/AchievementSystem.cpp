/*
 * Turns totals held in the save into achievement levels and points. OnInit walks the kinds in
 * order; for each, GrantKind holds the number from Measure against that kind's thresholds, raises
 * the stored level and announces each grant. The three tables and the switch in Measure share one
 * numbering of kinds, so a change to it must be made in all four.
 */
#include "remake/core/AchievementSystem.h"

#include <algorithm>

#include "engine/Debug.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/MySave.h"

namespace Tindrel1EX {

const std::vector<std::vector<int>> AchievementSystem::Achieves = {
    {5000, 10000, 20000, 50000, 100000, 200000, 300000, 500000, 1000000, 2000000, 3000000, 6000000, 10000000},
    {10000, 20000, 50000, 100000, 200000, 300000, 500000, 1000000, 2000000, 3000000, 6000000, 10000000, 20000000},
    {2, 3, 5, 8, 11, 15, 20, 25, 30, 40, 60, 80, 100, 150, 200},
    {20000, 30000, 50000, 100000, 200000, 300000, 500000, 1000000, 2000000, 3000000, 6000000, 10000000},
    {6, 9, 12, 15, 18, 21, 24},
    {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000},
    {10, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000},
    {1, 5, 10, 20, 40, 80, 150, 300, 600, 1000},
};

// Surplus entries are not read: kind 4 has seven thresholds and ten point values. A row shorter
// than its thresholds would be read past its end, since GrantKind indexes it unchecked.
const std::vector<std::vector<int>> AchievementSystem::AchievePointGet = {
    {1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10},
    {1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10},
    {1, 2, 3, 4, 5, 5, 5, 5, 5, 5},
    {1, 1, 1, 2, 2, 3, 4, 5, 6, 7},
    {1, 1, 2, 2, 3, 4, 5, 6, 7, 8},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 12},
};

const std::vector<std::string> AchievementSystem::GrantTexts = {
    "在线时长达成，成就点+", "离线时长达成，成就点+", "在线天数达成，成就点+", "领土面积达成，成就点+",
    "建筑数量达成，成就点+", "建筑等级达成，成就点+", "人口数量达成，成就点+", "设备数量达成，成就点+",
};

// Kind 4 counts unlocked buildings while kind 5 adds up their levels: levels 3, 0 and 2 measure 2
// and 5. An unknown kind measures 0.
long long AchievementSystem::Measure(const MySave& save, int kind) {
    long long sum = 0;
    switch (kind) {
        case 0: return save.TotalOnlineTime;
        case 1: return save.TotalOfflineTime;
        case 2: return save.TimeData.TotalDay;
        case 3: return save.TotalArea;
        case 4:
            for (const BuildItem& b : save.Builds) sum += b.Level > 0 ? 1 : 0;
            return sum;
        case 5:
            for (const BuildItem& b : save.Builds) sum += std::max(b.Level, 0);
            return sum;
        case 6:
            for (const BuildItem& b : save.Builds) sum += std::max(b.Worker, 0);
            return sum;
        case 7:
            for (const MachineItem& m : save.Machines) sum += m.WorkerMax;
            return sum;
        default: return 0;
    }
}

void AchievementSystem::OnInit() {
    engine::Debug::Log("AchievementSystem Init");
    MySave& save = *MySave::Instance;
    // The smaller size is the bound, so a save with fewer entries than the tables is not indexed
    // past its end.
    const int kinds = static_cast<int>(std::min(save.Achievements.size(), Achieves.size()));
    for (int k = 0; k < kinds; ++k) {
        GrantKind(save, k);
        // The population level is the number of drifters that arrive at once.
        if (k == 6) save.VillagerCome.NumLev = save.Achievements[6].Level;
    }
}

// One ascending pass can grant several levels, because each grant makes the next l match. Kind 2
// at level 0 with a measure of 8 passes 2, 3, 5 and 8, ends at level 4 and earns 1 + 1 + 1 + 2 = 5
// points. Levels already reached no longer match, so they are not paid again.
void AchievementSystem::GrantKind(MySave& save, int kind) {
    const long long measure = Measure(save, kind);
    AchieveData& achievement = save.Achievements[kind];
    const std::vector<int>& thresholds = Achieves[kind];
    for (int l = 0; l < static_cast<int>(thresholds.size()); ++l) {
        if (measure < thresholds[l] || achievement.Level != l) continue;
        const int points = AchievePointGet[kind][achievement.Level];
        achievement.Level += 1;
        save.AchievePoints += points;
        save.AchievePointsMax += points;
        SendCommand(MessageTextCommand(GrantTexts[kind] + std::to_string(points)));
    }
}

}  // namespace Tindrel1EX
