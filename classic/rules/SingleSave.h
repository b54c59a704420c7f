#pragma once
// The classic chapter's save record: its whole state, in one object.
//
// - SingleSave::Instance is the live record; Main, the button commands and the interface read and
//   change it in place. It is replaced only by Init, Load, LoadCloud and ReadBackup.
// - The file is the record as pretty-printed JSON (platform::json, Layout::EngineUtility), UTF-8
//   without byte-order mark, at the persistent data folder + "/第一章/Save1.txt"; members in
//   declaration order, no checksum, no version migration.
// - Writes are atomic (temporary file, flush, rename). A failed write is logged as an error and
//   leaves the previous file; the caller goes on (Save returns false).
// - Reading is lenient: members in any order, unknown members ignored, missing members and
//   records keep their new-game values; lock arrays shorter than a new game's are padded with
//   the new-game entries (never shortened).
// - A file that is not empty and cannot be read, or whose numbers no village can reach
//   (Problem), is kept beside the save ("Save1.damaged-<local time>.txt") and never
//   overwritten; Load reports it and the caller starts a new game. An empty file leaves the
//   record in hand.
// - Saving stops for the run once Main::SaveCheck is false.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "classic/rules/Records.h"

namespace tindrel1 {

class SingleSave {
public:
    static std::unique_ptr<SingleSave> Instance;

    // Folder and file of the save under the engine's current data folder.
    static std::string Path0();
    static std::string Path();

    enum class LoadResult {
        Loaded,      // read from the file (an empty file keeps the record in hand)
        Written,     // there was no file: the record in hand was written
        KeptAside,   // unreadable or out of reach: moved aside, Instance is a fresh record
        Unreadable,  // unreadable and it could not be moved aside: saving is stopped
    };

    static void Init();
    static void New2();
    // False when nothing was written (saving stopped, or the write failed).
    static bool Save();
    static LoadResult Load();
    static void LoadCloud();
    static void SetBackup();
    static void ReadBackup();

    // The record's text as the file holds it.
    static std::string Serialize(const SingleSave& save);
    // Why no village can have come to this record (a number not finite, a count below 0, a
    // magnitude far beyond play); empty when one can. Load keeps such a file aside.
    static std::string Problem(const SingleSave& save);

    // The record of a people class (0, 10, 20, 30, 80 to 83), resource kind (10t + k, k 0 to 5),
    // building (10t + k, 80 to 83, 90 to 95), area (0 to 5) or upgrade (0 to 8); null for any other.
    HumanData* Hum(int number);
    ResData* Res(int number);
    BuildData* Build(int number);
    FightData* Fight(int number);
    UpgradeData* Upgrade(int number);
    // Head count of the eight people and soldier classes (what `population` holds), saturated.
    int PeopleSum() const;

