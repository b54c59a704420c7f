// The upper panel on the real scene: one resource item per unlocked producer, redrawn each hour.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "remake/panels/UpPanelController.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Builds the path of a resource item, whose number is the building's index in the save: items up
// to 11 hang under ResText and later ones under ResText2. The scene tests use it to check which
// items are on view and what their text and bar show after a tick. The last test calls the text
// function directly, without a scene, to cover the signs and limits with exact numbers.
std::string Item(int i) {
    return std::string(i <= 11 ? "Canvas/MainPanel/UpPanel/ResText/UpItem"
                               : "Canvas/MainPanel/UpPanel/ResText2/UpItem") +
           std::to_string(i);
}

class ResourceList : public RemakeScene {};

TEST_F(ResourceList, OnlyUnlockedProducersHaveAnItem) {
    StartScene();
    // On a first start just buildings 1 to 4 are unlocked and producing, so item 0 is hidden like
    // the later ones.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(ui.Visible(Item(i)), i >= 1 && i <= 4) << i;
    // Six bytes are two three-byte characters, the resource's name at the head of the label.
    EXPECT_EQ(ui.Label(Item(1)).substr(0, 6), "清水");
    EXPECT_EQ(harness.Require(Item(13)).parent()->name(), "ResText2");
    EXPECT_EQ(harness.Require(Item(11)).parent()->name(), "ResText");
}

TEST_F(ResourceList, AfterOneTickEveryItemShowsItsStockAndDailyChange) {
    StartScene();
    harness.StepSeconds(1.0);
    const BuildItem& well = save().Builds[1];
    // At 0.001 or below the text would leave the rate out, and the comparison below would not fit.
    ASSERT_GT(well.ResResult, 0.001);
    // The result is per hour, the display per day, hence the factor 24.
    EXPECT_EQ(ui.Label(Item(1) + "/Slider/Text"),
              NumToString::PrintNumber(well.Amount) + " " + NumToString::PrintSpeedNumber(well.ResResult * 24) + "/d");
    // Checks the shape with a pattern of its own, because the line above uses the same number
    // functions as the panel.
    EXPECT_TRUE(std::regex_match(ui.Label(Item(1) + "/Slider/Text"), std::regex(R"(\d+ \+[0-9.]+/d)")));
    EXPECT_FLOAT_EQ(ui.SliderValue(Item(1) + "/Slider"), static_cast<float>(well.Amount));
    EXPECT_FLOAT_EQ(harness.Get<engine::ui::Slider>(Item(1) + "/Slider").maxValue(), static_cast<float>(well.Max));
    // Nobody works the quarry: its stock stands still and shows alone.
    EXPECT_EQ(ui.Label(Item(4) + "/Slider/Text"), "0");
}

TEST_F(ResourceList, ANegativeStockShowsRedAndAnEmptyBar) {
    WriteSave([](MySave& s) {
        // With no workers the well's rate is below zero, so stock and rate are both negative once
        // the stock is lowered after the start.
        s.Builds[1].Worker = 0;
        s.Builds[0].Worker += 2;
        s.Builds[1].Amount = 5;
        s.Builds[2].Amount = 300;  // above its cap of 200
    });
    StartScene();
    save().Builds[1].Amount = -5;
    harness.StepSeconds(1.0);
    const std::string text = ui.Label(Item(1) + "/Slider/Text");
    // One colour span encloses both numbers, while the unit stays outside it.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(<color=#ff0000>-\d+ -[0-9.]+</color>/d)"))) << text;
    EXPECT_FLOAT_EQ(ui.SliderValue(Item(1) + "/Slider"), 0.0f);
    // The bar stops at the cap: a stock of 300 shows as 200, just as the negative one shows as 0.
    EXPECT_FLOAT_EQ(ui.SliderValue(Item(2) + "/Slider"), 200.0f);
}

TEST_F(ResourceList, AnItemAppearsOnTheHourAfterItsBuildingIsUnlocked) {
    StartScene();
    save().Builds[5].Level = 1;
    // One frame is far less than an hour's tick, so the list has not been redrawn yet.
    harness.Step(1);
    EXPECT_FALSE(ui.Visible(Item(5)));
    harness.StepSeconds(1.0);
    EXPECT_TRUE(ui.Visible(Item(5)));
    EXPECT_EQ(ui.Label(Item(5)).substr(0, 6), "文化");
}

TEST(ResourceItemText, RedMarksANegativeStockAFallingRateOrBoth) {
    struct Case {
        double result, amount;
        const char* text;
    };
    // The hourly result times 24 is the rate shown: 0.5 gives 12, and 600 gives 14400, written
    // 1.44万. A result of 0.001 in either direction counts as standing still, and then even a
    // negative stock stays uncoloured. Just beyond it, 0.0011 gives 0.0264, shown as 0.03.
    const Case cases[] = {
        {0.5, 3, "3 +12/d"},
        {0.5, -3, "<color=#ff0000>-3</color> +12/d"},
        {-0.5, -3, "<color=#ff0000>-3 -12</color>/d"},
        {-0.5, 3, "3 <color=#ff0000>-12</color>/d"},
        {0.001, 5, "5"},
        {-0.001, -5, "-5"},
        {0.0011, 5, "5 +0.03/d"},
        {-0.0011, 5, "5 <color=#ff0000>-0.03</color>/d"},
        {600, 123456, "12.3万 +1.44万/d"},
    };
    for (const Case& c : cases) {
        BuildItem b(0, 1, 1, 1, "水井", "清水", 0, 0, c.amount, 200, 0, 0, c.result, false);
        EXPECT_EQ(UpPanelController::ItemText(b), c.text) << c.result << " " << c.amount;
    }
}

}  // namespace
}  // namespace remake_test
