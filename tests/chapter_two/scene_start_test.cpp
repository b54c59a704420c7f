// The chapter's start: bootstrap order, a new village, a returning player, the clock checks,
// the quit step, and a second copy of the chapter.
#include "t2_fixture.h"

#include <algorithm>

#include "chapter_two/core/Event.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace t2_test {
namespace {

using engine::DateTime;

// Checks the result of the whole bootstrap. StartScene loads the scene and runs one frame, after
// which the root object's components are read back in their stored order. The names are compared
// as a sequence, so a swapped pair fails just as a missing behaviour does.
TEST_F(T2Scene, BootstrapAddsTheCoreBehavioursInOrder) {
    StartScene();
    engine::GameObject& root = harness().Require("Tindrel2");
    std::vector<std::string> names;
    for (const auto& c : root.components()) names.push_back(engine::ShortTypeName(typeid(*c)));
    // Without the interface library its two behaviours are not registered and are skipped.
    EXPECT_EQ(names, (std::vector<std::string>{"T2AutoAdd", "T2MSGManager", "T2Json", "T2Controller", "T2CtrVillager",
                                               "T2CtrBuild"}));
}

// Stand-ins for the interface's two behaviours, which register under these names.
std::vector<std::string>* g_order = nullptr;
// The template parameter only makes two distinct types, one for each name to register. Both write
// to the shared g_order, and while it is null an Awake leaves no trace.
template <int N>
struct Recorder : engine::Behaviour {
    void Awake() override {
        if (g_order) g_order->push_back(N == 0 ? "T2UIManager" : "T2FightManager");
        // The interface is created after the save record and the building list exist.
        if (g_order && T2Save::Instance && T2Save::Instance->BuildList.size() == 11) g_order->push_back("ready");
    }
};

TEST_F(T2Scene, TheInterfaceBehavioursComeLastByTheirRegisteredNames) {
    std::vector<std::string> order;
    // Must be set before StartScene, because the Awake calls that fill the list run inside it.
    g_order = &order;
    engine::ComponentRegistry::Register<Recorder<0>>("T2UIManager");
    engine::ComponentRegistry::Register<Recorder<1>>("T2FightManager");
    StartScene();
    // Back to "not there" for the other tests: a factory that makes nothing is skipped.
    for (const char* name : {"T2UIManager", "T2FightManager"})
        engine::ComponentRegistry::Register(name, [] { return std::unique_ptr<engine::Component>(); });
    // The list is a local of this test, so the global pointer is cleared before it goes out of
    // scope.
    g_order = nullptr;
    // Each name is followed by its own "ready", so the save record and the eleven buildings were
    // there for both Awakes, not just for the later one.
    EXPECT_EQ(order, (std::vector<std::string>{"T2UIManager", "ready", "T2FightManager", "ready"}));
    engine::GameObject& root = harness().Require("Tindrel2");
    // The six core behaviours plus the two recorders.
    EXPECT_EQ(root.components().size(), 8u);
}

TEST_F(T2Scene, NewVillageAfterTheFirstFrame) {
    StartScene();
    const T2Save& s = save();
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_TRUE(controller().gaming);
    EXPECT_EQ(s.VillagerSum[1], 30);
    // Index 0 holds the total over all levels. Here it equals index 1 because every starting
    // villager is level 1.
    EXPECT_EQ(s.VillagerSum[0], 30);
    // The staff listed further down adds up to 3 + 1 + 3 + 1 + 20 + 0 = 28, which leaves 2 of the
    // 30 idle.
    EXPECT_EQ(s.VillagerIdle[1], 2);
    const std::vector<int> area(s.Area.begin(), s.Area.begin() + 9);
    // Index 0 is all the land, 1 the free land and 2 the land under buildings. The entries from
    // index 1 on add up to the first: 3780 + 220 + 1000 = 5000. The 220 is in turn the sum of the
    // building areas checked below, so a change to one starting area must be carried through all
    // three places.
    EXPECT_EQ(area, (std::vector<int>{5000, 3780, 220, 200, 300, 200, 100, 100, 100}));
    for (int k = 9; k < 20; ++k) EXPECT_EQ(s.Area[k], 0) << k;
    EXPECT_EQ(s.ResList.at(1).Amount, 100);
    EXPECT_EQ(s.ResList.at(4).Amount, 100);
    EXPECT_EQ(s.ResList.at(5).Amount, 200);
    // The reserves are drawn at random, so only their six-digit range is checked and not a value
    // that depends on the seed.
    for (int k = 3; k < 20; ++k) {
        EXPECT_GE(s.AreaData1[k], 100000) << k;
        EXPECT_LE(s.AreaData1[k], 999999) << k;
    }
    const int staff[] = {3, 1, 3, 1, 20, 0};
    const int built[] = {50, 50, 20, 10, 10, 30, 10, 30, 10, 0, 0};
    for (int b = 0; b < 11; ++b) {
        const BuildData& d = s.BuildList.at(b);
        EXPECT_EQ(d.Area, built[b]) << b;
        // Only the last two buildings, 9 and 10, start locked, and they are also the ones without
        // land.
        EXPECT_EQ(d.Locked, b > 8) << b;
        EXPECT_EQ(d.Name, std::string(kBuildNames[b]));
        if (b >= 3 && b <= 8) {
            EXPECT_EQ(d.HumLev, 1) << b;
            EXPECT_EQ(d.HumNum, staff[b - 3]) << b;
        }
    }
    // The new village is already on disk after the first frame, which the restart tests rely on.
    EXPECT_TRUE(engine::File::Exists(T2Save::FilePath()));
    // Upgrades saved with the ten fields of their level-1 rows, keyed by ID.
    EXPECT_NE(FileText().find("\n    \"3\": {\n      \"ID\": 3,\n      \"Name\": \"仓库扩容\",\n      \"Text\": "),
              std::string::npos);
    // One entry per upgrade ID and not one per level row of the table.
    EXPECT_EQ(s.UpgradeList.size(), 5u);
    EXPECT_EQ(s.UpgradeList.at(3).Lv, 1);
    EXPECT_EQ(s.UpgradeList.at(3).Lock, 1);
    EXPECT_EQ(s.UnlockList.size(), tables().unlocklist.size());
    EXPECT_EQ(s.ResList.at(8).Name, "研究点");
    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "欢迎来到Tindrel！");
    EXPECT_TRUE(s.创建时间.has_value());
    EXPECT_EQ(s.firstTimeStamp, T2Controller::GetTimeStamp(kStart));
    // A new village has no absence to measure, yet its step is 1 and not 0.
    EXPECT_EQ(controller().timedelta, 1);
    EXPECT_EQ(controller().VillagerLevelMax, 1);
    EXPECT_TRUE(T2UIStatics::TotalPanelon);
    EXPECT_TRUE(harness().log().Contains("新建存档"));
}

