/*
 * Buys one row of a fixed unlock table with stock from the live record. Execute checks the index,
 * compares each price in the row with the stock of its producer, and only then charges them, marks
 * the row bought and opens the locks the row lists. The index does double duty: it selects the
 * table row and the slot of page200Lock, so the table's order is tied to the saved lock array.
 * LockArray and NameOf turn the table's plain enums and numbers into references into the record.
 */
#include "classic/rules/Page200ButtonCommand.h"

#include <string>
#include <utility>
#include <vector>

#include "classic/rules/Event.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"

namespace tindrel1 {

namespace {

// Lock arrays by name in the table below.
enum class Lock { P200, R100, R110, R120, R130, P210, P220, P400 };

// Buying the row sets this slot of the named array to 0.
struct Opening {
    Lock array;
    int entry;
};

// With the new-game unLockNum of 100, a factor of 2 asks for 200 units and a factor of 80 for
// 8000.
struct Price {
    int store;   // producer number holding the resource
    int factor;  // the price is factor x unLockNum
};

// The record whose Name the line shows.
enum class Kind { None, Build, Hum, Fight };
// The kind chooses the lookup (Build, Hum or Fight) that number is passed to.
struct Item {
    Kind kind;
    int number;
};

// One purchase: what it is called, what it takes, and which locks it opens, on this page or
// others.
struct Entry {
    Item item;
    std::vector<Price> prices;
    std::vector<Opening> opens;
};

// Stocks: 清水 1, 食物 2, 木头 3, 石头 4, 文化 5, 铁矿 11, 皮革 12, 科学 21, 煤炭 22, 钢铁 23,
// 电力 24, 建材 25, 零件 32, 机械 33, 石油 34.
const std::vector<Entry>& Entries() {
    using L = Lock;
    // Row position is the button index, so inserting or removing a row would shift the ones after
    // it against page200Lock in existing saves. The Kind::None row holds index 26 so that build93
    // stays at 27. Example: at unLockNum 100, row 0 takes 200 each from build1 and build2, then
    // opens row 1, resLock100[5] and page210Lock[0].
    static const std::vector<Entry> entries = {
        {{Kind::Build, 5}, {{1, 2}, {2, 2}}, {{L::P200, 1}, {L::R100, 5}, {L::P210, 0}}},
        {{Kind::Build, 10},
         {{3, 2}, {4, 2}, {5, 2}},
         {{L::P200, 2}, {L::P200, 3}, {L::P200, 4}, {L::P200, 5}, {L::P200, 6}, {L::R110, 0}}},
        {{Kind::Build, 11}, {{4, 2}, {5, 2}}, {{L::R110, 1}}},
        {{Kind::Build, 12}, {{2, 2}, {5, 2}}, {{L::R110, 2}}},
        {{Kind::Build, 13}, {{11, 2}, {5, 2}}, {{L::R110, 3}}},
        {{Kind::Build, 14}, {{12, 2}, {5, 2}}, {{L::R110, 4}}},
        {{Kind::Build, 15}, {{1, 2}, {2, 2}, {5, 2}}, {{L::P200, 7}, {L::P200, 8}, {L::R110, 5}}},
        {{Kind::Hum, 80}, {{1, 3}, {2, 3}}, {{L::P400, 0}, {L::P400, 1}}},
        {{Kind::Hum, 81}, {{1, 10}, {2, 10}}, {{L::P200, 9}, {L::P400, 2}, {L::P400, 3}, {L::P210, 1}, {L::P210, 3}}},
        {{Kind::Build, 20},
         {{3, 80}, {4, 80}, {5, 80}},
         {{L::P200, 10}, {L::P200, 11}, {L::P200, 12}, {L::P200, 13}, {L::P200, 14}, {L::R120, 0}}},
        {{Kind::Build, 21}, {{3, 80}, {4, 80}, {5, 80}}, {{L::R120, 1}}},
        {{Kind::Build, 22}, {{3, 80}, {4, 80}, {11, 20}}, {{L::R120, 2}}},
        {{Kind::Build, 23}, {{21, 3}, {22, 3}, {11, 20}}, {{L::R120, 3}}},
        {{Kind::Build, 24}, {{21, 3}, {22, 3}, {23, 3}}, {{L::R120, 4}}},
        {{Kind::Build, 25}, {{21, 3}, {22, 3}, {23, 3}, {24, 3}}, {{L::P200, 15}, {L::R120, 5}}},
        {{Kind::Hum, 82}, {{1, 100}, {2, 100}}, {{L::P200, 16}, {L::P400, 4}, {L::P400, 5}, {L::P210, 2}}},
        {{Kind::Build, 30}, {{21, 200}, {25, 20}}, {{L::P200, 17}, {L::R130, 0}}},
        {{Kind::Build, 31}, {{25, 20}, {5, 300}}, {{L::P200, 18}, {L::R130, 1}}},
        {{Kind::Build, 32}, {{25, 20}, {24, 20}}, {{L::P200, 19}, {L::R130, 2}}},
        {{Kind::Build, 33}, {{25, 20}, {24, 20}, {32, 2}}, {{L::P200, 20}, {L::R130, 3}}},
        {{Kind::Build, 34}, {{25, 20}, {24, 20}, {33, 1}}, {{L::P200, 21}, {L::R130, 4}}},
        {{Kind::Build, 35}, {{25, 20}, {24, 20}, {34, 2}}, {{L::P200, 22}, {L::R130, 5}}},
        {{Kind::Hum, 83},
         {{1, 400}, {2, 400}},
         {{L::P200, 23}, {L::P200, 24}, {L::P200, 25}, {L::P400, 6}, {L::P400, 7}, {L::P210, 5}}},
        {{Kind::Build, 90}, {{25, 20}, {32, 2}, {33, 2}}, {{L::P220, 0}}},
        {{Kind::Build, 91}, {{25, 20}, {32, 2}, {33, 2}}, {{L::P220, 1}}},
        {{Kind::Build, 92}, {{25, 20}, {32, 2}, {33, 2}}, {{L::P220, 2}}},
        {{Kind::None, 0}, {}, {}},
        {{Kind::Build, 93}, {{25, 20}, {32, 2}, {33, 2}}, {{L::P220, 3}}},
        {{Kind::Fight, 4}, {{32, 80}, {33, 20}}, {{L::P400, 9}}},
    };
    return entries;
}

// Returns the record's own vector by reference, since Open writes through it; a copy would lose
// the change.
std::vector<int>& LockArray(SingleSave& s, Lock lock) {
    switch (lock) {
        case Lock::P200: return s.page200Lock;
        case Lock::R100: return s.resLock100;
        case Lock::R110: return s.resLock110;
        case Lock::R120: return s.resLock120;
        case Lock::R130: return s.resLock130;
        case Lock::P210: return s.page210Lock;
        case Lock::P220: return s.page220Lock;
        case Lock::P400: return s.page400Lock;
    }
    // Reached only for a value outside the enumerators; it gives every path a return.
    return s.page200Lock;
}

// The lookup result is dereferenced directly, so the table may hold only numbers the record knows.
// Kind::None would fall to the default case, but Execute turns such a row away first.
const std::string& NameOf(SingleSave& s, Item item) {
    switch (item.kind) {
        case Kind::Hum: return s.Hum(item.number)->Name;
        case Kind::Fight: return s.Fight(item.number)->Name;
        default: return s.Build(item.number)->Name;
    }
}

void Open(std::vector<int>& lock, int entry) {
    // Never shorter than a new game's (the load pads it); stay inside it all the same.
    if (entry < static_cast<int>(lock.size())) lock[entry] = 0;
}

}  // namespace

void Page200ButtonCommand::Execute(int index, int /*ToggleNumber*/) {
    const auto& entries = Entries();
    if (index < 0 || index >= static_cast<int>(entries.size()) || entries[index].item.kind == Kind::None) return;
    const Entry& e = entries[index];
    SingleSave& s = *SingleSave::Instance;
    // Collects the stores to charge while the prices are still being checked; nothing is taken in
    // this pass.
    std::vector<std::pair<BuildData*, double>> charges;
    for (const Price& p : e.prices) {
        // In 64 bits, so a large price unit cannot wrap to a negative price.
        const double price = static_cast<double>(static_cast<long long>(p.factor) * s.unLockNum);
        BuildData* store = s.Build(p.store);
        // The negated test also refuses a NaN stock, which a plain "less than" would let through.
        if (!(store->Amount >= price)) return;
        charges.emplace_back(store, price);
    }
    // Runs only once every price is covered, so a purchase short of its last resource leaves the
    // earlier stocks whole.
    for (auto& [store, price] : charges) store->Amount -= price;
    // 2 marks a bought row, as distinct from the 0 that Open writes. No row lists its own slot in
    // opens, so the next step does not undo this.
    s.page200Lock[index] = 2;
    for (const Opening& o : e.opens) Open(LockArray(s, o.array), o.entry);
    // Comes after the stocks and locks have changed, so a handler that reads the record finds the
    // finished purchase.
    UnLockEvent::Trigger();
    PostTimed("{0:T} {1}已解锁", NameOf(s, e.item));
}

}  // namespace tindrel1
