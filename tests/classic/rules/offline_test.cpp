// Time away: the file-time test and its marks, the welcome and cap lines, production and
// arrivals over the credited seconds.
#include <gtest/gtest.h>

#include "classic_fixture.h"

namespace classic_test {
namespace {

// Runs the seconds between a save's stamp and now through start-up, and checks what they credit.
// Some tests write a save with a chosen age before StartScene, so the first frame does the
// crediting; others start a new game, set rates, counters and timedelta by hand and call
// OffLineResCalc directly. One second is worth one hour of production, so a store gains rate / 24
// x seconds. Start-up leaves timedelta at 1 and firstTimeDelta false.
class Offline : public ClassicScene {};

TEST_F(Offline, AFileWrittenNineSecondsFromItsStampPassesTenFails) {
    for (int off : {9, 10}) {
        // Without this the second pass could find the debug line of the first.
        harness.log().Clear();
        WriteSaveAgo(100);
        // The save is stamped 100 seconds back, so the file's time lies 9 or 10 seconds after the
        // stamp; 10 is the first difference that fails.
        SetFileTime(NowStamp() - 100 + off);
        StartScene();
        const bool fails = off == 10;
        EXPECT_EQ(save().min, fails ? 1 : 0) << off;
        EXPECT_EQ(save().time3, fails ? 10 : 0) << off;
        EXPECT_EQ(DebugHas("存档已被复制或修改"), fails) << off;
        EXPECT_EQ(DebugHas("存档时间检测通过"), !fails) << off;
        LeaveScene();
    }
}

TEST_F(Offline, ALongAbsenceIsWelcomedAndCappedAtTheOfflineTime) {
    WriteSaveAgo(1000, [](SingleSave& s) {
        s.offlineTime = 500;
        // Already the value start-up tunes it to, so the first-frame rates use the full factor.
        s.worldWorkSpeed = 10;
        // Room enough that the store's own limit does not hide the credited amount.
        s.build1.Max = 1e6;
    });
    StartScene();
    EXPECT_TRUE(LogHas("欢迎归来，您已经离开了1000秒")) << LogText();
    EXPECT_TRUE(LogHas("您当前的离线收益上限为500秒"));
    // 500 seconds of the first-frame rates (computed before the tuning step).
    const double rate = main().ResGetSpeed.at(101);
    EXPECT_EQ(save().build1.Amount, rate / 24 * 500);
    EXPECT_EQ(main().timedelta, 1);
    EXPECT_FALSE(main().firstTimeDelta);
}

TEST_F(Offline, AnAbsenceWithinTheCapIsCreditedWhole) {
    WriteSaveAgo(300, [](SingleSave& s) {
        s.worldWorkSpeed = 10;
        s.build1.Max = 1e6;
    });
    StartScene();
    EXPECT_TRUE(LogHas("欢迎归来，您已经离开了300秒"));
    EXPECT_FALSE(LogHas("您当前的离线收益上限为500秒"));
    EXPECT_EQ(save().build1.Amount, main().ResGetSpeed.at(101) / 24 * 300);
}

TEST_F(Offline, GuardedProducersGainNothingWhileARateIsMinusOneOrLess) {
    StartScene();
    // Cleared so that the rates set below are the sole source of movement.
    for (auto& [key, rate] : main().ResGetSpeed) rate = 0;
    main().ResGetSpeed.at(104) = -2;
    main().ResGetSpeed.at(113) = 24;
    // Exactly -1 already fails the guard, so weapons (113) stay at 0 despite their own rate of 24.
    // Leather at -0.5 passes, sinks to -1 and still lets armour gain 24 / 24 x 48 = 48.
    main().ResGetSpeed.at(111) = -1;
    main().ResGetSpeed.at(112) = -0.5;
    main().ResGetSpeed.at(114) = 24;
    save().build4.Amount = 10;
    main().timedelta = 48;
    main().OffLineResCalc();
    EXPECT_EQ(save().build4.Amount, 10.0);
    EXPECT_EQ(save().build13.Amount, 0.0);
    EXPECT_EQ(save().build12.Amount, -0.5 / 24 * 48);
    EXPECT_EQ(save().build14.Amount, 48.0);
}

TEST_F(Offline, ArrivalsOverTheAbsenceAreReportedOnce) {
    StartScene();
    save().build0.Amount = 4;
    save().build0.Max = 100;
    save().hum0.Sum = 4;
    save().humComingSpeed = 2;
    save().humComingCountMax = 8;
    save().humComingCount = 0;
    save().upgrade4.Level = 2;  // three at a time
    // The first 8 seconds bring three people, 4 to 7, and set the next threshold to 7 x 2 = 14.
    // The next 14 bring three more, 7 to 10, with a threshold of 20, and 23 - 22 = 1 second stays
    // in the counter.
    main().timedelta = 23;      // 8 + 14 = 22 cross twice
    MSGManager::Instance()->CurrentText.clear();
    main().OffLineResCalc();
    EXPECT_EQ(save().hum0.Sum, 10);
    EXPECT_EQ(save().build0.Amount, 10.0);
    EXPECT_EQ(save().humComingCount, 1.0);
    EXPECT_EQ(save().humComingCountMax, 20.0);
    EXPECT_TRUE(LogHas("您离开的这段时间里，村里收留了6位流民。")) << LogText();
    EXPECT_TRUE(LogHas("村庄每天合计消耗清水10，食物10"));
    EXPECT_EQ(save().offlineTime, 1000);
}

TEST_F(Offline, AFullHouseSpendsTheCounterAndNobodyArrives) {
    StartScene();
    // Set directly, without the head count event that would refill it from the five residents.
    save().build0.Amount = 10;
    save().build0.Max = 10;
    save().humComingSpeed = 2;
    save().humComingCountMax = 20;
    save().humComingCount = 5;
    main().timedelta = 1000000;  // a month away, uncapped during play
    MSGManager::Instance()->CurrentText.clear();
    main().OffLineResCalc();
    EXPECT_EQ(save().hum0.Sum, 5);
    EXPECT_EQ(save().humComingCount, 5.0);  // (5 + 1000000) mod 20
    EXPECT_EQ(LogText().find("收留"), std::string::npos);
}

TEST_F(Offline, WithoutDriftersTheCounterKeepsTheSeconds) {
    StartScene();
    save().build0.Amount = 0;
    // A threshold of 0 can neither be crossed nor divide the counter: 3 + 40 stays 43.
    save().humComingCountMax = 0;
    save().humComingCount = 3;
    main().timedelta = 40;
    main().OffLineResCalc();
    EXPECT_EQ(save().humComingCount, 43.0);
}

TEST_F(Offline, ANegativeAbsenceCreditsNothing) {
    // The stamp lies an hour ahead of now. The workers in Build3 give wood a positive rate, so
    // multiplying it by a negative time would show as a loss from the 50.
    WriteSaveAgo(-3600, [](SingleSave& s) {
        s.worldWorkSpeed = 10;
        s.build3.Amount = 50;
        s.hum0.Build3 = 2;
        s.build1.Amount = 30;
    });
    StartScene();
    EXPECT_EQ(save().build1.Amount, 30.0);
    EXPECT_EQ(save().build3.Amount, 50.0);
    EXPECT_EQ(main().timedelta, 1);
}

TEST_F(Offline, AfterSavingStoppedTheTestFailsAndNoWelcomeIsShown) {
    WriteSaveAgo(2000, [](SingleSave& s) { s.build1.Max = 1e6; });
    // Static, so it can be cleared before the scene creates its Main.
    Main::SaveCheck = false;
    StartScene();
    EXPECT_EQ(save().min, 1);
    EXPECT_FALSE(LogHas("欢迎归来，您已经离开了2000秒"));
    // Credited without the cap.
    EXPECT_EQ(save().build1.Amount, main().ResGetSpeed.at(101) / 24 * 2000);
}

TEST_F(Offline, ANewGameCreditsItsOneSecond) {
    StartScene();
    EXPECT_FALSE(main().firstTimeDelta);
    EXPECT_EQ(main().timedelta, 1);
    EXPECT_EQ(save().humComingCount, 2.0);
    EXPECT_FALSE(LogHas("欢迎归来，您已经离开了1秒"));
}

}  // namespace
}  // namespace classic_test
