// Single-instance bases.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonMono.h"

using namespace engine;
using foundation::Singleton;
using foundation::SingletonMono;

namespace {

// The counter is static and outlives a test, so a test that reads it must set it to 0 first. Awake
// calls the base's version itself, because an override otherwise replaces it.
struct Central : SingletonMono<Central> {
    inline static int setups = 0;
    void Awake() override {
        SingletonMono<Central>::Awake();
        ++setups;  // the subclass's own set-up runs on a duplicate too
    }
};
struct Messages : SingletonMono<Messages> {};
struct Neighbour : Behaviour {};

TEST(SingletonMonoTest, SecondInstanceDestroysItsWholeObjectAtFrameEnd) {
    engine::testing::EngineHarness h;
    Central::setups = 0;
    GameObject* first = GameObject::Create("First");
    auto* a = first->AddComponent<Central>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Neighbour>();
    auto* b = second->AddComponent<Central>();
    GameObject* child = GameObject::Create("Child", second);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
    Ref<GameObject> secondRef(second), childRef(child);
    Ref<Central> bRef(b);
    EXPECT_EQ(Central::Instance(), a);
    // Awake has run for both components by now, before any frame: one call each makes 2.
    EXPECT_EQ(Central::setups, 2);
    EXPECT_TRUE(secondRef);  // not before the frame ends
    h.Step(1);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(Central::Instance(), a);
    EXPECT_EQ(Central::setups, 2);
}

TEST(SingletonMonoTest, DifferentSubclassesHaveTheirOwnInstance) {
    engine::testing::EngineHarness h;
    GameObject* o = GameObject::Create("Boot");
    auto* c = o->AddComponent<Central>();
    // If the two types shared one instance, this component would count as a duplicate and take the
    // whole object with it. That would show only at the end of a frame, so the step comes before
    // the checks.
    auto* m = o->AddComponent<Messages>();
    h.Step(1);
    EXPECT_EQ(Central::Instance(), c);
    EXPECT_EQ(Messages::Instance(), m);
    EXPECT_TRUE(o->alive());
}

// Scenario: enter a scene, leave it, enter it again; the new behaviour registers itself.
TEST(SingletonMonoTest, SceneLoadedTwiceRegistersTheNewInstance) {
    engine::testing::EngineHarness h;
    // The builder runs on each load of the scene, so every visit to Game gets a new Main with a
    // new Central.
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("Main")->AddComponent<Central>(); });
    SceneManager::RegisterScene("Title", [](Scene&) { GameObject::Create("Title"); });
    ASSERT_TRUE(h.LoadScene("Game"));
    Central* firstVisit = Central::Instance();
    ASSERT_NE(firstVisit, nullptr);
    EXPECT_EQ(firstVisit, &h.Get<Central>("Main"));
    h.Step(2);
    SceneManager::LoadScene("Title");
    h.Step(1);
    EXPECT_EQ(Central::Instance(), nullptr);  // destroyed with its scene: counts as absent
    SceneManager::LoadScene("Game");
    h.Step(1);
    Central* secondVisit = Central::Instance();
    ASSERT_NE(secondVisit, nullptr);
    // The comparison is with the component found in the scene. Comparing with firstVisit would
    // prove nothing, as a freed address can be used again.
    EXPECT_EQ(secondVisit, &h.Get<Central>("Main"));
    // A duplicate's object goes at the end of a frame, so one more frame is needed before Main can
    // be said to stay.
    h.Step(1);
    EXPECT_NE(h.Find("Main"), nullptr);  // it was not taken for a duplicate
}

// The constructor is private and the friend line lets Singleton call it; made counts how often
// that happens.
class Hidden {
    friend class foundation::Singleton<Hidden>;
    Hidden() { ++made; }

public:
    inline static int made = 0;
};

class PublicOnly {
public:
    PublicOnly() = default;
};

// Friendship alone is not enough: the only constructor declared here needs an int, so there is
// none to call without arguments.
class NoParameterless {
    friend class foundation::Singleton<NoParameterless>;
    explicit NoParameterless(int) {}
};

namespace deep::inside {
// The expected message names this type as Nested, without its namespaces.
class Nested {
public:
    Nested() = default;
};
}  // namespace deep::inside

TEST(SingletonTest, NonPublicConstructorMakesOneInstanceOnFirstUse) {
    // This holds only while nothing earlier in the process has used Singleton<Hidden>, as made is
    // never set back.
    EXPECT_EQ(Hidden::made, 0);
    Hidden* a = Singleton<Hidden>::Instance();
    Hidden* b = Singleton<Hidden>::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Hidden::made, 1);
}

TEST(SingletonTest, WithoutANonPublicParameterlessConstructorEveryUseFails) {
    struct Case {
        std::function<void()> use;
        std::string message;
    };
    const Case cases[] = {
        {[] { Singleton<PublicOnly>::Instance(); }, "Non Public Constructor Not Found inPublicOnly"},
        {[] { Singleton<NoParameterless>::Instance(); }, "Non Public Constructor Not Found inNoParameterless"},
        {[] { Singleton<deep::inside::Nested>::Instance(); }, "Non Public Constructor Not Found inNested"},
    };
    for (const Case& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {  // nothing is stored: it fails again
            try {
                c.use();
                // Reached only when the use did not throw; the failure is recorded and the
                // remaining attempts still run.
                ADD_FAILURE() << c.message;
            } catch (const foundation::SingletonError& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
    }
}

}  // namespace
