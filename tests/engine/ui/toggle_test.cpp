// Toggles and exclusive groups: what is reported, when, and in which order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/GameObject.h"

using engine::ui::Toggle;
using engine::ui::ToggleGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct ToggleTest : ::testing::Test {
    uitest::UiScene s{"Controls"};
    void SetUp() override {
        for (const char* p : {"Canvas/Group/T0", "Canvas/Group/T1", "Canvas/Group/T2", "Canvas/Free/F0",
                              "Canvas/Free/F1", "Canvas/Hidden/H", "Canvas/Solo"})
            s.Record(p);
    }
    Toggle& T(const std::string& path) { return s.Get<Toggle>("Canvas/" + path); }
};

TEST_F(ToggleTest, FileStateJoinsGroupsWithoutReports) {
    s.harness.Step();
    EXPECT_TRUE(T("Group/T0").isOn());
    EXPECT_FALSE(T("Group/T1").isOn());
    EXPECT_EQ(T("Group/T0").group(), &s.Get<ToggleGroup>("Canvas/Group"));
    EXPECT_EQ(s.Get<ToggleGroup>("Canvas/Group").toggles().size(), 3u);
    EXPECT_THAT(s.reports, IsEmpty());
}

TEST_F(ToggleTest, ChangeByCodeIsReportedOnceAndSameValueNotAtAll) {
    T("Solo").SetIsOn(true);
    T("Solo").SetIsOn(true);
    T("Solo").SetIsOn(false);
    T("Solo").SetIsOn(false);
    EXPECT_THAT(s.reports, ElementsAre("Solo:1", "Solo:0"));
}

TEST_F(ToggleTest, HiddenToggleReportsCodeChangesButRefusesThePlayer) {
    ASSERT_FALSE(s.ui.Visible("Canvas/Hidden/H"));
    T("Hidden/H").SetIsOn(true);
    EXPECT_THAT(s.reports, ElementsAre("H:1"));
    EXPECT_FALSE(s.ui.TrySetToggle("Canvas/Hidden/H", false));
    EXPECT_TRUE(T("Hidden/H").isOn());
    EXPECT_THAT(s.reports, ElementsAre("H:1"));
}

TEST_F(ToggleTest, TurningOneOnReportsTheOldOneOffFirst) {
    T("Group/T2").SetIsOn(true);
    EXPECT_THAT(s.reports, ElementsAre("T0:0", "T2:1"));
    s.reports.clear();
    s.ui.SetToggle("Canvas/Group/T1", true);  // the player's tap takes the same road
    EXPECT_THAT(s.reports, ElementsAre("T2:0", "T1:1"));
    EXPECT_FALSE(T("Group/T0").isOn());
    EXPECT_FALSE(T("Group/T2").isOn());
}

TEST_F(ToggleTest, TheLastOneOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    T("Group/T0").SetIsOn(false);
    EXPECT_TRUE(T("Group/T0").isOn());
    EXPECT_TRUE(T("Group/T0").PlayerToggle());  // accepted input, refused by the group
    EXPECT_TRUE(T("Group/T0").isOn());
    EXPECT_FALSE(s.ui.TrySetToggle("Canvas/Group/T0", false));
    EXPECT_THROW(s.ui.SetToggle("Canvas/Group/T0", false), std::runtime_error);
    EXPECT_THAT(s.reports, IsEmpty());

    s.ui.SetToggle("Canvas/Free/F0", true);
    s.ui.SetToggle("Canvas/Free/F0", false);
    EXPECT_THAT(s.reports, ElementsAre("F0:1", "F0:0"));
    EXPECT_FALSE(s.Get<ToggleGroup>("Canvas/Free").AnyTogglesOn());
}

TEST_F(ToggleTest, HandlerTurningAnotherToggleOnNestsBeforeTheOuterReportEnds) {
    // As a page step does when it picks its first entry: T1's handler turns T2 on.
    std::vector<std::string> seenAfterNested;
    T("Group/T1").onValueChanged.AddListener([&](bool on) {
        if (on) T("Group/T2").SetIsOn(true);
        seenAfterNested.push_back("T1 handler done, T2 " + std::string(T("Group/T2").isOn() ? "on" : "off"));
    });
    T("Group/T1").SetIsOn(true);
    // T1's recorder ran before the nested change; the nested change reported T1 off, T2 on.
    EXPECT_THAT(s.reports, ElementsAre("T0:0", "T1:1", "T1:0", "T2:1"));
    EXPECT_THAT(seenAfterNested, ElementsAre("T1 handler done, T2 on", "T1 handler done, T2 on"));
    EXPECT_TRUE(T("Group/T2").isOn());
    EXPECT_FALSE(T("Group/T1").isOn());
}

