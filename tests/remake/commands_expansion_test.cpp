// Expand button dispatch, producer expansion and house expansion.

#include <gtest/gtest.h>

#include "economy_messages.h"
#include "economy_world.h"
#include "remake/core/BuildExCommands.h"

namespace Tindrel1EX::testing {
namespace {

class Expansion : public ::testing::Test {
protected:
    EconomyWorld w;
    MessageWatch box{w};
    static constexpr double kLand = BuildExCommand2::kLandFactor;
    static constexpr double kGrowth = BuildExCommand2::kGrowthFactor;
};

TEST(ExpansionFactors, AreTheSinglePrecisionConstantsWidened) {
    EXPECT_EQ(BuildExCommand2::kLandFactor, 0.029999999329447746);
    EXPECT_EQ(BuildExCommand2::kGrowthFactor, 1.0299999713897705);
}

TEST_F(Expansion, ProducerPaysItsCapInItsOwnProduct) {
    BuildItem& well = w.b(1);
    well.Amount = 250;
    well.Max = 200;
    well.Level = 1;
    w.save().RestArea = 1000;
    w.Send(BuildExCommand(1));
    EXPECT_DOUBLE_EQ(well.Amount, 50);
    EXPECT_EQ(well.Max, 200 * kGrowth);
    EXPECT_EQ(well.Level, 2);
    EXPECT_EQ(w.save().RestArea, 1000 - 200 * kGrowth * kLand);  // about 6.18, on the new cap
    EXPECT_EQ(box.Shown(), "水井已扩建");
}

TEST_F(Expansion, LandIsTestedOnTheOldCapAndChargedOnTheNew) {
    BuildItem& well = w.b(1);
    well.Amount = 200;
    well.Max = 200;
    w.save().RestArea = 6.0;  // 200 * 0.03f is just under 6
    w.Send(BuildExCommand2(1));
    EXPECT_EQ(well.Level, 2);
    EXPECT_NEAR(w.save().RestArea, -0.18, 1e-6);
}

TEST_F(Expansion, ProducerRefusals) {
    struct Case {
        const char* why;
        double stock, cap, cost, land;
        bool autoLevelAfter;
        const char* text;
    } cases[] = {
        {"stock below the cap", 150, 200, 1.0, 1000, true, "水井扩建需求：200清水"},
        {"cost ratio applied and truncated", 150, 200, 0.8333, 1000, true, "水井扩建需求：166清水"},
        {"too little land", 1e6, 200, 1.0, 5.99, false, "空余领土不足，自动扩建关闭"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BuildItem& well = w.b(1);
        well.Amount = c.stock;
        well.Max = c.cap;
        well.Level = 1;
        well.AutoLevel = true;
        w.save().BuildExCost = c.cost;
        w.save().RestArea = c.land;
        box.Clear();
        w.Send(BuildExCommand(1));
        EXPECT_EQ(well.Amount, c.stock);
        EXPECT_EQ(well.Max, c.cap);
        EXPECT_EQ(well.Level, 1);
        EXPECT_EQ(w.save().RestArea, c.land);
        EXPECT_EQ(well.AutoLevel, c.autoLevelAfter);
        EXPECT_EQ(box.Shown(), c.text);
    }
}

TEST_F(Expansion, ProducerCommandOnAHouseSwitchesItsAutomaticExpansionOff) {
    w.b(0).AutoLevel = true;
    w.Send(BuildExCommand2(0));
    EXPECT_FALSE(w.b(0).AutoLevel);
    EXPECT_EQ(w.b(0).Max, 10);
    EXPECT_EQ(box.Shown(), "空余领土不足，自动扩建关闭");
}

TEST_F(Expansion, FirstHutExpansion) {
    w.b(1).Amount = 100;
    w.b(2).Amount = 150;
    const double land = w.save().RestArea;
    w.Send(BuildExCommand(0));
    EXPECT_EQ(w.b(1).Amount, 0);
    EXPECT_EQ(w.b(2).Amount, 50);
    EXPECT_EQ(w.b(0).Max, 11);
    EXPECT_EQ(w.b(0).Level, 11);
    EXPECT_EQ(w.save().RestArea, land - 1);
    EXPECT_EQ(box.Shown(), "草屋已扩建");
}

TEST_F(Expansion, HousePricesByTier) {
    struct Case {
        int k, first, second;
        double perRoom;
        const char* refusal;
    } cases[] = {
        {0, 1, 2, 10, "草屋扩建需求：40清水、食物"},
        {6, 3, 5, 100, "木屋扩建需求：400木头、文化"},
        {12, 4, 11, 200, "石屋扩建需求：800石头、知识"},
        {18, 16, 17, 500, "住宅扩建需求：2000建材、科学"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        BuildItem& house = w.b(c.k);
        house.Max = 4;
        house.Level = 1;
        const double cost = c.perRoom * 4;
        w.b(c.first).Amount = cost;
        w.b(c.second).Amount = cost - 1;
        const double land = w.save().RestArea;
        box.Clear();
        w.Send(BuildExCommandHouse(c.k, true));
        EXPECT_EQ(house.Max, 4);
        EXPECT_EQ(w.b(c.first).Amount, cost);
        EXPECT_EQ(box.Shown(), c.refusal);

        box.Clear();
        w.Send(BuildExCommandHouse(c.k, false));
        EXPECT_EQ(box.Shown(), "");

        w.b(c.second).Amount = cost;
        w.Send(BuildExCommandHouse(c.k, false));  // a success shows even without messages
        EXPECT_EQ(house.Max, 5);
        EXPECT_EQ(house.Level, 2);
        EXPECT_EQ(w.b(c.first).Amount, 0);
        EXPECT_EQ(w.b(c.second).Amount, 0);
        EXPECT_EQ(w.save().RestArea, land - 1);
        EXPECT_EQ(box.Shown(), house.Name + "已扩建");
    }
}

TEST_F(Expansion, HouseButtonNeedsOneUnitOfLand) {
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    w.save().RestArea = 0.5;
    w.Send(BuildExCommand(0));
    EXPECT_EQ(w.b(0).Max, 10);
    EXPECT_EQ(w.b(1).Amount, 1e6);
    EXPECT_EQ(box.Shown(), "空余领土不足");
}

TEST_F(Expansion, HouseCommandItselfDoesNotTestLand) {
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    w.save().RestArea = 0.5;
    w.Send(BuildExCommandHouse(0, true));
    EXPECT_EQ(w.b(0).Max, 11);
    EXPECT_EQ(w.save().RestArea, -0.5);
}

TEST_F(Expansion, LockedRowUnlocksInsteadOfExpanding) {
    w.b(1).Amount = 500;
    w.b(2).Amount = 500;
    w.b(5).Max = 200;
    w.Send(BuildExCommand(5));
    EXPECT_EQ(w.b(5).Level, 1);
    EXPECT_EQ(w.b(5).Max, 200);
    EXPECT_EQ(w.b(1).Amount, 300);
}

TEST_F(Expansion, TheSelectedTierPicksTheBuilding) {
    w.model().LeftTogNum.SetValue(2);
    BuildItem& coal = w.b(13);
    coal.Level = 3;
    coal.Amount = 200;
    coal.Max = 200;
    w.Send(BuildExCommand(1));
    EXPECT_EQ(coal.Level, 4);
    EXPECT_EQ(w.b(1).Level, 1);
}

TEST_F(Expansion, OtherIndexesOfTheHouseCommandDoNothing) {
    w.b(1).Amount = 1e6;
    w.b(2).Amount = 1e6;
    for (int k : {1, 5, 7, 24}) w.Send(BuildExCommandHouse(k, true));
    EXPECT_EQ(w.b(1).Amount, 1e6);
    EXPECT_EQ(box.Shown(), "");
}

}  // namespace
}  // namespace Tindrel1EX::testing
