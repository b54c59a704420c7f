// The ranking window of the settings page, filled from all players' cloud records.
#include <gtest/gtest.h>

#include <string>

#include "cloud_fixture.h"

namespace remake_test {
namespace {

// Seeds the store with other players' records, opens the settings page over a village of 30 people
// and reads the ranking window back as columns of newline-ended rows. The order matters: a version
// record of the test's own comes first, then the seeded players, then Open, then PressRanking,
// because the first press sends the query and a record added later is not listed. The player's own
// record takes part as well and, with 30 people, sorts below the seeded players. Holding or
// failing the store after Open reaches the ranking query and leaves the start's queries alone.
const std::string kSet = "Canvas/MainPanel/SetPanel/Panel/";
const std::string kRankingButton = kSet + "Buttons/LinkButton";
const std::string kWindow = kSet + "LinkText";

// Columns 0 to 6 hold the row number, name, population, territory, LinkTimes, Days and Version,
// one line per record in each.
std::string Column(int k) { return kWindow + "/Text" + std::to_string(k); }

class Ranking : public CloudScene {
protected:
    // Another player's record, as their own game made it.
    void Player(const std::string& name, int population, int version, std::optional<int> error = 0,
                Value area = std::int64_t{1000}) {
        // Holds 24 hex digits and the closing zero. The counter is raised before use, so the first
        // player gets an id ending in 1 and no two players of one test share an id.
        char id[25];
        std::snprintf(id, sizeof id, "%024x", ++others_);
        std::map<std::string, Value> values{{"UserID", std::string(id)},
                                            {"UserName", name},
                                            {"Population", std::int64_t{population}},
                                            {"LinkTimes", std::int64_t{3}},
                                            {"Days", std::int64_t{12}},
                                            {"Version", std::int64_t{version}},
                                            {"TotalArea", area}};
        // With std::nullopt the key is left out altogether, which is a different case from a
        // stored 0.
        if (error) values["Error"] = std::int64_t{*error};
        Put(id, values);
    }
    // The remake with the settings page open, the player's own record made (30 people).
    void Open() {
        // The save file must exist before the start, and WriteVillage ends by resetting the
        // statics, so it cannot follow StartAndSettle.
        WriteVillage(30);
        StartAndSettle();
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    }
    // Presses the ranking button and waits for the window to fill.
    void PressRanking() {
        ui.Press(kRankingButton);
        // Goes just past the half second after which the window opens even without an answer.
        harness.StepSeconds(0.6);
    }
    // Each row ends in a newline, so an unfilled window gives an empty string while a row without
    // a name still gives "\n".
    std::string Names() { return ui.Label(Column(1)); }

