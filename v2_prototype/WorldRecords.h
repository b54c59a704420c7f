#pragma once
// The V2 world: regions, the plots lying in them, warehouses, buildings and the saved clock.
//
// - Every number is a signed 32-bit integer; the kind fields (ID, Region, Area) hold values of
//   the enumerations below as plain numbers, which is how the file stores them.
// - Name is the name of ID in the record's enumeration, taken by the constructor; an ID that is
//   no value of it gives no name (written as JSON null).
// - Fields are declared once, in file order, in visit(). A list element read from a file is
//   built by its constructor from the members that name its parameters (the derived fields
//   follow from those), then the other members present are set by name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Record.h"
#include "v2_prototype/IntMath.h"

namespace TindrelV2 {

enum class 区域列表 : int { 村庄 = 0, 郊外 = 1 };
enum class 地块序号 : int { 仓库区 = 0, 功能区 = 1, 生产区 = 2, 河流 = 3, 草地 = 4, 林地 = 5, 山地 = 6 };
enum class 仓库序号 : int { 清水 = 0, 食物 = 1, 木材 = 2, 石材 = 3 };
enum class 建筑序号 : int { 仓库 = 0, 农场 = 1, 伐木场 = 2, 采石场 = 3 };

// Names of the enumeration values, in value order.
inline constexpr std::array<std::string_view, 2> k区域名{"村庄", "郊外"};
inline constexpr std::array<std::string_view, 7> k地块名{"仓库区", "功能区", "生产区", "河流", "草地", "林地", "山地"};
inline constexpr std::array<std::string_view, 4> k仓库名{"清水", "食物", "木材", "石材"};
inline constexpr std::array<std::string_view, 4> k建筑名{"仓库", "农场", "伐木场", "采石场"};

// The name of value `id` in a list of names; none for a value outside it.
template <std::size_t N>
std::optional<std::string> NameOf(const std::array<std::string_view, N>& names, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= N) return std::nullopt;
    return std::string(names[static_cast<std::size_t>(id)]);
}

// A region of the map.
class 区域 {
public:
    int ID = 0;  // a 区域列表 value
    std::optional<std::string> Name;
    int Pos = 0;
    int Size = 0;  // side length
    int AreaUsed = 0;
    int AreaRest = 0;
    int AreaMax = 0;

    区域(int id, int pos, int size)
        : ID(id),
          Name(NameOf(k区域名, id)),
          Pos(pos),
          Size(size),
          AreaUsed(0),
          AreaRest(WrappingMul(size, size)),
          AreaMax(WrappingMul(size, size)) {}

    static constexpr platform::json::Ctor<int, int, int> json_ctor{{"id", "pos", "size"}};

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Pos", Pos);
        v.field("Size", Size);
        v.field("AreaUsed", AreaUsed);
        v.field("AreaRest", AreaRest);
        v.field("AreaMax", AreaMax);
    }
};

// A plot lying in a region.
class 地块 {
public:
    int Region = 0;  // a 区域列表 value
    int Lv = 0;
    int ID = 0;  // a 地块序号 value
    std::optional<std::string> Name;
    int Pos = 0;
    int Size = 0;
    int Amount = 0;
    int Max = 0;

    地块(int region, int lv, int id, int pos, int size)
        : Region(region),
          Lv(lv),
          ID(id),
          Name(NameOf(k地块名, id)),
          Pos(pos),
          Size(size),
          Amount(0),
          Max(WrappingMul(WrappingMul(lv, size), size)) {}

    static constexpr platform::json::Ctor<int, int, int, int, int> json_ctor{{"region", "lv", "id", "pos", "size"}};

    template <class V>
    void visit(V& v) {
        v.field("Region", Region);
        v.field("Lv", Lv);
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Pos", Pos);
        v.field("Size", Size);
        v.field("Amount", Amount);
        v.field("Max", Max);
    }
};

// A store; warehouses stand in plot kind 0.
class 仓库 {
public:
    int Area = 0;  // a 地块序号 value
    int ID = 0;    // a 仓库序号 value
    std::optional<std::string> Name;
    int Size = 0;
    int Amount = 0;
    int AmountMax = 0;

    仓库(int area, int id, int size, int amount, int amountMax)
        : Area(area), ID(id), Name(NameOf(k仓库名, id)), Size(size), Amount(amount), AmountMax(amountMax) {}

    static constexpr platform::json::Ctor<int, int, int, int, int> json_ctor{
        {"area", "id", "size", "amount", "amountMax"}};

    template <class V>
    void visit(V& v) {
        v.field("Area", Area);
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Size", Size);
        v.field("Amount", Amount);
        v.field("AmountMax", AmountMax);
    }
};

// A building; buildings stand in plot kind 1.
class 建筑 {
public:
    int Area = 0;  // a 地块序号 value
    int ID = 0;    // a 建筑序号 value
    std::optional<std::string> Name;
    int Size = 0;

    建筑(int area, int id, int size) : Area(area), ID(id), Name(NameOf(k建筑名, id)), Size(size) {}

    static constexpr platform::json::Ctor<int, int, int> json_ctor{{"area", "id", "size"}};

    template <class V>
    void visit(V& v) {
        v.field("Area", Area);
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Size", Size);
    }
};

// The saved game clock.
class TimeData {
public:
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;

    TimeData(int year, int month, int day, int hour) : Year(year), Month(month), Day(day), Hour(hour) {}

    static constexpr platform::json::Ctor<int, int, int, int> json_ctor{{"year", "month", "day", "hour"}};

    template <class V>
    void visit(V& v) {
        v.field("Year", Year);
        v.field("Month", Month);
        v.field("Day", Day);
        v.field("Hour", Hour);
    }
};

// Plot kinds meant for each region; nothing reads them yet (a new world has a fixed list).
struct 地块配置 {
    static inline const std::array<int, 3> 区域地块列表1{0, 1, 2};  // 仓库区, 功能区, 生产区
    static inline const std::array<int, 3> 区域地块列表2{2, 3, 4};  // 生产区, 河流, 草地
};

// Room for configuration to come; empty.
class 配置 {};

}  // namespace TindrelV2
