// Finding objects, parents and children, components.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Recorder;

namespace {

// Checks lookups by name and path, the active state, moves between parents, and component queries
// on one small tree. SetUp builds that tree anew for each test, and its creation order matters:
// Anti comes before Text under MainPanel, and Canvas before Other at the root, which decides which
// of two matches is found first. GameObject::Find passes over hidden objects, while FindChild and
// the harness lookups see them.
class ObjectsTest : public ::testing::Test {
public:
    void SetUp() override {
        // Canvas/MainPanel/Anti (hidden) and Canvas/MainPanel/Text; a second "Text" elsewhere.
        canvas = GameObject::Create("Canvas");
        panel = GameObject::Create("MainPanel", canvas);
        anti = GameObject::Create("Anti", panel);
        text = GameObject::Create("Text", panel);
        other = GameObject::Create("Other");
        otherText = GameObject::Create("Text", other);
        anti->SetActive(false);
    }
    engine::testing::EngineHarness h;
    // Plain pointers into the harness's engine, filled in SetUp and never deleted here.
    GameObject *canvas, *panel, *anti, *text, *other, *otherText;
};

TEST_F(ObjectsTest, GlobalFindSeesActiveObjectsOnlyAndTakesPaths) {
    struct Case {
        const char* query;
        // Names a fixture member, read through this->* when the case is checked. The members have
        // to be public: a test class derived from the fixture may not form &ObjectsTest::canvas
        // for a protected one.
        GameObject* ObjectsTest::*expected;
    };
    // A query without a leading slash may start at any depth, one with it only at a root object;
    // that is why "MainPanel" is found here and "/MainPanel" is not. A path may not skip a level
    // either, so "Canvas/Text" finds nothing.
    const Case cases[] = {
        {"Canvas", &ObjectsTest::canvas},
        {"MainPanel", &ObjectsTest::panel},
        {"Canvas/MainPanel", &ObjectsTest::panel},
        {"MainPanel/Text", &ObjectsTest::text},
        {"Other/Text", &ObjectsTest::otherText},
        {"/Canvas/MainPanel/Text", &ObjectsTest::text},
        {"Text", &ObjectsTest::text},  // first in tree order
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.query), this->*c.expected) << c.query;
    for (const char* none : {"Anti", "MainPanel/Anti", "/MainPanel", "Nope", "", "Canvas/Text"})
        EXPECT_EQ(GameObject::Find(none), nullptr) << none;
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("MainPanel/Text"), nullptr);
    // The first "Text" is now hidden through Canvas, so the search goes on to the one under Other.
    EXPECT_EQ(GameObject::Find("Text"), otherText);
}

TEST_F(ObjectsTest, FindChildWalksDescendantsIncludingInactive) {
    EXPECT_EQ(canvas->FindChild("MainPanel/Anti"), anti);
    EXPECT_EQ(panel->FindChild("Anti"), anti);
    EXPECT_EQ(canvas->FindChild("Anti"), nullptr);  // direct children only per step
    EXPECT_EQ(canvas->FindChild("MainPanel/Nope"), nullptr);
    EXPECT_EQ(h.Find("Canvas/MainPanel/Anti"), anti);
    // Require throws where Find would return null, so a test can use its result as a reference.
    EXPECT_THROW(h.Require("Canvas/Missing"), std::runtime_error);
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsAncestors) {
    GameObject* deep = GameObject::Create("Deep", anti);
    // An object's own flag is independent of its parents; only activeInHierarchy takes them into
    // account.
    EXPECT_TRUE(deep->activeSelf());
    EXPECT_FALSE(deep->activeInHierarchy());
    anti->SetActive(true);
    EXPECT_TRUE(deep->activeInHierarchy());
    canvas->SetActive(false);
    EXPECT_FALSE(deep->activeInHierarchy());
    EXPECT_TRUE(anti->activeSelf());
}

TEST_F(ObjectsTest, SetParentAppendsAsLastChildAndRefusesCycles) {
    text->SetParent(other);
    EXPECT_EQ(text->parent(), other);
    EXPECT_EQ(other->childCount(), 2u);
    EXPECT_EQ(other->GetChild(1), text);
    // Other already holds its own "Text" at index 0.
    EXPECT_EQ(text->GetSiblingIndex(), 1u);
    EXPECT_EQ(text->GetPath(), "Other/Text");
    // Anti sits below Canvas, so the move would make Canvas its own ancestor and cut the whole
    // branch off from the root.
    EXPECT_THROW(canvas->SetParent(anti), std::invalid_argument);
    // No parent means root object, again appended as the last one.
    panel->SetParent(nullptr);
    EXPECT_EQ(h.engine().scene().GetRootGameObjects().back(), panel);
    // Moving under a hidden parent hides; moving out runs pending creation steps.
    auto* r = GameObject::Create("Fresh", anti)->AddComponent<Recorder>("Fresh");
    EXPECT_FALSE(r->awakened());
    // Anti is still hidden, so the creation step was waiting; it runs inside this call.
    r->gameObject().SetParent(other);
    EXPECT_TRUE(r->awakened());
}

TEST_F(ObjectsTest, ComponentsByType) {
    // A derived type: queries for Recorder must match it too, while a query for Special must not
    // match a plain Recorder.
    struct Special : Recorder {};
    auto* a = canvas->AddComponent<Recorder>("a");
    auto* b = text->AddComponent<Special>();
    auto* c = anti->AddComponent<Recorder>("c");
    EXPECT_EQ(canvas->GetComponent<Recorder>(), a);
    EXPECT_EQ(canvas->GetComponent<Special>(), nullptr);
    EXPECT_EQ(b->GetComponent<Special>(), b);
    // The search starts with the object itself. The component on the hidden Anti is left out
    // unless true is passed; it then comes before b, because Anti is the earlier child.
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{a, b}));
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{a, c, b}));
    EXPECT_EQ(panel->GetComponentInChildren<Special>(), b);
    EXPECT_EQ(b->name(), "Text");
}

}  // namespace
