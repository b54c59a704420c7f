// Delayed calls by method name.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// Schedules calls by name with Invoke, steps the engine, and checks which calls ran, in what order
// and at what game time. A name has to be registered with RegisterInvokable first; Caller does so
// in Awake, which has already run when AddComponent returns, so a test can call Invoke right away.
// Its registered functions append to calls, which the tests read after stepping. Tests that
// destroy the caller use a flag outside it instead, because calls goes away with the object.
struct Caller : Behaviour {
    std::vector<std::pair<std::string, double>> calls;  // name, game time of the call
    void Awake() override {
        // The lambda copies the pointer to a string literal, which stays valid for the whole run;
        // a reference to the loop variable would dangle.
        for (const char* name : {"CallAnti", "Other", "Again"})
            RegisterInvokable(name, [this, name] { calls.emplace_back(name, Time::timeAsDouble()); });
    }
};

class InvokeTest : public ::testing::Test {
protected:
    // Must stay above c: members are initialised in order of declaration, and c creates its object
    // in this engine.
    engine::testing::EngineHarness h;
    Caller* c = GameObject::Create("C")->AddComponent<Caller>();
};

TEST_F(InvokeTest, RunsOnceAfterTheDelayOfGameTime) {
    c->Invoke("CallAnti", 0.5f);
    EXPECT_TRUE(c->IsInvoking("CallAnti"));
    EXPECT_TRUE(c->IsInvoking());
    EXPECT_FALSE(c->IsInvoking("Other"));
    h.Step(29, 1.0f / 60.0f);  // 0.483 s
    EXPECT_TRUE(c->calls.empty());
    h.Step(1, 1.0f / 60.0f);  // 0.5 s
    ASSERT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->calls[0].first, "CallAnti");
    EXPECT_NEAR(c->calls[0].second, 0.5, 1e-6);
    EXPECT_FALSE(c->IsInvoking());
    // Further frames show that the call does not repeat.
    h.Step(60);
    EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(InvokeTest, DueCallsRunInDueOrderThenInvokeOrder) {
    c->Invoke("Again", 0.2f);
    c->Invoke("Other", 0.1f);
    c->Invoke("CallAnti", 0.1f);
    // 0.3 s is below the cap of a third of a second on a frame, so game time really passes all
    // three due times. "Again" was asked for first but is due last; the two at 0.1 s keep the
    // order of their Invoke calls.
    h.Step(1, 0.3f);
    ASSERT_EQ(c->calls.size(), 3u);
    EXPECT_EQ(c->calls[0].first, "Other");
    EXPECT_EQ(c->calls[1].first, "CallAnti");
    EXPECT_EQ(c->calls[2].first, "Again");
}

TEST_F(InvokeTest, CancelByNameOrAll) {
    c->Invoke("CallAnti", 0.1f);
    c->Invoke("Other", 0.1f);
    c->Invoke("Again", 0.1f);
    c->CancelInvoke("Other");
    EXPECT_FALSE(c->IsInvoking("Other"));
    h.Step(1, 0.2f);
    ASSERT_EQ(c->calls.size(), 2u);
    c->Invoke("CallAnti", 0.1f);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    h.Step(1, 0.2f);
    EXPECT_EQ(c->calls.size(), 2u);
}

TEST_F(InvokeTest, DestroyedBehaviourPendingCallsNeverRun) {
    bool ran = false;
    c->RegisterInvokable("Flag", [&ran] { ran = true; });
    c->Invoke("Flag", 0.5f);
    // Six frames are 0.1 s, so the call is still pending when the object is destroyed.
    h.Step(6, 1.0f / 60.0f);
    Destroy(&c->gameObject());
    h.Step(60);
    EXPECT_FALSE(ran);
    // c points to a destroyed behaviour by now, so the object is looked up by name.
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(InvokeTest, DestroyInTheSameFrameBeforeTheCallIsDueAlsoStopsIt) {
    bool ran = false;
    c->RegisterInvokable("Flag", [&] { ran = true; });
    c->Invoke("Flag", 0.0f);
    Destroy(c);  // marked now, carried out at frame end, after the delayed-call phase
    h.Step(1);
    EXPECT_FALSE(ran);
}

TEST_F(InvokeTest, RunsOnHiddenObjectsAndUnknownNamesAreLogged) {
    c->gameObject().SetActive(false);
    // Hiding an object stops its updates but not its delayed calls.
    c->Invoke("CallAnti", 0.1f);
    h.Step(1, 0.2f);
    EXPECT_EQ(c->calls.size(), 1u);
    c->Invoke("Missing", 0.1f);
    // The unknown name is reported by Invoke itself, before any frame, and nothing is queued.
    EXPECT_FALSE(c->IsInvoking("Missing"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Caller.Missing"));
}

TEST_F(InvokeTest, ExceptionInACallIsLoggedAndOtherCallsRun) {
    c->RegisterInvokable("Throws", [] { throw std::runtime_error("invoke failed"); });
    // Queued ahead of "Other" with the same due time, so "Other" runs only if the exception ends
    // just this one call.
    c->Invoke("Throws", 0.1f);
    c->Invoke("Other", 0.1f);
    h.Step(1, 0.2f);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "invoke failed"));
    ASSERT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->calls[0].first, "Other");
}

TEST_F(InvokeTest, ACallCanCancelOrDestroyTheTargetOfAnotherCallDueInTheSameFrame) {
    // Both the canceller and the victims are due in the same frame.
    Caller* other = GameObject::Create("Other")->AddComponent<Caller>();
    bool otherRan = false;  // read after the frame, when the destroyed object is gone
    other->RegisterInvokable("Other", [&otherRan] { otherRan = true; });
    c->RegisterInvokable("CancelMine", [this] { c->CancelInvoke("Again"); });
    c->RegisterInvokable("KillOther", [other] { Destroy(&other->gameObject()); });
    // A zero-delay call made during the delayed-call phase waits for the next frame; if it ran in
    // the same pass, a call that re-arms itself would never let the frame end.
    c->RegisterInvokable("Rearm", [this] { c->Invoke("CallAnti", 0.0f); });
    c->Invoke("CancelMine", 0.1f);
    c->Invoke("KillOther", 0.1f);
    c->Invoke("Rearm", 0.1f);
    // All five calls are due at 0.1 s and run in Invoke order, so the cancelling and destroying
    // ones come before their victims. The victims are already due by then, so the engine has to
    // look again before it runs each of them.
    c->Invoke("Again", 0.1f);
    other->Invoke("Other", 0.1f);
    h.Step(1, 0.2f);
    EXPECT_TRUE(c->calls.empty());  // "Again" was cancelled; the re-armed call waits a frame
    EXPECT_FALSE(otherRan);
    EXPECT_TRUE(c->IsInvoking("CallAnti"));
    h.Step(1, 0.02f);
    ASSERT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->calls[0].first, "CallAnti");
}

}  // namespace
