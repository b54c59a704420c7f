// Browsing the V2 map: region buttons, plot buttons, detail buttons, the menu and the location line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Graphics.h"
#include "v2_fixture.h"
#include "v2_prototype/MyColor.h"

namespace v2_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The helpers turn a name or an index into the scene path of a button. A region's button carries
// the region's name, a plot's button its position in the list shown, so Plot(0) means another plot
// after each change of region.
class Browse : public V2Test {
protected:
    std::string Region(const std::string& name) { return std::string(kRegions) + "/" + name; }
    std::string Plot(int i) { return std::string(kRegions) + "/AreaButtons[" + std::to_string(i) + "]"; }
    std::string Menu(const std::string& name) { return std::string(kMenus) + "/" + name; }
    engine::ui::Color Colour(const std::string& path) { return harness.Get<engine::ui::Image>(path).color; }
};

TEST_F(Browse, TheRegionButtonsOfANewWorld) {
    StartScene();
    EXPECT_THAT(Labels(kRegions), ElementsAre("村庄0", "郊外0"));
    EXPECT_TRUE(ui.Visible(Region("村庄") + "/Slider"));
    EXPECT_TRUE(ui.Visible(Region("郊外") + "/Slider"));
    // The static list follows the buttons on screen, in the same order.
    ASSERT_EQ(AreaPanelController::AreaButtons.size(), 2u);
    EXPECT_EQ(AreaPanelController::AreaButtons[1]->gameObject().name(), "郊外");
}

TEST_F(Browse, TheMenuHighlightsThePressedButtonAndHidesItsSliders) {
    StartScene();
    EXPECT_THAT(Labels(kMenus), ElementsAre("地图", "设置"));
    // 地图 is highlighted from the start, before any tap.
    EXPECT_EQ(Colour(Menu("地图")), MyColor::高亮);
    EXPECT_EQ(Colour(Menu("设置")), MyColor::按钮);
    EXPECT_FALSE(ui.Visible(Menu("地图") + "/Slider"));
    Tap(Menu("设置"));
    EXPECT_EQ(Colour(Menu("地图")), MyColor::按钮);
    EXPECT_EQ(Colour(Menu("设置")), MyColor::高亮);
    EXPECT_EQ(MyColor::按钮, (engine::ui::Color{1.0f, 220 / 255.0f, 150 / 255.0f, 1.0f}));
}

TEST_F(Browse, ARegionShowsItsPlots) {
    StartScene();
    Tap(Region("村庄"));
    // A label reads Name[Size] and, on its second line, Amount/Max.
    EXPECT_THAT(Labels(kRegions), ElementsAre("仓库区[10]\n20/100", "功能区[10]\n0/100", "生产区[10]\n0/100"));
    EXPECT_THAT(Names(kRegions), ElementsAre("AreaButtons[0]", "AreaButtons[1]", "AreaButtons[2]"));
    EXPECT_EQ(Location(), "[地图]-[村庄]");
    // The list is replaced and not added to: the two region buttons are gone and three plots
    // remain.
    EXPECT_EQ(AreaPanelController::AreaButtons.size(), 3u);

    // The plots took the place of the region buttons, so the way to another region leads through
    // the menu.
    Tap(Menu("地图"));
    Tap(Region("郊外"));
    EXPECT_THAT(Labels(kRegions), ElementsAre("河流[100]\n0/10000", "草地[100]\n0/10000"));
    EXPECT_EQ(Location(), "[地图]-[郊外]");
}

TEST_F(Browse, APlotShowsItsWarehousesOrBuildings) {
    StartScene();
    Tap(Region("村庄"));
    Tap(Plot(0));
    EXPECT_EQ(Location(), "[地图]-[村庄]-[仓库区]");
    EXPECT_TRUE(ui.Visible(kDetails));
    // A warehouse reads Size*Name over Amount/AmountMax; a building, further down, reads
    // Name:Size.
    EXPECT_THAT(Labels(kDetails),
                ElementsAre("1*清水\n10/1000", "1*食物\n10/1000", "1*木材\n10/1000", "1*石材\n10/1000"));
    EXPECT_THAT(Names(kDetails),
                ElementsAre("DetailButtons[0]", "DetailButtons[1]", "DetailButtons[2]", "DetailButtons[3]"));

    // The plot buttons stay while the details are shown, so the next plot can be tapped directly.
    Tap(Plot(1));
    EXPECT_EQ(Location(), "[地图]-[村庄]-[功能区]");
    EXPECT_THAT(Labels(kDetails), ElementsAre("农场:10", "伐木场:10", "采石场:10"));
    EXPECT_EQ(AreaPanelController::DetailButtons.size(), 3u);

    // Other kinds show the container empty and keep the list built before.
    Tap(Plot(2));
    EXPECT_EQ(Location(), "[地图]-[村庄]-[生产区]");
    EXPECT_TRUE(ui.Visible(kDetails));
    EXPECT_THAT(Labels(kDetails), IsEmpty());
    EXPECT_EQ(AreaPanelController::DetailButtons.size(), 3u);
}

