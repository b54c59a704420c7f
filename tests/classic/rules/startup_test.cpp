// Start-up of the classic scene: new and loaded games, tuning, start checks and messages,
// re-entering the scene, damaged and empty files, save and quit.
#include <gtest/gtest.h>

#include "classic_fixture.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"

namespace classic_test {
namespace {

// Follows the scene from its first frames to quitting. What lies at SingleSave::Path() decides the
// way in: no file or an unreadable one gives a new game, while a readable or empty one takes the
// loaded path with its checks. Tuning values are then set over whatever was loaded. Tests
// therefore prepare the file and PlayerPrefs before StartScene, and read marks such as second, min
// and time3, the message log and the debug log afterwards. Leaving goes through ExitGameEvent or
// OnApplicationQuit, which treat a failed save differently.
class Startup : public ClassicScene {};

TEST_F(Startup, ANewGameStartsNowAndWritesNoFileBeforeItsFirstDay) {
    StartScene();
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_TRUE(main().newGame);
    EXPECT_FALSE(main().dataCheck);
    EXPECT_TRUE(main().gaming);
    EXPECT_EQ(save().firstTimeStamp, NowStamp());
    EXPECT_EQ(save().lastTimeStamp, NowStamp());
    EXPECT_TRUE(DebugHas("NewFile"));
    EXPECT_TRUE(DebugHas("Start"));
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
    EXPECT_TRUE(LogHas("前一百年，溢出的资源自动扩容"));
    // The 20 stores and key 100.
    EXPECT_EQ(main().ResGetSpeed.size(), 21u);
    EXPECT_EQ(main().ResGetSpeed.at(100), 0.0);
}

TEST_F(Startup, TuningIsReappliedWhateverTheFileHeld) {
    // Each value differs from its tuned one, so a line that start-up failed to reapply would show.
    WriteSaveAgo(1, [](SingleSave& s) {
        s.switchNum = 100;
        s.unLockNum = 50;
        s.AmountPercent = 0.9f;
        s.resMaxPlus = 2.0f;
        s.upgrade0.LevelMax = 3;
        s.upgrade4.LevelMax = 1;
        s.upgrade7.Name = "旧名字";
        s.worldWorkSpeed = 1;
        s.humComingBase = 15;
    });
    StartScene();
    EXPECT_EQ(save().switchNum, 1);
    EXPECT_EQ(save().unLockNum, 100);
    EXPECT_EQ(save().AmountPercent, 0.5f);
    EXPECT_EQ(save().OverAmountPercent, 1.0f);
    EXPECT_EQ(save().resMaxPlus, 1.03f);
    EXPECT_EQ(save().upgrade0.LevelMax, 15);
    EXPECT_EQ(save().upgrade4.LevelMax, 20);
    EXPECT_EQ(save().upgrade7.Name, "仓库扩容");
    EXPECT_EQ(save().worldWorkSpeed, 10.0f);
    EXPECT_EQ(save().humComingBase, 2.0f);
    EXPECT_EQ(save().humComingSpeed, 2.0f);
    // The arrival threshold follows the residents: twice the number housed.
    EXPECT_EQ(save().humComingCountMax, save().build0.Amount * 2.0);
    EXPECT_EQ(save().time2, 1);
}

TEST_F(Startup, TheCloudCheckStartsFrom30Drifters) {
    for (int drifters : {29, 30}) {
        harness.log().Clear();
        WriteSaveAgo(1, [&](SingleSave& s) {
            s.hum0.Sum = drifters;
            // With these 40 the population passes 30 in both rounds, so a test on the total would
            // fail for 29 drifters.
            s.hum10.Sum = 40;  // the whole population does not count
        });
        StartScene();
        EXPECT_EQ(DebugHas("========连接Tap数据库========"), drifters >= 30) << drifters;
        LeaveScene();
    }
}

TEST_F(Startup, ALoadedSaveShowsTheCalendarOfTheRealSecondsSinceItsFirstStart) {
    WriteSaveAgo(1, [&](SingleSave& s) {
        // One real second is one game hour, and 8640 hours are 360 days or one year. The save
        // therefore opens exactly at the start of year 2, and the stored year 7 and hour 13 are
        // overwritten.
        s.firstTimeStamp = NowStamp() - 8640;
        s.year = 7;
        s.hour = 13;
    });
    StartScene();
    EXPECT_EQ(save().year, 2);
    EXPECT_EQ(save().mon, 1);
    EXPECT_EQ(save().day, 1);
    EXPECT_EQ(save().hour, 0);
    EXPECT_FALSE(main().newGame);
    EXPECT_TRUE(main().dataCheck);
}

TEST_F(Startup, FromYear101TheFirstHundredYearsMessageIsGone) {
    // 100 full years have passed, so this is the first moment of year 101.
    WriteSaveAgo(1, [&](SingleSave& s) { s.firstTimeStamp = NowStamp() - 100 * 8640; });
    StartScene();
    EXPECT_EQ(save().year, 101);
    EXPECT_FALSE(LogHas("前一百年，溢出的资源自动扩容"));
}

TEST_F(Startup, ReenteringTheSceneLeavesOneRegistrationPerHandlerAndAFreshMain) {
    WriteSaveAgo(1);
    StartScene();
    Main* first = Main::Instance();
    // A mark on the first Main's table; a later visit that still showed 5 would be sharing it. The
    // pointer is not used again once the scene is left.
    first->ResGetSpeed.at(100) = 5;
    // Two visits, so that registrations piling up would show. Each handler must be gone after
    // leaving and counted once after returning.
    for (int visit = 0; visit < 2; ++visit) {
        LeaveScene();
        EXPECT_EQ(Main::Instance(), nullptr);
        EXPECT_EQ(CalcHumAmountEvent::Count(), 0u);
        engine::SceneManager::LoadScene("Tindrel1");
        harness.Step(2, 0.0f);
    }
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_EQ(Main::Instance()->ResGetSpeed.at(100), 0.0);
    EXPECT_EQ(CalcHumAmountEvent::Count(), 1u);
    EXPECT_EQ(ResGetSpeedEvent::Count(), 1u);
    EXPECT_EQ(VicChanceCalcEvent::Count(), 1u);
    EXPECT_EQ(ExitGameEvent::Count(), 1u);
}

TEST_F(Startup, TheDeviceCheckMarksASaveFromAnotherDevice) {
    // Set before the start so that the device number is known and differs from the 1717 in the
    // save. The mismatch sets second to 1 but does not stop the game.
    engine::PlayerPrefs::SetInt("PLID1", 4242);
    WriteSaveAgo(1, [](SingleSave& s) { s.time1 = 1717; });
    StartScene();
    EXPECT_EQ(save().second, 1);
    EXPECT_TRUE(DebugHas("存档与机器不符"));
    EXPECT_TRUE(main().gaming);
}

TEST_F(Startup, AZeroLengthFileTakesTheLoadedPathWithTheDefaultRecord) {
    engine::PlayerPrefs::SetInt("PLID1", 4242);
    engine::Directory::CreateDirectory(SingleSave::Path0());
    // Empty is not the same as unreadable: no new game begins, and the time stamps stay 0 instead
    // of being set to now.
    engine::File::WriteAllText(SingleSave::Path(), "");
    StartScene();
    EXPECT_FALSE(main().newGame);
    EXPECT_TRUE(main().dataCheck);
    EXPECT_EQ(save().firstTimeStamp, 0);
    EXPECT_EQ(save().second, 1);  // time1 stayed 0
    EXPECT_EQ(save().min, 1);     // the file-time test failed
    EXPECT_EQ(save().time3, 10);
    // The welcome line reports the seconds since 2022-01-01, the cap line cuts them to 500.
    EXPECT_TRUE(LogHas("欢迎归来，您已经离开了" + std::to_string(NowStamp()) + "秒")) << LogText();
    EXPECT_TRUE(LogHas("您当前的离线收益上限为500秒"));
    // Counted from a first stamp of 0: 86400 seconds, for example, would give 86400 / 8640 + 1 =
    // year 11.
    EXPECT_EQ(save().year, NowStamp() / 8640 + 1);
}

TEST_F(Startup, AnUnreadableSaveIsKeptAsideAndANewGameStarts) {
    engine::Directory::CreateDirectory(SingleSave::Path0());
    // A string where a number belongs, and an object that breaks off.
    const std::string damaged = "{\"population\": \"many\", \"hum0\": ";
    engine::File::WriteAllText(SingleSave::Path(), damaged);
    StartScene();
    EXPECT_TRUE(main().newGame);
    EXPECT_EQ(save().population, 5);
    EXPECT_TRUE(LogHas("存档无法读取，已另存在旁边，开始新的村庄")) << LogText();
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SingleSave::Path0())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 matches at the start of the name alone; the part after the prefix
        // is left open.
        if (name.rfind("Save1.damaged-", 0) == 0) {
            ++aside;
            EXPECT_EQ(engine::File::ReadAllText(entry.path()), damaged);
        }
    }
    EXPECT_EQ(aside, 1);
    // The damaged file was moved rather than copied, so the path is free until the next save.
    EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
    // The first daily save writes the new village beside the kept file.
    main().TimerDay();
    EXPECT_TRUE(engine::File::Exists(SingleSave::Path()));
}

