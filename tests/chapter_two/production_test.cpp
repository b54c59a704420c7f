// Production, storage and land: rates from workers and upkeep, the multiplier, the store, the
// hourly settlement and the land reserves.
#include "t2_fixture.h"

#include <climits>

namespace t2_test {
namespace {

// Every test here begins with a started scene. The two accessors use the ResName value as the
// index of the rate table and as the key of the saved stocks, and both return references, so a
// test can read a rate or overwrite a stock in place.
class T2Production : public T2Scene {
protected:
    void SetUp() override { StartScene(); }
    // A village with nobody at work and no villagers, at multiplier 1.
    void Empty() {
        // Only the head counts are cleared; areas and worker levels stay, so a test that needs a
        // working building must set those itself.
        for (auto& [k, b] : save().BuildList) b.HumNum = 0;
        save().VillagerSum.fill(0);
        save().VillagerIdle.fill(0);
        controller().ResTimes = 1;
    }
    ResJson& row(ResName r) { return tables().reslist[static_cast<int>(r)]; }
    double& stock(ResName r) { return save().ResList.at(static_cast<int>(r)).Amount; }
};

// Output stops at the capacity but input does not: 120 of work against 100 gives Busy 1.2, makes
// 100 / 0.5 = 200 and still consumes 120 / 0.5 = 240. Overstaffing therefore wastes raw material.
TEST_F(T2Production, ABusyBuildingMakesForItsCapacityAndConsumesForAllItsWorkers) {
    Empty();
    // The kitchen: capacity 2 x 50 = 100, workers' work 40 x 3 = 120.
    tables().buildlist[6].BaseWorkAmount = 2;
    BuildData& kitchen = save().BuildList.at(6);
    kitchen.Area = 50;
    kitchen.HumLev = 1;
    kitchen.HumNum = 40;
    controller().UpdateResSpeed();
    EXPECT_FLOAT_EQ(kitchen.Busy, 1.2f);
    EXPECT_DOUBLE_EQ(row(ResName::食物).GetSpeed, 100 / 0.5);
    EXPECT_DOUBLE_EQ(row(ResName::粮食).CostSpeed, 120 * 1.0 / 0.5);
}

TEST_F(T2Production, UpkeepIsADailyCostPerVillagerChargedHourly) {
    Empty();
    save().VillagerSum[0] = 30;  // row 0 costs nothing
    save().VillagerSum[1] = 30;
    controller().UpdateResSpeed();
    // 30 villagers at 2 a day make 60, or 2.5 an hour. Had row 0 been charged too, this would be
    // higher.
    EXPECT_DOUBLE_EQ(row(ResName::饮水).CostSpeed, 30 * 2 / 24.0f);
    EXPECT_DOUBLE_EQ(row(ResName::食物).CostSpeed, 30 * 2 / 24.0f);
    EXPECT_EQ(save().VillagerRoom, 30);
}

TEST_F(T2Production, TheMultiplierScalesEveryRate) {
    Empty();
    save().VillagerSum[1] = 24;
    // 24 villagers at 2 a day cost exactly 2 an hour, so the multiplier alone turns the rate into
    // 3. Upkeep is scaled as well as production.
    controller().ResTimes = 1.5f;
    controller().UpdateResSpeed();
    EXPECT_DOUBLE_EQ(row(ResName::饮水).CostSpeed, 2.0 * 1.5f);
}

// The factor peaks at 1.1 where room / area is 0.6 (30 / 50) and loses the distance from it: 25 /
// 50 is 0.1 away and gives 1.0. An empty village and an overfull one (60 / 50) both stop at the
// floor of 0.8.
TEST_F(T2Production, HousingFactor) {
    const struct {
        int room, area;
        float factor;
    } cases[] = {{30, 50, 1.1f}, {0, 50, 0.8f}, {60, 50, 0.8f}, {25, 50, 1.1f - 0.1f}};
    for (const auto& c : cases) {
        save().VillagerRoom = c.room;
        save().BuildList.at(0).Area = c.area;
        EXPECT_FLOAT_EQ(controller().ShowRate1(), c.factor) << c.room;
    }
}

TEST_F(T2Production, RoadAndAbilityFactors) {
    // Road 20 on 220 built, target 10 % at level 1.
    EXPECT_FLOAT_EQ(controller().ShowRate2(), 110.0f / 100.0f - std::fabs(0.1f - 20.0f / 220.0f));
    // 22 of 220 is exactly the 10 % target, so nothing is subtracted and the level 3 upgrade shows
    // its full 1.12.
    save().BuildList.at(2).Area = 22;
    save().UpgradeList.at(4).Lv = 3;
    EXPECT_FLOAT_EQ(controller().ShowRate2(), 1.12f);
    save().BuildList.at(2).Area = 220;  // all road: the floor
    EXPECT_FLOAT_EQ(controller().ShowRate2(), 0.8f);
    // 30 level-1 villagers of ability 3.
    EXPECT_FLOAT_EQ(controller().ShowRate3(), 90 / 10000.0f + 1);
    // The speed-up is one more factor in ResTimes, multiplied with the three rates.
    controller().OfflineTimes = 2;
    controller().UpdateResRate();
    EXPECT_FLOAT_EQ(controller().ResTimes,
                    controller().ShowRate1() * controller().ShowRate2() * controller().ShowRate3() * 2);
}

TEST_F(T2Production, TheNewVillageStoreHoldsFiveThousand) {
    EXPECT_EQ(save().ResRoom1Max, 5000);
    EXPECT_EQ(save().ResRoom1, 400);  // 100 + 100 + 200, one unit of room each
}

TEST_F(T2Production, AFullStoreStopsEveryRateAndShowsTheTrimButtons) {
    // The store starts with 400 of 5000, so 4600 more reaches the limit exactly, and reaching it
    // already counts as full. Consumption stops along with production; one unit less, further
    // down, starts the rates again.
    stock(ResName::木材) += 4600;  // exactly full
    controller().UpdateResSpeed();
    for (const ResJson& r : tables().reslist) {
        EXPECT_EQ(r.GetSpeed, 0) << r.Name;
        EXPECT_EQ(r.CostSpeed, 0) << r.Name;
    }
    EXPECT_TRUE(LogHas("物资存储空间已满，停止生产！"));
    stock(ResName::木材) -= 1;
    controller().UpdateResSpeed();
    EXPECT_GT(row(ResName::木材).GetSpeed, 0);
}

TEST_F(T2Production, ANegativeStockLowersEveryRateAndEndsTheSpeedUp) {
    controller().UpdateResSpeed();
    // The normal rate is taken before the stock turns negative, as the base for the 0.8 check
    // below.
    const double wood = row(ResName::木材).GetSpeed;
    stock(ResName::石材) = -0.01;
    controller().UpdateResSpeed();
    EXPECT_DOUBLE_EQ(row(ResName::木材).GetSpeed, wood * 0.8);
    EXPECT_TRUE(LogHas("有资源为负，所有生产减少"));
    // Accelerated: the switch-off recomputes at multiplier 1 (posting the line itself) and the
    // outer update posts it again.
    stock(ResName::石材) = 0;
    // The speed-up needs banked time; the assertion below makes sure it really switched on before
    // the test watches it end.
    save().offlineTimeSum = 1000;
    T2UIStatics::ChangeOfflineTimes();
    ASSERT_EQ(controller().OfflineTimes, 10);
    stock(ResName::石材) = -0.01;
    // The warning was already posted once above, so only the lines added after this point are
    // compared.
    const auto before = LogLines().size();
    controller().UpdateResSpeed();
    EXPECT_EQ(controller().OfflineTimes, 1);
    const auto lines = LogLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + before, lines.end()),
              (std::vector<std::string>{"有资源为负，所有生产减少", "生产速度恢复正常。", "有资源为负，所有生产减少"}));
}

