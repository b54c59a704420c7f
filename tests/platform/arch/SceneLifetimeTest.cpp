// Registrations tied to scene objects, with the engine's own deferred destruction.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "platform/arch/Architecture.h"

using namespace platform::arch;

namespace {

struct SecondEvent {};

class World : public Architecture<World> {
protected:
    void Init() override {}
};

struct Listener : engine::Behaviour, IController {
    IArchitecture& GetArchitecture() const override { return World::Interface(); }
    // Points at a counter in the test and must be set before the first event, as the handler
    // dereferences it unchecked.
    int* heard = nullptr;
    void Start() override {
        // The handler captures `this`, so tying it to the game object is what stops an event from
        // reaching a destroyed component.
        RegisterEvent<SecondEvent>([this] { ++*heard; }).UnRegisterWhenGameObjectDestroyed(gameObject());
    }
};

TEST(SceneLifetime, HandlersEndWithTheirObjectAndWithTheirScene) {
    World::DestroyForTests();
    engine::testing::EngineHarness h;
    engine::SceneManager::RegisterScene("A", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("B", [](engine::Scene&) {});
    h.LoadScene("A");
    int heard_a = 0, heard_b = 0;
    auto* a = engine::GameObject::Create("A")->AddComponent<Listener>();
    a->heard = &heard_a;
    auto* b = engine::GameObject::Create("B")->AddComponent<Listener>();
    b->heard = &heard_b;
    h.Step();  // first frame: both register

    World::Interface().SendEvent(SecondEvent{});
    engine::Destroy(&a->gameObject());
    World::Interface().SendEvent(SecondEvent{});  // destruction waits for the end of the frame
    h.Step();
    World::Interface().SendEvent(SecondEvent{});
    // The first listener hears the event before Destroy and the one before the step, which makes
    // 2. The second also hears the one after the step, which makes 3.
    EXPECT_EQ(heard_a, 2);
    EXPECT_EQ(heard_b, 3);

    engine::SceneManager::LoadScene("B");
    // The scene change takes effect in this step and takes the remaining object, with its
    // registration, along with it.
    h.Step();
    World::Interface().SendEvent(SecondEvent{});
    EXPECT_EQ(heard_b, 3);
    EXPECT_EQ(World::Interface().EventHandlerCount<SecondEvent>(), 0u);
    World::DestroyForTests();
}

}  // namespace
