// Chapter two's economy: hourly production and consumption rates per resource from the
// buildings' workers and the villagers' upkeep, the store against its capacity, the global
// multiplier from housing, roads and ability, the hourly settlement and the land reserves.
// Float and double follow the rules exactly (single precision where the rules say so).
#include <cmath>
#include <cstdint>

#include "chapter_two/core/SaturatingInt.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Clock.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"

namespace tindrel2 {

namespace {

void Post(const std::string& text) { T2UIStatics::MC.Execute(text); }

// The factor 0.95 of the near-full tests is a single-precision constant (0.949999988).
constexpr float kNearFull = 0.95f;

float MaxOf(float a, float b) { return a > b ? a : b; }

// A plain range test, used below for villager levels and building rows as well as for resources.
bool IsResource(int index, std::size_t rows) { return index >= 0 && static_cast<std::size_t>(index) < rows; }

}  // namespace

// Rebuilds every row's GetSpeed and CostSpeed from zero and refreshes the store figures, Busy and
// VillagerRoom. It reads ResTimes as it stands, so UpdateResRate must run first whenever the
// multiplier changes. SettleHour and FullTimeCalc then work from these rates.
void T2Controller::UpdateResSpeed() {
    T2Save& save = *T2Save::Instance;
    T2Json& tables = *T2Json::Instance();
    auto& res = tables.reslist;
    const auto& builds = tables.buildlist;
    const auto& villagers = tables.villagerlist;

    double room = 0;
    for (std::size_t k = 0; k < res.size(); ++k) room += save.Stock(static_cast<int>(k)) * res[k].Size;
    save.ResRoom1 = room;

    const BuildData* store = save.Build(static_cast<int>(BuildName::仓库));
    const int storeArea = store ? store->Area : 0;
    const int storeLevel = store ? store->Level : 0;
    // The product is formed in 64 bits and only then clamped to int. Without a store building the
    // capacity is 0.
    save.ResRoom1Max = SaturateToInt(std::int64_t{ResRoomNum} * storeArea * storeLevel);

    // ChangeOfflineTimes calls this method again, but sets OfflineTimes to 1 first, so the inner
    // call fails this test and the nesting ends. The loop below then starts the rows from zero
    // with the lowered ResTimes.
    if (save.ResRoom1 >= save.ResRoom1Max * kNearFull && OfflineTimes >= 2) {
        T2UIStatics::ChangeOfflineTimes();
        Post("物资存储空间快满，停止加速！");
    }

    for (std::size_t i = 0; i < res.size(); ++i) {
        res[i].GetSpeed = 0;
        res[i].CostSpeed = 0;
        for (const BuildJson& r : builds) {
            BuildData* b = save.Build(r.ID);
            // The row's ID serves both as the key of the saved building and as a position in the
            // table, and HumLev as a position among the villager levels, so all must be valid
            // before the lookups.
            if (!b || !IsResource(b->HumLev, villagers.size()) || !IsResource(r.ID, builds.size())) continue;
            const int ability = villagers[b->HumLev].Ability;
            const std::int64_t w = std::int64_t{b->HumNum} * ability;
            const float c = builds[r.ID].BaseWorkAmount * static_cast<float>(b->Area);
            // No land means no capacity: the share is 0 rather than 0/0, and nothing is made.
            b->Busy = c == 0 ? 0.0f : static_cast<float>(w) / c;
            const int index = static_cast<int>(i);
            if (r.Product == index) {
                // Work is capped by what the land can take. Example: 5 workers of ability 30
                // supply 150; a base of 10 on 10 units of land takes 100, so Busy is 1.5 and 100
                // counts, which at a WorkAmount of 20 makes 5 units an hour.
                const float made = (c == 0 || b->Busy > 1) ? c : static_cast<float>(w);
                res[i].GetSpeed += made / res[i].WorkAmount;
            }
            // The costs divide by the product's WorkAmount, so a building without a valid product
            // is charged nothing. A Cost1 or Cost2 that is no resource index simply never matches.
            if (!IsResource(r.Product, res.size())) continue;
            if (r.Cost1 == index)
                res[i].CostSpeed += r.CostNum1 * static_cast<float>(b->HumNum) * static_cast<float>(ability) *
                                    res[i].WorkAmount / res[r.Product].WorkAmount;
            if (r.Cost2 == index)
                res[i].CostSpeed += r.CostNum2 * static_cast<float>(b->HumNum) * static_cast<float>(ability) *
                                    res[i].WorkAmount / res[r.Product].WorkAmount;
        }
    }

    constexpr int kWater = static_cast<int>(ResName::饮水);
    constexpr int kFood = static_cast<int>(ResName::食物);
    std::int64_t housing = 0;
    for (int j = 0; j <= 20 && j < static_cast<int>(villagers.size()); ++j) {
        // Cost is spread over the 24 game hours: 12 villagers at a Cost of 2 use 1 water and 1
        // food an hour. Slot 0 of VillagerSum is the running total kept by AddVillager, so row 0's
        // values are applied to that total.
        const float upkeep = static_cast<float>(std::int64_t{save.VillagerSum[j]} * villagers[j].Cost) / 24.0f;
        if (IsResource(kWater, res.size())) res[kWater].CostSpeed += upkeep;
        if (IsResource(kFood, res.size())) res[kFood].CostSpeed += upkeep;
        housing += std::int64_t{save.VillagerSum[j]} * villagers[j].Room;
    }
    save.VillagerRoom = SaturateToInt(housing);

    // Production and consumption are scaled alike, so acceleration also speeds up upkeep and
    // inputs.
    const float times = ResTimes * static_cast<float>(gettimes);
    for (ResJson& row : res) {
        row.GetSpeed *= times;
        row.CostSpeed *= times;
    }

    // With a full store consumption stops too, so the hourly net is 0 and SettleHour leaves the
    // stocks as they are. The return skips the penalty for negative stocks.
    if (save.ResRoom1 >= save.ResRoom1Max) {
        for (ResJson& row : res) {
            row.GetSpeed = 0;
            row.CostSpeed = 0;
        }
        Post("物资存储空间已满，停止生产！");
        T2UIStatics::SetTotalPanelChildActive("ResButton1", true);
        T2UIStatics::SetTotalPanelChildActive("ResButton2", true);
        return;
    }
    T2UIStatics::SetTotalPanelChildActive("ResButton1", false);
    T2UIStatics::SetTotalPanelChildActive("ResButton2", false);
    bool negative = false;
    for (const auto& [key, r] : save.ResList) negative = negative || r.Amount < 0;
    if (negative) {
        for (ResJson& row : res) {
            row.GetSpeed *= 0.8;
            row.CostSpeed *= 0.8;
        }
        // This must follow the loop above. The nested UpdateResSpeed rebuilds the rows and applies
        // the 0.8 itself; called before the loop, it would leave them at 0.64.
        if (OfflineTimes >= 2) T2UIStatics::ChangeOfflineTimes();
        Post("有资源为负，所有生产减少");
    }
}

void T2Controller::UpdateResRate() {
    // Changes the multiplier only; the rows keep their old rates until UpdateResSpeed runs.
    // ShowRate3 also refreshes offlineTimeMax through GetTotalAbility.
    ResTimes = ShowRate1() * ShowRate2() * ShowRate3() * static_cast<float>(OfflineTimes);
}

float T2Controller::ShowRate1() {
    T2Save& save = *T2Save::Instance;
    const BuildData* housing = save.Build(static_cast<int>(BuildName::住房));
    const float area = housing ? static_cast<float>(housing->Area) : 0.0f;
    // Best when villagers need 0.6 of the housing land, and never below 0.8. Example: a need of 60
    // on 100 units gives 1.1, and 80 gives 0.9. VillagerRoom is the value left by the last
    // UpdateResSpeed.
    return MaxOf(0.8f, 1.1f - std::fabs(0.6f - static_cast<float>(save.VillagerRoom) / area));
}

float T2Controller::ShowRate2() {
    T2Save& save = *T2Save::Instance;
    const UpgradeData* u4 = save.Upgrade(4);
    const BuildData* road = save.Build(static_cast<int>(BuildName::道路));
    // Without the upgrade or the road building the factor is neutral.
    if (!u4 || !road) return 1.0f;
    const float peak = static_cast<float>(u4->Lv + 109) / 100.0f;
    const float share = static_cast<float>(road->Area) / static_cast<float>(save.Area[2]);
    // Rates the roads' share of all built land against the target set by upgrade 4. Example: Lv 1
    // and Data 20 with 25 road units out of 100 give 1.10 - 0.05 = 1.05.
    return MaxOf(0.8f, peak - std::fabs(static_cast<float>(u4->Data) / 100.0f - share));
}

// Each 100 points of ability add one percent: 500 gives 1.05.
float T2Controller::ShowRate3() { return static_cast<float>(GetTotalAbility()) / 10000.0f + 1.0f; }

int T2Controller::GetTotalAbility() {
    T2Save& save = *T2Save::Instance;
    const auto& villagers = T2Json::Instance()->villagerlist;
    std::int64_t total = 0;
    // Starts at 1 because slot 0 holds the total, and stops at VillagerLevelMax, so that field
    // must be current for the top level to count.
    for (int i = 1; i <= VillagerLevelMax && i <= 20 && i < static_cast<int>(villagers.size()); ++i)
        total += std::int64_t{save.VillagerSum[i]} * villagers[i].Ability;
    const int result = SaturateToInt(total);
    // A side effect callers rely on: the cap on banked time is head count times ability, so 10
    // villagers with a total of 50 give 500.
    save.offlineTimeMax = SaturatingMul(save.VillagerSum[0], result);
    return result;
}

void T2Controller::CheckAreaRes() {
    static constexpr const char* kTexts[] = {"一块地的水资源枯竭了，剩余面积", "一块地的木材资源枯竭了，剩余面积",
                                             "一块地的石材资源枯竭了，剩余面积", "一块地的铁矿资源枯竭了，剩余面积"};
    T2Save& save = *T2Save::Instance;
    engine::Random& random = engine::Random::Current();
    for (int k = 3; k < 20; ++k) {
        // A used-up reserve is renewed by giving 10 units of that land back to free land, at most
        // once per kind and call. Area[0] stays the same because the total does not change.
        if (save.AreaData1[k] <= 0 && save.Area[k] >= 10) {
            save.Area[k] -= 10;
            save.Area[1] += 10;
            // Added rather than assigned, so an overdrawn reserve carries over: -50 plus 300000
            // leaves 299950.
            save.AreaData1[k] += random.Next(100000, 1000000);
            if (k <= 6) Post(kTexts[k - 3] + std::to_string(save.Area[k]));
        }
    }
}

// The arrays are matched by position: land kind, its product and its text. Exhausted kinds must
// have GetSpeed set to 0 first, since both the stock and the reserve steps read it. Example:
// GetSpeed 40 and CostSpeed 15 add 25 to the stock but take 40 from the reserve.
void T2Controller::SettleHour() {
    // Land kinds 3 to 6 feed clean water, wood, stone and iron ore.
    static constexpr int kKinds[] = {3, 4, 5, 6};
    static constexpr int kProducts[] = {0, 5, 6, 7};
    static constexpr const char* kTexts[] = {"水资源已枯竭", "木材资源已枯竭", "石材资源已枯竭", "铁矿资源已枯竭"};
    T2Save& save = *T2Save::Instance;
    auto& res = T2Json::Instance()->reslist;
    for (int p = 0; p < 4; ++p) {
        const int k = kKinds[p];
        if (save.AreaData1[k] <= 0 && save.Area[k] <= 0 && IsResource(kProducts[p], res.size())) {
            res[kProducts[p]].GetSpeed = 0;
            Post(kTexts[p]);
        }
    }
    for (std::size_t k = 0; k < save.ResList.size() && k < res.size(); ++k)
        if (ResData* r = save.Res(static_cast<int>(k))) r->Amount += res[k].GetSpeed - res[k].CostSpeed;
    for (int p = 0; p < 4; ++p)
        if (IsResource(kProducts[p], res.size())) save.AreaData1[kKinds[p]] -= res[kProducts[p]].GetSpeed;
}

void T2Controller::FullTimeCalc() {
    T2Save& save = *T2Save::Instance;
    const auto& res = T2Json::Instance()->reslist;
    double net = 0;
    for (std::size_t k = 0; k < save.ResList.size() && k < res.size(); ++k) net += res[k].GetSpeed - res[k].CostSpeed;
    // Real seconds until the store is full, at 10 seconds a game hour: 600 free and a net of 20 an
    // hour give 300. A net of 0 or less gives 0, which also keeps the division valid.
    save.fulltime = net <= 0 ? 0 : platform::format::TruncateToInt32((save.ResRoom1Max - save.ResRoom1) * 10 / net);
}

void T2Controller::AddRes(ResName resname, float amount) {
    // No floor or capacity limit is applied here, and a resource without a saved row is ignored.
    if (ResData* r = T2Save::Instance->Res(static_cast<int>(resname))) r->Amount += amount;
}

namespace {
void TrimStocks(ResName a, ResName b) {
    for (ResName name : {a, b}) {
        ResData* r = T2Save::Instance->Res(static_cast<int>(name));
        // Takes one percent, so 1000 becomes 990. Negative stocks are left out, since the factor
        // would shrink the shortage.
        if (r && r->Amount > 0) r->Amount *= 0.99;
    }
}
}  // namespace

void T2Controller::DecRes1() { TrimStocks(ResName::饮水, ResName::食物); }
void T2Controller::DecRes2() { TrimStocks(ResName::木材, ResName::石材); }

std::string T2Controller::PrintInt(int i) {
    using platform::format::Format;
    if (i < 0) return "负数";
    // Two spaces stand in for each missing digit, to keep short numbers about equally wide. From
    // 10000 on the unit changes: 12500 reads 1.250万.
    if (i < 10) return "          " + std::to_string(i);
    if (i < 100) return "        " + std::to_string(i);
    if (i < 1000) return "      " + std::to_string(i);
    if (i < 10000) return "    " + std::to_string(i);
    const float wan = static_cast<float>(i) / 10000.0f;
    if (i < 100000) return Format("{0:0.000}万", wan);
    if (i < 1000000) return Format("{0:00.00}万", wan);
    if (i < 10000000) return Format("{0:000.0}万", wan);
    if (i < 100000000) return Format(" {0:0000}万", wan);
    return Format("{0:0.000}亿", static_cast<float>(i) / 100000000.0f);
}

}  // namespace tindrel2
