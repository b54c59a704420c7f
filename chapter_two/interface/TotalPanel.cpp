// The overview tab and the land and resource details. The acceleration switch that its speed
// button runs is the core's (T2UIStatics::ChangeOfflineTimes).

#include "chapter_two/core/PrintNum.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "platform/store/SignedInAccount.h"

namespace tindrel2 {

using platform::format::Format;

// Needs root, and leaves TotalPanel set for the static ShowTotalPanel and ShowTotalPanelText,
// which have no manager of their own to ask.
void T2UIManager::AwakeTotalPanel() {
    TotalPanel = &ChildAt(*root, "TotalPanel");
    ComponentAt<engine::ui::Button>(*TotalPanel, "SpeedUpButton").onClick.AddListener([] { ChangeOfflineTimes(); });
    // Bound to the controller of this scene, as it is when the interface is built.
    engine::Ref<T2Controller> controller(T2Controller::Instance());
    // The lambda keeps its own copy of the reference, so it does not depend on this function's
    // local variable after the return.
    ComponentAt<engine::ui::Button>(*TotalPanel, "ResButton1").onClick.AddListener([controller] {
        controller->DecRes1();
    });
    ComponentAt<engine::ui::Button>(*TotalPanel, "ResButton2").onClick.AddListener([controller] {
        controller->DecRes2();
    });
    // The numbers select the branch in ShowDetailPanel: 1 is land, 2 is resources.
    ComponentAt<engine::ui::Button>(*TotalPanel, "DetailButton1").onClick.AddListener([this] { ShowDetailPanel(1); });
    ComponentAt<engine::ui::Button>(*TotalPanel, "DetailButton2").onClick.AddListener([this] { ShowDetailPanel(2); });
}

void T2UIManager::AwakeDetailPanel() {
    DetailPanel = &ChildAt(*root, "DetailPanel");
    ComponentAt<engine::ui::Button>(*DetailPanel, "Close").onClick.AddListener([this] {
        DetailPanel->SetActive(false);
    });
}

void T2UIManager::ShowTotalPanel() {
    TotalPanel->SetActive(true);
    ShowTotalPanelText();
}

void T2UIManager::ShowTotalPanelText() {
    const T2Save& s = *T2Save::Instance;
    T2Controller& c = *T2Controller::Instance();
    // The save names nobody (nothing in the chapter sets it): the village is the signed-in player's.
    const std::string& owner = s.用户名 && !s.用户名->empty() ? *s.用户名 : platform::store::SignedInAccount().用户名;
    std::string text = Format("【{0}的村庄】\n", owner);
    // The last figure is the remainder: 10000 in all, 2500 free and 3000 built on leave 4500.
    // Widening the first operand makes the whole subtraction 64-bit, so it cannot overflow at 32
    // bits.
    text += Format("领土：{0}\n   空地：{1}\n   建筑：{2}\n   其他：{3}\n", s.Area[0], s.Area[1], s.Area[2],
                   std::int64_t{s.Area[0]} - s.Area[1] - s.Area[2]);
    text += Format("效率：{0:P0}\n   住房：{1:P1}\n   道路：{2:P1}\n   生产：{3:P1}\n", c.ResTimes, c.ShowRate1(),
                   c.ShowRate2(), c.ShowRate3());
    text += Format("当前经验：{0}\n", PrintNum::ToInt(s.VillagerExp[0]));
    // Slot 0 is shown as the village's total; the population tab reads the single levels from slot
    // 1 up.
    text += Format("村民总数：{0}\n", s.VillagerSum[0]);
    text += Format("总生产力：{0}\n", c.GetTotalAbility());
    text += Format("在线时间：{0}\n离线时间：{1}", PrintNum::ToInt(s.onlineTime), PrintNum::ToInt(s.offlineTimeSum));
    ComponentAt<engine::ui::Text>(*TotalPanel, "Text").SetText(std::move(text));
}

// Fills two labels that are read side by side, so their line breaks have to match. A number other
// than 1 or 2 opens the panel with whatever text it held before.
void T2UIManager::ShowDetailPanel(int num) {
    DetailPanel->SetActive(true);
    auto& left = ComponentAt<engine::ui::Text>(*root, "DetailPanel/Text");
    auto& right = ComponentAt<engine::ui::Text>(*root, "DetailPanel/Text2");
    const T2Save& s = *T2Save::Instance;
    if (num == 2) {
        std::string l = "【资源详情】\n\n";
        // Two empty lines stand opposite the title and the blank line under it, so the first rate
        // lands beside the first resource.
        std::string r = "\n\n";
        const auto& rows = T2Json::Instance()->reslist;
        const int count = static_cast<int>(s.ResList.size());
        for (int key = 0; key < count; ++key) {
            // Keys are taken to run from 0 without gaps, and the same key picks the row in
            // reslist; the two lists must keep the same order, or a resource would show another's
            // rates.
            const ResData& res = s.ResList.at(key);
            if (res.Amount == 0) continue;  // no line in either column, so the two stay in step
            // Padding is worked out from UTF-16 units, where a common Chinese character counts as
            // one; its UTF-8 byte count would be three and would spoil the alignment.
            const int nameLength = static_cast<int>(platform::format::Utf16Length(res.Name));
            l += Format("  {0}：{1}{2}\n", res.Name, PrintNum::ToBlank(nameLength), PrintNum::ToInt(res.Amount));
            const ResJson& row = rows.at(static_cast<std::size_t>(key));
            r += Format("                                ({0}-{1}/时)\n", PrintNum::ToSpeed(row.GetSpeed),
                        PrintNum::ToSpeed(row.CostSpeed));
        }
        left.SetText(std::move(l));
        right.SetText(std::move(r));
    } else if (num == 1) {
        std::string l = "【领土详情】\n\n";
        l += Format("  领土：{0}\n  空地：{1}\n  建筑：{2}\n", s.Area[0], s.Area[1], s.Area[2]);
        // Starts at 3 because kinds 0 to 2 are written just above. The loop is bounded by
        // AreaName, so s.Area and s.AreaData1 need an entry for each name.
        for (std::size_t i = 3; i < T2Controller::AreaName.size(); ++i)
            l += Format("  {0}：{1} +{2}\n", T2Controller::AreaName[i], s.Area[i], PrintNum::ToInt(s.AreaData1[i]));
        left.SetText(std::move(l));
        // Without this the rates from an earlier resource view would remain beside the land
        // figures.
        right.SetText("");
    }
}

}  // namespace tindrel2
