// The upgrade tab: the levels of the five upgrades, each with its own price rule.

#include "chapter_two/core/PrintNum.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "platform/format/Format.h"

namespace tindrel2 {

using platform::format::Format;

namespace {

constexpr int kUpgradeItems = 39;
constexpr int kClearWater = 0;
constexpr int kGrain = 2;
constexpr int kIronOre = 7;
constexpr int kResearch = 8;

// Whether the record's price is met; pays it when `pay` is set.
bool PriceMet(T2Save& s, int id, int c, bool pay) {
    auto& res = s.ResList;
    switch (id) {
        case 1:
            return T2Controller::Instance()->GetTotalAbility() >= c;
        case 2:
            return s.offlineTimeSum >= c;
        case 3:
        case 4:
            if (!(res.at(kResearch).Amount >= c && res.at(kIronOre).Amount >= c / 10)) return false;
            if (pay) {
                res.at(kResearch).Amount -= c;
                res.at(kIronOre).Amount -= c / 10;
            }
            return true;
        case 5:
            if (!(res.at(kClearWater).Amount >= c && res.at(kGrain).Amount >= c)) return false;
            if (pay) {
                res.at(kClearWater).Amount -= c;
                res.at(kGrain).Amount -= c;
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

void T2UIManager::AwakeUpgradePanel() {
    UpgradePanel = &ChildAt(*root, "UpgradePanel");
    MakeRows(ChildAt(*root, "UpgradePanel/Viewport/Content"), "Prefabs/UI/Button1", "Upgrade", 1, kUpgradeItems, "",
             false, [this](int i) { ClickUpgradeItem(i); });
}

void T2UIManager::ShowUpgradePanel(int) {
    UpgradePanel->SetActive(true);
    const T2Save& s = *T2Save::Instance;
    const int count = static_cast<int>(s.UpgradeList.size());
    for (int id = 1; id <= count; ++id) {
        const UpgradeData& u = s.UpgradeList.at(id);
        if (u.Lock != 0) continue;
        engine::GameObject* item = UpgradePanel->FindChild("Viewport/Content/Upgrade" + std::to_string(id));
        if (!item) continue;  // the panel has thirty-nine items
        item->SetActive(true);
        ComponentAt<engine::ui::Text>(*item, "Text")
            .SetText(u.Lv == u.LvMax ? Format("{0}LvMax", u.Name) : Format("{0}Lv{1}", u.Name, u.Lv));
    }
}

void T2UIManager::ClickUpgradeItem(int num) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    if (num < 1 || num > 5) {
        ShowUpgradePanel(CurrentRegion);
        return;
    }
    UpgradeData& u = s.UpgradeList.at(num);
    const std::string levelLine = Format("{0}Lv{1}：{2} {3}", u.Name, u.Lv, u.Text, u.Data);
    if (u.Lv >= u.LvMax) {
        MC.Execute(levelLine);
        ShowUpgradePanel(CurrentRegion);
        return;
    }
    const int c = u.CostNum;
    if (PriceMet(s, num, c, false)) {
        u.Lv += 1;
        PriceMet(s, num, c, true);
        MC.Execute(Format("{0}已升级到Lv{1}！", u.Name, u.Lv));
        for (const UpgradeJson& row : T2Json::Instance()->upgradelist) {
            if (row.ID != u.ID || row.Lv != u.Lv) continue;
            UpgradeData& target = s.UpgradeList.at(row.ID);
            target.Data = row.Data;
            target.CostNum = row.CostNum;
            if (num == 4 || num == 5) target.CostText = row.CostText;
        }
        if (num == 3) {
            T2Controller::Instance()->ResRoomNum = u.Data;
            T2Controller::Instance()->UpdateResSpeed();
        }
    } else {
        MC.Execute(levelLine);
        if (num <= 2)
            MC.Execute(Format("下一级：{0} {1}", u.CostText, PrintNum::ToInt(c)));
        else
            MC.Execute(Format("下一级：{0} {1}、{2}", u.CostText, PrintNum::ToInt(c),
                              PrintNum::ToInt(num == 5 ? c : c / 10)));
    }
    ShowUpgradePanel(CurrentRegion);
}

}  // namespace tindrel2
