// The button factory over the UI controls.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Register.h"
#include "foundation/Pallurmono.h"

using namespace engine;
using foundation::Pallurmono;

namespace {

// Builds buttons from prefabs under a parent object and checks their name, place, label and click
// action. The fixture starts an engine on the test assets and prepares the parent, and each test
// calls CreatBtn and inspects the new object or the error thrown.
engine::testing::EngineHarness::Options Assets() {
    engine::testing::EngineHarness::Options o;
    o.assetsRoot = TINDREL_FOUNDATION_TEST_ASSETS;
    return o;
}

class ButtonFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Component types are registered before a test asks for a prefab that uses them.
        ui::RegisterUiComponents();
        parent = GameObject::Create("Content");
        // Gives the parent a first child, so a button appended last is found at index 1.
        GameObject::Create("Header", parent);
    }
    // Being a member, the harness is constructed before SetUp creates objects; parent below is a
    // plain pointer that this class does not delete.
    engine::testing::EngineHarness h{Assets()};
    GameObject* parent = nullptr;
};

TEST_F(ButtonFactoryTest, MakesANamedLabelledButtonAsLastChildWithItsAction) {
    int clicks = 0;
    ui::Button* b = Pallurmono::CreatBtn("ReadmeButton3", "建筑说明", parent, "Prefabs/UI/Button1", [&] { ++clicks; });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name(), "ReadmeButton3");
    EXPECT_EQ(b->gameObject().parent(), parent);
    EXPECT_EQ(parent->GetChild(1), &b->gameObject());
    EXPECT_EQ(h.Get<ui::Text>("Content/ReadmeButton3/Text").text(), "建筑说明");
    EXPECT_EQ(b->onClick.listenerCount(), 1u);
    b->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFactoryTest, FormWithoutActionAddsNoListener) {
    ui::Button* b = Pallurmono::CreatBtn("Plain", "无", parent, "Prefabs/UI/Button1");
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
    EXPECT_EQ(h.Get<ui::Text>("Content/Plain/Text").text(), "无");
    // Each call makes its own copy.
    Pallurmono::CreatBtn("Plain", "二", parent, "Prefabs/UI/Button1");
    // Header plus two buttons named "Plain": an equal name neither replaces nor reuses the earlier
    // one.
    EXPECT_EQ(parent->childCount(), 3u);
}

TEST_F(ButtonFactoryTest, BadTemplatesEndTheCallWithAnError) {
    EXPECT_THROW(Pallurmono::CreatBtn("X", "x", parent, "Prefabs/UI/Nope", [] {}), MissingResourceError);
    // A prefab that loads but lacks a needed part gives MissingReferenceError, unlike a path that
    // finds nothing.
    EXPECT_THROW(Pallurmono::CreatBtn("X", "x", parent, "Prefabs/UI/NoButton", [] {}), MissingReferenceError);
    // "Text" must be a direct child.
    EXPECT_THROW(Pallurmono::CreatBtn("X", "x", parent, "Prefabs/UI/NoLabel"), MissingReferenceError);
}

}  // namespace
