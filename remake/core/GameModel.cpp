/*
 * Binds the shared model to the loaded save record and supplies the fixed names and work amounts.
 * Each property is set first and given its handler afterwards, so the handlers carry later changes
 * back to the record.
 */
#include "remake/core/GameModel.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "remake/core/MySave.h"

namespace Tindrel1EX {

// Position identifies a building: index i must mean the same one here, in the two tables below and
// in the save. The device commands rely on it with fixed positions such as 16 for 建材 and 23 for
// 燃料.
const std::array<std::string, 24> GameModel::BuildName = {
    "草屋", "水井",   "农田",   "伐木场", "采石场", "小学", "木屋", "铁矿场", "狩猎场", "铁匠铺", "裁缝铺", "中学",
    "石屋", "煤矿井", "炼铁炉", "发电机", "建材厂", "大学", "住宅", "休息室", "加工厂", "制造厂", "钻油井", "炼油厂"};

const std::array<std::string, 24> GameModel::BuildResName = {
    "流民", "清水", "食物", "木头", "石头", "文化", "村民", "铁矿", "皮革", "工具", "衣物", "知识",
    "镇民", "煤炭", "铁锭", "电力", "建材", "科学", "市民", "娱乐", "零件", "机械", "石油", "燃料"};

const std::array<int, 24> GameModel::BuildWorkAmount = {1, 4,  4,   6,  10,  8,  2, 12,  12,  60,   60,  24,
                                                        4, 20, 120, 40, 200, 60, 8, 200, 240, 2400, 600, 200};

void GameModel::OnInit() {
    engine::Debug::Log("GameModel Init");
    if (!MySave::Instance) throw std::logic_error("the model binds to a save record that is not loaded");
    MySave& save = *MySave::Instance;
    if (save.Builds.size() < BuildName.size()) throw std::logic_error("the save record holds fewer than 24 buildings");

    Builds.SetValue(&save.Builds);
    // The handler looks up MySave::Instance when it runs. A null list is ignored, and the record's
    // own list is not copied onto itself.
    Builds.Register([](std::vector<BuildItem>* list) {
        if (list && list != &MySave::Instance->Builds) MySave::Instance->Builds = *list;
    });

    for (std::size_t i = 0; i < BuildName.size(); ++i) {
        BuildItem& b = save.Builds[i];
        b.Name = BuildName[i];
        b.ResName = BuildResName[i];
        b.WorkAmount = BuildWorkAmount[i];
    }

    TotalDay.SetValue(save.TimeData.TotalDay);
    TotalDay.Register([](int day) { MySave::Instance->TimeData.TotalDay = day; });

    AchievePoints.SetValue(save.AchievePoints);
    AchievePoints.Register([](int points) { MySave::Instance->AchievePoints = points; });
}

}  // namespace Tindrel1EX
