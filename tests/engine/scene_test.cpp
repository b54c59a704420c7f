// Scenes and templates from asset files; text assets.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Loads scenes, templates and texts from the test asset folder and checks the resulting tree, the
// order of creation and destruction steps, and what happens when an asset is missing or broken.
// TestAssets points the harness at that folder, and the fixture registers the component types that
// the files refer to by name. SceneManager::LoadScene only notes a request, which is carried out
// at the end of the next h.Step; h.LoadScene also tells whether the load worked. Recorder's
// journal entries give the order of events.
engine::testing::EngineHarness::Options TestAssets() {
    engine::testing::EngineHarness::Options o;
    o.assetsRoot = TINDREL_ENGINE_TEST_ASSETS;
    return o;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the first load: a type name in a scene file that is not registered
        // makes the whole scene fail, as "NoSuchType" does below.
        enginetest::RegisterTestComponents();
        Journal().clear();
    }
    engine::testing::EngineHarness h{TestAssets()};
};

TEST_F(SceneTest, SceneFileBuildsTheTreeAndRunsCreationStepsInTreeOrder) {
    ASSERT_TRUE(h.LoadScene("First"));
    EXPECT_EQ(h.engine().scene().name(), "First");
    // Parents come before their children, and a template instance takes its turn where it stands
    // in the tree, before "Second". The recorder on the hidden object is missing from the list.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.Awake", "Item.Awake", "ItemText.Awake", "Second.Awake"}));
    GameObject& root = h.Require("Root");
    ASSERT_EQ(root.childCount(), 5u);
    EXPECT_EQ(root.GetChild(1)->name(), "Slot1");
    EXPECT_EQ(root.GetChild(3)->name(), "Slot3");
    // The instance has its own object name, while the tags of its recorders ("Item", "ItemText")
    // come from the template.
    EXPECT_EQ(root.GetChild(4)->name(), "FromTemplate");
    EXPECT_EQ(h.Get<Recorder>("Root/FromTemplate/Text").tag, "ItemText");
    EXPECT_FALSE(h.Require("Root/Hidden").activeSelf());
    EXPECT_FALSE(h.Get<Recorder>("Root/Hidden").awakened());
}

TEST_F(SceneTest, LoadSceneIsDeferredAndReplacesTheOldScene) {
    ASSERT_TRUE(h.LoadScene("First"));
    h.Step(1);
    // A Ref turns false once its object is destroyed; a plain pointer would be left dangling by
    // the scene change.
    Ref<GameObject> oldRoot(h.Find("Root"));
    auto* second = &h.Get<Recorder>("Second");
    bool asked = false;
    second->onUpdate = [&](Recorder&) {
        if (asked) return;
        asked = true;
        SceneManager::LoadScene("Other");
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");  // not yet
    };
    // Drops the entries from building "First", so that the searches below see only the change of
    // scenes.
    Journal().clear();
    h.Step(1);
    EXPECT_EQ(h.engine().scene().name(), "Other");
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    ASSERT_NE(GameObject::Find("OtherRoot"), nullptr);
    // Old scene's destruction steps, then the new scene's creation step, in the same frame end.
    auto destroyed = std::find(Journal().begin(), Journal().end(), "Second.OnDestroy");
    auto created = std::find(Journal().begin(), Journal().end(), "Other.Awake");
    ASSERT_NE(destroyed, Journal().end());
    ASSERT_NE(created, Journal().end());
    EXPECT_LT(destroyed, created);
    // The new scene is built at frame end, after this frame's first-frame pass, so its start waits
    // for the next step.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Other.Start"), 0);
    h.Step(1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Other.Start"), 1);
}

TEST_F(SceneTest, UnknownOrBrokenSceneLogsAndTheCurrentSceneKeepsRunning) {
    ASSERT_TRUE(h.LoadScene("First"));
    auto* root = &h.Get<Recorder>("Root");
    struct Case {
        const char* name;
        const char* logged;
    };
    // A scene nobody knows, an unknown component type, a broken file, and a name that climbs out
    // of the scene folder. The last would lead back to a file that exists, so it has to be refused
    // for its form.
    const Case cases[] = {{"Nowhere", "Nowhere"},
                          {"Broken", "NoSuchType"},
                          {"Truncated", "Truncated"},
                          {"../Scenes/First", "../Scenes/First"}};
    for (const Case& c : cases) {
        // Otherwise the message of an earlier case could satisfy the check.
        h.log().Clear();
        SceneManager::LoadScene(c.name);
        h.Step(1);
        EXPECT_EQ(h.engine().scene().name(), "First") << c.name;
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, c.logged)) << c.name;
    }
    // Four cases with one step each: no failed load cost the running scene a frame. A reload of
    // "First" would also have destroyed this recorder.
    EXPECT_EQ(root->updates, 4);
    EXPECT_FALSE(h.LoadScene("Broken"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "A/B"));  // where the bad entry sits
    EXPECT_EQ(&h.Get<Recorder>("Root"), root);
}

