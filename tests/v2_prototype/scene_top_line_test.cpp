// The V2 top line: the date line and the hour log as the clock runs.
#include <gtest/gtest.h>

#include "v2_fixture.h"
#include "v2_prototype/TopPanelController.h"

namespace v2_test {
namespace {

class TopLine : public V2Test {
protected:
    // Frames of a quarter second: after the first frame's 1/60 s, every fourth frame is an hour.
    void PlayHours(int hours) { harness.Step(4 * hours, 0.25f); }
};

TEST_F(TopLine, TwentyFiveHoursOfANewWorld) {
    StartScene();
    PlayHours(25);
    std::string expected;
    for (int h = 1; h <= 23; ++h) expected += "\n" + std::to_string(h);
    expected += "\n0\n1";
    EXPECT_EQ(HourLog(), expected);
    EXPECT_EQ(DateLine(), "2023年01月02日01时");
    EXPECT_EQ(save().GameTime.Day, 2);
    EXPECT_EQ(save().GameTime.Hour, 1);
}

TEST_F(TopLine, TheHourLogKeepsItsLast200Lines) {
    StartScene();
    PlayHours(250);
    const std::string log = HourLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 199);
    // Hours 51 to 250 remain; hour n reads n mod 24.
    EXPECT_EQ(log.substr(0, log.find('\n')), "3");
    EXPECT_EQ(log.substr(log.rfind('\n') + 1), std::to_string(250 % 24));
    EXPECT_EQ(DateLine(), "2023年01月11日10时");
}

TEST_F(TopLine, AppendCountsTheLinesTheFeedsSeparate) {
    const std::string full199 = [] {
        std::string t;
        for (int i = 0; i < 199; ++i) t += "\n" + std::to_string(i);
        return t;  // 200 lines: an empty first one, then 0 to 198
    }();
    EXPECT_EQ(TopPanelController::Append("", "\n1"), "\n1");
    EXPECT_EQ(TopPanelController::Append("报时", "\n1"), "报时\n1");
    EXPECT_EQ(TopPanelController::Append(full199.substr(0, full199.rfind('\n')), "\n198"), full199);
    EXPECT_EQ(TopPanelController::Append(full199, "\n199"), full199.substr(1) + "\n199");
}

TEST_F(TopLine, TheLogScrollsToTheNewestHour) {
    StartScene();
    auto& scroll = harness.Get<engine::ui::ScrollRect>(std::string(kTop) + "/MessageView");
    const auto sets = scroll.positionSets();
    PlayHours(3);
    EXPECT_EQ(scroll.positionSets(), sets + 3);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace v2_test
