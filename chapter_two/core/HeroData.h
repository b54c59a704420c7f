#pragma once
// One hero: level, experience, the four attributes with their growth per level, where the hero
// stands and the fight statistics. Only the hero list of the first save layout holds them; no
// hero is made in play.

#include <string>

#include "platform/json/Record.h"

namespace tindrel2 {

struct HeroData {
    int ID = 0;
    int Level = 0;
    double EXP = 0;
    double EXPMax = 100;
    float STR = 5, DEX = 5, INT = 5, VIT = 5;
    float STRGrow = 1, DEXGrow = 1, INTGrow = 1, VITGrow = 1;
    std::string Position = "营地";
    float HP = 0, HPMax = 0;
    float MP = 0, MPMax = 0;
    float speed = 0;
    float ATK = 0, DEF = 0;

    HeroData(int id, int level) : ID(id), Level(level) {}

    static constexpr platform::json::Ctor<int, int> json_ctor{{"id", "level"}};

    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Level", Level);
        v.field("EXP", EXP);
        v.field("EXPMax", EXPMax);
        v.field("STR", STR);
        v.field("DEX", DEX);
        v.field("INT", INT);
        v.field("VIT", VIT);
        v.field("STRGrow", STRGrow);
        v.field("DEXGrow", DEXGrow);
        v.field("INTGrow", INTGrow);
        v.field("VITGrow", VITGrow);
        v.field("Position", Position);
        v.field("HP", HP);
        v.field("HPMax", HPMax);
        v.field("MP", MP);
        v.field("MPMax", MPMax);
        v.field("speed", speed);
        v.field("ATK", ATK);
        v.field("DEF", DEF);
    }
};

}  // namespace tindrel2