TEST_F(Browse, APlotOfTheOutskirtsNamesItsRegion) {
    StartScene();
    Tap(Region("郊外"));
    for (int i = 0; i < 2; ++i) {
        Tap(Plot(i));
        // The index counts within the region: Plot(0) is 河流, although it is the fourth plot of the
        // save.
        EXPECT_EQ(Location(), i == 0 ? "[地图]-[郊外]-[河流]" : "[地图]-[郊外]-[草地]");
        EXPECT_TRUE(ui.Visible(kDetails));
        EXPECT_THAT(Labels(kDetails), IsEmpty());
    }
}

TEST_F(Browse, SettingsHidesTheMapAndTheMapComesBackWithTheLastDetails) {
    StartScene();
    Tap(Region("村庄"));
    Tap(Plot(1));
    Tap(Menu("设置"));
    // The whole map panel is hidden, and the details with it.
    EXPECT_FALSE(ui.Visible(kMap));
    EXPECT_EQ(Location(), "[设置]");
    Tap(Menu("地图"));
    EXPECT_TRUE(ui.Visible(kMap));
    EXPECT_EQ(Location(), "[地图]");
    EXPECT_THAT(Labels(kRegions), ElementsAre("村庄0", "郊外0"));
    // The location has gone back to the region list while the details of the last plot still show,
    // so the location line does not tell whether details are open.
    EXPECT_TRUE(ui.Visible(kDetails));
    EXPECT_THAT(Labels(kDetails), ElementsAre("农场:10", "伐木场:10", "采石场:10"));
}

TEST_F(Browse, DetailButtonsDoNothing) {
    StartScene();
    Tap(Region("村庄"));
    Tap(Plot(0));
    Tap(std::string(kDetails) + "/DetailButtons[2]");
    EXPECT_EQ(Location(), "[地图]-[村庄]-[仓库区]");
    EXPECT_EQ(Labels(kDetails).size(), 4u);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Browse, NoButtonChangesTheWorld) {
    StartScene();
    const std::string before = V2Save::Serialize(save());
    Tap(Region("村庄"));
    Tap(Plot(0));
    Tap(Plot(1));
    Tap(Menu("设置"));
    Tap(Menu("地图"));
    Tap(Region("郊外"));
    Tap(Plot(1));
    // The cut counts bytes, so both texts must have the same length before it. That holds while
    // the hour has one digit; from hour 10 on the later text would be one byte longer and the rest
    // would no longer line up.
    EXPECT_EQ(V2Save::Serialize(save()).substr(300), before.substr(300));  // past the clock
}

// A world saved with fewer than two regions.
class FewRegions : public Browse {
protected:
    // Builds a world, shortens its region list and saves it as a file for the scene to load. The
    // count must not exceed the two regions of a new world, or the erase would start past the end.
    void StartWithRegions(std::size_t count) {
        V2Save::Init();
        save().区域列表.erase(save().区域列表.begin() + static_cast<std::ptrdiff_t>(count), save().区域列表.end());
        // Taken after the erase, so the file passes its checksum and is loaded as an ordinary
        // save.
        save().crc = V2Save::ComputeCrc(save());
        WriteSaveFile(V2Save::Serialize(save()));
        ResetV2Statics();
        harness.log().Clear();
        StartScene();
    }
};

TEST_F(FewRegions, AMissingRegionShowsItsCaptionOnly) {
    StartWithRegions(1);
    // The button is there without a record, but the number after the caption is missing.
    EXPECT_THAT(Labels(kRegions), ElementsAre("村庄0", "郊外"));
    Tap(Region("郊外"));
    EXPECT_EQ(Location(), "[地图]-[郊外]");
    // Plots are found by their own Region number, so they appear even though the region's record
    // is gone.
    EXPECT_THAT(Labels(kRegions), ElementsAre("河流[100]\n0/10000", "草地[100]\n0/10000"));
    Tap(Plot(0));
    EXPECT_EQ(Location(), "[地图]-[郊外]-[河流]");
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(FewRegions, AWorldWithoutRegionsStillBrowses) {
    StartWithRegions(0);
    EXPECT_THAT(Labels(kRegions), ElementsAre("村庄", "郊外"));
    Tap(Region("村庄"));
    Tap(Plot(0));
    // The name in the location line does not depend on the region list either.
    EXPECT_EQ(Location(), "[地图]-[村庄]-[仓库区]");
    EXPECT_EQ(Labels(kDetails).size(), 4u);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace v2_test
