/*
 * Carries out the action bar's presses on the save record. Execute picks a step from the button
 * index and the selected item's number, and that number also gives the record to change: item 113
 * works on Build(13). Each step tests its whole price or head count before it changes anything, so
 * a refused press leaves stocks, people and houses as they were. The redraw events fire either
 * way.
 */
#include "classic/rules/BottomButtonCommand.h"

#include "classic/rules/Event.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"

namespace tindrel1 {

namespace {

// True for 101 to 105, 111 to 115, 121 to 125 and 131 to 135. The tens digit gives the class of
// people, the last digit the store and its worker slot; 110, 120 and 130 are houses and fail the
// test.
bool IsProducer(int item) {
    const int rest = item - 100;
    return rest >= 0 && rest < 40 && rest % 10 >= 1 && rest % 10 <= 5;
}
bool IsDevice(int item) { return item >= 220 && item <= 223; }

// A1: more room in the first house, paid with ten water and ten food per place it has.
void ExpandFirstHouse(SingleSave& s) {
    // Priced from the room before the growth: a Max of 5 costs 50 of each. The refusal below is a
    // negated comparison, so a NaN amount is refused too.
    const double price = s.build0.Max * 10;
    if (!(s.build1.Amount >= price && s.build2.Amount >= price)) return;
    s.build1.Amount -= price;
    s.build2.Amount -= price;
    s.build0.Max += s.humComingNum;
    PostTimed("{0:T} {1}的空间增加了{2}", s.build0.Name, s.humComingNum);
}

// A2: one more place in a tier house.
void ExpandHouse(SingleSave& s, int item) {
    const double u = s.unLockNum;
    BuildData* house = s.Build(item - 100);
    const double m = house->Max;
    BuildData *a = nullptr, *b = nullptr;
    double pa = 0, pb = 0;
    // The caller passes only these three items, so both payers are set before they are read. With
    // unLockNum 100, item 120 at Max 3 costs 1500 of build4 and of build5; item 130 at Max 2 costs
    // 2000 of build21 and 400 of build25.
    switch (item) {
        case 110: a = &s.build5, pa = m * u, b = &s.build3, pb = m * u; break;
        case 120: a = &s.build4, pa = m * 5 * u, b = &s.build5, pb = m * 5 * u; break;
        case 130: a = &s.build21, pa = m * 10 * u, b = &s.build25, pb = (m + m) * u; break;
    }
    if (!(a->Amount >= pa && b->Amount >= pb)) return;
    a->Amount -= pa;
    b->Amount -= pb;
    house->Max += 1;
    PostTimed("{0:T} {1}的空间增加了1", house->Name);
}

// A3: a store's cap grows by resMaxPlus, paid from the overflow first, else from the stock.
void ExpandStore(SingleSave& s, int item) {
    BuildData& b = *s.Build(item - 100);
    const double m = b.Max;
    const double plus = s.resMaxPlus;
    // The enlarged cap is held against totalArea by itself, not summed with other stores; reaching
    // totalArea exactly is allowed.
    if (m * plus > s.totalArea) return;
    // A cap of 0 (only a damaged record has one) has no share of overflow.
    const double share = m == 0 ? 0.0 : b.OverAmount / m;
    // Both "percent" fields act as plain multiples of the cap: at a cap of 1000, a value of 2
    // takes 2000. One source pays the whole price; overflow and stock are never combined.
    if (share >= static_cast<double>(s.OverAmountPercent)) {
        b.OverAmount -= m * static_cast<double>(s.OverAmountPercent);
    } else if (b.Amount >= m * static_cast<double>(s.AmountPercent)) {
        b.Amount -= m * static_cast<double>(s.AmountPercent);
    } else {
        return;
    }
    b.Max = m * plus;
    b.Level += 1;
    PostTimed("{0:T} {1}存储上限已增加", s.Res(item - 100)->Name);
}

// A4: one more unit of a device.
void BuildDevice(SingleSave& s, int item) {
    BuildData& d = *s.Build(item - 130);
    // Priced by the unit about to be built, so the first is not free. With Max 1 and unLockNum
    // 100, q is 200: 4000 of build25 and 400 each of build32 and build33.
    const double q = (d.Max + 1) * s.unLockNum;
    if (!(s.build25.Amount >= q * 20 && s.build32.Amount >= q + q && s.build33.Amount >= q + q)) return;
    s.build25.Amount -= q * 20;
    s.build32.Amount -= q + q;
    s.build33.Amount -= q + q;
    d.Max += 1;
    PostTimed("{0:T} [{1}]数量已增加", d.Name);
}

// B2: one idle person of the class below moves up into the item's class.
void Promote(SingleSave& s, int item) {
    const int tier = (item - 100) / 10;
    HumanData& low = *s.Hum(10 * (tier - 1));
    HumanData& high = *s.Hum(10 * tier);
    BuildData& lowHouse = *s.Build(10 * (tier - 1));
    BuildData& highHouse = *s.Build(10 * tier);
    // The price follows the head count of the class being entered, read before the move. With 3
    // people in class 20 and unLockNum 100, the next one costs 3 * 100 * 5 = 1500 from each of the
    // three stocks; an empty class costs nothing.
    const long long factor = tier == 1 ? 1 : tier == 2 ? 5 : 20;
    // In 64 bits: a huge class must not make the price wrap to a negative sum that pays the player.
    const double c = static_cast<double>(static_cast<long long>(high.Sum) * s.unLockNum * factor);
    if (!(low.Idle >= 1 && highHouse.Max > highHouse.Amount && s.build1.Amount >= c && s.build2.Amount >= c &&
          s.build5.Amount >= c))
        return;
    s.build1.Amount -= c;
    s.build2.Amount -= c;
    s.build5.Amount -= c;
    // Idle, Sum and the house's Amount change together on both sides, so the person is counted in
    // exactly one class.
    low.Idle -= 1;
    low.Sum -= 1;
    lowHouse.Amount -= 1;
    high.Idle += 1;
    high.Sum += 1;
    highHouse.Amount += 1;
    static const char* const lines[4] = {"", "{0:T} 一位流民升级成了村民", "{0:T} 一位村民升级成了乡民",
                                         "{0:T} 一位乡民升级成了市民"};
    PostTimed(lines[tier]);
}

// Moves a full batch or nobody: 7 idle people and a batch of 10 change nothing. Devices are
// staffed from hum30 and stop at their Max, while producers have no such limit here. A house item
// promotes one person whatever n is.
void Staff(SingleSave& s, int item, int n) {
    if (IsProducer(item)) {
        HumanData& people = *s.Hum((item - 100) / 10 * 10);
        int& workers = people.BuildK(item % 10);
        if (people.Idle >= n) {
            people.Idle -= n;
            workers += n;
        }
    } else if (IsDevice(item)) {
        BuildData& d = *s.Build(item - 130);
        if (s.hum30.Idle >= n && d.Amount + n <= d.Max) {
            s.hum30.Idle -= n;
            d.Amount += n;
        }
    } else if (item == 110 || item == 120 || item == 130) {
        Promote(s, item);
    }
}

// Mirrors Staff for producers and devices, returning people to the Idle count they came from.
// House items do nothing, as a promotion is not undone.
void Unstaff(SingleSave& s, int item, int n) {
    if (IsProducer(item)) {
        HumanData& people = *s.Hum((item - 100) / 10 * 10);
        int& workers = people.BuildK(item % 10);
        if (workers >= n) {
            workers -= n;
            people.Idle += n;
        }
    } else if (IsDevice(item)) {
        BuildData& d = *s.Build(item - 130);
        if (d.Amount >= n) {
            d.Amount -= n;
            s.hum30.Idle += n;
        }
    }
}

}  // namespace

void BottomButtonCommand::Execute(int index, int ToggleNumber) {
    SingleSave& s = *SingleSave::Instance;
    const int item = ToggleNumber;
    switch (index) {
        case 0:
            if (item == 100) ExpandFirstHouse(s);
            else if (item == 110 || item == 120 || item == 130) ExpandHouse(s, item);
            else if (IsProducer(item)) ExpandStore(s, item);
            else if (IsDevice(item)) BuildDevice(s, item);
            break;
        case 2: Staff(s, item, s.switchNum); break;
        case 3: Unstaff(s, item, s.switchNum); break;
        case 4:
            if (s.switchNum == 1) s.switchNum = 10;
            else if (s.switchNum == 10) s.switchNum = 100;
            else if (s.switchNum == 100) s.switchNum = 1;
            BottomTextEvent::Trigger();
            break;
        default: break;
    }
    // Rates are recomputed first, so that the pages and the board are drawn from the new values.
    ResGetSpeedEvent::Trigger();
    ShowTextOnceEvent::Trigger();
    UpTextEvent::Trigger();
}

}  // namespace tindrel1
