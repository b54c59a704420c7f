// Deferred destruction and handles.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// The journal outlives each engine, so it is emptied before every test. The harness is a member
// and is torn down after the test body's locals are gone, so a callback that captures a local by
// reference must not still be waiting to run at that point.
class DestructionTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::testing::EngineHarness h;
};

TEST_F(DestructionTest, DestroyIsDeferredToFrameEndAndTakesChildrenAndComponents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandchild = GameObject::Create("Grand", child);
    auto* r1 = root->AddComponent<Recorder>("Root");
    auto* r2 = grandchild->AddComponent<Recorder>("Grand");
    // The handles are taken while the objects live; the raw pointers must not be used once the
    // frame has ended.
    Ref<GameObject> rootRef(root), childRef(child), grandRef(grandchild);
    Ref<Recorder> r1Ref(r1), r2Ref(r2);
    h.Step(1);

    Recorder* killer = GameObject::Create("Killer")->AddComponent<Recorder>("Killer");
    killer->onUpdate = [&](Recorder&) {
        if (rootRef) {
            // Only the root is marked. The child and grandchild go because they hang below it, and
            // their recorders go with them.
            Destroy(rootRef.get());
            // Still there for the rest of the frame.
            EXPECT_TRUE(rootRef);
            EXPECT_EQ(GameObject::Find("Root"), rootRef.get());
        }
    };
    h.Step(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(r1Ref);
    EXPECT_FALSE(r2Ref);
    // A handle to a destroyed object compares equal to nullptr although the pointer it was made
    // from was not null.
    EXPECT_TRUE(r1Ref == nullptr);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(h.Find("Root"), nullptr);
    // Parent first, then children.
    auto first = std::find(Journal().begin(), Journal().end(), "Root.OnDestroy");
    auto second = std::find(Journal().begin(), Journal().end(), "Grand.OnDestroy");
    ASSERT_NE(first, Journal().end());
    EXPECT_LT(first, second);
    // Reaching through a dead handle throws instead of touching freed memory.
    EXPECT_THROW(static_cast<void>(r1Ref->tag), MissingReferenceError);
}

TEST_F(DestructionTest, MarkedBehavioursGetNoFurtherStepsAndNoDestructionStepTwice) {
    GameObject* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>("Doomed");
    Destroy(o);  // before its first frame
    Destroy(o);
    h.Step(1);
    // Start and Update are missing because the object was marked before its first frame, and the
    // second Destroy adds no second OnDestroy.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Doomed.Awake", "Doomed.OnDestroy"}));
    (void)r;
}

TEST_F(DestructionTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* o = GameObject::Create("O");
    auto* keep = o->AddComponent<Recorder>("Keep");
    auto* drop = o->AddComponent<Recorder>("Drop");
    Ref<Recorder> dropRef(drop);
    Destroy(drop);
    h.Step(1);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(o->GetComponents<Recorder>(), std::vector<Recorder*>{keep});
    // The other component on the same object still gets its update in the frame that removes its
    // neighbour.
    EXPECT_EQ(keep->updates, 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Drop.Start"), 0);
}

TEST_F(DestructionTest, DestructionStepMayDestroyMoreInTheSameFrame) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Ref<GameObject> bRef(b);
    auto* ra = a->AddComponent<Recorder>("A");
    b->AddComponent<Recorder>("B");
    // B is marked while A is already being destroyed at frame end, so the engine has to pick up
    // marks added during that work. One Step must be enough for both.
    ra->onDestroy = [&](Recorder&) { Destroy(bRef.get()); };
    Destroy(a);
    h.Step(1);
    EXPECT_FALSE(bRef);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "B.OnDestroy"), Journal().end());
}

TEST_F(DestructionTest, InactiveNeverCreatedBehaviourGetsNoDestructionStep) {
    GameObject* o = GameObject::Create("O");
    // The object is switched off before the component is added, so the behaviour never gets Awake,
    // and without that it gets no OnDestroy either.
    o->SetActive(false);
    o->AddComponent<Recorder>("Never");
    Destroy(o);
    h.Step(1);
    EXPECT_TRUE(Journal().empty());
}

TEST(EngineShutdown, RunsDestructionStepsButNoQuitSteps) {
    Journal().clear();
    {
        engine::testing::EngineHarness h;
        GameObject::Create("O")->AddComponent<Recorder>("Last");
        // Leaving the inner scope destroys the harness and its engine; the journal is read only
        // after that.
        h.Step(1);
    }
    EXPECT_EQ(Journal().back(), "Last.OnDestroy");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Last.Quit"), 0);
}

TEST(EngineShutdown, OnlyOneEngineAtATime) {
    engine::testing::EngineHarness h;
    // The harness already owns an engine, so a second constructor throws, and the first must stay
    // the current one.
    EXPECT_THROW(Engine second, std::logic_error);
    EXPECT_EQ(&Engine::Current(), &h.engine());
}

}  // namespace
