// Unlocking buildings for their fixed prices.

#include <gtest/gtest.h>

#include "economy_messages.h"
#include "economy_world.h"
#include "remake/core/BuildUnlockCommand.h"

namespace Tindrel1EX::testing {
namespace {

class Unlock : public ::testing::Test {
protected:
    EconomyWorld w;
    MessageWatch box{w};

    void Empty() {
        for (BuildItem& b : w.save().Builds) b.Amount = 0;
    }
};

TEST_F(Unlock, PrimarySchoolWithExactlyThePrice) {
    Empty();
    w.b(1).Amount = 200;
    w.b(2).Amount = 200;
    const int clicks = GameModel::mClickTime;
    w.Send(BuildUnlockCommand(5));
    EXPECT_EQ(w.b(5).Level, 1);
    EXPECT_EQ(w.b(1).Amount, 0);
    EXPECT_EQ(w.b(2).Amount, 0);
    EXPECT_EQ(GameModel::mClickTime, clicks + 1);
    EXPECT_EQ(box.Shown(), "");
    EXPECT_EQ(box.LastLogLine(), "小学已解锁");
}

TEST_F(Unlock, RefusalKeepsEveryStock) {
    Empty();
    w.b(1).Amount = 199;
    w.b(2).Amount = 500;
    w.Send(BuildUnlockCommand(5));
    EXPECT_EQ(w.b(5).Level, 0);
    EXPECT_EQ(w.b(1).Amount, 199);
    EXPECT_EQ(w.b(2).Amount, 500);
    EXPECT_EQ(box.Shown(), "小学解锁：需求清水食物各200");
    EXPECT_EQ(box.LastLogLine(), "");
}

// Every row: with one unit too little of each stock in turn it is refused with its text and
// nothing is taken; with the full price it unlocks and takes exactly the price.
TEST_F(Unlock, EveryPriceTableRow) {
    struct Row {
        int k;
        const char* name;
        const char* text;
    } rows[] = {
        {5, "小学", "解锁：需求清水食物各200"},
        {6, "木屋", "解锁：需求木头石头文化各200"},
        {7, "铁矿场", "解锁：需求石头文化各200"},
        {8, "狩猎场", "解锁：需求食物文化各200"},
        {9, "铁匠铺", "解锁：需求铁矿文化各200"},
        {10, "裁缝铺", "解锁：需求皮革文化各200"},
        {11, "中学", "解锁：需求工具衣物各100"},
        {12, "石屋", "解锁：需求石头2000 工具知识各500"},
        {13, "煤矿井", "解锁：需求木头2000 工具知识各500"},
        {14, "炼铁炉", "解锁：需求铁矿知识各1000 煤炭500"},
        {15, "发电机", "解锁：需求知识2000 煤炭1000"},
        {16, "建材厂", "解锁：需求煤炭铁锭电力各500"},
        {17, "大学", "解锁：需求建材500"},
        {18, "住宅", "解锁：需求建材科学各2000"},
        {19, "休息室", "解锁：需求科学3000 知识1万 文化2万"},
        {20, "加工厂", "解锁：需求建材科学各3000"},
        {21, "制造厂", "解锁：需求建材3000 零件300"},
        {22, "钻油井", "解锁：需求建材5000 机械300"},
        {23, "炼油厂", "解锁：需求建材1万 机械500"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto price = BuildUnlockCommand::PriceOf(r.k);
        ASSERT_FALSE(price.costs.empty());
        EXPECT_EQ(price.text, r.text);
        for (std::size_t short_ = 0; short_ < price.costs.size(); ++short_) {
            Empty();
            for (std::size_t j = 0; j < price.costs.size(); ++j)
                w.b(price.costs[j].stock).Amount = price.costs[j].amount - (j == short_ ? 1 : 0);
            w.b(r.k).Level = 0;
            box.Clear();
            w.Send(BuildUnlockCommand(r.k));
            EXPECT_EQ(w.b(r.k).Level, 0);
            EXPECT_EQ(box.Shown(), std::string(r.name) + r.text);
            for (std::size_t j = 0; j < price.costs.size(); ++j)
                EXPECT_EQ(w.b(price.costs[j].stock).Amount, price.costs[j].amount - (j == short_ ? 1 : 0));
        }
        Empty();
        for (const auto& c : price.costs) w.b(c.stock).Amount = c.amount + 7;
        w.b(r.k).Level = 0;
        box.Clear();
        w.Send(BuildUnlockCommand(r.k));
        EXPECT_EQ(w.b(r.k).Level, 1);
        for (const auto& c : price.costs) EXPECT_EQ(w.b(c.stock).Amount, 7);
        EXPECT_EQ(box.LastLogLine(), std::string(r.name) + "已解锁");
        EXPECT_EQ(box.Shown(), "");
    }
}

TEST_F(Unlock, RestRoomNeedsItsScienceToo) {
    Empty();
    w.b(5).Amount = 20000;
    w.b(11).Amount = 10000;
    w.b(17).Amount = 2999;
    w.Send(BuildUnlockCommand(19));
    EXPECT_EQ(w.b(19).Level, 0);
    EXPECT_EQ(w.b(5).Amount, 20000);
    EXPECT_EQ(box.Shown(), "休息室解锁：需求科学3000 知识1万 文化2万");
}

TEST_F(Unlock, SetsLevelOneWhateverItWas) {
    w.b(8).Level = 7;
    w.b(2).Amount = 200;
    w.b(5).Amount = 200;
    w.Send(BuildUnlockCommand(8));
    EXPECT_EQ(w.b(8).Level, 1);
}

TEST_F(Unlock, IndexesWithoutAPriceDoNothing) {
    for (int k : {-1, 0, 1, 4, 24}) {
        EXPECT_TRUE(BuildUnlockCommand::PriceOf(k).costs.empty()) << k;
        w.Send(BuildUnlockCommand(k));
    }
    EXPECT_EQ(w.b(1).Level, 1);
    EXPECT_EQ(w.b(1).Amount, 100);
    EXPECT_EQ(box.Shown(), "");
    EXPECT_EQ(box.LastLogLine(), "");
}

}  // namespace
}  // namespace Tindrel1EX::testing
