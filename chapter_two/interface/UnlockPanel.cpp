// The unlock tab: one-time unlocks from the unlock table, paid or only required in stock.

#include "chapter_two/core/T2CtrBuild.h"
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

constexpr int kUnlockItems = 40;
constexpr int kPopulationNeeded = 100;
constexpr int kLandGiven = 10;
constexpr int kOffered = 0;
constexpr int kHidden = 1;
constexpr int kDone = -1;

}  // namespace

void T2UIManager::AwakeUnlockPanel() {
    UnlockPanel = &ChildAt(*root, "UnlockPanel");
    MakeRows(ChildAt(*root, "UnlockPanel/Viewport/Content"), "Prefabs/UI/Button1", "Unlock", 0, kUnlockItems - 1, "",
             false, [this](int i) { ClickUnlockItem(i); });
}

void T2UIManager::ShowUnlockPanel(int) {
    UnlockPanel->SetActive(true);
    const T2Save& s = *T2Save::Instance;
    const int count = static_cast<int>(s.UnlockList.size());
    for (int i = 0; i < count; ++i) {
        const UnlockData& u = s.UnlockList.at(i);
        engine::GameObject* item = UnlockPanel->FindChild("Viewport/Content/Unlock" + std::to_string(i));
        if (!item) continue;  // the panel has forty items
        if (u.Lock == kOffered || u.Lock == kDone) {
            item->SetActive(true);
            ComponentAt<engine::ui::Text>(*item, "Text")
                .SetText(Format(u.Lock == kOffered ? "[解锁：{0}]" : "{0}[已解锁]", u.Name));
        } else if (u.Lock == kHidden) {
            item->SetActive(false);
        }
    }
}

void T2UIManager::ClickUnlockItem(int num) {
    T2Save& s = *T2Save::Instance;
    s.clicktime += 1;
    if (s.UnlockList.at(num).Lock == kDone) return;
    const UnlockJson& row = T2Json::Instance()->unlocklist.at(static_cast<std::size_t>(num));
    const bool paid = row.Type != 0;
    ResData* first = nullptr;
    ResData* second = nullptr;
    if (row.Need == 2) {
        first = &s.ResList.at(row.CostID1);
        second = &s.ResList.at(row.CostID2);
        MC.Execute(Format(paid ? "需消耗：{0}{1} {2}{3}" : "需要：{0}{1} {2}{3}", first->Name, row.CostNum1,
                          second->Name, row.CostNum2));
        if (!(first->Amount >= row.CostNum1 && second->Amount >= row.CostNum2)) return;
    } else if (row.Need == 1) {
        first = &s.ResList.at(row.CostID1);
        MC.Execute(Format(paid ? "需消耗：{0}{1}" : "需要：{0}{1}", first->Name, row.CostNum1));
        if (!(first->Amount >= row.CostNum1)) return;
    } else if (row.Need == 0 && num == 1) {
        MC.Execute(Format("需要：人口{0}", kPopulationNeeded));
        if (s.VillagerSum[0] < kPopulationNeeded) return;
    } else {
        return;
    }
    // An item that gives a building its land needs that land free before anything is paid.
    if ((num == 0 || num == 1) && s.Area[1] < kLandGiven) {
        MC.Execute("领土已满，无法扩建！");
        return;
    }
    if (paid && first) first->Amount -= row.CostNum1;
    if (paid && second) second->Amount -= row.CostNum2;
    UnlockSucceed(num);
}

void T2UIManager::UnlockSucceed(int num) {
    T2Save& s = *T2Save::Instance;
    UnlockData& u = s.UnlockList.at(num);
    MC.Execute(Format("[{0}]已解锁", u.Name));
    u.Lock = kDone;
    ShowUnlockPanel(CurrentRegion);
    if (num == 0) T2CtrBuild::Instance()->AddBuild(BuildName::铁矿场, kLandGiven);
    if (num == 1) T2CtrBuild::Instance()->AddBuild(BuildName::研究室, kLandGiven);
    if (num == 2) s.UpgradeList.at(3).Lock = 0;
}

}  // namespace tindrel2
