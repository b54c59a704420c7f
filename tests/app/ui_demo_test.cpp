// The demo scene played through the engine with a fake clock, as the page would play it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Components.h"
#include "engine/Application.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/UiPublisher.h"
#include "engine/ui/testing/UiDriver.h"

namespace {

// Plays the "UiDemo" scene through a UI driver and compares labels, visibility and values with
// what a player would see. The fixture loads the scene and steps one frame before each test body,
// so tests start from a built interface. Tabs matter to the order of calls: controls on Page1 and
// Page2 are reached only after their tab is switched on.
struct UiDemoScene : ::testing::Test {
    // The comma expression finishes registering the components before the harness is constructed.
    // ui takes the harness, so harness must stay declared first.
    UiDemoScene()
        : harness((tindrel::app::RegisterAllComponents(), engine::testing::EngineHarness::Options{})), ui(harness) {}
    void SetUp() override {
        ASSERT_TRUE(harness.LoadScene("UiDemo"));
        harness.Step();
    }
    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

TEST_F(UiDemoScene, TapsCountIntoTheStatusLine) {
    EXPECT_EQ(ui.Label("Canvas/Status"), "还没有点击");
    ui.Press("Canvas/TapButton");
    ui.Press("Canvas/TapButton");
    EXPECT_EQ(ui.Label("Canvas/Status"), "已点击 2 次");
}

TEST_F(UiDemoScene, TabsShowTheirPageAndReportOffBeforeOn) {
    EXPECT_TRUE(ui.Visible("Canvas/Page0"));
    EXPECT_FALSE(ui.Visible("Canvas/Page1"));
    ui.SetToggle("Canvas/Tabs/Tab1", true);
    EXPECT_FALSE(ui.Visible("Canvas/Page0"));
    EXPECT_TRUE(ui.Visible("Canvas/Page1"));
    ui.SetToggle("Canvas/Tabs/Tab2", true);
    // The log keeps both switches in order: Tab0 off and Tab1 on, then Tab1 off and Tab2 on.
    EXPECT_EQ(ui.Label("Canvas/Log/Text"), "报告：Tab0:关 Tab1:开 Tab1:关 Tab2:开");
    EXPECT_FALSE(ui.IsOn("Canvas/Tabs/Tab1"));
}

TEST_F(UiDemoScene, BarAndItsButtonsStayInRange) {
    ui.SetToggle("Canvas/Tabs/Tab1", true);
    // The label shows 41.6 as 42, and one press of Minus then gives 41.
    ui.Drag("Canvas/Page1/Bar", 41.6f);
    EXPECT_EQ(ui.Label("Canvas/Page1/BarText"), "人口 42/100");
    ui.Press("Canvas/Page1/Minus");
    EXPECT_EQ(ui.Label("Canvas/Page1/BarText"), "人口 41/100");
    ui.Drag("Canvas/Page1/Bar", 100);
    ui.Press("Canvas/Page1/Plus");  // at the maximum: no change, no report
    EXPECT_EQ(ui.SliderValue("Canvas/Page1/Bar"), 100);
    EXPECT_EQ(ui.Label("Canvas/Page1/BarText"), "人口 100/100");
}

TEST_F(UiDemoScene, ListRowsComeFromTheTemplateAndShowTheirBars) {
    EXPECT_EQ(ui.Label("Canvas/Page0/Viewport/Content/Row7/Text"), "伐木场 <color=#8b5a2b>Lv 2</color>");
    EXPECT_EQ(ui.Plain(ui.Label("Canvas/Page0/Viewport/Content/Row7/Text")), "伐木场 Lv 2");
    EXPECT_EQ(ui.Label("Canvas/Page0/Viewport/Content/Row7/Bar/Text"), "57/100");
    engine::ui::UiPublisher publisher;
    auto tree = publisher.Build();
    float contentHeight = 0;
    // If no node is named "Content" the height stays 0 and the check below fails.
    for (const auto& n : tree.nodes)
        if (n.name == "Content") contentHeight = n.h;
    // 30 rows of 120, the 29 gaps of 12 between them and 8 at either end make 3964.
    EXPECT_FLOAT_EQ(contentHeight, 8 + 30 * 120 + 29 * 12 + 8);
}

TEST_F(UiDemoScene, NameIsGreetedAndTheClockFollowsGameTime) {
    ui.SetToggle("Canvas/Tabs/Tab2", true);
    ui.Type("Canvas/Page2/Name", "阿福");
    ui.Submit("Canvas/Page2/Name");
    EXPECT_EQ(ui.Label("Canvas/Page2/Greeting"), "你好，阿福！");
    // One second is one game hour, and days count from 1: 26 hours are one full day and 2 hours,
    // hence day 2, hour 2.
    harness.StepSeconds(26);
    EXPECT_EQ(ui.Label("Canvas/Top/Clock"), "第2天 2时");
}

TEST_F(UiDemoScene, QuitButtonEndsTheGame) {
    EXPECT_FALSE(ui.TryPress("Canvas/Page2/QuitButton"));  // its page is hidden
    ui.SetToggle("Canvas/Tabs/Tab2", true);
    ui.Press("Canvas/Page2/QuitButton");
    harness.Step();
    EXPECT_TRUE(harness.engine().hasQuit());
}

}  // namespace
