/*
 * Applies the player's village actions to the record in T2Save::Instance. Each action looks up its
 * map entries and table rows, refuses with false or a plain return when one is missing, tests the
 * price or limit, and only then changes the record, so a refusal costs no resources. Land changes
 * are handed to T2CtrBuild and new villagers to T2CtrVillager, while the record's amounts, locks
 * and levels are changed directly. Taps on unlock and upgrade items add to clicktime even when
 * they are refused.
 */
#include "chapter_two/core/T2PlayerActions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chapter_two/core/PrintNum.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2CtrBuild.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "platform/format/Format.h"

namespace tindrel2 {

using platform::format::Format;

namespace {

constexpr int kPopulationNeeded = 100;
constexpr int kLandGiven = 10;
constexpr int kDone = -1;
constexpr int kFirstSkilledBuilding = 9;
constexpr int kClearWater = 0, kDrinkingWater = 1, kGrain = 2, kFood = 4, kIronOre = 7, kResearch = 8;

// Finds a row by its position, so a table must hold the row for id i at index i; a negative or too
// large i gives null.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)] : nullptr;
}

void Post(const std::string& text) { T2UIStatics::MC.Execute(text); }

// Whether upgrade `id`'s price `c` is met; pays it when `pay` is set.
bool PriceMet(T2Save& s, int id, int c, bool pay) {
    ResData* a = nullptr;
    ResData* b = nullptr;
    // Upgrade 5 asks the full price of both resources. Upgrades 3 and 4 ask a tenth of the second,
    // rounded down: a price of 255 wants 255 of kResearch and 25 of kIronOre.
    int second = c;
    switch (id) {
        // Upgrades 1 and 2 only compare a total with a threshold and return here, so nothing is
        // deducted even when pay is set.
        case 1: return T2Controller::Instance()->GetTotalAbility() >= c;
        case 2: return s.offlineTimeSum >= c;
        case 3:
        case 4: a = s.Res(kResearch), b = s.Res(kIronOre), second = c / 10; break;
        case 5: a = s.Res(kClearWater), b = s.Res(kGrain); break;
        default: return false;
    }
    // Both amounts are tested before either is touched. The negated >= also refuses an amount that
    // is NaN.
    if (!a || !b || !(a->Amount >= c && b->Amount >= second)) return false;
    if (pay) {
        a->Amount -= c;
        b->Amount -= second;
    }
    return true;
}

}  // namespace

// Growing from area 20 by 10 with addNum 5 costs (900 - 400) / 5 = 100. The squares need 64 bits
// because an area above 46340 would overflow a 32-bit int.
float T2PlayerActions::ExpansionCost(int area, int step, float addNum) {
    const std::int64_t before = area;
    const std::int64_t after = before + step;
    return static_cast<float>(after * after - before * before) / addNum;
}

// For n = 2, 10 villagers, ability 30 and discount 20, perHead is 11 and work 32, giving 2 * 11 *
// 32 * 20 / 40 = 352. A discount of 0 cancels the factor 20 and gives 704.
float T2PlayerActions::RecruitCost(float n, int villagers, int ability, int discount) {
    const float perHead = n + static_cast<float>(villagers) - 1.0f;
    const float work = 2.0f * (n - 1.0f) + static_cast<float>(ability);
    return n * perHead * work * 20.0f / static_cast<float>(discount + 20);
}

bool T2PlayerActions::ExpandBuilding(int building, int step) {
    T2Save& s = *T2Save::Instance;
    const BuildJson* row = RowAt(T2Json::Instance()->buildlist, building);
    BuildData* b = s.Build(building);
    if (!row || !b) return false;
    if (step < 10 || s.Area[1] < step) {
        Post("领土已满，无法扩建！");
        return false;
    }
    ResData* material = s.Res(row->AddCost);
    // The cost depends on the area before the extension, so it must be worked out before AddBuild
    // is called.
    const float cost = ExpansionCost(b->Area, step, row->AddNum);
    if (!material || !(material->Amount >= static_cast<double>(cost))) {
        Post("资源不足，扩建失败！");
        return false;
    }
    material->Amount -= static_cast<double>(cost);
    T2CtrBuild::Instance()->AddBuild(static_cast<BuildName>(building), step);
    Post(std::string(ToText(static_cast<BuildName>(building))) + "面积已扩建" + std::to_string(step));
    return true;
}

