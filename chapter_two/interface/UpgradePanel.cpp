// The upgrade tab: the levels of the five upgrades; their price rules are T2PlayerActions'.

#include "chapter_two/core/T2PlayerActions.h"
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

// The panel is redrawn after every tap, bought or not.
void T2UIManager::ClickUpgradeItem(int num) {
    T2PlayerActions::ClickUpgradeItem(num);
    ShowUpgradePanel(CurrentRegion);
}

}  // namespace tindrel2
