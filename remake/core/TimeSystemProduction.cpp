// Production per game hour and its application to the stocks. Every expression keeps the order
// of its rule: doubles evaluated left to right, device worker sums and products formed in
// integers before they meet a double.

#include <string>

#include "platform/format/Convert.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/BuildExCommands.h"
#include "remake/core/EconomyAccess.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

namespace {

// A stock may go into debt down to this value, where AddRes holds it.
constexpr double kStockFloor = -9990000;

}  // namespace

void TimeSystem::ResGet() {
    MySave& save = economy::Save();
    auto& b = save.Builds;
    for (BuildItem& item : b) {
        if (item.Type == 0) {
            item.ResGet = 0;
            continue;
        }
        // With a house WorkAmount of 8, 30 workers and an item WorkAmount of 24 the result is 10
        // per hour.
        const BuildItem& house = b.at(HouseIndex(item.Rank));
        item.ResGet = house.WorkAmount * item.Worker / item.WorkAmount;
    }
    auto M = [&](int k) { return save.Machines.at(k).Worker; };
    // Device output is added after the loop because the loop overwrites ResGet on every tick; 12
    // workers on device 1 give 12 * 200.0 / 24 = 100 per hour.
    b.at(1).ResGet += M(1) * 200.0 / 24;
    b.at(2).ResGet += M(2) * 200.0 / 24;
    b.at(15).ResGet += M(3) * 20.0 / 24;
}

void TimeSystem::ResLose() {
    MySave& save = economy::Save();
    auto& b = save.Builds;
    // Cleared first because everything below adds up, with several consumers drawing on the same
    // stock.
    for (BuildItem& item : b) item.ResLose = 0;
    auto A = [&](int n) { return b.at(n).Amount; };
    auto W = [&](int n) { return b.at(n).Worker; };
    auto WA = [&](int n) { return b.at(n).WorkAmount; };
    auto M = [&](int k) { return save.Machines.at(k).Worker; };
    auto lose = [&](int n) -> double& { return b.at(n).ResLose; };

    // Needs per day spread over 24 hours and weighted 1, 2, 4 and 8: 240 in building 0 and 24 in
    // building 18 make 10 + 8 = 18.
    const double people = A(0) / 24 + A(6) * 2 / 24 + A(12) * 4 / 24 + A(18) * 8 / 24;
    lose(1) += people;
    lose(2) += people;
    lose(4) += WA(12) * W(16) / WA(4) * 10 * 4 / 200;
    lose(7) += WA(6) * W(9) / WA(7) * 12 * 5 / 60;
    lose(7) += WA(12) * W(14) / WA(7) * 12 * 5 / 120;
    lose(8) += WA(6) * W(10) / WA(8);
    if (economy::ToolsAndClothesOn()) {
        // RunTime sets TotalWorkAmount before this runs; at 16000 both stocks lose 10 per hour.
        lose(9) += TotalWorkAmount / 1600;
        lose(10) += TotalWorkAmount / 1600;
    }
    lose(13) += WA(12) * W(14) / WA(13) * 3 * 20 / 120;
    lose(13) += WA(12) * W(15) / WA(13) * 2 * 20 / 40;
    lose(14) += WA(12) * W(16) / WA(14) * 120 / 200;
    lose(14) += WA(18) * W(20) / WA(14) * 120 / 240;
    lose(15) += WA(12) * W(16) / WA(15) * 40 / 200;
    lose(15) += WA(18) * W(20) / WA(15) * 40 * 3 / 240;
    lose(15) += WA(18) * W(21) / WA(15) * 40 * 6 / 2400;
    lose(15) += WA(18) * W(23) / WA(15) * 40 * 10 / 1000;
    // The cast makes this a sum of doubles, so it can't overflow an int.
    lose(15) += (static_cast<double>(M(1)) + M(2)) * 12 / 24;
    lose(20) += WA(18) * W(21) / WA(20) * 240 * 9 / 2400;
    lose(20) += (static_cast<double>(M(0)) + M(1) + M(2) + M(3)) / 24;
    lose(22) += WA(18) * W(23) / WA(22) * 600 / 1000;
    lose(23) += (static_cast<double>(M(0)) + M(3)) * 2 / 24;
}

