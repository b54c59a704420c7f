// Add, remove, promote and demote people.

#include <gtest/gtest.h>

#include "economy_messages.h"
#include "economy_world.h"
#include "remake/core/BuildStaffCommands.h"

namespace Tindrel1EX::testing {
namespace {

class Staffing : public ::testing::Test {
protected:
    EconomyWorld w;
    MessageWatch box{w};

    void Tier(int t) { w.model().LeftTogNum.SetValue(t); }
    // Worker and Amount of every building, to show that a refusal changed nothing.
    std::vector<std::pair<int, double>> Snapshot() {
        std::vector<std::pair<int, double>> s;
        for (const BuildItem& b : w.save().Builds) s.emplace_back(b.Worker, b.Amount);
        return s;
    }
};

TEST_F(Staffing, AddMovesTheWholeStepOrNobody) {
    struct Case {
        int tier, row, idle, level, step;
        bool moves;
    } cases[] = {
        {0, 3, 3, 1, 10, false},                           // step above the idle count: no partial move
        {0, 3, 3, 1, 1, true},   {0, 3, 10, 1, 10, true},  // exactly the step
        {0, 5, 6, 0, 1, false},                            // locked producer
        {1, 2, 5, 1, 1, true},                             // another tier's idle people
        {1, 2, 5, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.tier << " row " << c.row << " step " << c.step);
        const int p = c.tier * 6, i = p + c.row;
        w.b(p).Worker = c.idle;
        w.b(i).Worker = 0;
        w.b(i).Level = c.level;
        GameModel::AddNum = c.step;
        Tier(c.tier);
        box.Clear();
        w.Send(BuildAddCommand(c.row));
        EXPECT_EQ(w.b(p).Worker, c.moves ? c.idle - c.step : c.idle);
        EXPECT_EQ(w.b(i).Worker, c.moves ? c.step : 0);
        EXPECT_EQ(box.Shown(), "");
    }
}

TEST_F(Staffing, RemoveNeedsTheWholeStepAndNoLevel) {
    struct Case {
        int workers, level, step;
        bool moves;
    } cases[] = {{5, 1, 10, false}, {10, 1, 10, true}, {5, 1, 1, true}, {0, 0, 1, false}, {3, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workers << " at work, step " << c.step);
        w.b(0).Worker = 0;
        w.b(4).Worker = c.workers;
        w.b(4).Level = c.level;
        GameModel::AddNum = c.step;
        w.Send(BuildSubCommand(4));
        EXPECT_EQ(w.b(4).Worker, c.moves ? c.workers - c.step : c.workers);
        EXPECT_EQ(w.b(0).Worker, c.moves ? c.step : 0);
    }
}

TEST_F(Staffing, RowZeroOfTheDriftersDoesNothing) {
    Tier(0);
    const auto before = Snapshot();
    w.Send(BuildAddCommand(0));
    w.Send(BuildSubCommand(0));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(box.Shown(), "");
}

// Tier 1 head count 3: 300 water, 300 food, 300 culture.
TEST_F(Staffing, PromotionIsPricedFromTheHeadCountBeforeTheMove) {
    w.b(0).Worker = 4;
    w.b(0).Amount = 10;
    w.b(6).Amount = 3;
    w.b(6).Worker = 1;
    w.b(6).Max = 5;
    w.b(1).Amount = 300;
    w.b(2).Amount = 301;
    w.b(5).Amount = 1000;
    Tier(1);
    w.Send(BuildAddCommand(0));
    EXPECT_EQ(w.b(1).Amount, 0);
    EXPECT_EQ(w.b(2).Amount, 1);
    EXPECT_EQ(w.b(5).Amount, 700);
    EXPECT_EQ(w.b(6).Amount, 4);
    EXPECT_EQ(w.b(6).Worker, 2);
    EXPECT_EQ(w.b(0).Amount, 9);
    EXPECT_EQ(w.b(0).Worker, 3);
    EXPECT_EQ(box.Shown(), "");
}

TEST_F(Staffing, FirstPromotionIntoAnEmptyTierIsFree) {
    w.b(0).Worker = 1;
    w.b(6).Amount = 0;
    w.b(6).Max = 1;
    w.b(1).Amount = 0;
    w.b(2).Amount = 0;
    w.b(5).Amount = 0;
    w.Send(BuildAddCommandVillager(6, true));
    EXPECT_EQ(w.b(6).Amount, 1);
    EXPECT_EQ(w.b(0).Worker, 0);
}

TEST_F(Staffing, PromotionRefusalsShowThePriceWhicheverTestFailed) {
    struct Case {
        const char* why;
        int k;
        int idleBelow;
        double room;  // Max of the target; its Amount is 2
        double water, food, third;
        const char* text;
    } cases[] = {
        {"no idle drifter", 6, 0, 5, 1e6, 1e6, 1e6, "需求：1流民+清水食物文化各200"},
        {"full house", 6, 3, 2, 1e6, 1e6, 1e6, "需求：1流民+清水食物文化各200"},
        {"water", 6, 3, 5, 199, 1e6, 1e6, "需求：1流民+清水食物文化各200"},
        {"food", 6, 3, 5, 1e6, 199, 1e6, "需求：1流民+清水食物文化各200"},
        {"culture", 6, 3, 5, 1e6, 1e6, 199, "需求：1流民+清水食物文化各200"},
        {"knowledge", 12, 3, 5, 1e6, 1e6, 399, "需求：1村民+清水食物各1000 知识400"},
        {"science", 18, 3, 5, 1e6, 1e6, 999, "需求：1镇民+清水食物各4000 科学1000"},
        {"water for citizens", 18, 3, 5, 3999, 1e6, 1e6, "需求：1镇民+清水食物各4000 科学1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int third = c.k == 6 ? 5 : c.k == 12 ? 11 : 17;
        w.b(c.k - 6).Worker = c.idleBelow;
        w.b(c.k - 6).Amount = 10;
        w.b(c.k).Amount = 2;
        w.b(c.k).Max = c.room;
        w.b(1).Amount = c.water;
        w.b(2).Amount = c.food;
        w.b(third).Amount = c.third;
        const auto before = Snapshot();
        box.Clear();
        w.Send(BuildAddCommandVillager(c.k, true));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(box.Shown(), c.text);

        box.Clear();
        w.Send(BuildAddCommandVillager(c.k, false));  // the daily promotion: silent
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(box.Shown(), "");
    }
}

TEST_F(Staffing, PromotionOnlyIntoTheThreeUpperHouses) {
    const auto before = Snapshot();
    for (int k : {0, 1, 5, 7, 24, -6}) w.Send(BuildAddCommandVillager(k, true));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(box.Shown(), "");
}

// Demotion from tier 2 to tier 1: idle person, head count, room below, switch on — in this order.
TEST_F(Staffing, DemotionNeedsAllFourConditions) {
    struct Case {
        const char* why;
        int idle;
        double heads, lowerRoom;
        bool allowed;
        bool moves;
    } cases[] = {
        {"all hold", 1, 3, 5, true, true},         {"no idle person", 0, 3, 5, true, false},
        {"no head count", 1, 0.5, 5, true, false}, {"lower house full", 1, 3, 2, true, false},
        {"switch off", 1, 3, 5, false, false},
    };
    Tier(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        w.b(12).Worker = c.idle;
        w.b(12).Amount = c.heads;
        w.b(6).Worker = 0;
        w.b(6).Amount = 2;
        w.b(6).Max = c.lowerRoom;
        GameModel::ToggleT00 = c.allowed;
        box.Clear();
        w.Send(BuildSubCommand(0));
        EXPECT_EQ(w.b(12).Worker, c.moves ? c.idle - 1 : c.idle);
        EXPECT_EQ(w.b(12).Amount, c.moves ? c.heads - 1 : c.heads);
        EXPECT_EQ(w.b(6).Worker, c.moves ? 1 : 0);
        EXPECT_EQ(w.b(6).Amount, c.moves ? 3 : 2);
        EXPECT_EQ(box.Shown(), "");
    }
}

}  // namespace
}  // namespace Tindrel1EX::testing
