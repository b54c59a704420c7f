// The frame loop: fixed steps, frame time, order of phases, guarded steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Steps an engine through EngineHarness with chosen frame times and checks how many fixed steps
// and updates come out, what Time reports, and in which order the phases run. Recorder components
// count their own steps and call a test's hook from inside them, so values such as the delta time
// are read while the step is running. The harness is declared before the first object is created,
// since the objects live in its engine. Journal is one list shared between tests, so a test that
// compares it clears it first.
TEST(FrameLoop, FiftyFixedStepsPerSecondWhateverTheFrameRate) {
    struct Case {
        float dt;
        int frames;
        int fixedSteps;
    };
    // The total is what counts, not the split over frames: at 0.1 s a frame holds five steps, at
    // 0.005 s four frames share one. The last two cases pin the remainder: 3 x 0.03 s is 0.09 s,
    // so 4 steps with 0.01 s left over, and 0.019 s is just short of a first step.
    const Case cases[] = {{0.02f, 50, 50},   {1.0f / 60.0f, 60, 50}, {0.1f, 10, 50},
                          {0.005f, 200, 50}, {0.03f, 3, 4},          {0.019f, 1, 0}};
    for (const Case& c : cases) {
        // A new engine per case, or the remainder of one case would add to the step count of the
        // next.
        engine::testing::EngineHarness h;
        auto* r = GameObject::Create("O")->AddComponent<Recorder>();
        h.Step(c.frames, c.dt);
        EXPECT_EQ(r->fixedSteps, c.fixedSteps) << "dt " << c.dt << " x " << c.frames;
        EXPECT_EQ(r->updates, c.frames);
    }
}

TEST(FrameLoop, LongFrameCatchUpIsCappedAtAThirdOfASecond) {
    engine::testing::EngineHarness h;
    auto* r = GameObject::Create("O")->AddComponent<Recorder>();
    // A delta that no frame reports, so the check below also fails if the update never ran.
    float seenDelta = -1;
    r->onUpdate = [&](Recorder&) { seenDelta = Time::deltaTime(); };
    h.Step(1, 10.0f);
    // The frame is cut to 0.3333 s, which holds 16 steps of 0.02 s (0.32 s) and leaves about
    // 0.0133 s.
    EXPECT_EQ(h.engine().fixedStepsLastFrame(), 16);
    EXPECT_EQ(r->fixedSteps, 16);
    EXPECT_FLOAT_EQ(seenDelta, 1.0f / 3.0f);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0 / 3.0, 1e-6);
    // The next ordinary frames run ordinary numbers of steps again (the remainder carries).
    h.Step(1, 0.02f);
    // 0.0133 s carried over plus 0.02 s is 0.0333 s: one step, and the same remainder again.
    EXPECT_EQ(h.engine().fixedStepsLastFrame(), 1);
    // The fake clock, unlike game time, moved the whole ten seconds: gaps stay visible to the game.
    EXPECT_EQ(h.clock().Now(), DateTime(2024, 3, 1, 9, 0, 10).AddMilliseconds(20));
}

