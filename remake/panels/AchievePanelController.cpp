/*
 * Fills one panel with two interchangeable pages and lets the player spend achievement points on
 * the second. Awake opens the view, which Start needs in order to find its labels and buttons and
 * attach the handlers. The draw methods read MySave::Instance afresh and keep no copy, so a
 * purchase just writes to the save and redraws. Prices and values come from the tables of
 * UpgradeSystem and thresholds from AchievementSystem, both matched to the save's lists by index.
 */
#include "remake/panels/AchievePanelController.h"

#include <string>

#include "engine/Debug.h"
#include "platform/format/Format.h"
#include "remake/core/GameModel.h"
#include "remake/core/AchievementSystem.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "remake/core/NumToString.h"
#include "remake/core/TimeSystem.h"
#include "remake/core/UpgradeSystem.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::format::Format;
using platform::panels::UIKit;

namespace {

// The highest level index, not the number of levels: upgrade 0 has 11 values, so this gives 10.
std::size_t TopLevel(std::size_t k) { return UpgradeSystem::Upgardes.at(k).size() - 1; }

}  // namespace

void AchievePanelController::Awake() { OpenUnderMainPanel<AchievePanel>(false); }

void AchievePanelController::Start() {
    engine::Debug::Log("AchievePanelController Start");
    GetSystem<ITimeSystem>()
        .Hour.RegisterWithInitValue([this](int) { TopText(); })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    AchievePanel* view = UIKit::GetPanel<AchievePanel>();
    view->SwitchButton->onClick.AddListener([this] { SwitchPanel(); });
    for (int i = 0; i < 8; ++i) {
        const std::string row = "Viewport/Content/Text" + std::to_string(i);
        const auto k = static_cast<std::size_t>(i);
        mAchieves[k] = &FindControl<engine::ui::Text>(view->Panel0->gameObject(), row);
    }
    for (int i = 0; i < 8; ++i) {
        const std::string row = "Viewport/Content/Text" + std::to_string(i);
        const auto k = static_cast<std::size_t>(i);
        mUpgrades[k] = &FindControl<engine::ui::Text>(view->Panel1->gameObject(), row);
        mUpgradeButtons[k] = &FindControl<engine::ui::Button>(view->Panel1->gameObject(), row + "/Button");
        mUpgradeButtons[k]->onClick.AddListener([this, i] { UpgradeCheck(i); });
    }
    MySave& save = *MySave::Instance;
    // Row 0 holds whole numbers, so the cast loses nothing: level 3 gives 40. An empty
    // UpgradeItems or a level outside 0 to 10 makes at() throw.
    save.TimeSpeedMax =
        static_cast<int>(UpgradeSystem::Upgardes.at(0).at(static_cast<std::size_t>(save.UpgradeItems.at(0).Level)));
}

void AchievePanelController::SwitchPanel() {
    AchievePanel* view = UIKit::GetPanel<AchievePanel>();
    // SwitchNum names the page on view, 0 for achievements and 1 for upgrades. It has to change
    // together with the two SetActive calls, or the next click would show the page that is already
    // open.
    if (SwitchNum == 1) {
        SwitchNum = 0;
        view->Panel0->gameObject().SetActive(true);
        view->Panel1->gameObject().SetActive(false);
        ShowAchieveItems();
    } else if (SwitchNum == 0) {
        SwitchNum = 1;
        view->Panel0->gameObject().SetActive(false);
        view->Panel1->gameObject().SetActive(true);
        ShowUpgradeItems();
    }
}

