#pragma once
// Chapter two's whole game state, one record in T2Save::Instance, and its file.
//
// - The file is Path() + "/T2Data.txt" (Path() = the data folder + "/第二章/"): the record as
//   indented JSON (two blanks a level, the fields below in declaration order) and one line end,
//   UTF-8 without byte-order mark. It begins "{\n  \"crc\": \"" (12 characters); the checksum's
//   eight digits are characters 12 to 19 and the comma after them character 21.
// - crc = ToCRC16 of the record's indented text from character 21 on; the check serialises the
//   record as read again, so white space and member order of the file do not matter, values and
//   the order of map entries do.
// - Reading is lenient: a missing member keeps its value after construction, unknown members are
//   ignored; NaN and infinities (written as the strings "NaN", "Infinity", "-Infinity") read back.
// - Writes are atomic (temporary file, flush, rename): a crash leaves the previous file whole.
//   SaveData() reports whether the file was written.
// - A file of an older layout (versions 1 to 6) is checked by that layout's own check on the text
//   read (T2OldSaves.h); when it passes, the record is taken as read, relabelled 7 and announced
//   ("存档版本N已升级到7"); loadtime is not counted. Other versions are refused.
// - An unreadable file is never overwritten: the record stays the fresh one, crcCheck stays
//   false, and nothing saves.
// Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chapter_two/core/T2SaveRecords.h"
#include "platform/json/OrderedIntMap.h"

namespace tindrel2 {

template <class T>
using IntMap = platform::json::OrderedIntMap<T>;

class T2Save {
public:
    static inline std::unique_ptr<T2Save> Instance;
    static std::string Path();      // data folder + "/第二章/"
    static std::string FilePath();  // Path() + "/T2Data.txt"

    static constexpr int kVersion = 7;
    static constexpr std::size_t kCheckedFrom = 21;
    // Posted when a save could not be written.
    static constexpr const char* kSaveFailedText = "存档写入失败，未能保存！";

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
    IntMap<BuildData> BuildList;
    IntMap<ResData> ResList;
    IntMap<UnlockData> UnlockList;
    IntMap<UpgradeData> UpgradeList;
    IntMap<AchievementData> AchieveList;
    std::array<int, 21> VillagerIdle{};
    std::array<int, 21> VillagerSum{};
    std::array<double, 21> VillagerExp{};
    int VillagerRoom = 0;
    std::array<int, 20> Area{};
    std::array<double, 20> AreaData1{};
    int version = kVersion;
    int clicktime = 0;
    int loadtime = 0;
    int onlineTime = 0;
    int offlineTimeMax = 1000;
    int offlineTimeSum = 0;
    int firstTimeStamp = 0;
    int lastTimeStamp = 0;
    int lastyear = 1;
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
        v.field("BuildList", BuildList);
        v.field("ResList", ResList);
        v.field("UnlockList", UnlockList);
        v.field("UpgradeList", UpgradeList);
        v.field("AchieveList", AchieveList);
        v.field("VillagerIdle", VillagerIdle);
        v.field("VillagerSum", VillagerSum);
        v.field("VillagerExp", VillagerExp);
        v.field("VillagerRoom", VillagerRoom);
        v.field("Area", Area);
        v.field("AreaData1", AreaData1);
        v.field("version", version);
        v.field("clicktime", clicktime);
        v.field("loadtime", loadtime);
        v.field("onlineTime", onlineTime);
        v.field("offlineTimeMax", offlineTimeMax);
        v.field("offlineTimeSum", offlineTimeSum);
        v.field("firstTimeStamp", firstTimeStamp);
        v.field("lastTimeStamp", lastTimeStamp);
        v.field("lastyear", lastyear);
        v.field("year", year);
        v.field("mon", mon);
        v.field("day", day);
        v.field("hour", hour);
        v.field("min", min);
    }

    // Entries by key, or null when the map lacks it (an unreadable file leaves the maps empty).
    BuildData* Build(int key);
    ResData* Res(int key);
    UnlockData* Unlock(int key);
    UpgradeData* Upgrade(int key);
    // Stock of a resource, 0 when the map lacks it.
    double Stock(int key) const;

    // What LoadData found.
    enum class LoadResult { Unreadable, Passed, Failed, Refused };

    static void Init();
    static void NewData();
    // Reads the file into Instance and checks it. Passed and Failed set T2Controller's crcCheck
    // (when there is a controller); Unreadable and Refused (a layout version the loader does not
    // take) leave it as it is. An older layout that does not parse as that layout is Unreadable.
    static LoadResult LoadData();
    // Writes Instance with a fresh checksum. False (logged) when the file could not be written.
    static bool SaveData();

    // Takes the record in T2Controller's CloudText (nothing sets it yet): posts "存档已下载",
    // replaces Instance and raises ExitGameEvent, whose listener saves and quits. A text that is
    // not a record of the current layout passing its own check is refused (logged) and changes
    // nothing, so a downloaded text can never be saved under a fresh checksum unchecked.
    static bool LoadCloud();

    static std::string Serialize(const T2Save& save);
    // The checksum of the record's indented text from character 21.
    static std::string ComputeCrc(const T2Save& save);

private:
    static LoadResult TakeOverOldLayout(const std::string& text);
};

}  // namespace tindrel2
