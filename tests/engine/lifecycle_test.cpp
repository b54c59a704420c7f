// The behaviour life cycle as the game's bootstraps rely on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Pins down when a behaviour gets its creation step, its first-frame step and its updates, for
// objects built by a scene, hidden, or extended while a frame runs. Recorder writes entries such
// as "A.Awake" to the shared Journal and keeps counters, and its hooks let a test add components
// from inside a step. Creation steps belong to the add or activation, first-frame steps to a later
// h.Step, so the tests look at the journal both before and after stepping.
class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives a harness, so entries of an earlier test would spoil the comparisons of
    // whole lists.
    void SetUp() override { Journal().clear(); }
    engine::testing::EngineHarness h;
};

// Picks the entries that end with the given step, in journal order: ".Start" matches "A.Start" but
// not "A.Awake". The length test comes first so that the subtraction of unsigned sizes cannot
// wrap.
std::vector<std::string> Only(const std::string& step) {
    std::vector<std::string> out;
    for (const auto& e : Journal())
        if (e.size() > step.size() && e.compare(e.size() - step.size(), step.size(), step) == 0) out.push_back(e);
    return out;
}

// A bootstrap that adds three behaviours in its creation step, like the variants do.
TEST_F(LifecycleTest, BootstrapAddsInOrderCreationInsideAddFirstFrameInAddedOrder) {
    SceneManager::RegisterScene("Boot", [](Scene&) {
        GameObject* o = GameObject::Create("Boot");
        auto* boot = o->AddComponent<Recorder>("Boot");
        // The hook is set after the add call and still fires: while a scene is being built,
        // creation steps wait until the builder returns. Adds made from inside a creation step run
        // theirs at once.
        boot->onAwake = [](Recorder& self) {
            auto* a = self.gameObject().AddComponent<Recorder>("A");
            // The creation step ran inside the add call.
            EXPECT_EQ(Journal().back(), "A.Awake");
            a->onStart = [](Recorder& s) { s.gameObject().AddComponent<Recorder>("AddedInStart"); };
            self.gameObject().AddComponent<Recorder>("B");
            self.gameObject().AddComponent<Recorder>("C");
        };
    });
    ASSERT_TRUE(h.LoadScene("Boot"));
    // Creation steps while the scene is built; nothing else yet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Boot.Awake", "A.Awake", "B.Awake", "C.Awake"}));
    Journal().clear();
    h.Step(1, 0.02f);
    // "AddedInStart" is added during A's step but starts after B and C: the pass goes on in added
    // order and picks up newcomers at its end.
    EXPECT_EQ(Only(".Start"),
              (std::vector<std::string>{"Boot.Start", "A.Start", "B.Start", "C.Start", "AddedInStart.Start"}));
    // Every first-frame step comes before that behaviour's first fixed step.
    const auto& j = Journal();
    for (const char* tag : {"Boot", "A", "B", "C", "AddedInStart"}) {
        auto start = std::find(j.begin(), j.end(), std::string(tag) + ".Start");
        auto fixed = std::find(j.begin(), j.end(), std::string(tag) + ".FirstFixed");
        ASSERT_NE(fixed, j.end()) << tag;
        // A missing start entry fails here as well, since its iterator is then the end of the
        // journal.
        EXPECT_LT(start, fixed) << tag;
    }
    // The one added during another first-frame step also had its update in that frame.
    auto behaviours = h.Require("Boot").GetComponents<Recorder>();
    ASSERT_EQ(behaviours.size(), 5u);
    for (auto* b : behaviours) EXPECT_EQ(b->updates, 1) << b->tag;
}

TEST_F(LifecycleTest, InactiveObjectGetsCreationStepOnFirstActivation) {
    SceneManager::RegisterScene("S", [](Scene&) {
        GameObject* panel = GameObject::Create("Panel");
        GameObject* child = GameObject::Create("Child", panel);
        child->AddComponent<Recorder>("Hidden");
        // Hidden only after the component was added, but still inside the builder, so the waiting
        // creation step does not run. The child's own flag stays on; it is hidden through its
        // parent.
        panel->SetActive(false);
    });
    ASSERT_TRUE(h.LoadScene("S"));
    h.Step(3);
    EXPECT_TRUE(Journal().empty());
    // The harness lookup reaches hidden objects too.
    auto* r = &h.Get<Recorder>("Panel/Child");
    EXPECT_FALSE(r->awakened());
    EXPECT_EQ(r->updates, 0);

    h.Require("Panel").SetActive(true);
    // Activation runs the creation step inside SetActive, for descendants too, without waiting for
    // a frame.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Hidden.Awake"});
    h.Step(1);
    EXPECT_EQ(Journal()[1], "Hidden.Start");
    EXPECT_EQ(r->updates, 1);

    // Hiding again stops updates but does not repeat any step.
    h.Require("Panel").SetActive(false);
    h.Step(2);
    EXPECT_EQ(r->updates, 1);
    h.Require("Panel").SetActive(true);
    h.Step(1);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Hidden.Awake"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Hidden.Start"), 1);
}

TEST_F(LifecycleTest, AddedDuringUpdateStartsNextFrame) {
    GameObject* o = GameObject::Create("O");
    auto* spawner = o->AddComponent<Recorder>("Spawner");
    Recorder* late = nullptr;
    spawner->onUpdate = [&](Recorder& self) {
        // The guard keeps the second frame from adding another one.
        if (!late) late = self.gameObject().AddComponent<Recorder>("Late");
    };
    h.Step(1);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->awakened());
    // The object is active, so the creation step ran inside the add, but this frame's first-frame
    // pass was already over. Until that step has run there are no updates, not even a late one in
    // the same frame.
    EXPECT_FALSE(late->started());
    EXPECT_EQ(late->updates, 0);
    EXPECT_EQ(late->lateUpdates, 0);
    h.Step(1);
    EXPECT_TRUE(late->started());
    EXPECT_EQ(late->updates, 1);
}

TEST_F(LifecycleTest, StartWaitsWhileObjectIsHiddenAfterCreation) {
    GameObject* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>("W");
    // The creation step has already run in the add above; only the first-frame step is held back.
    o->SetActive(false);
    h.Step(2);
    EXPECT_FALSE(r->started());
    o->SetActive(true);
    h.Step(1);
    EXPECT_TRUE(r->started());
    EXPECT_EQ(r->updates, 1);
}

}  // namespace
