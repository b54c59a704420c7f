#pragma once
// The remake's save record and its file.
//
// - MySave::Instance is the one record; every part of the remake reads and changes it in place.
//   The object lives for the whole run: a load fills it in place (on a damaged file with a
//   default record), so the lists others hold stay the record's own.
// - The file is the record as indented JSON (platform::json, Layout::Indented) in UTF-8 without
//   byte-order mark, under the persistent data folder + "/第一章重制/Save1Ex.txt". Its member
//   "crc" is ToCRC16 of the record's text from character 21 on, so the eight checksum digits
//   (characters 12 to 19) are not covered. The test serialises the record as read again, so
//   white space, member order and number texts of the file do not matter, its values do.
// - Reading is lenient: any member order, unknown members ignored, missing members keep their
//   construction defaults (also inside VillagerCome and TimeData), list elements are built by
//   their constructors with parameter names matched without regard to case.
// - Writes are atomic (temporary file, flush, rename): a crash or a full disk leaves the previous
//   file. A failed write is logged as an error; "存档已写入" only follows a complete write.
// - A file that is damaged (under 41 characters) or not a readable save record is first kept
//   beside the save under a new name ("Save1Ex.damaged-<local time>.txt"), never overwritten.
//   A short text's new game starts from the values it holds when it reads as a record (then
//   the version steps apply); a longer one that cannot be played (Problem) runs a default record
//   with both flags cleared.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaveChecksum.h"
#include "platform/json/Record.h"

namespace Tindrel1EX {

// One building and its resource; index in MySave::Builds = tier x 6 + slot.
class BuildItem {
public:
    int Rank = 0;   // tier 0 to 3
    int Level = 0;  // 0 = not unlocked
    int Type = 0;   // 0 population building, 1 producer
    int ID = 0;     // own index 0 to 23
    std::string Name;
    std::string ResName;
    int Worker = 0;  // idle people (population building) or people at work (producer)
    double WorkAmount = 0;
    double Amount = 0;  // head count or stock
    double Max = 0;     // room or cap
    double ResGet = 0;  // per game hour, recomputed every tick
    double ResLose = 0;
    double ResResult = 0;
    bool AutoLevel = false;

    BuildItem(int rank, int level, int type, int id, std::string name, std::string resname, int worker,
              double workamount, double amount, double max, double resget, double reslose, double resresult,
              bool autoLevel);

    static constexpr platform::json::Ctor<int, int, int, int, std::string, std::string, int, double, double, double,
                                          double, double, double, bool>
        json_ctor{{"rank", "level", "type", "id", "name", "resname", "worker", "workamount", "amount", "max", "resget",
                   "reslose", "resresult", "autoLevel"}};

    template <class V>
    void visit(V& v) {
        v.field("Rank", Rank);
        v.field("Level", Level);
        v.field("Type", Type);
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("ResName", ResName);
        v.field("Worker", Worker);
        v.field("WorkAmount", WorkAmount);
        v.field("Amount", Amount);
        v.field("Max", Max);
        v.field("ResGet", ResGet);
        v.field("ResLose", ResLose);
        v.field("ResResult", ResResult);
        v.field("AutoLevel", AutoLevel);
    }
};

// One device kind; index in MySave::Machines = ID.
class MachineItem {
public:
    int Rank = 0;   // tier whose idle people staff it (3 for all four)
    int Level = 0;  // devices built
    int ID = 0;     // row 0 to 3
    int ResID = 0;  // building whose resource it makes (device 0 makes territory)
    std::string Name;
    std::string ResName;
    int Worker = 0;     // operators
    int WorkerMax = 0;  // one per device built

    MachineItem(int rank, int level, int id, int resid, std::string name, std::string resname, int worker,
                int workermax);

    static constexpr platform::json::Ctor<int, int, int, int, std::string, std::string, int, int> json_ctor{
        {"rank", "level", "id", "resid", "name", "resname", "worker", "workermax"}};

    template <class V>
    void visit(V& v) {
        v.field("Rank", Rank);
        v.field("Level", Level);
        v.field("ID", ID);
        v.field("ResID", ResID);
        v.field("Name", Name);
        v.field("ResName", ResName);
        v.field("Worker", Worker);
        v.field("WorkerMax", WorkerMax);
    }
};

// One achievement kind (levels reached) or one upgrade (levels bought).
class AchieveData {
public:
    int ID = 0;
    std::string Name;
    int Level = 0;
    double Number = 0;  // written as 0; nothing reads it

    AchieveData(int id, std::string name, int level, double number);

    static constexpr platform::json::Ctor<int, std::string, int, double> json_ctor{{"id", "name", "level", "number"}};

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Level", Level);
        v.field("Number", Number);
    }
};

