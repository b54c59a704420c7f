// Time-driven population rules: drifter arrivals every tick, house expansion and promotions on
// every change of Day, growth of debts on every change of Month.

#include "platform/format/Convert.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/BuildExCommands.h"
#include "remake/core/BuildStaffCommands.h"
#include "remake/core/EconomyAccess.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

void TimeSystem::VillagerCome(int seconds) {
    MySave& save = economy::Save();
    auto& come = save.VillagerCome;
    come.CurrentCount += seconds;
    if (come.CurrentCount < come.MaxCount) return;
    BuildItem& drifters = save.Builds.at(0);
    if (drifters.Amount + come.NumLev <= drifters.Max) {
        come.CurrentCount = 0;
        drifters.Amount += come.NumLev;
        drifters.Worker += come.NumLev;
        come.MaxCount = come.BaseCount * platform::format::TruncateToInt32(drifters.Amount * save.VillagerComeReduce);
    } else {
        come.CurrentCount = come.MaxCount;  // waits at the threshold until there is room
    }
}

void TimeSystem::DailyRule() {
    MySave& save = economy::Save();
    if (save.RestArea >= 1) {
        for (int tier = 0; tier < 4; ++tier) {
            const int n = HouseIndex(tier);
            if (save.Builds.at(static_cast<std::size_t>(n)).AutoLevel) SendCommand(BuildExCommandHouse(n, false));
        }
    }
    if (economy::DailyPromotionOn(2)) SendCommand(BuildAddCommandVillager(HouseIndex(1), false));
    if (economy::DailyPromotionOn(3)) SendCommand(BuildAddCommandVillager(HouseIndex(2), false));
    if (economy::DailyPromotionOn(4)) SendCommand(BuildAddCommandVillager(HouseIndex(3), false));
}

void TimeSystem::MonthlyRule() {
    for (BuildItem& b : economy::Save().Builds)
        if (b.Amount < 0) b.Amount = b.Amount * 1.00001;
}

}  // namespace Tindrel1EX
