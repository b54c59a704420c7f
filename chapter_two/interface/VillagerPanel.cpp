// The population tab: villagers by level in five columns, and the automatic promotion switch.

#include <cmath>

#include "chapter_two/core/PrintNum.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/interface/SceneLookup.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace tindrel2 {

namespace {

// Highest level, from which nobody can move up; the check against it also keeps the num + 1
// lookups at 20 or below.
constexpr int kTopLevel = 20;

}  // namespace

void T2UIManager::AwakeVillagerPanel() {
    VillagerPanel = &ChildAt(*root, "VillagerPanel");
    // Kept in a shared static because AutoLvlUp has no instance and finds its label through it.
    VillagerContent = &ChildAt(*VillagerPanel, "Viewport/Content");
    ComponentAt<engine::ui::Button>(*VillagerContent, "VillagerTitle/AutoLvlUpButton").onClick.AddListener([] {
        AutoLvlUp();
    });
}

void T2UIManager::ShowVillagerPanel(int) {
    VillagerPanel->SetActive(true);
    ShowVillagerPanelText();
}

// Builds five columns of text with one line per level, so a row lines up only while each column
// gets exactly one line break per pass. The columns are level, villagers not idle, idle, total,
// and how many may move up.
void T2UIManager::ShowVillagerPanelText() {
    const T2Save& s = *T2Save::Instance;
    std::array<std::string, 5> columns;
    for (int level = 1; level <= T2Controller::Instance()->VillagerLevelMax; ++level) {
        columns[0] += PrintNum::ToLevel(level) + "\n";
        columns[1] += std::to_string(s.VillagerSum[level] - s.VillagerIdle[level]) + "\n";
        columns[2] += std::to_string(s.VillagerIdle[level]) + "\n";
        columns[3] += std::to_string(s.VillagerSum[level]) + "\n";
        columns[4] += std::to_string(VillagerLevelUpNum(level)) + "\n";
    }
    for (std::size_t k = 0; k < columns.size(); ++k)
        ComponentAt<engine::ui::Text>(*VillagerContent, "Villager" + std::to_string(k) + "/Text").SetText(columns[k]);
    // The first column's label sizes the scrolled content.
    auto& content = ComponentAt<engine::ui::RectTransform>(*VillagerContent, "");
    // Read after the loop has set the new text, since the height follows the number of lines. A
    // label 600 high makes the content 780.
    const auto& firstColumn = ComponentAt<engine::ui::Text>(*VillagerContent, "Villager0/Text");
    content.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, 1000.0f);
    content.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, firstColumn.preferredHeight() + 180.0f);
}

// Aims at one villager on the next level for every `ratio` on this one, and returns how many are
// still lacking there.
int T2UIManager::VillagerLevelUpNum(int num) const {
    if (num >= kTopLevel) return 0;
    const T2Save& s = *T2Save::Instance;
    const int ratio = s.UpgradeList.at(1).Data;
    if (s.VillagerSum[num + 1] != 0) {
        // With ratio 10, 95 here and 4 above, 9.5 - 4 = 5.5 is rounded up to 6. With only 30 here
        // the result is -1, which becomes 0.
        const float a = static_cast<float>(s.VillagerSum[num]) / static_cast<float>(ratio) -
                        static_cast<float>(s.VillagerSum[num + 1]);
        return a > 0 ? static_cast<int>(std::ceil(a)) : 0;
    }
    // An empty next level uses whole division instead: 95 gives 9. The comparison is strict, so
    // exactly 10 gives 0 and 11 gives 1.
    return s.VillagerSum[num] > ratio ? s.VillagerSum[num] / ratio : 0;
}

void T2UIManager::AutoLvlUp() {
    T2Controller& c = *T2Controller::Instance();
    std::string label;
    std::string message;
    // Each branch flips the switch and picks texts for the new state, so label and message agree
    // with the flag.
    if (c.AutolLvlUp) {
        c.AutolLvlUp = false;
        label = "村民升级[关]";
        message = "村民自动升级已关闭";
    } else {
        c.AutolLvlUp = true;
        label = "村民升级[开]";
        message = "村民自动升级已开启";
    }
    ComponentAt<engine::ui::Text>(*VillagerContent, "VillagerTitle/AutoLvlUpButton/Text").SetText(label);
    MC.Execute(message);
}

}  // namespace tindrel2
