/*
 * Holds the save's data in plain public fields and lets a visitor walk them. Each visit passes a
 * key and a reference to the field, so the same list serves the JSON text and passes that change
 * values, such as the guard in SingleSave::Save. A field left out of visit would be neither stored
 * nor guarded. The key strings are the names in the file: after a rename, the old value is ignored
 * as an unknown member and the new-game value stands. The records check nothing themselves; ranges
 * are up to the rules that write them.
 */
#pragma once
// The five plain records of the classic save: people classes, resource kinds, buildings (houses,
// producers and stores, devices, camps), exploration areas and upgrades. Each declares its fields
// once, in declaration order (the key order of the file).

#include <string>
#include <utility>

namespace tindrel1 {

// Serves both the people classes and the soldier classes; training moves one head from a record of
// the first sort to one of the second.
class HumanData {
public:
    std::string Name;
    int Type = 0;
    // In the victory chances this is also the strength of one soldier of the same tier: the people
    // class's value is multiplied by the soldiers counted.
    float WorkSpeed = 0;
    // Training changes Sum and Idle by the same step, so a change to one alone would alter how
    // many count as employed.
    int Sum = 0;
    // Training needs at least 1 here, and for soldiers this is the number that counts in an
    // expedition.
    int Idle = 0;
    int Build1 = 0, Build2 = 0, Build3 = 0, Build4 = 0, Build5 = 0;
    int Build6 = 0, Build7 = 0, Build8 = 0, Build9 = 0, Build10 = 0;
    int Cost1 = 0, Cost2 = 0, Cost3 = 0, Cost4 = 0, Cost5 = 0;

    HumanData() = default;
    // Seventeen of the parameters are plain ints in field order, so two swapped arguments compile
    // without a word.
    HumanData(std::string name, int type, float workSpeed, int sum, int idle, int build1, int build2, int build3,
              int build4, int build5, int build6, int build7, int build8, int build9, int build10, int cost1, int cost2,
              int cost3, int cost4, int cost5)
        : Name(std::move(name)),
          Type(type),
          WorkSpeed(workSpeed),
          Sum(sum),
          Idle(idle),
          Build1(build1),
          Build2(build2),
          Build3(build3),
          Build4(build4),
          Build5(build5),
          Build6(build6),
          Build7(build7),
          Build8(build8),
          Build9(build9),
          Build10(build10),
          Cost1(cost1),
          Cost2(cost2),
          Cost3(cost3),
          Cost4(cost4),
          Cost5(cost5) {}

    // Workers in producer k (1 to 10) of the class's tier.
    int& BuildK(int k) {
        // The array holds pointers to the members, so the returned reference outlives it and can
        // be assigned through. k counts from 1: 1 gives Build1 and 10 gives Build10, and a k
        // outside that range would index past the array.
        int* fields[] = {&Build1, &Build2, &Build3, &Build4, &Build5, &Build6, &Build7, &Build8, &Build9, &Build10};
        return *fields[k - 1];
    }

    // Not const, because a visitor may write through the references it gets.
    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Type", Type);
        v.field("WorkSpeed", WorkSpeed);
        v.field("Sum", Sum);
        v.field("Idle", Idle);
        v.field("Build1", Build1);
        v.field("Build2", Build2);
        v.field("Build3", Build3);
        v.field("Build4", Build4);
        v.field("Build5", Build5);
        v.field("Build6", Build6);
        v.field("Build7", Build7);
        v.field("Build8", Build8);
        v.field("Build9", Build9);
        v.field("Build10", Build10);
        v.field("Cost1", Cost1);
        v.field("Cost2", Cost2);
        v.field("Cost3", Cost3);
        v.field("Cost4", Cost4);
        v.field("Cost5", Cost5);
    }
};

// Describes a resource; the stock itself lies in the BuildData of the same number, as with res15's
// Name and build15's Amount in an expedition.
class ResData {
public:
    std::string Name;
    int Size = 0;
    int Weight = 0;
    int WorkAmount = 0;  // work hours per unit: the divisor of the resource's rate
    int Price = 0;

    ResData() = default;
    ResData(std::string name, int size, int weight, int workAmount, int price)
        : Name(std::move(name)), Size(size), Weight(weight), WorkAmount(workAmount), Price(price) {}

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Size", Size);
        v.field("Weight", Weight);
        v.field("WorkAmount", WorkAmount);
        v.field("Price", Price);
    }
};

// One layout for several roles, so the meaning of Amount and Max depends on which building number
// the record stands under.
class BuildData {
public:
    std::string Name;
    int Level = 0;
    float Cost = 0;
    double Amount = 0;      // houses and camps: head count; producers: stock; devices: operators
    double OverAmount = 0;  // overflow above the cap
    double Max = 0;         // houses: room; producers: cap; devices: units built

    BuildData() = default;
    BuildData(std::string name, int level, float cost, double amount, double overAmount, double max)
        : Name(std::move(name)), Level(level), Cost(cost), Amount(amount), OverAmount(overAmount), Max(max) {}

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Level", Level);
        v.field("Cost", Cost);
        v.field("Amount", Amount);
        v.field("OverAmount", OverAmount);
        v.field("Max", Max);
    }
};

// An exploration area. Its defence grows with each conquest, and the chance is the square of
// strength over defence, times 10000: an army at half the defence gets 2500.
class FightData {
public:
    std::string Name;
    double BaseNum = 0;
    double MulNum = 0;
    // Rises by one with each successful expedition and also drives the territory in CalcTotalArea.
    int Level = 0;
    // Derived as BaseNum x MulNum^Level from level 1 on: 100 and 1.5 give 225 at level 2. At level
    // 0 the stored value is used as it stands.
    double CurrentNum = 0;

    FightData() = default;
    FightData(std::string name, double baseNum, double mulNum, int level, double currentNum)
        : Name(std::move(name)), BaseNum(baseNum), MulNum(mulNum), Level(level), CurrentNum(currentNum) {}

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("BaseNum", BaseNum);
        v.field("MulNum", MulNum);
        v.field("Level", Level);
        v.field("CurrentNum", CurrentNum);
    }
};

// Level is read directly by the rules, for example as the exponent for the lowest expedition
// chance; the record does not hold it to LevelMax.
class UpgradeData {
public:
    std::string Name;
    int Amount = 0;  // base price: a level costs 2^Level x Amount
    int Level = 0;
    int LevelMax = 0;

    UpgradeData() = default;
    UpgradeData(std::string name, int amount, int level, int levelMax)
        : Name(std::move(name)), Amount(amount), Level(level), LevelMax(levelMax) {}

    template <class V>
    void visit(V& v) {
        v.field("Name", Name);
        v.field("Amount", Amount);
        v.field("Level", Level);
        v.field("LevelMax", LevelMax);
    }
};

}  // namespace tindrel1
