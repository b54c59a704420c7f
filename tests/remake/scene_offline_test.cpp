// Start-up credit for the time away, the daily gift, and the fuel top-up.
#include <gtest/gtest.h>

#include <cstdint>

#include "scene_fixture.h"

namespace remake_test {
namespace {

// One absence and what it should yield. The banked seconds are the gap times the offline factor,
// cut to a whole number and capped at 200000: 101 × 1.75 = 176.75 gives 176. Land comes as ten for
// each full hundred seconds, so 30 gives 0, 101 gives 10 and 199999 gives 19990.
struct Credit {
    int gap;           // seconds between the file's last write and the start
    double offlineX;   // the record's offline factor
    int credit;        // banked seconds
    int land;          // territory from the credit
    const char* line;  // the log line, or "" for none
};

class OfflineCredit : public RemakeScene, public ::testing::WithParamInterface<Credit> {};

TEST_P(OfflineCredit, BanksTheGapAndGivesLand) {
    const Credit c = GetParam();
    int offlineBefore = 0, areaBefore = 0;
    double restBefore = 0;
    WriteSave([&](MySave& s) {
        // The absence is made by dating the file back, so the test clock can stay where it is.
        s.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - c.gap;
        s.TimeData.LastDay = TimeSystem::GetTotalDays();  // today's gift was given
        s.OfflineX = c.offlineX;
        offlineBefore = s.TotalOfflineTime;
        areaBefore = s.TotalArea;
        restBefore = s.RestArea;
    });
    StartScene();
    // Below 30 seconds the absence does not count at all: no seconds, no land, no log line.
    const bool credited = c.gap >= 30;
    EXPECT_EQ(save().TotalOfflineTime, offlineBefore + c.credit);
    // The bound value has to follow the record, or the page would show a stale total.
    EXPECT_EQ(time().TotalOfflineTime.Value(), offlineBefore + c.credit);
    // The gift step adds 100 whenever the credit ran, gift or not.
    const int area = c.land + (credited ? 100 : 0);
    EXPECT_EQ(save().TotalArea, areaBefore + area);
    EXPECT_EQ(save().RestArea, restBefore + area);
    if (*c.line) {
        EXPECT_TRUE(LogHas(c.line)) << LogText();
    } else {
        EXPECT_EQ(LogText().find("您已离开"), std::string::npos) << LogText();
    }
    EXPECT_TRUE(GameController::SaveCheck);
}

// The gaps sit on both sides of the 30-second threshold and of the 200000-second cap. The log
// shortens large numbers, so 199999 reads as 20万 while its land, 19990, is still exact.
INSTANTIATE_TEST_SUITE_P(
    Gaps, OfflineCredit,
    ::testing::Values(Credit{0, 1.0, 0, 0, ""}, Credit{29, 1.0, 0, 0, ""},
                      Credit{30, 1.0, 30, 0, "您已离开30秒，离线时间+30秒，领土+0"},
                      Credit{100, 1.0, 100, 10, "您已离开100秒，离线时间+100秒，领土+10"},
                      Credit{101, 1.75, 176, 10, "您已离开101秒，离线时间+176秒，领土+10"},
                      Credit{199999, 1.0, 199999, 19990, "您已离开20万秒，离线时间+20万秒，领土+19990"},
                      Credit{200000, 1.0, 200000, 20000, "您已离开20万秒，离线时间+20万秒，领土+20000"},
                      Credit{300000, 1.75, 200000, 20000, "您已离开30万秒，离线时间+20万秒，领土+20000"}));

class StartupClock : public RemakeScene {};

TEST_F(StartupClock, AClockBehindTheLastSaveBarsSavingAndCreditsNothing) {
    int offlineBefore = 0, areaBefore = 0;
    WriteSave([&](MySave& s) {
        // The file claims to have been written 50 seconds in the future.
        s.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() + 50;
        // Three days without a gift would make one due, so the unchanged land below shows that the
        // gift step was skipped too.
        s.TimeData.LastDay = TimeSystem::GetTotalDays() - 3;
        offlineBefore = s.TotalOfflineTime;
        areaBefore = s.TotalArea;
    });
    // Taken before the start, so the comparison at the end covers start-up as well as the quit.
    const std::string file = engine::File::ReadAllText(MySave::SavePath());
    StartScene();
    EXPECT_FALSE(GameController::SaveCheck);
    EXPECT_TRUE(LogHas("时间不正确，请退出后重新登录"));
    EXPECT_EQ(save().TotalOfflineTime, offlineBefore);
    EXPECT_EQ(save().TotalArea, areaBefore);  // no gift either
    // The clock stands: no tick in five seconds of frames, and quitting writes nothing.
    const int hour = save().Hour;
    // SaveCheck does more than bar the save: while it is false the game clock does not tick.
    harness.StepSeconds(5);
    EXPECT_EQ(save().Hour, hour);
    engine::Application::Quit();
    harness.StepSeconds(1);
    EXPECT_TRUE(LogHas("非法数据，禁止保存"));
    EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()), file);
}

TEST_F(StartupClock, FuelBelowZeroGetsTenAfterACreditedAbsence) {
    struct Case {
        double fuel;
        int gap;
        double after;
    };
    // Fuel below zero gains ten, so -3 becomes 7. Zero is not below zero and stays. In the last
    // case a 10-second gap is under the 30-second threshold, so nothing is added to -3.
    for (const Case c : {Case{-3, 100, 7}, Case{0, 100, 0}, Case{-3, 10, -3}}) {
        ResetRemakeStatics();
        WriteSave([&](MySave& s) {
            s.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - c.gap;
            s.Builds[23].Amount = c.fuel;
        });
        StartScene();
        EXPECT_EQ(save().Builds[23].Amount, c.after) << c.fuel << " after " << c.gap << " s";
        ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));  // leave the old scene before the next case
    }
}