    std::vector<int> resLock100 = {0, 0, 0, 0, 0, 1};
    std::vector<int> resLock110 = std::vector<int>(6, 1);
    std::vector<int> resLock120 = std::vector<int>(6, 1);
    std::vector<int> resLock130 = std::vector<int>(6, 1);
    std::vector<int> page200Lock = DefaultPage200Lock();
    std::vector<int> page210Lock = std::vector<int>(15, 1);
    std::vector<int> page220Lock = std::vector<int>(7, 1);
    std::vector<int> page400Lock = std::vector<int>(12, 1);
    int population = 5;
    int humComingLevel = 0;
    int humComingNum = 1;
    double humComingCount = 1.0;
    double humComingCountMax = 10.0;
    HumanData hum0 = DefaultHuman(0);
    HumanData hum10 = DefaultHuman(10);
    HumanData hum20 = DefaultHuman(20);
    HumanData hum30 = DefaultHuman(30);
    HumanData hum80 = DefaultHuman(80);
    HumanData hum81 = DefaultHuman(81);
    HumanData hum82 = DefaultHuman(82);
    HumanData hum83 = DefaultHuman(83);
    ResData res0 = DefaultRes(0);
    ResData res1 = DefaultRes(1);
    ResData res2 = DefaultRes(2);
    ResData res3 = DefaultRes(3);
    ResData res4 = DefaultRes(4);
    ResData res5 = DefaultRes(5);
    ResData res10 = DefaultRes(10);
    ResData res11 = DefaultRes(11);
    ResData res12 = DefaultRes(12);
    ResData res13 = DefaultRes(13);
    ResData res14 = DefaultRes(14);
    ResData res15 = DefaultRes(15);
    ResData res20 = DefaultRes(20);
    ResData res21 = DefaultRes(21);
    ResData res22 = DefaultRes(22);
    ResData res23 = DefaultRes(23);
    ResData res24 = DefaultRes(24);
    ResData res25 = DefaultRes(25);
    ResData res30 = DefaultRes(30);
    ResData res31 = DefaultRes(31);
    ResData res32 = DefaultRes(32);
    ResData res33 = DefaultRes(33);
    ResData res34 = DefaultRes(34);
    ResData res35 = DefaultRes(35);
    int totalArea = 1000;
    BuildData build0 = DefaultBuild(0);
    BuildData build1 = DefaultBuild(1);
    BuildData build2 = DefaultBuild(2);
    BuildData build3 = DefaultBuild(3);
    BuildData build4 = DefaultBuild(4);
    BuildData build5 = DefaultBuild(5);
    BuildData build10 = DefaultBuild(10);
    BuildData build11 = DefaultBuild(11);
    BuildData build12 = DefaultBuild(12);
    BuildData build13 = DefaultBuild(13);
    BuildData build14 = DefaultBuild(14);
    BuildData build15 = DefaultBuild(15);
    BuildData build20 = DefaultBuild(20);
    BuildData build21 = DefaultBuild(21);
    BuildData build22 = DefaultBuild(22);
    BuildData build23 = DefaultBuild(23);
    BuildData build24 = DefaultBuild(24);
    BuildData build25 = DefaultBuild(25);
    BuildData build30 = DefaultBuild(30);
    BuildData build31 = DefaultBuild(31);
    BuildData build32 = DefaultBuild(32);
    BuildData build33 = DefaultBuild(33);
    BuildData build34 = DefaultBuild(34);
    BuildData build35 = DefaultBuild(35);
    BuildData build90 = DefaultBuild(90);
    BuildData build91 = DefaultBuild(91);
    BuildData build92 = DefaultBuild(92);
    BuildData build93 = DefaultBuild(93);
    BuildData build94 = DefaultBuild(94);
    BuildData build95 = DefaultBuild(95);
    BuildData build80 = DefaultBuild(80);
    BuildData build81 = DefaultBuild(81);
    BuildData build82 = DefaultBuild(82);
    BuildData build83 = DefaultBuild(83);
    FightData fight0 = DefaultFight(0);
    FightData fight1 = DefaultFight(1);
    FightData fight2 = DefaultFight(2);
    FightData fight3 = DefaultFight(3);
    FightData fight4 = DefaultFight(4);
    FightData fight5 = DefaultFight(5);
    UpgradeData upgrade0 = DefaultUpgrade(0);
    UpgradeData upgrade1 = DefaultUpgrade(1);
    UpgradeData upgrade2 = DefaultUpgrade(2);
    UpgradeData upgrade3 = DefaultUpgrade(3);
    UpgradeData upgrade4 = DefaultUpgrade(4);
    UpgradeData upgrade5 = DefaultUpgrade(5);
    UpgradeData upgrade6 = DefaultUpgrade(6);
    UpgradeData upgrade7 = DefaultUpgrade(7);
    UpgradeData upgrade8 = DefaultUpgrade(8);
    int version = 0;
    int time1 = 0;
    int time2 = 0;
    int time3 = 0;
    int time4 = 0;
    int time5 = 0;
    int firstTimeStamp = 0;
    int lastTimeStamp = 0;
    int timeStamp = 0;
    int onlineTime = 0;
    int offlineTime = 500;
    int year = 1;
    int mon = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int second = 0;
    float worldWorkSpeed = 1.0f;
    double workSpeedPlus = 1.0;
    double VicChance0 = 0;
    double VicChance1 = 0;
    double VicChance2 = 0;
    double VicChance3 = 0;
    double VicChance4 = 0;
    double VicChance5 = 0;
    double VicChance6 = 0;
    int switchNum = 1;
    float AmountPercent = 0.5f;
    float OverAmountPercent = 1.0f;
    float humComingBase = 20.0f;
    float humComingSpeed = 0.0f;
    float resMaxPlus = 1.03f;
    int unLockNum = 100;