// Restart carries only the file's text into a fresh engine, so everything checked here has gone
// through the file. The check must accept what the first start wrote.
TEST_F(T2Scene, TheNewVillageFilePassesItsOwnCheck) {
    StartScene();
    const std::string text = FileText();
    Restart(kStart.AddSeconds(5));
    EXPECT_TRUE(controller().crcCheck);
    EXPECT_FALSE(controller().newGame);
    EXPECT_EQ(save().loadtime, 1);
    EXPECT_TRUE(LogHas("欢迎回到Tindrel，你已离线5秒！"));
}

// One absence: the seconds away, the bank expected afterwards, and whether the line about the
// effective time is expected in the log.
struct Away {
    int seconds;
    int bank;
    bool effectiveLine;
};

class T2Returning : public T2Scene, public ::testing::WithParamInterface<Away> {};

// The bank takes the absence up to offlineTimeMax. With a cap of 1000, 3000 seconds away bank 1000
// and post the extra line, while 500 bank 500 without it. Exactly 1000 fills the bank but cuts
// nothing off, so the line stays away there too.
TEST_P(T2Returning, BanksTheAbsenceUpToTheCap) {
    StartScene();
    // A village whose cap is 1000 seconds and whose bank is empty, saved as at its last tick.
    save().offlineTimeMax = 1000;
    // With an empty bank, the value after the restart comes from this absence alone.
    save().offlineTimeSum = 0;
    ASSERT_TRUE(T2Save::SaveData());
    // Copied before Restart, which throws away the current record and loads a new one.
    const int last = save().lastTimeStamp;
    const Away away = GetParam();
    Restart(kStart.AddSeconds(away.seconds));
    EXPECT_EQ(controller().timedelta, T2Controller::GetTimeStamp(kStart.AddSeconds(away.seconds)) - last);
    EXPECT_EQ(controller().timedelta, away.seconds);
    EXPECT_EQ(save().offlineTimeSum, away.bank);
    EXPECT_TRUE(LogHas("欢迎回到Tindrel，你已离线" + std::to_string(away.seconds) + "秒！"));
    EXPECT_EQ(LogHas("你当前有效离线时间为1000秒！"), away.effectiveLine);
}

