#pragma once
// Texts of the older save layouts made from a current record, as an earlier version of the game
// would have written them.

#include <string>

#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2Save.h"

namespace t2_test {

template <int N>
tindrel2::T2OldSave<N> OldLayoutOf(const tindrel2::T2Save& s) {
    tindrel2::T2OldSave<N> o;
    o.用户名 = s.用户名;
    o.创建时间 = s.创建时间;
    o.MSGTime = s.MSGTime;
    o.ResRoom1 = s.ResRoom1;
    o.ResRoom1Max = s.ResRoom1Max;
    o.fullspeed = s.fullspeed;
    o.fulltime = s.fulltime;
    o.BuildList = s.BuildList;
    o.ResList = s.ResList;
    if constexpr (N == 2)
        for (const auto& [id, u] : s.UpgradeList)
            o.UpgradeList1.add(
                id, tindrel2::UpgradeData1{u.ID, u.Name, u.Text, u.Lock, u.Lv, u.LvMax, u.Data, u.CostText, u.CostNum});
    o.UnlockList = s.UnlockList;
    o.UpgradeList = s.UpgradeList;
    o.VillagerIdle = s.VillagerIdle;
    o.VillagerSum = s.VillagerSum;
    using Exp = typename decltype(o.VillagerExp)::value_type;
    for (std::size_t i = 0; i < s.VillagerExp.size(); ++i) o.VillagerExp[i] = static_cast<Exp>(s.VillagerExp[i]);
    o.VillagerRoom = s.VillagerRoom;
    o.Area = s.Area;
    o.AreaData1 = s.AreaData1;
    o.clicktime = s.clicktime;
    o.loadtime = s.loadtime;
    o.onlineTime = s.onlineTime;
    o.offlineTimeMax = s.offlineTimeMax;
    o.offlineTimeSum = s.offlineTimeSum;
    o.firstTimeStamp = s.firstTimeStamp;
    o.lastTimeStamp = s.lastTimeStamp;
    o.lastyear = s.lastyear;
    o.year = s.year;
    o.mon = s.mon;
    o.day = s.day;
    o.hour = s.hour;
    o.min = s.min;
    return o;
}

// The file text of a layout-N record: compact, with its checksum and a line end.
template <int N>
std::string OldLayoutFile(tindrel2::T2OldSave<N> record) {
    record.crc = tindrel2::T2OldSave<N>::ComputeCrc(record);
    return tindrel2::T2OldSave<N>::Serialize(record) + "\n";
}

}  // namespace t2_test
