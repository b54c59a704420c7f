// The resource board: its padding helpers, both modes on the real scene, and the mode switch.
#include "scene_fixture.h"

namespace classic_ui_test {
namespace {

// Width counts characters, and each missing one is filled with two spaces, so "12" at width 4 gets
// four. A text that is too wide swaps its last four characters for one 万 and is padded to width -
// 1: "1234567" at 6 becomes "123万", four characters against five, hence two spaces.
TEST(StringCalc, PadsAndShortensNumberTexts) {
    const struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"1000", 4, "1000"},
        {"12", 4, "    12"},
        {"0", 4, "      0"},
        {"12345", 4, "  1万"},      // one too wide: loses four digits, padded to one less
        {"123456", 4, "12万"},      // two too wide
        {"1234567", 6, "  123万"},  // the territory line's case
        {"50% ", 6, "    50% "},
        // Mends: never a second step, never fewer than five characters cut, never a width below 1.
        {"-12345678", 4, "-1234万"},
        {"123", 1, "123"},
        {"1234", 2, "1234"},
        {"12345", 1, "12345"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UIManager::StringCalc(c.text, c.width), c.shown) << c.text << " @" << c.width;
}

// The padding goes between the sign and the digits, again two spaces for each missing character:
// "+0.0" at width 6 lacks two and gets four. A text as wide as asked, or wider, comes back
// unchanged.
TEST(StringInsert, PadsAfterTheSign) {
    EXPECT_EQ(UIManager::StringInsert("+3.5", 5), "+  3.5");
    EXPECT_EQ(UIManager::StringInsert("+0.0", 6), "+    0.0");
    EXPECT_EQ(UIManager::StringInsert("-12.4", 5), "-12.4");
    EXPECT_EQ(UIManager::StringInsert("-123.4", 5), "-123.4");
}

// The arguments are amount, cap, gain per day and fill share. 100 missing at 24 a day take 100 /
// 24 days; at 24 seconds a day that is 100 seconds, about 0.028 hours. A full store or a rate of
// zero or less gives 0, not a negative or infinite time.
TEST(FullTimeCalc, HoursUntilFull) {
    EXPECT_DOUBLE_EQ(UIManager::FullTimeCalc(100, 200, 24, 0.5), 100.0 / 24 * 24 / 3600);
    EXPECT_EQ(UIManager::FullTimeCalc(200, 200, 24, 1), 0);
    EXPECT_EQ(UIManager::FullTimeCalc(100, 200, 0, 0.5), 0);
    EXPECT_EQ(UIManager::FullTimeCalc(100, 200, -5, 0.5), 0);
    EXPECT_EQ(UIManager::FullTimeCalc(0, 0, 24, std::nan("")), 0);
}

class Board : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        // The rates become zero but their keys stay, because a redraw throws on a missing key.
        // Each rate text is then "+0.0", so extra padding comes only from rates a test sets
        // itself.
        for (auto& [key, rate] : rates()) rate = 0;
        save().workSpeedPlus = 1;
        for (int n : {1, 2, 3, 4, 5}) {
            save().Build(n)->Amount = 0;
            save().Build(n)->Max = 200;
        }
    }
    // Expects each row, the last included, to end with a newline, as the board writes them. The
    // final newline adds no empty entry, so the size equals the number of rows.
    std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        std::string text = Label(path);
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
    void ToSettings() { ui.SetToggle(MainTab(4), true); }
};

