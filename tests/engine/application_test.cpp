// Quitting and the persistent data folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Recorder.h"
#include "engine/Application.h"
#include "engine/Task.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

TEST(Quit, StepsRunOnceAtFrameEndEvenWhenAQuitStepAsksAgain) {
    Journal().clear();
    engine::testing::EngineHarness h;
    GameObject* o = GameObject::Create("O");
    auto* a = o->AddComponent<Recorder>("A");
    auto* b = o->AddComponent<Recorder>("B");
    // Asking again from inside a quit step must not start the quit steps over; the counts of 1
    // below would then be higher.
    a->onQuit = [](Recorder&) { Application::Quit(); };  // save-and-quit steps do this
    int hookRuns = 0;
    Application::AddQuitHook([&] {
        ++hookRuns;
        Application::Quit();
    });
    // Adding 100 makes a call to the removed hook stand out: hookRuns would be 101 or more, not 1.
    const int removed = Application::AddQuitHook([&] { hookRuns += 100; });
    Application::RemoveQuitHook(removed);
    h.Step(1);
    // Registering hooks and a quit callback asks for nothing by itself; only a call to Quit does.
    EXPECT_FALSE(Application::isQuitting());

    // The request comes in the middle of a frame, and the quit steps have run by the time that
    // same Step returns.
    b->onUpdate = [](Recorder&) { Application::Quit(); };
    h.Step(1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(h.engine().hasQuit());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "A.Quit"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "B.Quit"), 1);
    EXPECT_EQ(hookRuns, 1);
    // Behaviours get nothing more; asking again changes nothing.
    const int updates = b->updates;
    Application::Quit();
    h.Step(5);
    EXPECT_EQ(b->updates, updates);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "A.Quit"), 1);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(h.engine().finished());
}

// The coroutine keeps only a reference to the log, so the vector has to outlive the delay.
Task<> SaveRefusedThenQuit(std::vector<std::string>& log) {
    log.push_back("refused");
    co_await Delay(0.5f);
    log.push_back("退出");
    Application::Quit();
}

struct AsyncQuitter : Behaviour {
    std::vector<std::string>* log = nullptr;
    // The returned task is dropped at once, so the rest of the coroutine has to run without an
    // owner; the second log entry proves that it does.
    void OnApplicationQuit() override { SaveRefusedThenQuit(*log); }
};

TEST(Quit, AQuitStepMayAwaitADelayDuringTheGraceTime) {
    engine::testing::EngineHarness h;
    std::vector<std::string> log;
    GameObject::Create("O")->AddComponent<AsyncQuitter>()->log = &log;
    Application::Quit();
    h.Step(1, 0.1f);
    EXPECT_TRUE(h.engine().hasQuit());
    EXPECT_FALSE(h.engine().finished());  // a delay is still pending
    // The first frame covers 0.1 s of the 0.5 s delay. Five more bring the total to 0.6 s, enough
    // for the coroutine to resume and end the grace time.
    h.Step(5, 0.1f);
    // The coroutine's second Quit does not run the quit step again, or "refused" would be logged
    // twice.
    EXPECT_EQ(log, (std::vector<std::string>{"refused", "退出"}));
    EXPECT_TRUE(h.engine().finished());
}

TEST(Quit, GraceTimeEndsAWaitThatNeverFinishes) {
    engine::testing::EngineHarness h;
    bool never = false;
    TaskCompletionSource<> pending;
    // The lambda captures nothing, because a coroutine does not keep its closure alive. The task
    // is moved into the coroutine frame as a parameter, while flag stays a reference to a local
    // declared before w.
    auto wait = [](Task<> t, bool& flag) -> Task<> {
        co_await std::move(t);
        flag = true;
    };
    // Holding the task in w keeps the suspended coroutine alive until SetResult resumes it.
    Task<> w = wait(pending.GetTask(), never);
    Application::Quit();
    h.Step(1, 0.1f);
    EXPECT_TRUE(h.engine().finished());  // nothing engine-side is pending
    EXPECT_FALSE(never);
    pending.SetResult();  // lets the waiting coroutine end, so nothing is left behind
    EXPECT_TRUE(never);
}

TEST(DataFolder, DefaultsToXdgDataHomeThenHome) {
    engine::testing::EngineHarness h;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string keepXdg = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path("/data/xdg/tindrel"));
    ::setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    // A relative XDG_DATA_HOME is ignored and gives the same folder as an unset one.
    EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path(home) / ".local/share/tindrel");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path(home) / ".local/share/tindrel");
    // The variable was unset just above, so it needs putting back only if it had a value before
    // the test.
    if (oldXdg) ::setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);

    // The harness sets its own folder; it exists and has no trailing slash.
    EXPECT_EQ(Application::persistentDataPath(), h.dataPath().string());
    // The trailing slash is deliberate: the path read back below must have lost it.
    const auto moved = h.dataPath() / "moved/";
    Application::SetPersistentDataPath(moved);
    EXPECT_EQ(Application::persistentDataPath(), (h.dataPath() / "moved").string());
    EXPECT_TRUE(std::filesystem::is_directory(h.dataPath() / "moved"));
}

}  // namespace
