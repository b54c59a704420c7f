// The unlock tab: one-time unlocks from the unlock table, paid or only required in stock; the
// requirements and effects are T2PlayerActions'.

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

constexpr int kUnlockItems = 40;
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

// Redrawn only when the item was unlocked, so that it reads done.
void T2UIManager::ClickUnlockItem(int num) {
    if (T2PlayerActions::ClickUnlockItem(num)) ShowUnlockPanel(CurrentRegion);
}

}  // namespace tindrel2
