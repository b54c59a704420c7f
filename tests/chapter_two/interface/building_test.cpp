// The building tab's rows and the build box's area page.

#include "SceneFixture.h"

namespace ch2_ui_test {
namespace {

// Tests call OpenTab themselves, because some change the save or the tables only once the scene is
// up. MaterialOf and RowText let a test set a stock and read the redrawn row without repeating
// paths.
class Building : public Ch2Scene {
protected:
    void OpenTab() {
        StartScene();
        Press("BottomPanel2/B0Panel/B0Button[1]");
    }
    static std::string Row(int i) { return "BuildPanel/Viewport/Content/Build" + std::to_string(i); }
    std::string RowText(int i) { return Label(Row(i) + "/BuildSlider/Text"); }
    void TapRow(int i) { Press(Row(i)); }
    // Follows the building's AddCost to its entry in the save's ResList and returns a reference,
    // so assigning Amount here changes the stock that the next expansion is charged against. An
    // unknown building or resource makes at() throw.
    ResData& MaterialOf(int building) { return save().ResList.at(tables().buildlist.at(building).AddCost); }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Building, EveryUnlockedBuildingHasItsRow) {
    OpenTab();
    for (int i = 0; i <= 8; ++i) EXPECT_TRUE(Visible(Row(i))) << i;
    EXPECT_FALSE(Visible(Row(9)));
    EXPECT_FALSE(Visible(Row(10)));
    // rfind with position 0 can only match at the very start, so these checks mean "begins with".
    // The road's 9.1% agrees with its 20 out of the 220 built units of a new village: 20 / 220 =
    // 0.0909.
    EXPECT_EQ(RowText(2).rfind("<size=35><b>道路</b></size> 20\n占比：9.1%", 0), 0u) << RowText(2);
    EXPECT_EQ(RowText(0).rfind("<size=35><b>住房</b></size> 50\n入住：", 0), 0u) << RowText(0);
    EXPECT_TRUE(Has(RowText(1), "\n库存：")) << RowText(1);
    EXPECT_TRUE(Has(RowText(1), "  满仓：")) << RowText(1);
    EXPECT_FALSE(Visible(Row(0) + "/BuildSlider/Slider"));
    // A producing building: title, area, workload, then workers and its product.
    const std::string well = RowText(3);
    EXPECT_EQ(well.rfind("<size=35><b>水井</b></size> 10    ", 0), 0u) << well;
    EXPECT_TRUE(Has(well, "\n3人(Lv 1)  " + save().ResList.at(tables().buildlist.at(3).Product).Name + "：")) << well;
    EXPECT_TRUE(Has(well, "/时")) << well;
}

TEST_F(Building, AProducerWithoutProductShowsOnlyItsWorkers) {
    OpenTab();
    // A Product of -1 marks a building that makes nothing. The table is read again at the redraw,
    // so ShowBuildPanelText has to run before the row is read.
    tables().buildlist.at(3).Product = -1;
    Manager()->ShowBuildPanelText();
    const std::string well = RowText(3);
    // Comparing everything from the first line break to the end proves that nothing follows the
    // worker count; a search for a part would miss a leftover product.
    EXPECT_EQ(well.substr(well.find('\n')), "\n3人(Lv 1)");
}

TEST_F(Building, AnUnlockedBuildingGetsItsRowAtTheNextRedraw) {
    OpenTab();
    save().BuildList.at(9).Locked = false;
    // Changing Locked in the save does not show the row by itself. This check before Refresh makes
    // sure the redraw is what reveals it.
    EXPECT_FALSE(Visible(Row(9)));
    Refresh();
    EXPECT_TRUE(Visible(Row(9)));
}

TEST_F(Building, TheBoxOpensClosesAndSwitchesBuilding) {
    OpenTab();
    TapRow(3);
    EXPECT_TRUE(Visible("BuildBox"));
    EXPECT_TRUE(Visible("BuildBox/BuildArea"));
    EXPECT_FALSE(Visible("BuildBox/BuildHum"));
    EXPECT_TRUE(Visible("BuildBox/Image"));
    int clicks = save().clicktime;
    // A tap on the row whose box is already open counts as a click but keeps the selection at 3.
    TapRow(3);
    EXPECT_EQ(save().clicktime, clicks + 1);
    EXPECT_EQ(Manager()->BuildSelected, 3);
    TapRow(5);  // another row closes the box
    EXPECT_FALSE(Visible("BuildBox"));
    // A closed box is marked by -1 in both BuildSelected and BuildBoxnum. Switching from row 3 to
    // row 5 therefore takes two taps: the first closes, the second opens with the step back at 10.
    EXPECT_EQ(Manager()->BuildSelected, -1);
    EXPECT_EQ(Manager()->BuildBoxnum, -1);
    TapRow(5);
    EXPECT_EQ(Manager()->BuildSelected, 5);
    EXPECT_EQ(Manager()->BuildAreaAdd, 10);
    EXPECT_TRUE(Has(Label("BuildBox/BuildArea/Text"), "\n扩建面积：10\n"));
    Press("BuildBox/Button4");
    EXPECT_FALSE(Visible("BuildBox"));
}

TEST_F(Building, TheStoreAndTheRoadOfferTheAreaPageAlone) {
    OpenTab();
    for (int i : {1, 2}) {
        TapRow(i);
        EXPECT_FALSE(Visible("BuildBox/Image")) << i;
        EXPECT_TRUE(Visible("BuildBox/BuildArea")) << i;
        // The box must be closed before the next pass, since a tap on a different row would only
        // close it and the checks would find no page.
        Press("BuildBox/Button4");
    }
    // The housing is opened last to show that the toggles' container comes back after two
    // buildings that hide it.
    TapRow(0);
    EXPECT_TRUE(Visible("BuildBox/Image"));
}

TEST_F(Building, TheAreaPageNamesTheBuildingTheStepAndTheMaterial) {
    OpenTab();
    TapRow(3);
    const BuildJson& j = tables().buildlist.at(3);
    const std::string text = Label("BuildBox/BuildArea/Text");
    // The expected start ends with the blank after the material's name, so the price itself is
    // left to the cost tests.
    EXPECT_EQ(
        text.rfind(
            save().BuildList.at(3).Name + "\n" + j.Detail + "\n扩建面积：10\n需求材料：" + MaterialOf(3).Name + " ", 0),
        0u)
        << text;
}

// The price is the difference of the squared areas divided by AddNum. Growing from 50 by 10 gives
// (60 * 60 - 50 * 50) / 2 = 1100 / 2 = 550.
TEST_F(Building, ExpansionCostsTheSquaresOverTheDivisor) {
    OpenTab();
    save().BuildList.at(3).Area = 50;
    tables().buildlist.at(3).AddNum = 2;
    // A stock of 549.9 would pass if it were rounded before the comparison; the refusal shows that
    // the fraction counts.
    MaterialOf(3).Amount = 549.9;
    const int freeLand = save().Area[1];
    TapRow(3);
    EXPECT_TRUE(Has(Label("BuildBox/BuildArea/Text"), "需求材料：" + MaterialOf(3).Name + " 550\n"));
    Press("BuildBox/Button3");
    EXPECT_EQ(LastLine(), "资源不足，扩建失败！");
    // A refusal must leave the stock, the building's area and the free land as they were, and it
    // still closes the box, so the row has to be tapped again for the second try.
    EXPECT_DOUBLE_EQ(MaterialOf(3).Amount, 549.9);
    EXPECT_EQ(save().BuildList.at(3).Area, 50);
    EXPECT_EQ(save().Area[1], freeLand);
    EXPECT_FALSE(Visible("BuildBox"));

    // Exactly the price is enough, and it leaves a stock of 0. The 10 units added to the building
    // are taken from the free land in Area[1].
    MaterialOf(3).Amount = 550;
    TapRow(3);
    Press("BuildBox/Button3");
    EXPECT_EQ(LastLine(), "水井面积已扩建10");
    EXPECT_DOUBLE_EQ(MaterialOf(3).Amount, 0);
    EXPECT_EQ(save().BuildList.at(3).Area, 60);
    EXPECT_EQ(save().Area[1], freeLand - 10);
    EXPECT_TRUE(Has(RowText(3), "</size> 60"));
}

TEST_F(Building, AStepBeyondTheFreeLandIsRefused) {
    OpenTab();
    save().Area[1] = 15;
    // The well starts at area 10, so a step of 20 has squares of 900 - 100 = 800. A stock of 1000
    // covers that for any divisor of at least 1, which leaves the land as the only thing short.
    MaterialOf(3).Amount = 1000;
    TapRow(3);
    Press("BuildBox/BuildArea/Button1");
    EXPECT_EQ(Manager()->BuildAreaAdd, 20);
    Press("BuildBox/Button3");
    // A step of 20 against 15 free units is refused as a whole; it is not cut down to what would
    // fit.
    EXPECT_EQ(LastLine(), "领土已满，无法扩建！");
    EXPECT_DOUBLE_EQ(MaterialOf(3).Amount, 1000);
    EXPECT_EQ(save().Area[1], 15);
    EXPECT_FALSE(Visible("BuildBox"));
}

TEST_F(Building, TheStepGrowsUntilTheBoxOpensAgain) {
    OpenTab();
    TapRow(4);
    const int clicks = save().clicktime;
    Press("BuildBox/BuildArea/Button1");
    Press("BuildBox/BuildArea/Button1");
    Press("BuildBox/BuildArea/Button2");
    EXPECT_EQ(save().clicktime, clicks);  // the step buttons count nothing
    // Button1 adds 10 and Button2 adds 100 to the opening step: 10 + 10 + 10 + 100 = 130. Opening
    // the box again goes back to 10.
    EXPECT_TRUE(Has(Label("BuildBox/BuildArea/Text"), "\n扩建面积：130\n"));
    Press("BuildBox/Button4");
    TapRow(4);
    EXPECT_TRUE(Has(Label("BuildBox/BuildArea/Text"), "\n扩建面积：10\n"));
}

TEST_F(Building, TheHousingGrows) {
    OpenTab();
    MaterialOf(0).Amount = 1000;
    TapRow(0);
    Press("BuildBox/Button3");
    EXPECT_EQ(LastLine(), "住房面积已扩建10");
    // Building 0 takes the same path as the producers, from area 50 to 60.
    EXPECT_EQ(save().BuildList.at(0).Area, 60);
}

TEST_F(Building, LargeAreasDoNotWrapTheCost) {
    OpenTab();
    save().BuildList.at(3).Area = 50000;  // 50010² is beyond a 32-bit integer
    tables().buildlist.at(3).AddNum = 1;
    TapRow(3);
    // The expected price is 50010 * 50010 - 50000 * 50000 = 10 * 100010 = 1000100. The result fits
    // 32 bits but both squares do not, so the squares need a wider type before they are
    // subtracted.
    EXPECT_TRUE(Has(Label("BuildBox/BuildArea/Text"), "需求材料：" + MaterialOf(3).Name + " 1000100\n"))
        << Label("BuildBox/BuildArea/Text");
}

TEST_F(Building, TheWorkerToggleReachesTheWorkerPageInOneTap) {
    OpenTab();
    TapRow(3);
    ui.SetToggle(kMain + "BuildBox/Image/Toggle1", true);
    EXPECT_TRUE(Visible("BuildBox/BuildHum"));
    Press("BuildBox/Button4");
    // Opened again on the area page, the toggles say so and the worker toggle works again.
    TapRow(3);
    EXPECT_TRUE(ui.IsOn(kMain + "BuildBox/Image/Toggle0"));
    EXPECT_FALSE(Visible("BuildBox/BuildHum"));
    ui.SetToggle(kMain + "BuildBox/Image/Toggle1", true);
    EXPECT_TRUE(Visible("BuildBox/BuildHum"));
    // BuildBoxnum holds 1 on the worker page, so the number and the visible page must agree after
    // the second opening too.
    EXPECT_EQ(Manager()->BuildBoxnum, 1);
}

}  // namespace
}  // namespace ch2_ui_test
