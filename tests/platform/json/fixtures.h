/*
 * Defines the records that the JSON tests write, read and compare. A record passes its members to
 * a visitor in visit, and the expected texts follow the names and the order of those calls, so
 * reordering them changes the bytes the tests compare. Item is nested in All through a list and
 * Inner through a map and a plain member.
 */
#pragma once
// Small records covering every field kind the layouts support.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace json_fixtures {

struct Inner {
    int A = 7;
    double B = 0.5;
    std::string C = "内";
    template <class V>
    void visit(V& v) {
        v.field("A", A);
        v.field("B", B);
        v.field("C", C);
    }
    bool operator==(const Inner&) const = default;
};

// Built by its constructor when read as an element; parameters in another order than the fields.
struct Item {
    int First = 0;
    int Second = 0;
    std::string Name;
    double Extra = 0;  // no constructor parameter: set by name after construction
    // The parameter order differs from the field order on purpose: Item(2, "甲", 1) gives First 1
    // and Second 2, so a mix-up shows in the values.
    Item(int second, std::string name, int first) : First(first), Second(second), Name(std::move(name)) {}
    // The types and names must follow the constructor's parameter order, not the order in visit.
    static constexpr platform::json::Ctor<int, std::string, int> json_ctor{{"second", "name", "first"}};
    template <class V>
    void visit(V& v) {
        v.field("First", First);
        v.field("Second", Second);
        v.field("Name", Name);
        v.field("Extra", Extra);
    }
    bool operator==(const Item&) const = default;
};

struct All {
    // The layout tests check fixed character positions, which hold only while this is the first
    // member visited and eight characters long.
    std::string crc = "00000000";
    std::optional<std::string> Note;
    bool Flag = true;
    std::int32_t Count = 33;
    // Too large for 32 bits, so a narrowing on the way would change the text.
    std::int64_t Big = 5'000'000'000;
    // Widened to double this would print as 0.10000000149011612; the expected 0.1 needs float
    // formatting.
    float Ratio = 0.1f;
    double Amount = 45987.0;
    Inner Nested;
    std::vector<Item> Items;
    std::vector<int> Ints;
    // The braces zero the three elements, which the default record then prints.
    std::array<int, 3> Fixed{};
    std::vector<double> Doubles;
    platform::json::OrderedIntMap<Inner> Map;
    template <class V>
    void visit(V& v) {
        v.field("crc", crc);
        v.field("Note", Note);
        v.field("Flag", Flag);
        v.field("Count", Count);
        v.field("Big", Big);
        v.field("Ratio", Ratio);
        v.field("Amount", Amount);
        v.field("Nested", Nested);
        v.field("Items", Items);
        v.field("Ints", Ints);
        v.field("Fixed", Fixed);
        v.field("Doubles", Doubles);
        v.field("Map", Map);
    }
};

}  // namespace json_fixtures