// Up to level 599 each hundred goes on from the last and climbs faster: 199 gives 3.98, 200 gives
// 4 and 250 gives 5.5.
double TimeSystem::RestRoomBonus(int level) {
    const int r = level % 100;
    if (level < 100) return 1 + 0.01 * r;
    if (level < 200) return 2 + 0.02 * r;
    if (level < 300) return 4 + 0.03 * r;
    if (level < 400) return 7 + 0.04 * r;
    if (level < 500) return 11 + 0.05 * r;
    if (level < 600) return 16 + 0.06 * r;
    return 1;
}

// 150 workers give 1.25 and 250 give 1.665: the second hundred adds 0.5, the third only 0.33.
double TimeSystem::CalcMachineAdd(int num) {
    if (num <= 100) return num * 0.01;
    if (num <= 200) return (num - 100) * 0.005 + 1;
    if (num <= 300) return (num - 200) * 0.0033 + 1.5;
    if (num <= 400) return (num - 300) * 0.0025 + 1.83;
    return 2;
}

void TimeSystem::ResResult() {
    MySave& save = economy::Save();
    auto& b = save.Builds;
    // Tested before tools is read, so running short of either stock takes the bonus away in this
    // same tick, although ResLose has already counted the wear.
    if (b.at(9).Amount < 1 || b.at(10).Amount < 1) economy::SwitchToolsAndClothesOff();
    const double tools = economy::ToolsAndClothesOn() ? economy::UpgradeValue(save, 3) : 1;
    const double rest = RestRoomBonus(b.at(19).Level);
    int deviceWorkers = 0;
    for (const MachineItem& m : save.Machines) deviceWorkers = SaturatingAdd(deviceWorkers, m.Worker);
    const double device = CalcMachineAdd(deviceWorkers);
    const double xiaolv = (device + 1) * (rest * (tools * save.ResX));
    // AddRes reads this value back for the reclaiming rate, so ResResult must run first.
    economy::SetEfficiency(xiaolv);
    const double consumption = economy::UpgradeValue(save, 5);
    // Efficiency and level scale the losses as well as the gains; level 100 makes both 1.1 times
    // as large.
    for (BuildItem& item : b)
        item.ResResult = (item.ResGet - item.ResLose * consumption) * xiaolv * (item.Level * 0.001 + 1);
}

void TimeSystem::AddRes(int times) {
    MySave& save = economy::Save();
    auto& b = save.Builds;
    for (std::size_t n = 0; n < b.size(); ++n) {
        // The expansion below may pay from this very stock, so read through the index.
        b[n].Amount += b[n].ResResult * times;
        if (b[n].Amount > b[n].Max) {
            // Capped before the command goes out, so the expansion finds no more than Max in this
            // stock.
            b[n].Amount = b[n].Max;
            if (b[n].AutoLevel) SendCommand(BuildExCommand2(static_cast<int>(n)));
        }
        if (b[n].Amount < kStockFloor) b[n].Amount = kStockFloor;
    }

    // Land reclamation by device 0: territory per game day, at most one step per tick.
    const int reclaimers = save.Machines.at(0).Worker;
    double rate = 0;
    if (reclaimers > 0) {
        rate = reclaimers * 0.1 * economy::Efficiency();
        save.AddingArea += rate / 24 * times;
    }
    // A rate of 25 needs 25 / 10 * 1000 + 1000 = 3000; with no workers the step is 1000, so
    // progress already gathered can still pay out.
    const std::int64_t step = std::int64_t{platform::format::TruncateToInt32(rate)} / 10 * 1000 + 1000;
    if (save.AddingArea >= step) {
        save.AddingArea -= step;
        save.AddedArea += step;
        save.RestArea += step;
        save.TotalArea = SaturatingAdd(save.TotalArea, step);
        economy::WriteLogLine(*this, "填海造陆进度+1，领土增加" + std::to_string(step));
    }
}

}  // namespace Tindrel1EX
