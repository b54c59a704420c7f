// The new game's tables and the data-version steps.
#include "engine/Debug.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

namespace {

// Holds just the columns that differ between buildings; FillNewGame takes the ID from the row's
// position and starts the three rates at 0, so moving a row changes its ID.
struct InitialBuilding {
    int rank, level, type;
    const char* resName;
    int worker;
    double workAmount, amount, max;
};

// Index = ID = tier x 6 + slot.
constexpr InitialBuilding kBuildings[MySave::kBuildCount] = {
    {0, 10, 0, "流民", 6, 1, 10, 10}, {0, 1, 1, "清水", 2, 1, 100, 200}, {0, 1, 1, "食物", 2, 1, 100, 200},
    {0, 1, 1, "木头", 0, 1, 0, 200},  {0, 1, 1, "石头", 0, 1, 0, 200},   {0, 0, 1, "文化", 0, 1, 0, 200},
    {1, 0, 0, "村民", 0, 2, 0, 1},    {1, 0, 1, "铁矿", 0, 1, 0, 200},   {1, 0, 1, "皮革", 0, 1, 0, 200},
    {1, 0, 1, "工具", 0, 1, 0, 200},  {1, 0, 1, "衣物", 0, 1, 0, 200},   {1, 0, 1, "知识", 0, 1, 0, 200},
    {2, 0, 0, "镇民", 0, 4, 0, 1},    {2, 0, 1, "煤炭", 0, 1, 0, 200},   {2, 0, 1, "铁锭", 0, 1, 0, 200},
    {2, 0, 1, "电力", 0, 1, 0, 200},  {2, 0, 1, "建材", 0, 1, 0, 200},   {2, 0, 1, "科学", 0, 1, 0, 200},
    {3, 0, 0, "市民", 0, 8, 0, 1},    {3, 0, 1, "娱乐", 0, 1, 0, 200},   {3, 0, 1, "零件", 0, 1, 0, 200},
    {3, 0, 1, "机械", 0, 1, 0, 200},  {3, 0, 1, "石油", 0, 1, 0, 200},   {3, 0, 1, "燃料", 0, 1, 0, 200},
};

struct InitialMachine {
    int resId;
    const char* name;
    const char* resName;
};

// resId is an index into the building table: 15 = 2 x 6 + 3, the 电力 row.
constexpr InitialMachine kMachines[MySave::kMachineCount] = {
    {0, "填海造陆装置", "领土"},
    {1, "净水处理装置", "清水"},
    {2, "无土栽培单元", "食物"},
    {15, "燃油发电机组", "电力"},
};

// Position is the ID. Raising the count without adding a name would leave a null pointer here,
// which FillNewGame would turn into a std::string.
constexpr const char* kAchievementNames[MySave::kAchievementCount] = {"在线时间", "离线时间", "在线天数", "领土面积",
                                                                      "建筑数量", "建筑等级", "人口数量", "设备数量"};
constexpr const char* kUpgradeNames[MySave::kUpgradeCount] = {"加速倍数加成", "扩建消耗比例", "离线时间加成",
                                                              "工具衣物加成", "流民时间缩减", "资源消耗减少"};

// TotalArea and RestArea grow by the same area, so land already used stays the same. RestArea is a
// double and takes a plain addition.
void Grant(MySave& save, int points, int area, int offlineSeconds) {
    save.AchievePoints = SaturatingAdd(save.AchievePoints, points);
    save.AchievePointsMax = SaturatingAdd(save.AchievePointsMax, points);
    save.TotalArea = SaturatingAdd(save.TotalArea, area);
    save.RestArea += area;
    save.TotalOfflineTime = SaturatingAdd(save.TotalOfflineTime, offlineSeconds);
}

}  // namespace

// The steps fall through in order, so version 20 becomes 33, 34, then 35 in one call and collects
// both grants. A new game starts at 33 and gets them too: TotalArea 50000 + 30000 + 300000 =
// 380000. At 35 nothing is granted again.
bool MySave::Migrate(MySave& save) {
    if (save.Version >= MySave::kLowestVersion && save.Version <= 32) save.Version = 33;
    if (save.Version == 33) {
        Grant(save, 5, 30000, 50000);
        save.Version = 34;
    }
    if (save.Version == 34) {
        Grant(save, 50, 300000, 500000);
        save.Version = 35;
    }
    return save.Version >= MySave::kLowestVersion && save.Version <= MySave::kCurrentVersion;
}

// Rows are appended, not replaced, so the lists must be empty on entry; a record that already has
// rows ends up too long and fails Problem's exact counts.
void MySave::FillNewGame(MySave& save) {
    Tindrel1EX::TimeData& t = save.TimeData;
    t.FirstTimeStamp = TimeSystem::GetTotalSeconds();
    t.LastTimeStamp = TimeSystem::GetTotalSeconds();
    // Integer division gives 30-day and 7-day blocks, not calendar months: day 100 gives month 3
    // and week 14.
    t.LastMonth = TimeSystem::GetTotalDays() / 30;
    t.LastWeek = TimeSystem::GetTotalDays() / 7;
    t.LastDay = TimeSystem::GetTotalDays();
    for (int i = 0; i < kBuildCount; ++i) {
        const InitialBuilding& b = kBuildings[i];
        save.Builds.emplace_back(b.rank, b.level, b.type, i, "", b.resName, b.worker, b.workAmount, b.amount, b.max,
                                 0.0, 0.0, 0.0, false);
    }
    for (int i = 0; i < kMachineCount; ++i)
        save.Machines.emplace_back(3, 0, i, kMachines[i].resId, kMachines[i].name, kMachines[i].resName, 0, 0);
    for (int i = 0; i < kAchievementCount; ++i) save.Achievements.emplace_back(i, kAchievementNames[i], 0, 0.0);
    for (int i = 0; i < kUpgradeCount; ++i) save.UpgradeItems.emplace_back(i, kUpgradeNames[i], 0, 0.0);
}

// Both flags must be set before Save, which otherwise writes nothing. Migration comes first so
// that the file holds the updated version; if it fails, the cleared flags stop the write.
void MySave::NewData() {
    GameController::CRCCheck = true;
    GameController::SaveCheck = true;
    FillNewGame(*Instance);
    VersionUpdate();
    Save();
}

// Only ever clears the flags, so saving that Load has barred stays barred after a successful
// migration.
void MySave::VersionUpdate() {
    if (!Migrate(*Instance)) {
        GameController::SaveCheck = false;
        GameController::CRCCheck = false;
    }
}

}  // namespace Tindrel1EX