TEST_F(T2Production, TheHourSettlesEveryStockByItsNetRate) {
    // The rates must be current before the expected stocks are built from them, because the
    // settlement adds GetSpeed and subtracts CostSpeed for each resource.
    controller().UpdateResSpeed();
    std::vector<double> expected;
    for (std::size_t k = 0; k < save().ResList.size(); ++k)
        expected.push_back(save().ResList.at(static_cast<int>(k)).Amount + tables().reslist[k].GetSpeed -
                           tables().reslist[k].CostSpeed);
    const double water = save().AreaData1[3], wood = save().AreaData1[4];
    const double madeWater = row(ResName::清水).GetSpeed, madeWood = row(ResName::木材).GetSpeed;
    // From minute 54 a single MinTrigger reaches the hour and its settlement.
    save().min = 54;
    controller().MinTrigger();
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_DOUBLE_EQ(save().ResList.at(static_cast<int>(k)).Amount, expected[k]) << k;
    // The land reserve falls by everything made, not by the net rate: what the village consumes in
    // the same hour still came out of the ground.
    EXPECT_DOUBLE_EQ(save().AreaData1[3], water - madeWater);
    EXPECT_DOUBLE_EQ(save().AreaData1[4], wood - madeWood);
}

TEST_F(T2Production, AnExhaustedReserveOnLandIsReplacedByTheNextBlock) {
    // The overdraft of 5 is carried into the next block, which is why both bounds below are 5
    // lower. Ten units of this land are used up and become free land in Area[1].
    save().AreaData1[3] = -5;
    const int free = save().Area[1];
    controller().CheckAreaRes();
    EXPECT_EQ(save().Area[3], 190);
    EXPECT_EQ(save().Area[1], free + 10);
    EXPECT_GE(save().AreaData1[3], 100000 - 5);
    EXPECT_LE(save().AreaData1[3], 999999 - 5);
    EXPECT_TRUE(LogHas("一块地的水资源枯竭了，剩余面积190"));
    // Kinds 7 to 19 change without a text; kinds below 10 units are left alone.
    save().AreaData1[7] = 0;
    save().AreaData1[9] = 0;
    const auto lines = LogLines().size();
    controller().CheckAreaRes();
    EXPECT_EQ(save().Area[7], 90);
    // This kind has no land to give up, so its empty reserve stays at 0 and the area does not go
    // negative.
    EXPECT_EQ(save().Area[9], 0);
    EXPECT_EQ(save().AreaData1[9], 0);
    EXPECT_EQ(LogLines().size(), lines);
}

