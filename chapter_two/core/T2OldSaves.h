#pragma once
// The six earlier layouts of chapter two's save record, T2Save1 to T2Save6, kept to check a save
// written by an earlier version of the game before the current loader takes it over.
//
// - Each layout is the record as it was at that version: layout 1 has a hero list; 2 drops it
//   and has an upgrade list whose entries lack Type; 3 has the unlock, upgrade and achievement
//   lists; 4 adds the land reserves; 5 the year of the last gift; 6 holds the current fields.
//   Up to layout 5 the experience array holds whole numbers.
// - Every layout is written compact (no blanks, no line breaks) and one line end: the text begins
//   {"crc":" (8 characters), the checksum's digits are characters 8 to 15 and the closing quote
//   character 16. crc = ToCRC16 of the compact text from character 16 on.
// - Check(text) reads a layout's text and checks it: layouts 3 to 6 first want their own version
//   number and otherwise leave crcCheck alone; a pass sets T2Controller's crcCheck, a failure
//   clears it and posts the layout's message. The loader checks the text it has read this way.
// - Files: layout 1 under data folder + "/第二章/" + slot, layouts 2 to 5 under "/T2Save/" + slot,
//   layout 6 in the current record's file. The game writes none of them.
// Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "chapter_two/core/HeroData.h"
#include "chapter_two/core/T2SaveRecords.h"
#include "platform/json/OrderedIntMap.h"

namespace tindrel2 {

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

// What a layout's check found.
enum class OldLayoutCheck { Unreadable, OtherVersion, Passed, Failed };

template <int N>
class T2OldSave {
    static_assert(N >= 1 && N <= 6);
    template <class T>
    using Map = platform::json::OrderedIntMap<T>;
    using Exp = std::conditional_t<(N <= 5), int, double>;

public:
    static constexpr int kVersion = N;
    static constexpr std::size_t kCheckedFrom = 16;
    static inline std::unique_ptr<T2OldSave> Instance;
    static std::string Path();                  // the layout's folder
    static std::string FilePath(int order);     // its file for a slot (layout 6: the slot is unused)
    static const char* FailureText();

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
    std::vector<HeroData> HeroList;            // layout 1
    Map<BuildData> BuildList;
    Map<ResData> ResList;
    Map<UpgradeData1> UpgradeList1;            // layout 2, named UpgradeList in its file
    Map<UnlockData> UnlockList;                // layouts 3 to 6
    Map<UpgradeData> UpgradeList;              // layouts 3 to 6
    Map<AchievementData> AchieveList;          // layouts 3 to 6
    std::array<int, 21> VillagerIdle{};
    std::array<int, 21> VillagerSum{};
    std::array<Exp, 21> VillagerExp{};
    int VillagerRoom = 0;
    std::array<int, 20> Area{};
    std::array<double, 20> AreaData1{};        // layouts 4 to 6
    int version = N;
    int clicktime = 0;
    int loadtime = 0;
    int onlineTime = 0;
    int offlineTimeMax = 1000;
    int offlineTimeSum = 0;
    int firstTimeStamp = 0;
    int lastTimeStamp = 0;
    int lastyear = 1;                          // layouts 5 and 6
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

    static void Init();
    static void NewData();
    // Writes Instance to the slot's file with a fresh checksum; false (logged) when it could not.
    static bool SaveData(int order);
    // Reads and checks the slot's file.
    static OldLayoutCheck LoadData(int order);
    static bool SaveData() requires(N == 6) { return SaveData(0); }
    static OldLayoutCheck LoadData() requires(N == 6) { return LoadData(0); }

    // Reads `text` into Instance and checks it (see above).
    static OldLayoutCheck Check(const std::string& text);

    static std::string Serialize(const T2OldSave& save);
    // The checksum of the record's compact text from character 16.
    static std::string ComputeCrc(const T2OldSave& save);
};

using T2Save1 = T2OldSave<1>;
using T2Save2 = T2OldSave<2>;
using T2Save3 = T2OldSave<3>;
using T2Save4 = T2OldSave<4>;
using T2Save5 = T2OldSave<5>;
using T2Save6 = T2OldSave<6>;

extern template class T2OldSave<1>;
extern template class T2OldSave<2>;
extern template class T2OldSave<3>;
extern template class T2OldSave<4>;
extern template class T2OldSave<5>;
extern template class T2OldSave<6>;

// Checks `text` with the layout of `version` (1 to 6); Unreadable for any other version.
OldLayoutCheck CheckOldLayout(int version, const std::string& text);

}  // namespace tindrel2
