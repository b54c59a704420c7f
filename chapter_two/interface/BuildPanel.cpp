// The building tab: one row per unlocked building, its land and, by its kind, its workers and
// product, the store's fill, the road's share of the built land or the housing's occupancy.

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

// Makes rows Build0 to Build10, numbered by building index; ShowBuildPanelText finds them again by
// these names. The empty button path makes the row's root object the button.
void T2UIManager::AwakeBuildPanel() {
    BuildPanel = &ChildAt(*root, "BuildPanel");
    MakeRows(ChildAt(*root, "BuildPanel/Viewport/Content"), "Prefabs/Build", "Build", 0, kBuildNameCount - 1, "", true,
             [this](int i) { ShowBuildBox(i); });
}

void T2UIManager::ShowBuildPanel(int) {
    BuildPanel->SetActive(true);
    ShowBuildPanelText();
}

// Redraws every row from the save and the tables. It computes no rates itself, so a caller that
// changed land or workers must run UpdateResSpeed first.
void T2UIManager::ShowBuildPanelText() {
    T2Save& s = *T2Save::Instance;
    const auto& builds = T2Json::Instance()->buildlist;
    const auto& resources = T2Json::Instance()->reslist;
    engine::GameObject& content = ChildAt(*root, "BuildPanel/Viewport/Content");
    for (int i = 0; i < kBuildNameCount; ++i) {
        const BuildData& b = s.BuildList.at(i);
        const BuildJson& j = builds.at(static_cast<std::size_t>(i));
        engine::GameObject& item = ChildAt(content, "Build" + std::to_string(i));
        // Locked rows are hidden and left unfilled; they return at the first redraw after the
        // building is unlocked.
        if (b.Locked) {
            item.SetActive(false);
            continue;
        }
        item.SetActive(true);
        engine::GameObject& row = ChildAt(item, "BuildSlider");
        auto& text = ComponentAt<engine::ui::Text>(row, "Text");
        const std::string title = "<size=35><b>" + std::string(ToText(static_cast<BuildName>(i))) + "</b></size>";
        const std::string area = std::to_string(b.Area);
        if (j.Type == 1) {
            std::string t = Format("{0}{1}{2}  {3}\n", title, " ", area, PrintNum::ToPercent("  ", b.Busy));
            t += Format("{1}人({0})", PrintNum::ToLevel(b.HumLev), b.HumNum);
            // A negative Product means nothing is made; it must not reach the table lookup. The
            // rate shown is net: 120 made and 150 used an hour gives -30.
            if (j.Product >= 0) {
                const ResJson& r = resources.at(static_cast<std::size_t>(j.Product));
                t += Format("  {0}：{1} {2}", r.Name, PrintNum::ToInt(s.ResList.at(j.Product).Amount),
                            PrintNum::ToSpeedPerHour(r.GetSpeed - r.CostSpeed));
            }
            text.SetText(std::move(t));
        } else if (j.Type == 0) {
            std::string t = title + " " + area + "\n";
            // Two different things: the child object named "Slider" is hidden, while bar is the
            // Slider component on the row itself, reached by the empty path.
            ChildAt(row, "Slider").SetActive(false);
            auto& bar = ComponentAt<engine::ui::Slider>(row, "");
            if (i == 2) {
                // Casting before the division keeps the fraction; whole numbers would give 0 for
                // any share below one. 15 of 100 shows as 15 percent with one decimal.
                t += Format("占比：{0:P1}", static_cast<float>(s.BuildList.at(2).Area) / static_cast<float>(s.Area[2]));
            } else if (i == 1) {
                // The bar shows stored room against the maximum. Dividing fulltime by 3600 turns
                // it into hours: 5400 reads 1.5h.
                bar.SetMaxValue(static_cast<float>(s.ResRoom1Max));
                bar.SetValue(static_cast<float>(s.ResRoom1));
                t += Format("库存：{0:P1}  满仓：{1}({2:0.##}h)", s.ResRoom1 / s.ResRoom1Max,
                            T2Controller::Instance()->ToGameTime(s.fulltime), static_cast<float>(s.fulltime) / 3600.0f);
            } else if (i == 0) {
                // The housing's land is its capacity: villagers taking 30 of 50 fill the bar to 60
                // percent.
                bar.SetMaxValue(static_cast<float>(b.Area));
                bar.SetValue(static_cast<float>(s.VillagerRoom));
                t += PrintNum::ToPercent("入住：", static_cast<float>(s.VillagerRoom) / static_cast<float>(b.Area));
            }
            text.SetText(std::move(t));
        }
    }
}

}  // namespace tindrel2
