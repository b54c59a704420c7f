// Sliders (clamping, whole numbers, reports), buttons and one-line inputs through the player's road.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "UiTestScene.h"
#include "engine/GameObject.h"

using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::Slider;
using ::testing::ElementsAre;

namespace {

// Drives controls on two levels. Slider rules are checked on a bare Slider by setting its range
// and comparing value() with the reports an onValueChanged listener collected. The scene tests
// load "Controls" and act through s.ui, where refused input shows up as false from a Try call or
// as std::runtime_error from the plain call. Listeners push into local vectors, so the number and
// order of reports can be compared exactly.
struct SliderCase {
    const char* what;
    float min, max;
    bool whole;
    float set;
    float expected;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.what; }

class SliderClamp : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderClamp, ValueIsClampedAndReportedOnlyWhenItChanges) {
    const SliderCase& c = GetParam();
    Slider s;
    s.SetMaxValue(c.max);
    s.SetMinValue(c.min);
    s.SetWholeNumbers(c.whole);
    // Starts at the minimum before the listener exists, so value changes caused by setting up the
    // range cannot reach reports.
    s.SetValueWithoutNotify(s.minValue());
    std::vector<float> reports;
    s.onValueChanged.AddListener([&](float v) { reports.push_back(v); });
    s.SetValue(c.set);
    EXPECT_EQ(s.value(), c.expected) << c.what;
    // A result equal to the minimum is no change from the start, so it must stay silent: with
    // range 2 to 10, setting -5 clamps to 2, where the slider already is.
    if (c.expected == c.min) EXPECT_TRUE(reports.empty()) << c.what;
    else EXPECT_THAT(reports, ElementsAre(c.expected)) << c.what;
    // The raw input is repeated, not the clamped one: 12 clamps to 10 again, so the comparison has
    // to use the clamped value or a second report would appear.
    s.SetValue(c.set);  // the same again: nothing new
    EXPECT_EQ(reports.size(), c.expected == c.min ? 0u : 1u) << c.what;
}

// The half cases tell rounding to even from rounding away from zero: 2.5 must give 2, where
// std::round would give 3, while 3.5 gives 4 either way.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClamp,
                         ::testing::Values(SliderCase{"inside", 0, 10, false, 3.25f, 3.25f},
                                           SliderCase{"above the maximum", 0, 10, false, 12, 10},
                                           SliderCase{"below the minimum", 2, 10, false, -5, 2},
                                           SliderCase{"whole numbers round down", 0, 10, true, 2.4f, 2},
                                           SliderCase{"whole numbers round halves to even (down)", 0, 10, true, 2.5f,
                                                      2},
                                           SliderCase{"whole numbers round halves to even (up)", 0, 10, true, 3.5f, 4},
                                           SliderCase{"whole numbers and clamping", 0, 10, true, 10.6f, 10},
                                           SliderCase{"negative range", -10, -2, false, 0, -2}));

TEST(Slider, LoweringTheMaximumClampsTheValueWithAReport) {
    // As the building bar does: maximum first, then the value.
    Slider s;
    s.SetMaxValue(100);
    s.SetValue(80);
    std::vector<float> reports;
    s.onValueChanged.AddListener([&](float v) { reports.push_back(v); });
    // Clamps 80 to 50 and reports it. The repeated maximum and the later 70, clamped to 50 as
    // well, leave the value alone, so one report is expected.
    s.SetMaxValue(50);
    s.SetMaxValue(50);
    s.SetValue(70);
    EXPECT_THAT(reports, ElementsAre(50.0f));
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);
    s.SetMinValue(60);
    EXPECT_EQ(s.value(), 60);  // min above max: the minimum wins
}

TEST(Slider, NormalizedValueOfAnEmptyRangeIsZero) {
    Slider s;
    s.SetMaxValue(0);
    // With both ends at 0 the fraction would be 0/0, which is NaN in floating point; the slider
    // has to answer 0 instead.
    EXPECT_EQ(s.normalizedValue(), 0);
    s.SetMaxValue(4);
    s.SetNormalizedValue(0.5f);
    EXPECT_EQ(s.value(), 2);
}

TEST(SliderScene, PlayerDragsAreClampedAndRefusedWhenNotAccepted) {
    uitest::UiScene s("Controls");
    auto& slider = s.Get<Slider>("Canvas/Slider");
    EXPECT_EQ(slider.value(), 3);  // from the file
    s.ui.Drag("Canvas/Slider", 25);
    EXPECT_EQ(s.ui.SliderValue("Canvas/Slider"), 10);
    // NaN compares false with both ends of a range, so ordinary clamping comparisons may let it
    // through; it has to be refused outright.
    EXPECT_FALSE(s.ui.TryDrag("Canvas/Slider", std::numeric_limits<float>::quiet_NaN()));
    slider.interactable = false;
    EXPECT_FALSE(s.ui.TryDrag("Canvas/Slider", 1));
    EXPECT_THROW(s.ui.Drag("Canvas/Slider", 1), std::runtime_error);
    // Still 10 from the first drag, so none of the refused drags touched the value.
    EXPECT_EQ(slider.value(), 10);
}

TEST(ButtonScene, ClickRunsListenersWithTheirCapturedArguments) {
    uitest::UiScene s("Controls");
    auto& b = s.Get<Button>("Canvas/Button");
    std::vector<int> got;
    // i is captured by value so that each listener keeps its own number after the loop; got is
    // captured by reference to collect them in call order.
    for (int i = 0; i < 3; ++i) b.onClick.AddListener([&got, i] { got.push_back(i); });
    s.ui.Press("Canvas/Button");
    EXPECT_THAT(got, ElementsAre(0, 1, 2));
    EXPECT_EQ(s.ui.Label("Canvas/Button"), "按钮");

    b.interactable = false;
    EXPECT_FALSE(s.ui.TryPress("Canvas/Button"));
    b.interactable = true;
    s.harness.Require("Canvas/Button").SetActive(false);
    EXPECT_THROW(s.ui.Press("Canvas/Button"), std::runtime_error);
    s.harness.Require("Canvas/Button").SetActive(true);
    b.onClick.RemoveAllListeners();
    s.ui.Press("Canvas/Button");
    // Pressing a button without listeners is still accepted, and the count stays at the three
    // entries from the first press.
    EXPECT_EQ(got.size(), 3u);
}

TEST(InputScene, TypingIsCutToTheLimitAndEnterSubmitsTheText) {
    uitest::UiScene s("Controls");
    auto& in = s.Get<InputField>("Canvas/Input");
    std::vector<std::string> changes, submits, ends;
    in.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    in.onSubmit.AddListener([&](const std::string& t) { submits.push_back(t); });
    in.onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    s.ui.Type("Canvas/Input", "小明和小红");  // five characters, limit four: never cut inside one
    // Each of these characters takes three bytes in UTF-8, so the limit counts characters: 15
    // bytes typed, 12 kept.
    EXPECT_EQ(in.text(), "小明和小");
    s.ui.Type("Canvas/Input", "小明和小");  // unchanged: no report
    // One submit raises onSubmit and onEndEdit once each, both with the text already cut to the
    // limit.
    s.ui.Submit("Canvas/Input");
    EXPECT_THAT(changes, ElementsAre("小明和小"));
    EXPECT_THAT(submits, ElementsAre("小明和小"));
    EXPECT_THAT(ends, ElementsAre("小明和小"));
    in.SetTextWithoutNotify("");
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
