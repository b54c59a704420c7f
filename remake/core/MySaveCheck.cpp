// What a record read from a file must be for the remake to play it (MySave::Problem).
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/json/Finite.h"
#include "remake/core/AchievementSystem.h"
#include "remake/core/MySave.h"
#include "remake/core/UpgradeSystem.h"

namespace Tindrel1EX {

namespace {

bool Within(int value, int count) { return value >= 0 && value < count; }

// What play can reach, with room to spare. A game year is 8640 game hours, so even the fastest
// clock the speed-up bank allows stays far below the year bound; the factors the upgrades and
// the construction give lie between 0.36 and 2; speeds between 1 and the top upgrade's 120; every
// stock, cap and area below 1e15.
constexpr int kMostYear = 10'000'000;
constexpr int kMostSpeed = 120;
constexpr double kMostFactor = 10;
constexpr double kMostAmount = 1e15;

std::string Ranges(const MySave& save) {
    const struct {
        const char* name;
        int value, lowest, highest;
    } ints[] = {
        {"Year", save.Year, 1, kMostYear},
        {"Month", save.Month, 1, 12},
        {"Day", save.Day, 1, 30},
        {"Hour", save.Hour, 0, 23},
        {"TimeSpeed", save.TimeSpeed, 1, kMostSpeed},
        {"TimeSpeedMax", save.TimeSpeedMax, 1, kMostSpeed},
        {"TotalOnlineTime", save.TotalOnlineTime, 0, INT32_MAX},
        {"TotalOfflineTime", save.TotalOfflineTime, 0, INT32_MAX},
        {"TotalArea", save.TotalArea, 0, INT32_MAX},
        {"AchievePoints", save.AchievePoints, 0, INT32_MAX},
        {"AchievePointsMax", save.AchievePointsMax, 0, INT32_MAX},
        {"VillagerCome.NumLev", save.VillagerCome.NumLev, 0, INT32_MAX},
        {"VillagerCome.BaseCount", save.VillagerCome.BaseCount, 0, INT32_MAX},
        {"VillagerCome.CurrentCount", save.VillagerCome.CurrentCount, 0, INT32_MAX},
        {"VillagerCome.MaxCount", save.VillagerCome.MaxCount, 0, INT32_MAX},
    };
    for (const auto& f : ints)
        if (f.value < f.lowest || f.value > f.highest) return std::string(f.name) + "超出范围";
    const struct {
        const char* name;
        double value;
    } factors[] = {
        {"OnlineX", save.OnlineX},
        {"OfflineX", save.OfflineX},
        {"ResX", save.ResX},
        {"BuildExCost", save.BuildExCost},
        {"VillagerComeReduce", save.VillagerComeReduce},
    };
    for (const auto& f : factors)
        if (!(f.value > 0 && f.value <= kMostFactor)) return std::string(f.name) + "超出范围";
    for (const auto& [name, value] : {std::pair{"RestArea", save.RestArea}, std::pair{"AddingArea", save.AddingArea},
                                      std::pair{"AddedArea", save.AddedArea}})
        if (std::fabs(value) > kMostAmount) return std::string(name) + "超出范围";
    return {};
}

// Rows of the tables: exactly as many as the table has, each ID once, counts not below zero.
template <class T>
std::string Rows(const std::vector<T>& rows, int count, const char* what) {
    if (static_cast<int>(rows.size()) != count) return std::string(what) + "不是" + std::to_string(count) + "个";
    std::set<int> seen;
    for (const T& row : rows)
        if (Within(row.ID, count) && !seen.insert(row.ID).second) return std::string(what) + "的ID重复";
    return {};
}

// The numbers the rules index tables and lists by (the tier's population building Rank x 6,
// a device's resource building, the rows by ID): out of range, every tick would fail.
std::string IndexProblem(const MySave& save) {
    constexpr int kTiers = 4;
    for (std::size_t n = 0; n < save.Builds.size(); ++n) {
        const BuildItem& b = save.Builds[n];
        if (!Within(b.Rank, kTiers)) return "建筑" + std::to_string(n) + "的Rank超出范围";
        if (!Within(b.ID, MySave::kBuildCount)) return "建筑" + std::to_string(n) + "的ID超出范围";
    }
    for (std::size_t n = 0; n < save.Machines.size(); ++n) {
        const MachineItem& m = save.Machines[n];
        if (!Within(m.Rank, kTiers)) return "设备" + std::to_string(n) + "的Rank超出范围";
        if (!Within(m.ID, MySave::kMachineCount)) return "设备" + std::to_string(n) + "的ID超出范围";
        if (!Within(m.ResID, MySave::kBuildCount)) return "设备" + std::to_string(n) + "的ResID超出范围";
    }
    for (std::size_t n = 0; n < save.Achievements.size(); ++n)
        if (!Within(save.Achievements[n].ID, MySave::kAchievementCount))
            return "成就" + std::to_string(n) + "的ID超出范围";
    for (std::size_t n = 0; n < save.UpgradeItems.size(); ++n)
        if (!Within(save.UpgradeItems[n].ID, MySave::kUpgradeCount)) return "升级" + std::to_string(n) + "的ID超出范围";
    return {};
}

// Stocks, caps and rates within what play reaches (levels and head counts below zero the rules
// already count as none).
std::string RowValues(const MySave& save) {
    for (std::size_t n = 0; n < save.Builds.size(); ++n) {
        const BuildItem& b = save.Builds[n];
        for (double v : {b.WorkAmount, b.Amount, b.Max, b.ResGet, b.ResLose, b.ResResult})
            if (std::fabs(v) > kMostAmount) return "建筑" + std::to_string(n) + "的数值超出范围";
    }
    return {};
}

}  // namespace

std::string MySave::Problem(const MySave& save) {
    if (std::string rows = Rows(save.Builds, kBuildCount, "建筑"); !rows.empty()) return rows;
    if (std::string rows = Rows(save.Machines, kMachineCount, "设备"); !rows.empty()) return rows;
    if (std::string rows = Rows(save.Achievements, kAchievementCount, "成就"); !rows.empty()) return rows;
    if (std::string rows = Rows(save.UpgradeItems, kUpgradeCount, "升级"); !rows.empty()) return rows;
    // A number that is not finite spreads through every rate and into every later save.
    if (const std::string at = platform::json::first_non_finite(save); !at.empty()) return at + "不是有限数";
    if (std::string index = IndexProblem(save); !index.empty()) return index;
    for (int k = 0; k < kAchievementCount; ++k) {
        const int level = save.Achievements[k].Level;
        if (level < 0 || level > static_cast<int>(AchievementSystem::Achieves[k].size()))
            return "成就" + std::to_string(k) + "的等级超出范围";
    }
    for (int k = 0; k < kUpgradeCount; ++k) {
        const int level = save.UpgradeItems[k].Level;
        if (level < 0 || level >= static_cast<int>(UpgradeSystem::Upgardes[k].size()))
            return "升级" + std::to_string(k) + "的等级超出范围";
    }
    if (std::string values = RowValues(save); !values.empty()) return values;
    return Ranges(save);
}

}  // namespace Tindrel1EX