bool T2PlayerActions::TakesWorkersOf(int building, int level) { return building < kFirstSkilledBuilding || level != 1; }

void T2PlayerActions::AssignWorkers(int building, int level, int count) {
    T2Save& s = *T2Save::Instance;
    BuildData* b = s.Build(building);
    // VillagerIdle has 21 entries, so only levels 0 to 20 may index it.
    if (!b || level < 0 || level > 20) return;
    int& idle = s.VillagerIdle[static_cast<std::size_t>(level)];
    // The idle count may have changed since the count was chosen (promotions run every hour).
    const int present = b->HumLev == level ? b->HumNum : 0;
    // With 5 workers of this level present and 4 idle, count is kept within 0 to 9. The inner max
    // matters because std::clamp requires an upper bound no lower than the lower one.
    const int v = std::clamp(count, 0, std::max(present + idle, 0));
    // A count of 0 passes this test, so a building can be emptied whichever level was chosen.
    if (v > 0 && !TakesWorkersOf(building, level)) return;
    // Workers of another level go back to their own idle count first.
    if (b->HumNum > 0 && b->HumLev != level) {
        if (b->HumLev >= 0 && b->HumLev <= 20) s.VillagerIdle[static_cast<std::size_t>(b->HumLev)] += b->HumNum;
        // Clearing the number makes old 0 below, so the new workers are taken wholly from the idle
        // villagers of the chosen level.
        b->HumNum = 0;
    }
    b->HumLev = v > 0 ? level : 0;
    const int old = b->HumNum;
    b->HumNum = v;
    // Going from 5 workers to 7 with 4 idle leaves 4 + 5 - 7 = 2 idle, so workers and idle of this
    // level still total 9.
    idle += old - v;
}

bool T2PlayerActions::Recruit(int count) {
    T2Save& s = *T2Save::Instance;
    const int villagers = s.VillagerSum[0];
    const int ability = T2Controller::Instance()->GetTotalAbility();
    const UpgradeData* discount = s.Upgrade(5);
    ResData* water = s.Res(kDrinkingWater);
    ResData* food = s.Res(kFood);
    if (count < 1 || !discount || !water || !food) return false;
    const double e = RecruitCost(static_cast<float>(count), villagers, ability, discount->Data);
    // The same cost e is wanted from water and from food, and both must cover it before either is
    // reduced.
    if (!(water->Amount >= e && food->Amount >= e)) {
        Post("资源不足，无法招募！");
        return false;
    }
    water->Amount -= e;
    food->Amount -= e;
    T2CtrVillager::Instance()->AddVillager(1, count);
    Post("你招募了一位村民。");
    return true;
}

