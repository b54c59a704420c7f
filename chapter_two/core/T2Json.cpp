/*
 * Turns five JSON texts into row lists and accepts them only as a set. Awake fetches the texts and
 * passes them to LoadFromTexts, which clears the old state, parses the tables and runs Check over
 * the result. Read errors and unusable values become a TableError; LoadFromTexts keeps its message
 * in refusal_ and rethrows, while Awake logs it and goes no further. ready_ is set last, so it is
 * true only after a complete load.
 */
#include "chapter_two/core/T2Json.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "platform/json/Json.h"

namespace tindrel2 {

std::string_view ToText(BuildName b) {
    const int i = static_cast<int>(b);
    // A value outside the enum's names gives an empty view instead of reading past the array.
    return i >= 0 && i < kBuildNameCount ? kBuildNames[i] : std::string_view();
}

std::string_view ToText(ResName r) {
    const int i = static_cast<int>(r);
    return i >= 0 && i < kResNameCount ? kResNames[i] : std::string_view();
}

namespace {

template <class Row>
std::vector<Row> ParseTable(const char* table, const std::string& text) {
    std::vector<Row> rows;
    try {
        const platform::json::Document doc = platform::json::Document::parse(text);
        // A text without a root value is refused here, before read_value needs one.
        if (!doc.has_root()) throw TableError(std::string("数据表") + table + "为空");
        platform::json::read_value(doc, doc.root(), rows);
    } catch (const platform::json::ReadError& e) {
        throw TableError(std::string("数据表") + table + "无法读取：" + e.what());
    }
    return rows;
}

// The row is a zero-based position, so 第3行 means the fourth object of the array.
[[noreturn]] void Refuse(const char* table, std::size_t row, const std::string& what) {
    throw TableError(std::string("数据表") + table + "第" + std::to_string(row) + "行：" + what);
}

void NeedRows(const char* table, std::size_t have, std::size_t need) {
    if (have < need)
        throw TableError(std::string("数据表") + table + "只有" + std::to_string(have) + "行，至少需要" +
                         std::to_string(need) + "行");
}

}  // namespace

void T2Json::Check(const std::vector<VillagerJson>& villagers, const std::vector<BuildJson>& builds,
                   const std::vector<ResJson>& res, const std::vector<UpgradeJson>& upgrades) {
    // Row counts are checked first because other code looks these tables up by position.
    NeedRows("VillagerJson", villagers.size(), 21);
    NeedRows("BuildJson", builds.size(), kBuildNameCount);
    NeedRows("ResJson", res.size(), kResNameCount);
    for (std::size_t r = 0; r < builds.size(); ++r) {
        if (builds[r].BaseWorkAmount == 0) Refuse("BuildJson", r, "BaseWorkAmount为0");
        if (builds[r].AddNum == 0) Refuse("BuildJson", r, "AddNum为0");
    }
    for (std::size_t r = 0; r < res.size(); ++r)
        if (res[r].WorkAmount == 0) Refuse("ResJson", r, "WorkAmount为0");
    for (std::size_t r = 0; r < upgrades.size(); ++r) {
        const UpgradeJson& u = upgrades[r];
        // An upgrade has one row per level, so each matching row is tested, not just the first
        // level's.
        if (u.ID == 1 && u.Data == 0) Refuse("UpgradeJson", r, "升级1的晋升比例Data为0");
        if (u.ID == 3 && u.Data == 0) Refuse("UpgradeJson", r, "升级3的仓储Data为0");
        if (u.ID == 5 && u.Data == -20) Refuse("UpgradeJson", r, "升级5的折扣Data为-20，招募价格的除数为0");
    }
}

void T2Json::Clear() {
    villagerlist.clear();
    buildlist.clear();
    reslist.clear();
    unlocklist.clear();
    upgradelist.clear();
    ready_ = false;
}

void T2Json::LoadFromTexts(std::string villager, std::string build, std::string res, std::string unlock,
                           std::string upgrade) {
    Clear();
    refusal_.clear();
    villagerAsset = std::move(villager);
    buildAsset = std::move(build);
    resAsset = std::move(res);
    unlockAsset = std::move(unlock);
    upgradeAsset = std::move(upgrade);
    try {
        villagerlist = ParseTable<VillagerJson>("VillagerJson", villagerAsset);
        buildlist = ParseTable<BuildJson>("BuildJson", buildAsset);
        reslist = ParseTable<ResJson>("ResJson", resAsset);
        unlocklist = ParseTable<UnlockJson>("UnlockJson", unlockAsset);
        upgradelist = ParseTable<UpgradeJson>("UpgradeJson", upgradeAsset);
        Check(villagerlist, buildlist, reslist, upgradelist);
    } catch (const TableError& e) {
        // Drops the tables that parsed before the failing one, so no reader sees a partial set.
        // Clear leaves refusal_ alone, which is why it is reset separately at the start.
        Clear();
        refusal_ = e.what();
        throw;
    }
    ready_ = true;
}

void T2Json::Awake() {
    SingletonMono::Awake();
    if (Instance() != this) return;
    // A table whose asset is missing is named by its asset's path.
    auto text = [](const std::string& path) {
        try {
            return engine::Resources::LoadText(path);
        } catch (const engine::MissingResourceError& e) {
            engine::Debug::LogError(e.what());
            // Turned into a TableError so that the one handler below covers missing assets as well
            // as bad tables.
            throw TableError("数据表" + path + "缺失");
        }
    };
    try {
        LoadFromTexts(text(villagerpath), text(buildpath), text(respath), text(unlockpath), text(upgradepath));
    } catch (const TableError& e) {
        // A missing asset throws while the arguments are still being built, before LoadFromTexts
        // runs, so the clearing and the message have to be repeated here.
        Clear();
        refusal_ = e.what();
        engine::Debug::LogError(e.what());
    }
}

const UpgradeJson* T2Json::FindUpgrade(int id, int lv) const {
    for (const UpgradeJson& row : upgradelist)
        if (row.ID == id && row.Lv == lv) return &row;
    return nullptr;
}

}  // namespace tindrel2