TEST_F(SceneTest, CodeRegisteredSceneAndLastRequestWins) {
    SceneManager::RegisterScene("Coded", [](Scene&) { GameObject::Create("Made")->AddComponent<Recorder>("Made"); });
    EXPECT_TRUE(SceneManager::HasScene("Coded"));
    // The answer covers scenes registered in code and scenes that exist as files.
    EXPECT_TRUE(SceneManager::HasScene("First"));
    EXPECT_FALSE(SceneManager::HasScene("Nowhere"));
    SceneManager::LoadScene("First");
    // Both requests fall before the same frame end, so this one replaces the other.
    SceneManager::LoadScene("Coded");
    h.Step(1);
    EXPECT_EQ(h.engine().scene().name(), "Coded");
    EXPECT_NE(h.Find("Made"), nullptr);
}

TEST_F(SceneTest, InstantiateTemplateAsLastChild) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Existing", parent);
    auto tpl = Resources::LoadTemplate("Prefabs/Item");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Item"), tpl);  // cached
    GameObject* a = Instantiate(*tpl, parent);
    GameObject* b = Instantiate(*tpl, parent);
    // "Existing" holds index 0, and the instances line up behind it.
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(parent->GetChild(2), b);
    EXPECT_EQ(a->name(), "Item");
    // Each instance gets children of its own; only the template is shared.
    EXPECT_NE(a->FindChild("Text"), b->FindChild("Text"));
    // The creation steps ran inside Instantiate, without a frame in between.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Item.Awake"), 2);
    // Under a hidden parent the creation steps wait.
    parent->SetActive(false);
    GameObject* c = Instantiate(*tpl, parent);
    EXPECT_FALSE(c->GetComponent<Recorder>()->awakened());
}

TEST_F(SceneTest, MissingOrBadResourcesNameThePath) {
    // Besides a name that is simply missing, there are paths that climb out of the folder, start
    // at the file system root or contain an empty part.
    for (const char* path : {"Prefabs/Nope", "../Scenes/First", "/etc/passwd", "Prefabs//Item", ""}) {
        try {
            // Uses try and catch because EXPECT_THROW would not show the message, which has to
            // contain the path in quotes. If nothing is thrown, the line after it reports the
            // failure.
            Resources::LoadTemplate(path);
            ADD_FAILURE() << path;
        } catch (const MissingResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + path + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Resources::LoadText("JSdata/Nope"), MissingResourceError);
    // A template that includes itself stops with an error and leaves nothing behind.
    GameObject* parent = GameObject::Create("P");
    EXPECT_THROW(Instantiate(*Resources::LoadTemplate("Prefabs/Loop"), parent), std::runtime_error);
    // Levels of the loop that were already built must be gone again, not left under the parent.
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(SceneTest, TextAssetsJsonFirstThenTxt) {
    // The asset is asked for without its extension and comes back as raw text, not parsed, with
    // its final line break.
    EXPECT_EQ(Resources::LoadText("JSdata/Table"), "[{\"id\":1,\"名字\":\"木屋\"}]\n");
    EXPECT_EQ(Resources::LoadText("JSdata/Note"), "第一行\n第二行");
}

}  // namespace