    int others_ = 0;
};

// The fourth number of the version record is the row count. With 3, the populations 900, 700 and
// 500 stay, and 300, 100 and the player's own 30 fall off. The lowest version is 35 here too, and
// records of version 35 are still listed.
TEST_F(Ranking, TheHighestPopulationsAreListedUpToTheRecordsRowCount) {
    UseStore(VersionRecord{35, 35, 35, 3});
    Player("一号", 100, 35);
    Player("二号", 900, 35);
    Player("三号", 500, 35);
    Player("四号", 700, 35);
    Player("五号", 300, 35);
    Open();
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(ui.Label(Column(0)), "1\n2\n3\n");
    EXPECT_EQ(Names(), "二号\n四号\n三号\n");
    EXPECT_EQ(ui.Label(Column(2)), "900\n700\n500\n");
    EXPECT_EQ(ui.Label(Column(3)), "1000\n1000\n1000\n");
    EXPECT_EQ(ui.Label(Column(4)), "3\n3\n3\n");
    EXPECT_EQ(ui.Label(Column(5)), "12\n12\n12\n");
    EXPECT_EQ(ui.Label(Column(6)), "35\n35\n35\n");
}

struct LowCase {
    int lowVersion;
    const char* names;  // of the players of versions 30, 31, 34, 35 (population in that order)
};

class LowestVersion : public Ranking, public ::testing::WithParamInterface<LowCase> {};

TEST_P(LowestVersion, ListsOnlyRecordsAboveItAndNeverVersion30) {
    UseStore(VersionRecord{35, GetParam().lowVersion, 35, 10});
    Player("v30", 400, 30);
    Player("v31", 300, 31);
    Player("v34", 200, 34);
    Player("v35", 100, 35);
    Open();
    PressRanking();
    // The player's own record (30 people, version 35) comes last.
    EXPECT_EQ(Names(), std::string(GetParam().names) + kMyName + "\n");
}

// The bound is inclusive: 31 keeps v31 and 35 keeps v35. Version 30 is missing even with a bound
// of 0, which would admit it, so it is left out by a rule of its own.
INSTANTIATE_TEST_SUITE_P(Table, LowestVersion,
                         ::testing::Values(LowCase{0, "v31\nv34\nv35\n"}, LowCase{31, "v31\nv34\nv35\n"},
                                           LowCase{35, "v35\n"}));

// The two marked players have the highest populations, so sorting or the row count cannot be what
// drops them. A missing mark counts like 0.
TEST_F(Ranking, RecordsMarkedOneOrTwoAreNeverListedThoseWithoutAMarkAre) {
    Player("mark1", 500, 35, 1);
    Player("mark2", 400, 35, 2);
    Player("nomark", 300, 35, std::nullopt);
    Player("mark0", 200, 35, 0);
    Open();
    PressRanking();
    EXPECT_EQ(Names(), std::string("nomark\nmark0\n") + kMyName + "\n");
}

TEST_F(Ranking, TerritoryIsWrittenAsTheGameWritesNumbers) {
    Player("大户", 500, 35, 0, std::int64_t{15000});
    Open();
    PressRanking();
    // 15000 is 1.5 times 万 (ten thousand). Only the first line is compared, since the player's own
    // territory follows it.
    EXPECT_EQ(ui.Label(Column(3)).substr(0, std::string("1.5万\n").size()), "1.5万\n");
}

TEST_F(Ranking, TheSecondPressClosesAndTheThirdOpensWithoutANewQuery) {
    Player("一号", 100, 35);
    Open();
    // Counted after Open because the start has already searched the same class for the player's
    // own record.
    const int before = Requests("find Tindrel1EX");
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(Requests("find Tindrel1EX"), before + 1);
    ui.Press(kRankingButton);
    EXPECT_FALSE(ui.Visible(kWindow));
    Player("后来者", 999, 35);  // arrives after the query: not listed in this run
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(Requests("find Tindrel1EX"), before + 1);
    EXPECT_EQ(Names(), std::string("一号\n") + kMyName + "\n");
}

TEST_F(Ranking, AnAnswerLaterThanHalfASecondFillsTheOpenWindowWhenItArrives) {
    Player("一号", 100, 35);
    Open();
    // Held only now, so the start's queries are answered and the ranking query alone waits.
    store->Hold();
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(Names(), "");
    store->Release();
    // Two steps suffice: a late answer goes straight into the open window without another
    // half-second wait.
    harness.Step(2);
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(Names(), std::string("一号\n") + kMyName + "\n");
    EXPECT_EQ(ui.Label(Column(0)), "1\n2\n");
    // Closing and opening again shows the same rows without a new query.
    const int asked = Requests("find Tindrel1EX");
    ui.Press(kRankingButton);
    PressRanking();
    EXPECT_EQ(Names(), std::string("一号\n") + kMyName + "\n");
    EXPECT_EQ(Requests("find Tindrel1EX"), asked);
}

TEST_F(Ranking, AWindowClosedBeforeTheAnswerStaysClosedAndTheNextOpeningShowsTheRows) {
    Player("一号", 100, 35);
    Open();
    store->Hold();
    PressRanking();
    // PressRanking opened the window, so this press closes it while the query is still unanswered.
    ui.Press(kRankingButton);
    EXPECT_FALSE(ui.Visible(kWindow));
    store->Release();
    harness.Step(2);
    EXPECT_FALSE(ui.Visible(kWindow));
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    EXPECT_EQ(Names(), std::string("一号\n") + kMyName + "\n");
}

TEST_F(Ranking, AFailedQueryShowsEmptyColumnsAndIsNotRepeated) {
    Player("一号", 100, 35);
    Open();
    // Placed after Open so that the ranking query is the request that fails, not one of the
    // start's.
    store->FailNext(1);
    PressRanking();
    EXPECT_TRUE(ui.Visible(kWindow));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ui.Label(Column(k)), "") << k;
    EXPECT_TRUE(Warned("ranking"));
    ui.Press(kRankingButton);
    PressRanking();
    // Just one request was set to fail, so a second query would have succeeded and put names here.
    EXPECT_EQ(Names(), "");
}

TEST_F(Ranking, OtherPlayersMarkupIsShownAsTheCharactersTheyTyped) {
    Player("<size=500>X", 500, 35);
    Player("<color=#ff0000>红</color>", 400, 35);
    Open();
    PressRanking();
    // The second is wider than the column: cut like any other.
    EXPECT_EQ(Names(), std::string("<size=500>X\n<color=#ff0…\n") + kMyName + "\n");
    for (int k = 0; k < 7; ++k) {
        const auto* text = harness.Find(Column(k))->GetComponent<engine::ui::Text>();
        EXPECT_FALSE(text->supportRichText) << k;
    }
}

TEST_F(Ranking, ANameWiderThanItsColumnIsCutWithAnEllipsis) {
    Player(std::string(5'000'000, 'x'), 500, 35);
    Player("十六个字的名字十六个字的名字十六", 400, 35);
    Player("七个字的名字七", 300, 35);
    Open();
    PressRanking();
    // Width decides, not the number of characters: 11 narrow letters or 6 wide characters remain
    // before the ellipsis, while 7 wide characters fit uncut.
    EXPECT_EQ(Names(), std::string(11, 'x') + "…\n十六个字的名…\n七个字的名字七\n" + kMyName + "\n");
}

TEST_F(Ranking, ACellThatDoesNotConvertIsAnEmptyLineAndTheRestFills) {
    Player("怪人", 500, 35, 0, std::string("很多"));
    Player("常人", 400, 35, 0, std::int64_t{2500});
    Open();
    PressRanking();
    EXPECT_EQ(Names(), std::string("怪人\n常人\n") + kMyName + "\n");
    const std::string areas = ui.Label(Column(3));
    EXPECT_EQ(areas.substr(0, areas.find('\n', 1) + 1), "\n2500\n");
}

TEST_F(Ranking, AMissingKeyIsAnEmptyLineAndAMissingTerritoryShowsZero) {
    // Put is used directly because Player writes a name, territory and LinkTimes into each record,
    // and these are the keys that have to be absent.
    Put("0000000000000000000000c3", {{"Population", std::int64_t{800}}, {"Version", std::int64_t{35}}});
    Open();
    PressRanking();
    EXPECT_EQ(Names(), std::string("\n") + kMyName + "\n");
    EXPECT_EQ(ui.Label(Column(3)).substr(0, 2), "0\n");
    EXPECT_EQ(ui.Label(Column(4)).substr(0, 1), "\n");
}

// 20 people bring the ranking button but not yet the cloud button. Open is not used because it
// writes a village of 30.
TEST_F(Ranking, TheButtonShowsAt20PeopleWithTheStoreReachable) {
    WriteVillage(20);
    StartAndSettle();
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4", true);
    EXPECT_TRUE(ui.Visible(kRankingButton));
    EXPECT_FALSE(ui.Visible(kSet + "Buttons/CloudButton"));
}

}  // namespace
}  // namespace remake_test