TEST(FrameLoop, DeltaTimeIsTheFrameTimeAndFixedDeltaInsideFixedSteps) {
    engine::testing::EngineHarness h;
    auto* r = GameObject::Create("O")->AddComponent<Recorder>();
    float inUpdate = 0, inFixed = 0;
    r->onUpdate = [&](Recorder&) { inUpdate = Time::deltaTime(); };
    r->onFixed = [&](Recorder&) { inFixed = Time::deltaTime(); };
    // Two fixed steps fit into 0.05 s. Both hooks call the same Time::deltaTime(), which answers
    // by the phase it is called from.
    h.Step(1, 0.05f);
    EXPECT_EQ(inUpdate, 0.05f);
    EXPECT_EQ(inFixed, 0.02f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::frameCount(), 1u);
    // Nonsense frame times count as nothing.
    h.Step(1, -1.0f);
    // The update still runs in such a frame; had it been skipped, inUpdate would have kept its
    // 0.05.
    EXPECT_EQ(inUpdate, 0.0f);
    h.Step(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(inUpdate, 0.0f);
    // A NaN added to game time would stick for good, so the total is checked too. 0.05f as a
    // double is off by about 7.5e-10, which the tolerance still allows.
    EXPECT_NEAR(Time::timeAsDouble(), 0.05, 1e-9);
}

// One behaviour throws from every step; the others keep running, the log names the step.
TEST(FrameLoop, ExceptionInOneBehaviourLeavesTheOthersRunning) {
    Journal().clear();
    engine::testing::EngineHarness h;
    GameObject* o = GameObject::Create("O");
    auto* before = o->AddComponent<Recorder>("Before");
    auto* bad = o->AddComponent<Recorder>("Bad");
    auto boom = [](Recorder&) { throw std::runtime_error("boom"); };
    bad->onStart = boom;
    bad->onUpdate = boom;
    bad->onFixed = boom;
    // Added after the throwing one on the same object, so it gets its steps only if exceptions are
    // caught per behaviour and not around the whole loop.
    auto* after = o->AddComponent<Recorder>("After");
    h.Step(3, 0.02f);
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(after->updates, 3);
    EXPECT_EQ(after->fixedSteps, 3);
    EXPECT_EQ(bad->updates, 3);  // each call ended by its exception, each frame called again
    // A first-frame step that threw counts as done, and the updates follow it.
    EXPECT_TRUE(bad->started());
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Recorder.Update"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Recorder.Start"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Recorder.FixedUpdate"));
    EXPECT_TRUE(h.log().Contains("boom"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "After.Start"), 1);
}

// Its creation step throws on every call; the flag is set from Update and so shows that later
// steps still arrive.
struct ThrowsInAwake : Behaviour {
    bool afterAwake = false;
    void Awake() override { throw std::logic_error("bad awake"); }
    void Update() override { afterAwake = true; }
};

TEST(FrameLoop, ExceptionInCreationStepEndsOnlyThatStep) {
    engine::testing::EngineHarness h;
    GameObject* o = GameObject::Create("O");
    ThrowsInAwake* t = nullptr;
    // The creation step runs inside the add call, so an exception let through would surface here
    // and the caller would never get its pointer.
    ASSERT_NO_THROW(t = o->AddComponent<ThrowsInAwake>());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "ThrowsInAwake.Awake"));
    EXPECT_TRUE(h.log().Contains("bad awake"));
    h.Step(1);
    EXPECT_TRUE(t->afterAwake);
}

TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
    Journal().clear();
    engine::testing::EngineHarness h;
    struct Phases : Behaviour {
        void Start() override { Journal().push_back("start"); }
        void FixedUpdate() override { Journal().push_back("fixed"); }
        void Update() override { Journal().push_back("update"); }
        void LateUpdate() override { Journal().push_back("late"); }
        void OnDestroy() override { Journal().push_back("destroy"); }
    };
    GameObject* o = GameObject::Create("O");
    auto* p = o->AddComponent<Phases>();
    p->RegisterInvokable("Later", [] { Journal().push_back("invoke"); });
    // A delay of 0 makes the call due in the next frame's delayed-call phase, not at once.
    p->Invoke("Later", 0);
    Engine::PostToMainThread([] { Journal().push_back("posted"); });
    Destroy(o);  // marked: it gets no step at all now, only its destruction step
    h.Step(1, 0.02f);
    // The posted action belongs to no object, so it runs although o is marked, and it comes before
    // the destruction at frame end.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"posted", "destroy"}));

    Journal().clear();
    GameObject* o2 = GameObject::Create("O2");
    auto* p2 = o2->AddComponent<Phases>();
    p2->RegisterInvokable("Later", [] { Journal().push_back("invoke"); });
    p2->Invoke("Later", 0);
    Engine::PostToMainThread([] { Journal().push_back("posted"); });
    // 0.02 s gives exactly one fixed step; a longer frame would put "fixed" in the list more than
    // once.
    h.Step(1, 0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start", "fixed", "update", "late", "invoke", "posted"}));
}

}  // namespace