// Time stamps (seconds since the remake's epoch) and day counters.
class TimeData {
public:
    int FirstTimeStamp = 0;
    int LastTimeStamp = 0;     // last write of the file or of a cloud copy
    int CurrentTimeStamp = 0;  // start of the run, then the last tick
    int LastMonth = 0;
    int LastWeek = 0;
    int LastDay = 0;  // day number of the last daily gift
    int TotalDay = 0;

    TimeData(int firstTimeStamp, int lastTimeStamp, int currentTimeStamp, int lastMonth, int lastWeek, int lastDay,
             int totalDay);

    static constexpr platform::json::Ctor<int, int, int, int, int, int, int> json_ctor{
        {"firstTimeStamp", "lastTimeStamp", "currentTimeStamp", "lastMonth", "lastWeek", "lastDay", "totalDay"}};

    template <class V>
    void visit(V& v) {
        v.field("FirstTimeStamp", FirstTimeStamp);
        v.field("LastTimeStamp", LastTimeStamp);
        v.field("CurrentTimeStamp", CurrentTimeStamp);
        v.field("LastMonth", LastMonth);
        v.field("LastWeek", LastWeek);
        v.field("LastDay", LastDay);
        v.field("TotalDay", TotalDay);
    }
};

// Drifter arrival counter. The constructor takes its values in another order than the fields.
class VillagerCome {
public:
    int NumLev = 0;        // drifters that arrive at once
    int BaseCount = 0;     // base of the arrival interval
    int CurrentCount = 0;  // seconds gathered towards the next arrival
    int MaxCount = 0;      // seconds needed for the next arrival

    VillagerCome(int numLev, int currentCount, int baseCount, int maxCount);

    static constexpr platform::json::Ctor<int, int, int, int> json_ctor{
        {"numLev", "currentCount", "baseCount", "maxCount"}};

    template <class V>
    void visit(V& v) {
        v.field("NumLev", NumLev);
        v.field("BaseCount", BaseCount);
        v.field("CurrentCount", CurrentCount);
        v.field("MaxCount", MaxCount);
    }
};

// Constructors store their values unchanged (VillagerCome's in its own parameter order).
inline BuildItem::BuildItem(int rank, int level, int type, int id, std::string name, std::string resname, int worker,
                            double workamount, double amount, double max, double resget, double reslose,
                            double resresult, bool autoLevel)
    : Rank(rank),
      Level(level),
      Type(type),
      ID(id),
      Name(std::move(name)),
      ResName(std::move(resname)),
      Worker(worker),
      WorkAmount(workamount),
      Amount(amount),
      Max(max),
      ResGet(resget),
      ResLose(reslose),
      ResResult(resresult),
      AutoLevel(autoLevel) {}

inline MachineItem::MachineItem(int rank, int level, int id, int resid, std::string name, std::string resname,
                                int worker, int workermax)
    : Rank(rank),
      Level(level),
      ID(id),
      ResID(resid),
      Name(std::move(name)),
      ResName(std::move(resname)),
      Worker(worker),
      WorkerMax(workermax) {}

inline AchieveData::AchieveData(int id, std::string name, int level, double number)
    : ID(id), Name(std::move(name)), Level(level), Number(number) {}

inline TimeData::TimeData(int firstTimeStamp, int lastTimeStamp, int currentTimeStamp, int lastMonth, int lastWeek,
                          int lastDay, int totalDay)
    : FirstTimeStamp(firstTimeStamp),
      LastTimeStamp(lastTimeStamp),
      CurrentTimeStamp(currentTimeStamp),
      LastMonth(lastMonth),
      LastWeek(lastWeek),
      LastDay(lastDay),
      TotalDay(totalDay) {}

inline VillagerCome::VillagerCome(int numLev, int currentCount, int baseCount, int maxCount)
    : NumLev(numLev), BaseCount(baseCount), CurrentCount(currentCount), MaxCount(maxCount) {}

class MySave {
public:
    static constexpr int kCurrentVersion = 35;
    static constexpr int kLowestVersion = 18;
    static constexpr int kBuildCount = 24;
    static constexpr int kMachineCount = 4;
    static constexpr int kAchievementCount = 8;
    static constexpr int kUpgradeCount = 6;

    // The one record. Null until Init.
    static inline std::unique_ptr<MySave> Instance;
    // The persistent data folder + "/第一章重制/" and + "/第一章重制/Save1Ex.txt". Taken from the
    // engine's data folder when asked, so that every run (and every test) uses its own.
    static std::string SavePathDirectory();
    static std::string SavePath();