TEST_F(ToggleTest, HandlerOfTheToggleTurnedOffMaySetTogglesToo) {
    // The old toggle's report runs first and may itself switch a toggle of another group.
    T("Group/T0").onValueChanged.AddListener([&](bool on) {
        if (!on) T("Free/F1").SetIsOn(true);
    });
    T("Group/T2").SetIsOn(true);
    EXPECT_THAT(s.reports, ElementsAre("T0:0", "F1:1", "T2:1"));
}

TEST_F(ToggleTest, ANestedChangeThatUndoesTheOuterOneEndsItsReport) {
    // T0's report turns T1 on, which turns the just-switched T2 off again: T2 ends where it
    // began, and its off is reported once, by the nested change.
    T("Group/T0").onValueChanged.AddListener([&](bool on) {
        if (!on) T("Group/T1").SetIsOn(true);
    });
    T("Group/T2").SetIsOn(true);
    EXPECT_THAT(s.reports, ElementsAre("T0:0", "T2:0", "T1:1"));
    EXPECT_TRUE(T("Group/T1").isOn());
    EXPECT_FALSE(T("Group/T2").isOn());
}

TEST_F(ToggleTest, WithoutNotifyKeepsTheGroupExclusiveAndSilent) {
    T("Group/T1").SetIsOnWithoutNotify(true);
    EXPECT_TRUE(T("Group/T1").isOn());
    EXPECT_FALSE(T("Group/T0").isOn());
    EXPECT_THAT(s.reports, IsEmpty());
}

TEST_F(ToggleTest, ThrowingListenerEndsOnlyItsOwnCall) {
    T("Solo").onValueChanged.AddListener([](bool) { throw std::runtime_error("boom"); });
    int after = 0;
    T("Solo").onValueChanged.AddListener([&](bool) { ++after; });
    T("Solo").SetIsOn(true);
    EXPECT_EQ(after, 1);
    EXPECT_THAT(s.reports, ElementsAre("Solo:1"));
    EXPECT_TRUE(s.harness.log().Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(ToggleTest, DestroyedToggleLeavesItsGroup) {
    engine::Destroy(&s.harness.Require("Canvas/Group/T2"));
    s.harness.Step();
    EXPECT_EQ(s.Get<ToggleGroup>("Canvas/Group").toggles().size(), 2u);
    T("Group/T1").SetIsOn(true);
    EXPECT_THAT(s.reports, ElementsAre("T0:0", "T1:1"));
}

TEST_F(ToggleTest, ListenersAddedOrRemovedDuringAReportTakeEffectNextTime) {
    int late = 0;
    auto& solo = T("Solo");
    engine::ui::UiEvent<bool>::Id self = 0;
    self = solo.onValueChanged.AddListener([&](bool) {
        solo.onValueChanged.AddListener([&](bool) { ++late; });
        solo.onValueChanged.RemoveListener(self);
    });
    solo.SetIsOn(true);
    EXPECT_EQ(late, 0);
    solo.SetIsOn(false);
    EXPECT_EQ(late, 1);
    solo.onValueChanged.RemoveAllListeners();
    solo.SetIsOn(true);
    EXPECT_EQ(late, 1);
}

}  // namespace

namespace {

TEST(ToggleGroupFile, GroupsSettleTheirStartingStateWithoutReports) {
    uitest::UiScene s("Groups");
    auto on = [&](const std::string& group) {
        std::string names;
        for (Toggle* t : s.Get<ToggleGroup>("Canvas/" + group).toggles()) names += t->isOn() ? t->name() + " " : "";
        return names;
    };
    EXPECT_EQ(on("NoneOn"), "Toggle0 ");  // repeated copies, none on: the first starts on
    EXPECT_EQ(on("TwoOn"), "B ");         // the first one on stays on
    EXPECT_EQ(on("FreeNoneOn"), "");      // switching off allowed: all may stay off
    EXPECT_EQ(s.Get<ToggleGroup>("Canvas/NoneOn").toggles().size(), 4u);
}

}  // namespace