void AchievePanelController::ShowAchieveItems() {
    // Hiding all labels first leaves rows without a save entry hidden. The active page is not
    // touched, so the tab bar can call this without upsetting SwitchNum.
    for (engine::ui::Text* label : mAchieves) label->gameObject().SetActive(false);
    const auto& achievements = MySave::Instance->Achievements;
    for (std::size_t i = 0; i < achievements.size() && i < mAchieves.size(); ++i) {
        const AchieveData& a = achievements[i];
        const auto& thresholds = AchievementSystem::Achieves.at(i);
        const auto L = static_cast<std::size_t>(a.Level);
        mAchieves[i]->gameObject().SetActive(true);
        // Level doubles as the index of the next threshold, so a level equal to the list's length
        // means that none is left.
        mAchieves[i]->SetText(L < thresholds.size() ? Format("{0}：Lv{1}\n下一级：{2}", a.Name, a.Level,
                                                             NumToString::PrintNumber(thresholds[L]))
                                                    : Format("{0}：Lv{1}\n最高级", a.Name, a.Level));
    }
}

void AchievePanelController::ShowUpgradeItems() {
    for (engine::ui::Text* label : mUpgrades) label->gameObject().SetActive(false);
    const auto& upgrades = MySave::Instance->UpgradeItems;
    for (std::size_t k = 0; k < upgrades.size() && k < mUpgrades.size(); ++k) {
        const AchieveData& u = upgrades[k];
        const auto L = static_cast<std::size_t>(u.Level);
        const auto& values = UpgradeSystem::Upgardes.at(k);
        mUpgrades[k]->gameObject().SetActive(true);
        // Below the top level both the cost at L and the value at L + 1 exist; at the top level
        // neither does, hence the separate text.
        if (L < TopLevel(k)) {
            mUpgrades[k]->SetText(Format("{0} Lv{1}：升级消耗{2}点\n当前值：{3}    下一级：{4}", u.Name, u.Level,
                                         UpgradeSystem::UpgardeCost.at(k).at(L), values.at(L), values.at(L + 1)));
        } else {
            mUpgrades[k]->SetText(Format("{0} Lv{1}（最高级）\n当前值：{2}", u.Name, u.Level, values.at(L)));
            mUpgradeButtons[k]->gameObject().SetActive(false);
        }
    }
}

void AchievePanelController::UpgradeCheck(int k) {
    MySave& save = *MySave::Instance;
    const auto i = static_cast<std::size_t>(k);
    AchieveData& u = save.UpgradeItems.at(i);
    const auto L = static_cast<std::size_t>(u.Level);
    if (L < TopLevel(i)) {
        const int cost = UpgradeSystem::UpgardeCost.at(i).at(L);
        // Having exactly the cost is enough. Upgrade 0 at level 2 with 20 points costs 15, which
        // leaves 5 points, level 3 and a TimeSpeedMax of 40.
        if (save.AchievePoints >= cost) {
            save.AchievePoints -= cost;
            u.Level = static_cast<int>(L) + 1;
            const double value = UpgradeSystem::Upgardes.at(i).at(L + 1);
            switch (k) {
                case 0: save.TimeSpeedMax = static_cast<int>(value); break;
                case 1: save.BuildExCost = value; break;
                case 2: save.OfflineX = value; break;
                case 4: save.VillagerComeReduce = value; break;
                default: break;  // 3 and 5 are read from the table by level
            }
        }
    }
    ShowUpgradeItems();
}

void AchievePanelController::TopText() {
    const MySave& save = *MySave::Instance;
    // Placeholders are numbered by argument, not by place in the text: {7}, the population, is
    // printed before {4}. A new value belongs at the end of the arguments, or the existing numbers
    // shift.
    UIKit::GetPanel<AchievePanel>()->TopText->SetText(
        Format("领土：{0}/{1}          成就点：{2}/{3}      人口：{7}\n在线/离线：{4}/{5}          生产效率：{6:0.##}",
               NumToString::PrintNumber(save.RestArea), NumToString::PrintNumber(save.TotalArea), save.AchievePoints,
               save.AchievePointsMax, NumToString::PrintNumber(save.TotalOnlineTime),
               NumToString::PrintNumber(save.TotalOfflineTime), GameModel::xiaolv, GameController::GetPop()));
}

}  // namespace Tindrel1EX
