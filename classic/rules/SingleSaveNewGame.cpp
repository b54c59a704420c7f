// New-game values of the classic record, and its records by number.
#include <initializer_list>
#include <stdexcept>

#include "classic/rules/SingleSave.h"

#include "classic/rules/Saturate.h"

namespace tindrel1 {

// Builds 37 entries: entry 0 is 0 and entries 1 to 36 are 1.
std::vector<int> SingleSave::DefaultPage200Lock() {
    std::vector<int> lock(37, 1);
    lock[0] = 0;
    return lock;
}

// Accepts the same eight numbers as Hum(), so a number that finds a record there also has starting
// values here. A class added to one switch has to be added to the other and to the list in
// PeopleSum().
HumanData SingleSave::DefaultHuman(int number) {
    switch (number) {
        // The only class whose fourth to seventh values are not zero (5, 1, 2, 2).
        case 0: return {"流民", 1, 1.0f, 5, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
        case 10: return {"村民", 2, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0};
        case 20: return {"乡民", 3, 4.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0};
        case 30: return {"市民", 4, 8.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 0, 0, 0};
        // Classes 80 to 83 repeat the 1, 2, 4, 8 steps of classes 0 to 30 in the paired values
        // near the end, but their third value stays at 1.0 instead of doubling along.
        case 80: return {"民兵", 1, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
        case 81: return {"战士", 2, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0};
        case 82: return {"斗士", 3, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0};
        case 83: return {"勇士", 4, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 0, 0, 0};
    }
    // Every case returns, so only a number without a case gets here, for example 11.
    throw std::invalid_argument("no people class " + std::to_string(number));
}

// The tens digit picks one of four tiers and the last digit, 0 to 5, the place in it: 24 is place
// 4 of tier 2. Place 0 of each tier bears the name of a people class and holds only zeros. The
// numbers covered are exactly those Res() finds.
ResData SingleSave::DefaultRes(int number) {
    switch (number) {
        case 0: return {"流民", 0, 0, 0, 0};
        case 1: return {"清水", 1, 1, 4, 0};
        case 2: return {"食物", 1, 1, 4, 0};
        case 3: return {"木头", 2, 3, 6, 0};
        case 4: return {"石头", 2, 5, 10, 0};
        case 5: return {"文化", 1, 0, 8, 0};
        case 10: return {"村民", 0, 0, 0, 0};
        case 11: return {"铁矿", 1, 10, 12, 0};
        case 12: return {"皮革", 1, 5, 12, 0};
        case 13: return {"武器", 1, 8, 60, 0};
        case 14: return {"防具", 1, 3, 60, 0};
        case 15: return {"草药", 1, 1, 24, 0};
        case 20: return {"乡民", 0, 0, 0, 0};
        case 21: return {"科学", 1, 0, 24, 0};
        case 22: return {"煤炭", 1, 10, 20, 0};
        case 23: return {"钢铁", 2, 10, 120, 0};
        case 24: return {"电力", 2, 0, 40, 0};
        case 25: return {"建材", 1, 10, 200, 0};
        case 30: return {"市民", 0, 0, 0, 0};
        case 31: return {"娱乐", 0, 0, 100, 0};
        case 32: return {"零件", 1, 0, 240, 0};
        case 33: return {"机械", 5, 0, 2400, 0};
        case 34: return {"石油", 2, 0, 200, 0};
        case 35: return {"燃料", 1, 0, 200, 0};
    }
    throw std::invalid_argument("no resource kind " + std::to_string(number));
}

// Covers the four tiers numbered like the resources, plus 80 to 83 and 90 to 95, the same set for
// which Build() returns a record.
BuildData SingleSave::DefaultBuild(int number) {
    switch (number) {
        case 0: return {"草屋", 1, 1.0f, 5, 0, 10};
        case 1: return {"水井", 1, 1.0f, 0, 0, 200};
        case 2: return {"农田", 1, 1.0f, 0, 0, 200};
        case 3: return {"伐木场", 1, 1.0f, 0, 0, 200};
        case 4: return {"采石场", 1, 1.0f, 0, 0, 200};
        case 5: return {"小学", 1, 1.0f, 0, 0, 200};
        case 10: return {"木屋", 1, 2.0f, 0, 0, 2};
        case 11: return {"铁矿场", 1, 2.0f, 0, 0, 200};
        case 12: return {"狩猎场", 1, 2.0f, 0, 0, 200};
        case 13: return {"武器店", 1, 2.0f, 0, 0, 200};
        case 14: return {"防具店", 1, 2.0f, 0, 0, 200};
        case 15: return {"药田", 1, 2.0f, 0, 0, 200};
        case 20: return {"石屋", 1, 2.0f, 0, 0, 2};
        case 21: return {"中学", 1, 2.0f, 0, 0, 200};
        case 22: return {"煤矿井", 1, 2.0f, 0, 0, 200};
        case 23: return {"炼钢炉", 1, 2.0f, 0, 0, 200};
        case 24: return {"发电机", 1, 2.0f, 0, 0, 200};
        case 25: return {"建材厂", 1, 2.0f, 0, 0, 200};
        case 30: return {"住宅", 1, 2.0f, 0, 0, 2};
        case 31: return {"休息室", 1, 2.0f, 0, 0, 200};
        case 32: return {"加工厂", 1, 2.0f, 0, 0, 200};
        case 33: return {"制造厂", 1, 2.0f, 0, 0, 200};
        case 34: return {"钻油井", 1, 2.0f, 0, 0, 200};
        case 35: return {"炼油厂", 1, 2.0f, 0, 0, 200};
        case 90: return {"水力发电机组", 1, 1.0f, 0, 0, 1};
        case 91: return {"净水处理设备", 1, 1.0f, 0, 0, 1};
        case 92: return {"无土栽培单元", 1, 1.0f, 0, 0, 1};
        case 93: return {"电力存储设备", 1, 1.0f, 0, 0, 1};
        // Shares its name with 95, so only the number tells the two apart.
        case 94: return {"未知", 1, 1.0f, 0, 0, 1};
        case 95: return {"未知", 1, 1.0f, 0, 0, 1};
        // Unlike the other buildings, 80 to 83 start with zero in the second and the last value.
        case 80: return {"民兵团", 0, 1.0f, 0, 0, 0};
        case 81: return {"战士营", 0, 1.0f, 0, 0, 0};
        case 82: return {"斗士营", 0, 1.0f, 0, 0, 0};
        case 83: return {"勇士营", 0, 1.0f, 0, 0, 0};
    }
    throw std::invalid_argument("no building " + std::to_string(number));
}

// The six records differ only in their name; the four numbers after it are the same for each.
FightData SingleSave::DefaultFight(int number) {
    static const char* const names[6] = {"青青草原", "幽暗密林", "石块旷野", "死亡矿井", "蒸汽城堡", "上古遗迹"};
    return {names[number], 10.0, 1.1, 0, 1.0};
}

// The numbered series 自动生产 does not run in step with the record numbers: its fourth entry is
// number 5, where the second value goes on falling from 500, 450 and 400 to 350.
UpgradeData SingleSave::DefaultUpgrade(int number) {
    switch (number) {
        case 0: return {"自动生产1", 500, 0, 15};
        case 1: return {"自动生产2", 450, 0, 15};
        case 2: return {"自动生产3", 400, 0, 15};
        case 3: return {"同心协力", 500, 0, 15};
        case 4: return {"人多势众", 500, 0, 20};
        case 5: return {"自动生产4", 350, 0, 15};
        case 6: return {"强化探索", 10000, 0, 20};
        case 7: return {"仓库扩容", 10000, 0, 20};
        case 8: return {"", 10000, 0, 20};
    }
    throw std::invalid_argument("no upgrade " + std::to_string(number));
}

// Gives a pointer into this save, not a copy: writing through it changes the save, and it is good
// only as long as the save lives. Unlike DefaultHuman(), an unknown number is answered with
// nullptr instead of an exception, so callers can probe.
HumanData* SingleSave::Hum(int number) {
    switch (number) {
        case 0: return &hum0;
        case 10: return &hum10;
        case 20: return &hum20;
        case 30: return &hum30;
        case 80: return &hum80;
        case 81: return &hum81;
        case 82: return &hum82;
        case 83: return &hum83;
    }
    return nullptr;
}

ResData* SingleSave::Res(int number) {
    using S = SingleSave;
    // Holds pointers to members, not addresses, so one constant table serves every save; the
    // record is picked when the entry is applied to this object.
    static constexpr ResData S::*table[4][6] = {{&S::res0, &S::res1, &S::res2, &S::res3, &S::res4, &S::res5},
                                                {&S::res10, &S::res11, &S::res12, &S::res13, &S::res14, &S::res15},
                                                {&S::res20, &S::res21, &S::res22, &S::res23, &S::res24, &S::res25},
                                                {&S::res30, &S::res31, &S::res32, &S::res33, &S::res34, &S::res35}};
    // The sign needs its own test: -3 % 10 is -3, which would pass the last-digit check. 17 is
    // below 36 but ends in 7, so it is refused; 24 passes and reads row 2, column 4.
    if (number < 0 || number >= 36 || number % 10 > 5) return nullptr;
    return &(this->*table[number / 10][number % 10]);
}

BuildData* SingleSave::Build(int number) {
    using S = SingleSave;
    // Rows are indexed by the tens digit, so the empty rows 4 to 7 must stay to keep 80 and 90 in
    // place. Their entries are null member pointers.
    static constexpr BuildData S::*table[10][6] = {
        {&S::build0, &S::build1, &S::build2, &S::build3, &S::build4, &S::build5},
        {&S::build10, &S::build11, &S::build12, &S::build13, &S::build14, &S::build15},
        {&S::build20, &S::build21, &S::build22, &S::build23, &S::build24, &S::build25},
        {&S::build30, &S::build31, &S::build32, &S::build33, &S::build34, &S::build35},
        {},
        {},
        {},
        {},
        {&S::build80, &S::build81, &S::build82, &S::build83, nullptr, nullptr},
        {&S::build90, &S::build91, &S::build92, &S::build93, &S::build94, &S::build95}};
    if (number < 0 || number >= 96 || number % 10 > 5) return nullptr;
    const auto member = table[number / 10][number % 10];
    // The range check lets gaps through: 45 lands in an empty row and 84 on an explicit nullptr. A
    // null member pointer must not be applied to an object, so it is tested first.
    return member ? &(this->*member) : nullptr;
}

FightData* SingleSave::Fight(int number) {
    using S = SingleSave;
    static constexpr FightData S::*table[6] = {&S::fight0, &S::fight1, &S::fight2, &S::fight3, &S::fight4, &S::fight5};
    // The range is tested before the table is read, so 6 or -1 gives nullptr without touching it.
    return number >= 0 && number < 6 ? &(this->*table[number]) : nullptr;
}

UpgradeData* SingleSave::Upgrade(int number) {
    using S = SingleSave;
    static constexpr UpgradeData S::*table[9] = {&S::upgrade0, &S::upgrade1, &S::upgrade2, &S::upgrade3, &S::upgrade4,
                                                 &S::upgrade5, &S::upgrade6, &S::upgrade7, &S::upgrade8};
    return number >= 0 && number < 9 ? &(this->*table[number]) : nullptr;
}

int SingleSave::PeopleSum() const {
    // Added up in 64 bits because the total can exceed an int even when each class fits: two
    // classes of 2,000,000,000 make 4,000,000,000. Narrowing happens once, on the finished total.
    long long sum = 0;
    for (const HumanData* h : {&hum0, &hum10, &hum20, &hum30, &hum80, &hum81, &hum82, &hum83}) sum += h->Sum;
    return SaturateToInt(sum);
}

}  // namespace tindrel1