TEST_F(Board, StockModeLinesUpAmountsToTheTerritoryAndRatesToTheWidest) {
    save().build1.Amount = 12.9;
    save().build2.Amount = 12345;
    save().build3.Amount = -0.5;
    save().build4.Amount = 123456;
    save().build5.Amount = 1000;
    rates()[101] = 3.5;
    rates()[103] = -12.4;
    rates()[135] = 45.6;  // a closed tier's rate still widens every rate text
    RedrawBoard();
    // The territory text 1000 makes amounts four wide, and "-12.4" and "+45.6" make rates five
    // wide. 12.9 is cut to 12 and gets four spaces; -0.5 is cut towards zero and shows no minus.
    EXPECT_EQ(Label(kBoard1),
              "领土:1000\n"
              "清水:    12+  3.5/天\n"
              "食物:  1万+  0.0/天\n"
              "木头:      0-12.4/天\n"
              "石头:12万+  0.0/天\n"
              "文化:1000+  0.0/天\n");
    EXPECT_EQ(Label(kBoard2), "人口:5  生产:1,000% \n");
}

TEST_F(Board, TheTerritoryLineShortensAMillion) {
    save().totalArea = 1234567;
    RedrawBoard();
    EXPECT_EQ(Lines(kBoard1)[0], "领土:  123万");
    // Amounts use the territory's width, 6.
    EXPECT_EQ(Lines(kBoard1)[1], "清水:          0+0.0/天");
}

TEST_F(Board, OpenTiersAddTheirRowsToTheirColumns) {
    // Entry 1 is the lock of the tier's first producer; clearing it alone brings in all five rows
    // of the tier.
    save().resLock130[1] = 0;  // tier 4 open, tier 2 closed: straight after the population line
    RedrawBoard();
    auto second = Lines(kBoard2);
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second[1], "娱乐:      0+0.0/天");
    EXPECT_EQ(second[5], "燃料:      0+0.0/天");
    EXPECT_EQ(Lines(kBoard1).size(), 6u);
    save().resLock110[1] = 0;
    save().resLock120[1] = 0;
    RedrawBoard();
    EXPECT_EQ(Lines(kBoard2).size(), 11u);
    // Tier 2 goes in ahead of tier 4, which moves down: one population line and two tiers of five
    // rows make 11.
    EXPECT_EQ(Lines(kBoard2)[1], "铁矿:      0+0.0/天");
    EXPECT_EQ(Lines(kBoard1).size(), 11u);
    EXPECT_EQ(Lines(kBoard1)[6], "科学:      0+0.0/天");
}

TEST_F(Board, StoreModeShowsLevelsFillAndHoursAndSwitchesBack) {
    save().build1.Amount = 100;
    save().build1.Level = 3;
    save().build2.Level = 12;
    save().build2.Amount = 250;  // above the cap
    rates()[101] = 24;
    rates()[103] = -5;
    save().resLock120[1] = 0;
    save().build21.Level = 123;  // wider than every tier-1 level: shown as it stands
    ToSettings();
    ui.Press(kDown + "/Page500/Button1");
    EXPECT_EQ(Ui()->UpTextToggle, 2);
    const auto first = Lines(kBoard1);
    // Level 3 is padded to the two characters of level 12, and "50% " to six characters. The 100
    // still missing at 24 a day gives 0.028 hours, shown as 0.03.
    EXPECT_EQ(first[1], "清水:Lv  3    50% 0.03h");
    EXPECT_EQ(first[2], "食物:Lv12  125% 0h");
    EXPECT_EQ(first[3], "木头:Lv  1      0% 0h");
    EXPECT_EQ(first[6], "科学:Lv123      0% 0h");
    ui.Press(kDown + "/Page500/Button1");
    EXPECT_EQ(Ui()->UpTextToggle, 1);
    EXPECT_EQ(Lines(kBoard1)[1], "清水:  100+24.0/天");
}

TEST_F(Board, AMissingRateKeyLeavesBothColumnsAsTheyWere) {
    RedrawBoard();
    const std::string first = Label(kBoard1), second = Label(kBoard2);
    rates().erase(133);
    // The new population would change the second column, so equal texts show that the exception
    // came before either label was written.
    save().population = 99;
    EXPECT_THROW(RedrawBoard(), std::out_of_range);
    EXPECT_EQ(Label(kBoard1), first);
    EXPECT_EQ(Label(kBoard2), second);
}

}  // namespace
}  // namespace classic_ui_test
