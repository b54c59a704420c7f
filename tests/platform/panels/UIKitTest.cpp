/*
 * Tests UIKit with small panel classes and templates written to a temporary folder. Opening a
 * panel loads the template named after its class, puts it under the UI root, binds the controls
 * listed in controls and then runs OnInit and OnOpen. ShopPanel notes its callbacks in the shared
 * list steps, which the tests compare to check the order. UIKit keeps state between calls, so the
 * fixture resets it around each test, and a test has to call InitResourceLoader before it can open
 * a panel.
 */
#include "platform/panels/UIKit.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Register.h"

namespace fs = std::filesystem;
using namespace platform::panels;
using engine::Ref;

namespace {

// Shared by all tests in this file, so SetUp empties it; tests clear it again when they want to
// ignore the steps of opening.
std::vector<std::string> steps;

class ShopPanelData : public UIPanelData {
public:
    int coins = 0;
};
// Derives from the same base but not from ShopPanelData, so it can be passed to ShopPanel yet is
// not the class that panel works with.
class OtherData : public UIPanelData {};

class ShopPanel : public View<ShopPanel, ShopPanelData> {
public:
    // Selects both the template file, ShopPanel.json, and the name of the opened object.
    static constexpr const char* Name = "ShopPanel";
    Ref<engine::ui::Text> Title;
    Ref<engine::ui::Button> Buy;
    Ref<engine::ui::Text> BuyText;
    template <class V>
    void controls(V& v) {
        // Paths start below the panel's own object, so "Buttons/Buy" is a grandchild. They must
        // match the names in the template written by MakeAssets.
        v.control("Title", Title);
        v.control("Buttons/Buy", Buy);
        v.control("Buttons/Buy/BuyText", BuyText);
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& given) override {
        // The base call must stay first: data() is read right after it. The step text also records
        // whether Title is bound by then, since derived panels use their controls in OnInit.
        View::OnInit(given);
        steps.push_back("init " + std::to_string(data().coins) + (Title ? " bound" : " UNBOUND"));
        Title->SetText("商店");
    }
    void OnOpen(const std::shared_ptr<UIPanelData>& given) override {
        // Compares pointers, so "same data" means the very object the panel holds, not an equal
        // one. That check comes first, and null is told apart only after it.
        steps.push_back(std::string("open ") + (given == mData ? "same data" : given ? "other data" : "no data"));
    }
    void OnShow() override { steps.push_back("show"); }
    void OnHide() override { steps.push_back("hide"); }
    void OnClose() override { steps.push_back("close"); }
};

// Its template lacks the control "Missing".
class BrokenPanel : public View<BrokenPanel, UIPanelData> {
public:
    static constexpr const char* Name = "BrokenPanel";
    // The template does have an object of this name, but with a RectTransform alone; it is the
    // Text component that binding cannot find.
    Ref<engine::ui::Text> Missing;
    template <class V>
    void controls(V& v) {
        v.control("Missing", Missing);
    }
};

// MakeAssets writes no file for this name, so opening it fails at the loading step, before any
// binding.
class NoTemplatePanel : public View<NoTemplatePanel, UIPanelData> {
public:
    static constexpr const char* Name = "NoTemplatePanel";
    template <class V>
    void controls(V&) {}
};

// The process id in the folder name keeps test programs running at the same time apart. Within one
// process the path stays the same and a further call simply rewrites the files.
fs::path MakeAssets() {
    const fs::path root = fs::temp_directory_path() / ("tindrel-panels-" + std::to_string(::getpid()));
    fs::create_directories(root / "Resources" / "Prefabs");
    // The root object is named ShopPanelTemplate on purpose: finding it later as ShopPanel proves
    // that opening renames it. The stream is a temporary, so the file is written out and closed at
    // the end of this statement.
    std::ofstream(root / "Resources" / "Prefabs" / "ShopPanel.json") << R"({
    "name": "ShopPanelTemplate",
    "components": [ { "type": "RectTransform", "fill": true }, { "type": "Image" } ],
    "children": [
      { "name": "Title", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "?" } ] },
      { "name": "Buttons", "components": [ { "type": "RectTransform" } ], "children": [
        { "name": "Buy", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ],
          "children": [ { "name": "BuyText", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] } ] } ] })";
    std::ofstream(root / "Resources" / "Prefabs" / "BrokenPanel.json") << R"({
    "name": "BrokenPanel", "components": [ { "type": "RectTransform" } ],
    "children": [ { "name": "Missing", "components": [ { "type": "RectTransform" } ] } ] })";
    return root;
}

