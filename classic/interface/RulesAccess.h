#pragma once
// What the classic interface uses of the classic rules: the live save record and its records by
// number, the event bus, Main's rate table and the four button commands.

#include <stdexcept>
#include <string>
#include <utility>

#include "classic/rules/BottomButtonCommand.h"
#include "classic/rules/DetailButtonCommand.h"
#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/Page200ButtonCommand.h"
#include "classic/rules/Page400ButtonCommand.h"
#include "classic/rules/SingleSave.h"

namespace tindrel1::rules {

inline SingleSave& Save() {
    if (!SingleSave::Instance) throw std::logic_error("The classic interface needs the save record (Main makes it)");
    return *SingleSave::Instance;
}

template <class Record>
Record& Require(Record* record, const char* kind, int number) {
    if (!record) throw std::out_of_range(std::string("The classic save has no ") + kind + " " + std::to_string(number));
    return *record;
}

inline BuildData& Building(SingleSave& s, int number) { return Require(s.Build(number), "building", number); }
inline ResData& Resource(SingleSave& s, int number) { return Require(s.Res(number), "resource", number); }
// People class of tier t (hum0, hum10, hum20, hum30).
inline HumanData& People(SingleSave& s, int tier) { return Require(s.Hum(10 * tier), "people class", 10 * tier); }
// Soldier class j (hum80 to hum83).
inline HumanData& Soldiers(SingleSave& s, int j) { return Require(s.Hum(80 + j), "soldier class", 80 + j); }
inline FightData& Area(SingleSave& s, int k) { return Require(s.Fight(k), "area", k); }
inline UpgradeData& Upgrade(SingleSave& s, int k) { return Require(s.Upgrade(k), "upgrade", k); }

// Workers of a people class in its tier's producer 1 to 5.
inline int Workers(const HumanData& people, int slot) {
    switch (slot) {
        case 1: return people.Build1;
        case 2: return people.Build2;
        case 3: return people.Build3;
        case 4: return people.Build4;
        default: return people.Build5;
    }
}

// Every producer's stock is capped at Max times this.
inline double StoreFactor(const SingleSave& s) { return 1 + 0.2 * s.upgrade7.Level; }

inline double RateValue(const std::pair<const int, double>& entry) { return entry.second; }

template <class E, class C>
void Listen(C* object, void (C::*handler)()) {
    Event<E>::Register(object, handler);
}

template <class E, class C>
void Unlisten(C* object, void (C::*handler)()) {
    Event<E>::UnRegister(object, handler);
}

}  // namespace tindrel1::rules