TEST_F(StartupClock, AFailedCheckShowsItsLineAndNothingElseRuns) {
    int areaBefore = 0;
    WriteSave([&](MySave& s) {
        // 5000 seconds would bring both banked time and land if the credit ran, so unchanged land
        // means it did not.
        s.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - 5000;
        s.TimeSpeed = 7;
        areaBefore = s.TotalArea;
    });
    // A changed value after the checksum was taken.
    std::string text = engine::File::ReadAllText(MySave::SavePath());
    const auto at = text.find("\"TimeSpeed\": 7");
    // Guards the replacement below: if the writer's spacing changed, the text would not be found
    // and the test stops here.
    ASSERT_NE(at, std::string::npos);
    // 14 is the length of the key, its quotes, the colon, the space and the digit. The new text is
    // just as long, so one digit is all that differs.
    text.replace(at, 14, "\"TimeSpeed\": 8");
    engine::File::WriteAllText(MySave::SavePath(), text);

    StartScene();
    EXPECT_FALSE(GameController::CRCCheck);
    EXPECT_TRUE(LogHas("存档校验未通过！"));
    // This word marks the offline step in the debug log; without it, start-up stopped earlier.
    EXPECT_FALSE(harness.log().Contains("离线检测"));
    EXPECT_EQ(save().TimeSpeed, 8);  // start-up stopped before setting it to 1
    EXPECT_EQ(save().TotalArea, areaBefore);
}

// The day number d is 100 at 2023-10-04 09:00 (100.375 days after the epoch, rounded).
class DailyGift : public RemakeScene {
protected:
    DailyGift() : RemakeScene(engine::DateTime(2023, 10, 4, 9, 0, 0)) {}
};

TEST_F(DailyGift, TheGiftLadderAtItsThresholds) {
    // The land formula and the LastDay values in these tests rest on today being day 100, so
    // nothing below makes sense if this fails.
    ASSERT_EQ(TimeSystem::GetTotalDays(), 100);
    struct Step {
        int t;       // TotalDay after the gift
        int points;  // achievement points of the gift
    };
    // Days on both sides of each rise in points, at 10, 30, 60, 100 and 150, plus one far beyond
    // the last.
    const Step ladder[] = {{1, 1},  {9, 1},  {10, 2},  {29, 2},  {30, 3},  {59, 3},
                           {60, 4}, {99, 4}, {100, 5}, {149, 5}, {150, 6}, {400, 6}};
    for (const Step s : ladder) {
        ResetRemakeStatics();
        int areaBefore = 0, pointsMaxBefore = 0;
        WriteSave([&](MySave& r) {
            // 100 seconds is enough for the absence to count, which the gift step needs, and it
            // brings 10 land of its own.
            r.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - 100;
            r.TimeData.LastDay = 99;
            // A gift raises TotalDay by one before its size is worked out, so the file holds the
            // day before.
            r.TimeData.TotalDay = s.t - 1;
            areaBefore = r.TotalArea;
        });
        // The scene is loaded without running a frame, so the points can be read after the
        // achievement grant and before the gift.
        ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
        const int pointsBefore = save().AchievePoints;  // after the start's achievement grant
        pointsMaxBefore = save().AchievePointsMax;
        // The gift comes in this first frame.
        harness.Step(1);
        // Integer division: adding 10 before dividing by 20 rounds to the nearest whole, which
        // then counts in thousands. Day 1 gives (300 + 7 + 10) / 20 = 15, so 15000 land.
        const int land = (3 * 100 + 7 * s.t + 10) / 20 * 1000;
        EXPECT_EQ(save().TimeData.TotalDay, s.t);
        EXPECT_EQ(model().TotalDay.Value(), s.t);
        EXPECT_EQ(save().TimeData.LastDay, 100);
        EXPECT_EQ(save().AchievePoints, pointsBefore + s.points) << "t = " << s.t;
        EXPECT_EQ(save().AchievePointsMax, pointsMaxBefore + s.points) << "t = " << s.t;
        // Three grants add up here: 10 for the 100 seconds away, the gift itself, and the flat 100
        // of the gift step.
        EXPECT_EQ(save().TotalArea, areaBefore + 10 + land + 100) << "t = " << s.t;
        EXPECT_TRUE(LogHas("第" + std::to_string(s.t) + "天福利：领土+" + NumToString::PrintNumber(land) + "，成就点+" +
                           std::to_string(s.points)))
            << LogText();
    }
}

TEST_F(DailyGift, DayHundredAfterNineDaysGivesTheWorkedExample) {
    WriteSave([](MySave& r) {
        r.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - 100;
        // Ten days were missed, yet one gift is given and TotalDay moves from 9 to 10. The land is
        // (300 + 70 + 10) / 20 = 19 thousand, printed as 1.9万, and day 10 is the first to bring
        // two points.
        r.TimeData.LastDay = 90;
        r.TimeData.TotalDay = 9;
    });
    StartScene();
    EXPECT_TRUE(LogHas("第10天福利：领土+1.9万，成就点+2")) << LogText();
}

TEST_F(DailyGift, OneGiftPerDayNumber) {
    WriteSave([](MySave& r) {
        r.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds() - 100;
        // Today's number is already recorded, so no gift follows even though the 100-second
        // absence counts.
        r.TimeData.LastDay = 100;
        r.TimeData.TotalDay = 5;
    });
    StartScene();
    EXPECT_EQ(save().TimeData.TotalDay, 5);
    EXPECT_EQ(LogText().find("天福利"), std::string::npos);
}

}  // namespace
}  // namespace remake_test
