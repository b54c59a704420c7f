#pragma once
// The fields of chapter two's save record as each layout has them, in file order: the earlier
// layouts 1 to 6 (T2OldSaves.h) and the current one (T2Save.h). One list serves them all, so the
// current record and the layout-6 record it grew from cannot drift apart.
//
// - Layout 1 has a hero list; 2 drops it and has an upgrade list whose entries lack Type; 3 has
//   the unlock, upgrade and achievement lists; 4 adds the land reserves; 5 the year of the last
//   gift; 6 and 7 hold the same fields. Up to layout 5 the experience array holds whole numbers.
// - A member its layout lacks is not visited: it is neither written nor read. The members of the
//   current record are there in every layout, at their values after construction; the hero list
//   and layout 2's upgrade list exist only in their own layout.
// - `version` starts at the layout's number.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "chapter_two/core/HeroData.h"
#include "chapter_two/core/T2SaveRecords.h"
#include "platform/json/OrderedIntMap.h"

namespace tindrel2 {

template <class T>
using IntMap = platform::json::OrderedIntMap<T>;

// The layout the game writes.
inline constexpr int kCurrentLayout = 7;

// An upgrade of layout 2: the fields of UpgradeData without Type.
struct UpgradeData1 {
    int ID = 0;
    std::string Name;
    std::string Text;
    int Lock = 0;
    int Lv = 0;
    int LvMax = 0;
    int Data = 0;
    std::string CostText;
    int CostNum = 0;

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Text", Text);
        v.field("Lock", Lock);
        v.field("Lv", Lv);
        v.field("LvMax", LvMax);
        v.field("Data", Data);
        v.field("CostText", CostText);
        v.field("CostNum", CostNum);
    }
};

// Stands for a member that a layout does not have.
struct NotInLayout {};

template <int N>
struct T2SaveLayout {
    static_assert(N >= 1 && N <= kCurrentLayout);
    template <bool Has, class T>
    using OnlyIf = std::conditional_t<Has, T, NotInLayout>;
    using Exp = std::conditional_t<(N <= 5), int, double>;

    std::string crc = "00000000";
    std::string 友情提醒 = "珍惜数据，请勿修改";
    std::optional<std::string> 用户名;
    std::optional<std::string> 创建时间;
    int MSGTime = 0;
    double ResRoom1 = 0;
    double ResRoom1Max = 0;
    double fullspeed = 0;
    int fulltime = 0;
    std::vector<VillagerData> VillagerList;
    OnlyIf<N == 1, std::vector<HeroData>> HeroList;
    IntMap<BuildData> BuildList;
    IntMap<ResData> ResList;
    OnlyIf<N == 2, IntMap<UpgradeData1>> UpgradeList1;  // named UpgradeList in its file
    IntMap<UnlockData> UnlockList;                      // from layout 3
    IntMap<UpgradeData> UpgradeList;                    // from layout 3
    IntMap<AchievementData> AchieveList;                // from layout 3
    std::array<int, 21> VillagerIdle{};
    std::array<int, 21> VillagerSum{};
    std::array<Exp, 21> VillagerExp{};
    int VillagerRoom = 0;
    std::array<int, 20> Area{};
    std::array<double, 20> AreaData1{};  // from layout 4
    int version = N;
    int clicktime = 0;
    int loadtime = 0;
    int onlineTime = 0;
    int offlineTimeMax = 1000;
    int offlineTimeSum = 0;
    int firstTimeStamp = 0;
    int lastTimeStamp = 0;
    int lastyear = 1;  // from layout 5
    int year = 1;
    int mon = 1;
    int day = 1;
    int hour = 0;
    int min = 0;

    template <class V>
    void visit(V& v) {
        v.field("crc", crc);
        v.field("友情提醒", 友情提醒);
        v.field("用户名", 用户名);
        v.field("创建时间", 创建时间);
        v.field("MSGTime", MSGTime);
        v.field("ResRoom1", ResRoom1);
        v.field("ResRoom1Max", ResRoom1Max);
        v.field("fullspeed", fullspeed);
        v.field("fulltime", fulltime);
        v.field("VillagerList", VillagerList);
        if constexpr (N == 1) v.field("HeroList", HeroList);
        v.field("BuildList", BuildList);
        v.field("ResList", ResList);
        if constexpr (N == 2) v.field("UpgradeList", UpgradeList1);
        if constexpr (N >= 3) {
            v.field("UnlockList", UnlockList);
            v.field("UpgradeList", UpgradeList);
            v.field("AchieveList", AchieveList);
        }
        v.field("VillagerIdle", VillagerIdle);
        v.field("VillagerSum", VillagerSum);
        v.field("VillagerExp", VillagerExp);
        v.field("VillagerRoom", VillagerRoom);
        v.field("Area", Area);
        if constexpr (N >= 4) v.field("AreaData1", AreaData1);
        v.field("version", version);
        v.field("clicktime", clicktime);
        v.field("loadtime", loadtime);
        v.field("onlineTime", onlineTime);
        v.field("offlineTimeMax", offlineTimeMax);
        v.field("offlineTimeSum", offlineTimeSum);
        v.field("firstTimeStamp", firstTimeStamp);
        v.field("lastTimeStamp", lastTimeStamp);
        if constexpr (N >= 5) v.field("lastyear", lastyear);
        v.field("year", year);
        v.field("mon", mon);
        v.field("day", day);
        v.field("hour", hour);
        v.field("min", min);
    }
};

}  // namespace tindrel2