    template <class V>
    void visit(V& v) {
        v.field("resLock100", resLock100);
        v.field("resLock110", resLock110);
        v.field("resLock120", resLock120);
        v.field("resLock130", resLock130);
        v.field("page200Lock", page200Lock);
        v.field("page210Lock", page210Lock);
        v.field("page220Lock", page220Lock);
        v.field("page400Lock", page400Lock);
        v.field("population", population);
        v.field("humComingLevel", humComingLevel);
        v.field("humComingNum", humComingNum);
        v.field("humComingCount", humComingCount);
        v.field("humComingCountMax", humComingCountMax);
        v.field("hum0", hum0);
        v.field("hum10", hum10);
        v.field("hum20", hum20);
        v.field("hum30", hum30);
        v.field("hum80", hum80);
        v.field("hum81", hum81);
        v.field("hum82", hum82);
        v.field("hum83", hum83);
        v.field("res0", res0);
        v.field("res1", res1);
        v.field("res2", res2);
        v.field("res3", res3);
        v.field("res4", res4);
        v.field("res5", res5);
        v.field("res10", res10);
        v.field("res11", res11);
        v.field("res12", res12);
        v.field("res13", res13);
        v.field("res14", res14);
        v.field("res15", res15);
        v.field("res20", res20);
        v.field("res21", res21);
        v.field("res22", res22);
        v.field("res23", res23);
        v.field("res24", res24);
        v.field("res25", res25);
        v.field("res30", res30);
        v.field("res31", res31);
        v.field("res32", res32);
        v.field("res33", res33);
        v.field("res34", res34);
        v.field("res35", res35);
        v.field("totalArea", totalArea);
        v.field("build0", build0);
        v.field("build1", build1);
        v.field("build2", build2);
        v.field("build3", build3);
        v.field("build4", build4);
        v.field("build5", build5);
        v.field("build10", build10);
        v.field("build11", build11);
        v.field("build12", build12);
        v.field("build13", build13);
        v.field("build14", build14);
        v.field("build15", build15);
        v.field("build20", build20);
        v.field("build21", build21);
        v.field("build22", build22);
        v.field("build23", build23);
        v.field("build24", build24);
        v.field("build25", build25);
        v.field("build30", build30);
        v.field("build31", build31);
        v.field("build32", build32);
        v.field("build33", build33);
        v.field("build34", build34);
        v.field("build35", build35);
        v.field("build90", build90);
        v.field("build91", build91);
        v.field("build92", build92);
        v.field("build93", build93);
        v.field("build94", build94);
        v.field("build95", build95);
        v.field("build80", build80);
        v.field("build81", build81);
        v.field("build82", build82);
        v.field("build83", build83);
        v.field("fight0", fight0);
        v.field("fight1", fight1);
        v.field("fight2", fight2);
        v.field("fight3", fight3);
        v.field("fight4", fight4);
        v.field("fight5", fight5);
        v.field("upgrade0", upgrade0);
        v.field("upgrade1", upgrade1);
        v.field("upgrade2", upgrade2);
        v.field("upgrade3", upgrade3);
        v.field("upgrade4", upgrade4);
        v.field("upgrade5", upgrade5);
        v.field("upgrade6", upgrade6);
        v.field("upgrade7", upgrade7);
        v.field("upgrade8", upgrade8);
        v.field("version", version);
        v.field("time1", time1);
        v.field("time2", time2);
        v.field("time3", time3);
        v.field("time4", time4);
        v.field("time5", time5);
        v.field("firstTimeStamp", firstTimeStamp);
        v.field("lastTimeStamp", lastTimeStamp);
        v.field("timeStamp", timeStamp);
        v.field("onlineTime", onlineTime);
        v.field("offlineTime", offlineTime);
        v.field("year", year);
        v.field("mon", mon);
        v.field("day", day);
        v.field("hour", hour);
        v.field("min", min);
        v.field("second", second);
        v.field("worldWorkSpeed", worldWorkSpeed);
        v.field("workSpeedPlus", workSpeedPlus);
        v.field("VicChance0", VicChance0);
        v.field("VicChance1", VicChance1);
        v.field("VicChance2", VicChance2);
        v.field("VicChance3", VicChance3);
        v.field("VicChance4", VicChance4);
        v.field("VicChance5", VicChance5);
        v.field("VicChance6", VicChance6);
        v.field("switchNum", switchNum);
        v.field("AmountPercent", AmountPercent);
        v.field("OverAmountPercent", OverAmountPercent);
        v.field("humComingBase", humComingBase);
        v.field("humComingSpeed", humComingSpeed);
        v.field("resMaxPlus", resMaxPlus);
        v.field("unLockNum", unLockNum);
    }

private:
    static std::vector<int> DefaultPage200Lock();
    static HumanData DefaultHuman(int number);
    static ResData DefaultRes(int number);
    static BuildData DefaultBuild(int number);
    static FightData DefaultFight(int number);
    static UpgradeData DefaultUpgrade(int number);
};

}  // namespace tindrel1