bool T2PlayerActions::ClickUnlockItem(int num) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    const UnlockData* item = s.Unlock(num);
    const UnlockJson* row = RowAt(T2Json::Instance()->unlocklist, num);
    if (!item || !row || item->Lock == kDone) return false;
    // A row of Type 0 only requires the amounts; any other Type spends them, and the posted
    // wording changes to match.
    const bool paid = row->Type != 0;
    ResData* first = nullptr;
    ResData* second = nullptr;
    if (row->Need == 2) {
        first = s.Res(row->CostID1);
        second = s.Res(row->CostID2);
        if (!first || !second) return false;
        Post(Format(paid ? "需消耗：{0}{1} {2}{3}" : "需要：{0}{1} {2}{3}", first->Name, row->CostNum1, second->Name,
                    row->CostNum2));
        if (!(first->Amount >= row->CostNum1 && second->Amount >= row->CostNum2)) return false;
    } else if (row->Need == 1) {
        first = s.Res(row->CostID1);
        if (!first) return false;
        Post(Format(paid ? "需消耗：{0}{1}" : "需要：{0}{1}", first->Name, row->CostNum1));
        if (!(first->Amount >= row->CostNum1)) return false;
    } else if (row->Need == 0 && num == 1) {
        Post(Format("需要：人口{0}", kPopulationNeeded));
        if (s.VillagerSum[0] < kPopulationNeeded) return false;
    } else {
        return false;
    }
    // An item that gives a building its land needs that land free before anything is paid.
    if ((num == 0 || num == 1) && s.Area[1] < kLandGiven) {
        Post("领土已满，无法扩建！");
        return false;
    }
    // first and second stay null when the row names fewer resources, as with item 1's population
    // rule, so each is tested before paying.
    if (paid && first) first->Amount -= row->CostNum1;
    if (paid && second) second->Amount -= row->CostNum2;
    UnlockSucceed(num);
    return true;
}

void T2PlayerActions::UnlockSucceed(int num) {
    T2Save& s = *T2Save::Instance;
    UnlockData* item = s.Unlock(num);
    if (!item) return;
    Post(Format("[{0}]已解锁", item->Name));
    // ClickUnlockItem returns early on this value, which keeps a later tap from paying again.
    item->Lock = kDone;
    // The free land is not tested here; ClickUnlockItem does that before paying, so any other
    // caller must do it first.
    if (num == 0) T2CtrBuild::Instance()->AddBuild(BuildName::铁矿场, kLandGiven);
    if (num == 1) T2CtrBuild::Instance()->AddBuild(BuildName::研究室, kLandGiven);
    if (num == 2)
        if (UpgradeData* storage = s.Upgrade(3)) storage->Lock = 0;
}

bool T2PlayerActions::ClickUpgradeItem(int num) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    UpgradeData* u = num >= 1 && num <= 5 ? s.Upgrade(num) : nullptr;
    if (!u) return false;
    const std::string levelLine = Format("{0}Lv{1}：{2} {3}", u->Name, u->Lv, u->Text, u->Data);
    if (u->Lv >= u->LvMax) {
        Post(levelLine);
        return false;
    }
    const int c = u->CostNum;
    // This call only tests; the later one with pay set deducts the same c.
    if (!PriceMet(s, num, c, false)) {
        Post(levelLine);
        if (num <= 2) Post(Format("下一级：{0} {1}", u->CostText, PrintNum::ToInt(c)));
        else
            Post(Format("下一级：{0} {1}、{2}", u->CostText, PrintNum::ToInt(c),
                        PrintNum::ToInt(num == 5 ? c : c / 10)));
        return false;
    }
    // The level must rise before the table search, which looks for the row of the level just
    // reached. That row supplies the new value and the price of the following level; without a
    // match the old ones stay.
    u->Lv += 1;
    PriceMet(s, num, c, true);
    Post(Format("{0}已升级到Lv{1}！", u->Name, u->Lv));
    for (const UpgradeJson& row : T2Json::Instance()->upgradelist) {
        if (row.ID != u->ID || row.Lv != u->Lv) continue;
        UpgradeData* target = s.Upgrade(row.ID);
        if (!target) continue;
        target->Data = row.Data;
        target->CostNum = row.CostNum;
        if (num == 4 || num == 5) target->CostText = row.CostText;
    }
    if (num == 3) {
        // The controller keeps its own copy of upgrade 3's value, so it is refreshed after the
        // search has updated Data and before the speeds are recomputed.
        T2Controller::Instance()->ResRoomNum = u->Data;
        T2Controller::Instance()->UpdateResSpeed();
    }
    return true;
}

}  // namespace tindrel2
