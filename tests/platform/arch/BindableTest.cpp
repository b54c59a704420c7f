/*
 * Checks a value holder that calls its callbacks, in order of registration, when a set brings a
 * value other than the one held. The callbacks note what they were given, so a repeated, missing
 * or misplaced call shows up in the expected lists.
 */
#include "platform/arch/Bindable.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::arch::BindableProperty;

namespace {

TEST(Bindable, SettingTheHeldValueDoesNothingAndANewOneIsStoredBeforeCallbacks) {
    BindableProperty<int> hour(22);
    std::vector<std::string> calls;
    // Notes the argument and the held value together: "a27/27" can only appear if 27 was stored
    // before the callback ran.
    hour.Register([&](const int& v) { calls.push_back("a" + std::to_string(v) + "/" + std::to_string(hour.Value())); });
    hour.Register([&](const int& v) { calls.push_back("b" + std::to_string(v)); });

    hour.SetValue(22);
    EXPECT_TRUE(calls.empty());
    hour.SetValue(27);
    hour.SetValue(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a27/27", "b27", "a3/3", "b3"}));
    EXPECT_EQ(hour.Value(), 3);
}

TEST(Bindable, RegisterWithInitValueCallsAtOnceThenOnChanges) {
    BindableProperty<int> day(5);
    std::vector<int> seen;
    day.RegisterWithInitValue([&](const int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{5}));
    day.SetValue(5);
    day.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

TEST(Bindable, ACallbackThatSetsAgainGivesEveryoneTheirOwnChange) {
    // A day listener that wraps 31 to 1: the later listener sees 1 (nested change) and then 31.
    BindableProperty<int> day(30);
    std::vector<int> later;
    day.Register([&](const int& v) {
        if (v > 30) day.SetValue(v - 30);
    });
    day.Register([&](const int& v) { later.push_back(v); });
    // The first callback answers 31 by setting 31 - 30 = 1, and that nested set calls both
    // callbacks with 1 before the outer one goes on to the second with 31. The last value heard is
    // therefore not the one held.
    day.SetValue(31);
    EXPECT_EQ(day.Value(), 1);
    EXPECT_EQ(later, (std::vector<int>{1, 31}));
}

TEST(Bindable, UnregisteredAndSilentSetsCallNobody) {
    BindableProperty<float> timer(5.0f);
    int calls = 0;
    auto handle = timer.Register([&](const float&) { ++calls; });
    // The callback is still registered at this point, so only the silent set keeps `calls` at 0.
    timer.SetValueWithoutEvent(0.0f);
    EXPECT_EQ(timer.Value(), 0.0f);
    handle.UnRegister();
    timer.SetValue(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timer.CallbackCount(), 0u);
}

TEST(Bindable, ASharedListChangesOnlyWhenAnotherListIsSet) {
    using List = std::shared_ptr<std::vector<int>>;
    auto list = std::make_shared<std::vector<int>>(24, 0);
    BindableProperty<List> builds;
    int calls = 0;
    builds.Register([&](const List&) { ++calls; });
    builds.SetValue(list);
    // Shared pointers compare by address, so the same list set twice counts as one change.
    builds.SetValue(list);
    (*builds.Value())[3] = 7;  // changing an element is a change of the same list
    EXPECT_EQ(calls, 1);
    EXPECT_EQ((*list)[3], 7);
    builds.SetValue(std::make_shared<std::vector<int>>(*list));  // equal contents, another list
    EXPECT_EQ(calls, 2);
}

}  // namespace