    // The 28 members, in file order, with their construction defaults.
    std::string crc = "00000000";
    std::optional<std::string> 总览信息;  // nothing sets or reads it; written as null
    int Version = 33;
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int TotalOnlineTime = 0;
    int TotalOfflineTime = 80000;
    int TimeSpeed = 1;
    int TimeSpeedMax = 5;
    double OnlineX = 1.0;
    double OfflineX = 1.0;
    double ResX = 1.0;
    double BuildExCost = 1.0;
    int TotalArea = 50000;
    double RestArea = 45987.0;
    double AddingArea = 0.0;
    double AddedArea = 0.0;
    double VillagerComeReduce = 1.0;
    Tindrel1EX::VillagerCome VillagerCome{1, 0, 10, 100};
    Tindrel1EX::TimeData TimeData{0, 0, 0, 0, 0, 0, 1};
    std::vector<BuildItem> Builds;
    std::vector<MachineItem> Machines;
    int AchievePoints = 0;
    int AchievePointsMax = 0;
    std::vector<AchieveData> Achievements;
    std::vector<AchieveData> UpgradeItems;

    template <class V>
    void visit(V& v) {
        v.field("crc", crc);
        v.field("总览信息", 总览信息);
        v.field("Version", Version);
        v.field("Year", Year);
        v.field("Month", Month);
        v.field("Day", Day);
        v.field("Hour", Hour);
        v.field("TotalOnlineTime", TotalOnlineTime);
        v.field("TotalOfflineTime", TotalOfflineTime);
        v.field("TimeSpeed", TimeSpeed);
        v.field("TimeSpeedMax", TimeSpeedMax);
        v.field("OnlineX", OnlineX);
        v.field("OfflineX", OfflineX);
        v.field("ResX", ResX);
        v.field("BuildExCost", BuildExCost);
        v.field("TotalArea", TotalArea);
        v.field("RestArea", RestArea);
        v.field("AddingArea", AddingArea);
        v.field("AddedArea", AddedArea);
        v.field("VillagerComeReduce", VillagerComeReduce);
        v.field("VillagerCome", VillagerCome);
        v.field("TimeData", TimeData);
        v.field("Builds", Builds);
        v.field("Machines", Machines);
        v.field("AchievePoints", AchievePoints);
        v.field("AchievePointsMax", AchievePointsMax);
        v.field("Achievements", Achievements);
        v.field("UpgradeItems", UpgradeItems);
    }

    // A new array one element longer than arr1: its elements, then newdata. arr1 is unchanged.
    template <class T>
    static std::vector<T> AddArr(const std::vector<T>& arr1, const T& newdata) {
        std::vector<T> result(arr1);
        result.push_back(newdata);
        return result;
    }

    // Creates or loads the record (the game controller's creation step).
    static void Init();
    // Reads, tests and migrates the file.
    static void Load();
    // Sets or clears GameController::CRCCheck from the checksum of Instance.
    static void CrcCheck();
    // A new game on Instance: flags set, time stamps, the initial tables, VersionUpdate, then Save.
    static void NewData();
    // Writes the file with a fresh checksum when both flags are set; true when it was written.
    static bool Save();
    // True once for a failed write (not a barred save) until a write works again: the caller
    // then tells the player kSaveFailedText, so a failing disk is told once, not every tick,
    // while every later save still tries.
    static bool TakeUntoldWriteFailure();
    static constexpr const char* kSaveFailedText = "存档写入失败，未能保存！";
    // The text Save would write (also renewing LastTimeStamp and crc), or nothing when saving is barred.
    static std::optional<std::string> SaveCloud();
    // Writes a cloud slot's text over the file, after checking that it is a save record whose
    // checksum passes and keeping the current file as "Save1Ex.backup-<local time>.txt". Returns
    // false, writing nothing, when the text fails or a file cannot be written.
    static bool LoadCloud(const std::string& jsonString);
    // Data-version steps 18..32 -> 33 -> 34 -> 35; outside 18..35 both flags are cleared.
    static void VersionUpdate();

    // The indented text of a record, and the checksum of a record's text from character 21.
    static std::string Serialize(const MySave& save);
    static std::string ComputeCrc(const MySave& save);

    // The 8-character text that the test accepts in place of the checksum. Init takes it from
    // the setting remake.accepted_checksum (unset: none); a value of another length is refused
    // (returns false).
    static bool SetAcceptedCheckText(const std::string& text);
    static void ClearAcceptedCheckText();

    // Why a record read from a file cannot be played: lists not exactly as long as their tables
    // or with an ID twice, a level or another number the rules index by outside its range, a
    // number that is not finite, a calendar field outside its calendar, a speed, factor, counter
    // or amount outside what play reaches. Empty when it can.
    static std::string Problem(const MySave& save);

    // New-game steps 2 to 5 on a record: time stamps, then the initial rows appended to its lists.
    static void FillNewGame(MySave& save);
    // The version steps on one record; false when its version is not supported (nothing changed).
    static bool Migrate(MySave& save);

private:
    static bool PassesCheck(const MySave& save, const std::string& computed);
    static inline bool writeFailed_ = false;       // the last write failed
    static inline bool writeFailureTold_ = false;  // and the player has been told
    static inline foundation::AcceptedChecksum acceptedCheckText_;
};

}  // namespace Tindrel1EX