class UIKitTest : public ::testing::Test {
protected:
    // Static because it runs while harness_ is being initialised, before SetUp; the asset files
    // therefore exist when the harness is built.
    static engine::testing::EngineHarness::Options Options() {
        engine::testing::EngineHarness::Options o;
        o.assetsRoot = MakeAssets();
        return o;
    }
    void SetUp() override {
        engine::ui::RegisterUiComponents();
        // Two scenes with nothing in them are enough: one to start in and one to change to.
        engine::SceneManager::RegisterScene("PanelScene", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("NextScene", [](engine::Scene&) {});
        harness_.LoadScene("PanelScene");
        // Clears what an earlier test left in UIKit, including the resource loader; the first test
        // relies on starting without one.
        UIKit::ResetForTests();
        steps.clear();
    }
    void TearDown() override { UIKit::ResetForTests(); }
    // Calls MakeAssets just to get the path again; the files it rewrites are removed along with
    // the folder.
    static void TearDownTestSuite() { fs::remove_all(MakeAssets()); }
    engine::testing::EngineHarness harness_{Options()};
};

TEST_F(UIKitTest, OpeningNeedsTheResourceLoaderFirst) {
    // The failed call must also leave no trace, so both the panel lookup and the scene are checked
    // afterwards.
    EXPECT_THROW(UIKit::OpenPanel<ShopPanel>(), std::logic_error);
    EXPECT_EQ(UIKit::GetPanel<ShopPanel>(), nullptr);
    EXPECT_EQ(harness_.Find("UIRoot/Common/ShopPanel"), nullptr);
}

TEST_F(UIKitTest, OpenMakesTheTemplateNamedAfterTheClassBindsThenInitsAndOpens) {
    UIKit::InitResourceLoader();
    auto given = std::make_shared<ShopPanelData>();
    given->coins = 7;
    ShopPanel* panel = UIKit::OpenPanel<ShopPanel>(UILevel::Common, given);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(&panel->gameObject(), harness_.Find("UIRoot/Common/ShopPanel"));  // named exactly
    EXPECT_EQ(panel->Title->text(), "商店");
    EXPECT_EQ(panel->BuyText.get(),
              harness_.Require("UIRoot/Common/ShopPanel/Buttons/Buy/BuyText").GetComponent<engine::ui::Text>());
    // "init 7" shows that the given data had arrived before OnInit read it, and "bound" that the
    // controls were set as well.
    EXPECT_EQ(steps, (std::vector<std::string>{"init 7 bound", "open same data"}));
    EXPECT_EQ(&panel->data(), given.get());
    EXPECT_EQ(UIKit::GetPanel<ShopPanel>(), panel);

    // Asked again: the same panel, no step again.
    EXPECT_EQ(UIKit::OpenPanel<ShopPanel>(), panel);
    // The count is still two, so the second call returned the open panel without running OnInit or
    // OnOpen again.
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(UIKitTest, DataOfAnotherClassOrNoneGivesAFreshObject) {
    UIKit::InitResourceLoader();
    // The first element is converted to the base pointer explicitly, because both elements of the
    // list must have one type.
    for (auto given : {std::shared_ptr<UIPanelData>(std::make_shared<OtherData>()), std::shared_ptr<UIPanelData>()}) {
        steps.clear();
        ShopPanel* panel = UIKit::OpenPanel<ShopPanel>(given);
        // Coins is 0, the default, so the panel got a new ShopPanelData rather than a view of the
        // unsuitable object.
        EXPECT_EQ(steps.front(), "init 0 bound");
        ASSERT_TRUE(panel->mData);
        EXPECT_NE(panel->mData, given);
        EXPECT_EQ(panel->mData.get(), &panel->data());
        UIKit::ClosePanel<ShopPanel>();
        // Lets the closed panel's object go before the next round opens another of the same name.
        harness_.Step();
    }
}

TEST_F(UIKitTest, ShowHideAndCloseByClass) {
    UIKit::InitResourceLoader();
    ShopPanel* panel = UIKit::OpenPanel<ShopPanel>();
    // Drops the steps of opening, so the list below holds only what follows.
    steps.clear();
    UIKit::HidePanel<ShopPanel>();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    UIKit::ShowPanel<ShopPanel>();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    panel->Hide();  // the panel's own operations do the same
    EXPECT_FALSE(panel->gameObject().activeSelf());

    UIKit::ClosePanel<ShopPanel>();
    // The second "hide" comes from panel->Hide(). Closing a panel that is already hidden adds just
    // "close".
    EXPECT_EQ(steps, (std::vector<std::string>{"hide", "show", "hide", "close"}));
    // The pointer can still be used here because the object goes only with the next Step; after
    // that it must not be touched. UIKit itself forgets the panel at once.
    EXPECT_FALSE(panel->Title);  // components cleared
    EXPECT_FALSE(panel->HasData());
    EXPECT_EQ(UIKit::GetPanel<ShopPanel>(), nullptr);
    harness_.Step();
    EXPECT_EQ(harness_.Find("UIRoot/Common/ShopPanel"), nullptr);
    // Nothing open: the operations do nothing.
    UIKit::HidePanel<ShopPanel>();
    UIKit::ClosePanel<ShopPanel>();
    // And it opens anew.
    EXPECT_NE(UIKit::OpenPanel<ShopPanel>(), nullptr);
}

TEST_F(UIKitTest, BrokenOrMissingTemplatesLeaveNothingBehind) {
    UIKit::InitResourceLoader();
    try {
        UIKit::OpenPanel<BrokenPanel>();
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("BrokenPanel"), std::string::npos);
        // The message has to name the control in quotes as well as the panel, so that a faulty
        // template can be traced.
        EXPECT_NE(std::string(e.what()).find("\"Missing\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(UIKit::GetPanel<BrokenPanel>(), nullptr);
    // The half-built object is gone after one Step, and UIKit never listed the panel as open.
    harness_.Step();
    EXPECT_EQ(harness_.Find("UIRoot/Common/BrokenPanel"), nullptr);
    EXPECT_THROW(UIKit::OpenPanel<NoTemplatePanel>(), engine::MissingResourceError);
}

TEST_F(UIKitTest, PanelsGoWithTheirSceneAndOpenAgainInTheNext) {
    UIKit::InitResourceLoader();
    UIKit::OpenPanel<ShopPanel>();
    // No ClosePanel here: the scene change alone must make UIKit forget the panel instead of
    // keeping a pointer to a destroyed one.
    engine::SceneManager::LoadScene("NextScene");
    harness_.Step();
    EXPECT_EQ(UIKit::GetPanel<ShopPanel>(), nullptr);
    // InitResourceLoader is not called again, so the loader has to outlast the scene, while the UI
    // root and the panel are found afresh in the new one.
    ShopPanel* again = UIKit::OpenPanel<ShopPanel>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->gameObject(), harness_.Find("UIRoot/Common/ShopPanel"));
}

}  // namespace
