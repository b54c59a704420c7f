#pragma once
// The record kinds held by chapter two's save record. Plain records: every field 0, empty or
// false unless a value is given; the field lists give the order in the file.

#include <string>

#include "chapter_two/core/T2Tables.h"

namespace tindrel2 {

struct BuildData {
    std::string Name;    // copied from the building table at every start
    int Level = 1;       // multiplies the warehouse's storage; never changed
    int Area = 0;        // land given to the building
    bool Locked = true;  // until the first expansion
    int Region = 0;
    int HumLev = 0;  // level of its workers, 0 for none
    int HumNum = 0;  // number of workers
    float Busy = 0;  // workers' work over the building's work capacity

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Level", Level);
        v.field("Area", Area);
        v.field("Locked", Locked);
        v.field("Region", Region);
        v.field("HumLev", HumLev);
        v.field("HumNum", HumNum);
        v.field("Busy", Busy);
    }
};

struct ResData {
    std::string Name;   // copied from the resource table at every start
    double Amount = 0;  // the stock; may fall below zero

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Amount", Amount);
    }
};

struct UnlockData {
    int ID = 0;
    std::string Name;
    int Lock = 0;  // 0 open to unlock, 1 hidden, -1 unlocked

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Lock", Lock);
    }
};

// One upgrade at its current level: the fields of the table row of that level (ID, Name, Text,
// Type, Lock, Lv, LvMax, Data, CostText, CostNum), in the same order. Lv is the level owned, Data
// its effect value, CostNum the price of the next level; Lock 0 open, otherwise locked.
struct UpgradeData : UpgradeJson {};

// Never filled; kept so that the file's layout stays as it is.
struct VillagerData {
    int Idle = 0;
    int Sum = 0;
    double Exp = 0;

    template <class V>
    void visit(V& v) {
        v.field("Idle", Idle);
        v.field("Sum", Sum);
        v.field("Exp", Exp);
    }
};

// Never filled; the same fields as UpgradeData.
struct AchievementData : UpgradeData {};

}  // namespace tindrel2