INSTANTIATE_TEST_SUITE_P(Absences, T2Returning,
                         ::testing::Values(Away{3000, 1000, true}, Away{500, 500, false}, Away{1000, 1000, false}));

TEST_F(T2Scene, AReturningPlayerWithUpgradeThreeLockedKeepsTheStoreUnit) {
    StartScene();
    Restart(kStart.AddSeconds(60));
    ASSERT_NE(save().Upgrade(3), nullptr);
    EXPECT_NE(save().Upgrade(3)->Lock, 0);
    EXPECT_EQ(controller().ResRoomNum, 100);
}

TEST_F(T2Scene, AnUnlockedUpgradeThreeSetsTheStoreUnitAtStart) {
    // Lock 0 means unlocked.
    StartScene();
    // Unlocked and bought to level 2, whose row gives 150 at the next start.
    save().UpgradeList.at(3).Lock = 0;
    save().UpgradeList.at(3).Lv = 2;
    ASSERT_TRUE(T2Save::SaveData());
    Restart(kStart.AddSeconds(60));
    EXPECT_EQ(controller().ResRoomNum, 150);
    // The store's capacity is its unit times the 50 land of building 1: 150 x 50 = 7500, against
    // 5000 at the starting unit of 100.
    EXPECT_EQ(save().ResRoom1Max, 150.0 * 50);
}

// A reserve above zero survives a restart unchanged. One at zero or below gets a new draw added to
// what is left, not put in its place: -7 plus a draw of 100000 to 999999 ends between 99993 and
// 999992.
TEST_F(T2Scene, ReservesStillHoldingAreKeptAtStart) {
    StartScene();
    save().AreaData1[3] = 5;
    save().AreaData1[4] = 0;
    save().AreaData1[5] = -7;
    ASSERT_TRUE(T2Save::SaveData());
    Restart(kStart.AddSeconds(60));
    EXPECT_EQ(save().AreaData1[3], 5);
    EXPECT_GE(save().AreaData1[4], 100000);
    EXPECT_GE(save().AreaData1[5], 100000 - 7);
    EXPECT_LE(save().AreaData1[5], 999999 - 7);
}

TEST_F(T2Scene, AClockBeforeTheEpochRefusesTheNewVillage) {
    // The fixture has already booted at kStart, so this replaces that engine before any scene is
    // loaded.
    Boot(DateTime(2022, 8, 31, 23, 59, 0));
    StartScene();
    EXPECT_FALSE(controller().crcCheck);
    EXPECT_FALSE(controller().gaming);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"系统时间错误", "存档读取失败，数据已被修改"}));
    EXPECT_FALSE(engine::File::Exists(T2Save::FilePath()));
    // The record exists but was never filled with a village.
    EXPECT_EQ(save().VillagerSum[0], 0);
}

