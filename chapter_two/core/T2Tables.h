#pragma once
// Rows of chapter two's five data tables (text assets "JSdata/<Table>"), and the two
// enumerations that name building and resource indices.
//
// A row is read from one JSON object whose members are named as the fields; a member that is
// absent leaves its field 0 or empty. Rows are looked up by position (villager level, building,
// resource, unlock item); upgrade rows by ID and level.

#include <array>
#include <string>
#include <string_view>

namespace tindrel2 {

enum class BuildName : int { 住房, 仓库, 道路, 水井, 开水间, 农场, 厨房, 伐木场, 采石场, 铁矿场, 研究室 };
inline constexpr int kBuildNameCount = 11;
inline constexpr std::array<std::string_view, kBuildNameCount> kBuildNames = {
    "住房", "仓库", "道路", "水井", "开水间", "农场", "厨房", "伐木场", "采石场", "铁矿场", "研究室"};

enum class ResName : int { 清水, 饮水, 粮食, 生肉, 食物, 木材, 石材, 铁矿, 研究点 };
inline constexpr int kResNameCount = 9;
inline constexpr std::array<std::string_view, kResNameCount> kResNames = {"清水", "饮水", "粮食", "生肉",  "食物",
                                                                          "木材", "石材", "铁矿", "研究点"};

// The enumeration's text of a building or resource index ("" outside the enumeration).
std::string_view ToText(BuildName b);
std::string_view ToText(ResName r);

struct VillagerJson {
    int Level = 0;
    int Room = 0;     // housing one villager takes
    int Cost = 0;     // drinking water and food one villager uses a game day
    int Ability = 0;  // work an hour; a tenth of it is the hourly experience
    int Life = 0;
    double Exp = 0;  // pool experience to promote one villager of this level

    template <class V>
    void visit(V& v) {
        v.field("Level", Level);
        v.field("Room", Room);
        v.field("Cost", Cost);
        v.field("Ability", Ability);
        v.field("Life", Life);
        v.field("Exp", Exp);
    }
};

struct BuildJson {
    int ID = 0;
    std::string Name;
    int Type = 0;  // 1 producing building, 0 the others
    std::string Detail;
    int LevelMax = 0;
    float BaseWorkAmount = 0;  // work one land unit can take an hour
    int Product = 0;           // resource index made, negative for none
    int Cost1 = 0;
    float CostNum1 = 0;
    int Cost2 = 0;
    float CostNum2 = 0;
    int DailyCost = 0;
    float DailyCostNum = 0;
    int AddCost = 0;   // resource paid to extend the area
    float AddNum = 0;  // divisor of the extension price

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Type", Type);
        v.field("Detail", Detail);
        v.field("LevelMax", LevelMax);
        v.field("BaseWorkAmount", BaseWorkAmount);
        v.field("Product", Product);
        v.field("Cost1", Cost1);
        v.field("CostNum1", CostNum1);
        v.field("Cost2", Cost2);
        v.field("CostNum2", CostNum2);
        v.field("DailyCost", DailyCost);
        v.field("DailyCostNum", DailyCostNum);
        v.field("AddCost", AddCost);
        v.field("AddNum", AddNum);
    }
};

struct ResJson {
    int ID = 0;
    std::string Name;
    int Weight = 0;
    int Size = 0;           // storage one unit takes
    double WorkAmount = 0;  // work needed for one unit
    int From = 0;
    double DailyCost = 0;
    double GetSpeed = 0;   // production an hour, written by the rate update, never saved
    double CostSpeed = 0;  // consumption an hour, likewise

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Weight", Weight);
        v.field("Size", Size);
        v.field("WorkAmount", WorkAmount);
        v.field("From", From);
        v.field("DailyCost", DailyCost);
        v.field("GetSpeed", GetSpeed);
        v.field("CostSpeed", CostSpeed);
    }
};

struct UnlockJson {
    int ID = 0;
    std::string Name;
    int Lock = 0;  // starting state: 0 open, 1 hidden, -1 unlocked
    int Type = 0;  // 0: the resources need only be held; otherwise they are spent
    int Need = 0;  // number of resource conditions; 0 only for the population item 1
    std::string Text;
    int CostID1 = 0;
    int CostNum1 = 0;
    std::string CostText1;
    int CostID2 = 0;
    int CostNum2 = 0;
    std::string CostText2;

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Lock", Lock);
        v.field("Type", Type);
        v.field("Need", Need);
        v.field("Text", Text);
        v.field("CostID1", CostID1);
        v.field("CostNum1", CostNum1);
        v.field("CostText1", CostText1);
        v.field("CostID2", CostID2);
        v.field("CostNum2", CostNum2);
        v.field("CostText2", CostText2);
    }
};

struct UpgradeJson {
    int ID = 0;
    std::string Name;
    std::string Text;
    int Type = 0;
    int Lock = 0;
    int Lv = 0;  // the level this row describes
    int LvMax = 0;
    int Data = 0;  // effect value at this level
    std::string CostText;
    int CostNum = 0;  // price of the next level

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Text", Text);
        v.field("Type", Type);
        v.field("Lock", Lock);
        v.field("Lv", Lv);
        v.field("LvMax", LvMax);
        v.field("Data", Data);
        v.field("CostText", CostText);
        v.field("CostNum", CostNum);
    }
};

}  // namespace tindrel2