TEST_F(Startup, ExitGameEventSavesAndQuits) {
    StartScene();
    save().hum0.Sum = 17;
    ExitGameEvent::Trigger();
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(DebugHas("Save & EXIT"));
    // A fresh record, so the 17 can only come from the file.
    SingleSave::Init();
    ASSERT_EQ(SingleSave::Load(), SingleSave::LoadResult::Loaded);
    EXPECT_EQ(save().hum0.Sum, 17);
}

TEST_F(Startup, SaveAndQuitWithAFullDiskSaysSoAndQuitsAtTheNextPress) {
    StartScene();
    {
        // Covers both presses: the second one quits although nothing could be saved. The first one
        // warns and stays, and the count of 1 below shows that the warning is not repeated.
        FullDisk full;
        ExitGameEvent::Trigger();
        EXPECT_FALSE(engine::Application::isQuitting());
        EXPECT_TRUE(LogHas("存档写入失败，未能保存！再按一次不保存离开")) << LogText();
        EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
        ExitGameEvent::Trigger();
    }
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(DebugHas("Save & EXIT"));
    EXPECT_EQ(LogCount("存档写入失败，未能保存！再按一次不保存离开"), 1);
}

TEST_F(Startup, TheProgramQuittingWithAFullDiskStillQuits) {
    StartScene();
    {
        FullDisk full;
        // Here the program is already closing, so a failed save is logged but asks for no second
        // press.
        main().OnApplicationQuit();
    }
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(DebugHas("Save & EXIT"));
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

}  // namespace
}  // namespace classic_test