TEST_F(T2Scene, AClockSetBackSinceTheLastTickIsRefusedAndNothingIsSaved) {
    StartScene();
    const std::string before = FileText();
    Restart(kStart.AddSeconds(-100));
    EXPECT_FALSE(controller().crcCheck);
    EXPECT_EQ(controller().timedelta, -100);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"系统时间错误", "存档读取失败，数据已被修改"}));
    // Both the running frames and the exit event get their chance to write, and the file must
    // still match the text from before.
    harness().Step(200);
    ExitGameEvent::Trigger();
    harness().Step(1);
    EXPECT_EQ(FileText(), before);
}

TEST_F(T2Scene, AnUntrustedExitPostsAndKeepsRunning) {
    StartScene();
    save().ResList.at(5).Amount = 999999;  // a changed file
    // The altered record goes to Restart as text and replaces the file, so the next start meets an
    // amount that was never saved by the game.
    const std::string changed = T2Save::Serialize(save()) + "\n";
    const std::string crcBefore = save().crc;
    Restart(kStart.AddSeconds(30), &changed);
    EXPECT_TRUE(LogHas("6号检测不通过"));
    EXPECT_TRUE(LogHas("存档读取失败，数据已被修改"));
    ExitGameEvent::Trigger();
    harness().Step(1);
    EXPECT_TRUE(LogHas("数据被修改，禁止保存！"));
    // A refused save also cancels the exit: the player gets a message and the program runs on.
    EXPECT_FALSE(engine::Application::isQuitting());
    EXPECT_EQ(FileText(), changed);
}

TEST_F(T2Scene, TheExitEventSavesAndQuitsOnce) {
    StartScene();
    // Emptied so that the count below covers the exit alone and not what was logged while the
    // village was started.
    harness().log().Clear();
    save().clicktime = 7;
    ExitGameEvent::Trigger();
    harness().Step(1);
    EXPECT_TRUE(engine::Application::isQuitting());
    const auto lines = harness().log().messages(engine::LogLevel::Info);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("已保存"); }),
              1);
    EXPECT_NE(FileText().find("\"clicktime\": 7,"), std::string::npos);
    EXPECT_TRUE(harness().log().Contains("Save & EXIT"));
}

// Here the engine's own quit is used without the exit event, so the save must come from the
// chapter's reaction to the application quitting.
TEST_F(T2Scene, TheApplicationQuitSavesATrustedVillage) {
    StartScene();
    save().clicktime = 3;
    engine::Application::Quit();
    harness().Step(1);
    EXPECT_NE(FileText().find("\"clicktime\": 3,"), std::string::npos);
}

TEST_F(T2Scene, ASecondCopyOfTheChapterLeavesTheLiveRecordAlone) {
    StartScene();
    save().clicktime = 42;
    // The address is kept as well as the value, since a replaced record could hold equal numbers.
    T2Save* live = T2Save::Instance.get();
    engine::GameObject* copy = engine::GameObject::Create("Tindrel2 copy");
    copy->AddComponent<T2AutoAdd>();
    EXPECT_EQ(T2Save::Instance.get(), live);
    EXPECT_EQ(save().clicktime, 42);
    EXPECT_EQ(copy->components().size(), 2u);  // the bootstrap and the log that found a live one
    harness().Step(1);
    EXPECT_EQ(harness().Find("Tindrel2 copy"), nullptr);
    EXPECT_NE(harness().Find("Tindrel2"), nullptr);
    // The copy is gone by now and has left no handler behind. A second one would make a single
    // exit event run the exit twice.
    EXPECT_EQ(ExitGameEvent::HandlerCount(), 1u);
    EXPECT_EQ(save().clicktime, 42);
}

}  // namespace
}  // namespace t2_test
