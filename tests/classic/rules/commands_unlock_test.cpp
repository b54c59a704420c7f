// The unlock list: prices, bought entries, what each purchase opens, the line after UnLockEvent.
#include <gtest/gtest.h>

#include "classic/rules/Page200ButtonCommand.h"
#include "classic_fixture.h"
#include "event_spy.h"

namespace classic_test {
namespace {

// Each test gets a started scene from ClassicScene and purchases by running the command itself,
// without going through a button.
class Unlock : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        // Starting the scene may leave text in the log. Clearing it here lets a test compare
        // CurrentText with an empty string at the moment the event fires.
        MSGManager::Instance()->CurrentText.clear();
    }
    void Buy(int index) { Page200ButtonCommand{}.Execute(index, -1); }
    SingleSave& s() { return save(); }
};

TEST_F(Unlock, ANewGameCanBuyNothing) {
    const std::string before = SingleSave::Serialize(s());
    EventSpy spy;
    // The range starts one below the first entry, so an index outside the list has to leave the
    // save as untouched as an entry that can't be paid for.
    for (int i = -1; i <= 29; ++i) Buy(i);
    EXPECT_EQ(SingleSave::Serialize(s()), before);
    EXPECT_TRUE(spy.raised.empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(Unlock, TheSchoolOpensTheNextEntryTheItemAndItsUpgrade) {
    s().build1.Amount = 200;
    s().build2.Amount = 200;
    // The marker tells "the event never ran" apart from "the event ran with an empty log", since
    // only the handler replaces it.
    std::string logAtUnlock = "unset";
    struct Spy {
        std::string* seen;
        void OnUnLock() { *seen = MSGManager::Instance()->CurrentText; }
    } spy{&logAtUnlock};
    UnLockEvent::Register(&spy, &Spy::OnUnLock);
    Buy(0);
    // The bus was given the address of a local object, so it must be removed before the function
    // returns.
    UnLockEvent::UnRegister(&spy, &Spy::OnUnLock);
    EXPECT_EQ(s().build1.Amount, 0.0);
    EXPECT_EQ(s().build2.Amount, 0.0);
    EXPECT_EQ(s().page200Lock[0], 2);
    EXPECT_EQ(s().page200Lock[1], 0);
    EXPECT_EQ(s().resLock100[5], 0);
    EXPECT_EQ(s().page210Lock[0], 0);
    EXPECT_EQ(logAtUnlock, "");  // the event ran before the line
    EXPECT_TRUE(LogHas("小学已解锁"));
}

TEST_F(Unlock, OneShortRefusesTheWholePurchase) {
    // The other stock, build25, is sufficient, so its unchanged 2000 shows that nothing is taken
    // until both prices are met.
    s().build5.Amount = 29999;
    s().build25.Amount = 2000;
    Buy(17);
    EXPECT_EQ(s().page200Lock[17], 1);
    EXPECT_EQ(s().build25.Amount, 2000.0);
    s().build5.Amount = 30000;
    Buy(17);
    EXPECT_EQ(s().page200Lock[17], 2);
    EXPECT_EQ(s().page200Lock[18], 0);
    EXPECT_EQ(s().resLock130[1], 0);
    EXPECT_EQ(s().build5.Amount, 0.0);
    EXPECT_EQ(s().build25.Amount, 0.0);
    EXPECT_TRUE(LogHas("休息室已解锁"));
}

TEST_F(Unlock, PricesFollowTheFactorsOfEachEntry) {
    s().build25.Amount = 2000;
    s().build24.Amount = 2000;
    s().build33.Amount = 100;
    Buy(20);
    EXPECT_EQ(s().page200Lock[20], 2);
    EXPECT_EQ(s().build33.Amount, 0.0);
    EXPECT_EQ(s().resLock130[4], 0);
    EXPECT_EQ(s().page200Lock[21], 0);
}

TEST_F(Unlock, ArmyEntriesOpenTheirArmyItemsAndNameTheSoldiers) {
    s().build1.Amount = s().build2.Amount = 1000;
    Buy(8);
    EXPECT_EQ(s().page400Lock[2], 0);
    EXPECT_EQ(s().page400Lock[3], 0);
    EXPECT_EQ(s().page210Lock[1], 0);
    EXPECT_EQ(s().page210Lock[3], 0);
    EXPECT_EQ(s().page200Lock[9], 0);
    EXPECT_TRUE(LogHas("战士已解锁"));
    s().build32.Amount = 8000;
    s().build33.Amount = 2000;
    Buy(28);
    EXPECT_EQ(s().page400Lock[9], 0);
    EXPECT_TRUE(LogHas("蒸汽城堡已解锁"));
}

TEST_F(Unlock, EntryTwentySixAndIndexesOutsideTheListDoNothing) {
    // With stocks this large, a refusal can't come from a price.
    for (int n : {1, 2, 3, 4, 5, 11, 12, 21, 22, 23, 24, 25, 32, 33, 34}) s().Build(n)->Amount = 1e9;
    EventSpy spy;
    Buy(26);
    Buy(29);
    Buy(-1);
    EXPECT_TRUE(spy.raised.empty());
    EXPECT_EQ(s().page200Lock[26], 1);
}

TEST_F(Unlock, ABoughtEntryCanBeSoldAgain) {
    // Both purchases go through: 800 less two payments of 200 leaves 400, and each writes its own
    // line.
    s().build4.Amount = 800;
    s().build5.Amount = 800;
    Buy(2);
    Buy(2);
    EXPECT_EQ(s().build4.Amount, 400.0);
    EXPECT_EQ(LogCount("铁矿场已解锁"), 2);
}

}  // namespace
}  // namespace classic_test