TEST_F(T2Production, WaterLandWithNeitherLandNorReserveMakesNoWater) {
    // With no land left there is no next block to open, so the reserve stays at -5. The hour then
    // takes only the consumption from the stock and adds no water.
    save().Area[3] = 0;
    save().AreaData1[3] = -5;
    controller().UpdateResSpeed();
    const double water = stock(ResName::清水);
    const double used = row(ResName::清水).CostSpeed;
    save().min = 54;
    controller().MinTrigger();
    EXPECT_TRUE(LogHas("水资源已枯竭"));
    EXPECT_DOUBLE_EQ(stock(ResName::清水), water - used);
    EXPECT_DOUBLE_EQ(save().AreaData1[3], -5);
}

TEST_F(T2Production, TimeUntilTheStoreIsFull) {
    controller().UpdateResSpeed();
    controller().FullTimeCalc();
    double net = 0;
    for (const ResJson& r : tables().reslist) net += r.GetSpeed - r.CostSpeed;
    // The cast drops the fraction, so the expected value has to be cut in the same way rather than
    // rounded.
    EXPECT_EQ(save().fulltime, static_cast<int>((5000 - 400) * 10 / net));
    // With nobody working or eating the net rate is 0; the time must then be 0 instead of the
    // result of a division by zero.
    Empty();
    controller().UpdateResSpeed();
    controller().FullTimeCalc();
    EXPECT_EQ(save().fulltime, 0);
}

// Each call trims its own group: DecRes1 takes food from 100 to 99, DecRes2 takes wood from 200 to
// 198. A negative stock is skipped, since 1 % of -3 would move it towards zero, and an empty one
// stays at 0.
TEST_F(T2Production, TrimmingTakesOnePercentOfPositiveStocks) {
    stock(ResName::饮水) = -3;
    controller().DecRes1();
    EXPECT_EQ(stock(ResName::饮水), -3);
    EXPECT_DOUBLE_EQ(stock(ResName::食物), 99);
    controller().DecRes2();
    EXPECT_DOUBLE_EQ(stock(ResName::木材), 198);
    EXPECT_EQ(stock(ResName::石材), 0);
}

TEST_F(T2Production, TotalAbilitySetsTheOfflineCap) {
    save().VillagerSum[0] = 30;
    save().VillagerSum[1] = 100;
    // The call also stores offlineTimeMax, checked next. The 30 villagers of row 0 add nothing:
    // 100 x 3 = 300.
    EXPECT_EQ(controller().GetTotalAbility(), 300);
    EXPECT_EQ(save().offlineTimeMax, 9000);
}

TEST_F(T2Production, ProductsPastTheIntRangeSaturate) {
    save().VillagerSum[0] = 2000000;
    save().VillagerSum[1] = 2000000;  // ability 6,000,000
    EXPECT_EQ(controller().GetTotalAbility(), 6000000);
    EXPECT_EQ(save().offlineTimeMax, INT_MAX);
    // 400 x 6,000,000 = 2,400,000,000 is past INT_MAX (2,147,483,647). A wrapped, negative maximum
    // would make any stock look like a full store, so the limit has to saturate.
    controller().ResRoomNum = 400;
    save().BuildList.at(1).Area = 6000000;
    controller().UpdateResSpeed();
    EXPECT_EQ(save().ResRoom1Max, INT_MAX);
    // A positive cap does not shrink the bank, and a full store is not reported.
    EXPECT_FALSE(LogHas("物资存储空间已满，停止生产！"));
    save().offlineTimeSum = 0;
    // Moving the last time stamp back by 20 stands for 20 units of elapsed time, which MinTrigger
    // must add to the empty bank in full.
    save().lastTimeStamp -= 20;
    controller().MinTrigger();
    EXPECT_EQ(save().offlineTimeSum, 20);
}

// Below 10000 each further digit removes two leading spaces. From there four significant digits
// are kept, and the unit is chosen before rounding: 99999999 is 9999.9999万 and prints as 10000万,
// not as 1亿 (a hundred million). Negative numbers are replaced by a word.
TEST(T2PrintInt, Table) {
    const struct {
        int i;
        const char* text;
    } cases[] = {{-1, "负数"},           {0, "          0"},      {7, "          7"},   {10, "        10"},
                 {999, "      999"},     {1000, "    1000"},      {9999, "    9999"},   {10000, "1.000万"},
                 {12345, "1.235万"},     {123456, "12.35万"},     {1234567, "123.5万"}, {12345678, " 1235万"},
                 {99999999, " 10000万"}, {2000000000, "20.000亿"}};
    for (const auto& c : cases) EXPECT_EQ(T2Controller::PrintInt(c.i), c.text) << c.i;
}

}  // namespace
}  // namespace t2_test
