// Views: their data objects, their init and open work, clearing their components, placement.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/RectTransform.h"
#include "remake/panels/UIController.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Opens views through the panel kit on a bare stage instead of the full scene, so each test
// controls which views exist. The constructor prepares the save, a canvas with MainPanel and the
// resource loader, in that order, before a test body runs. Views opened this way sit under the
// kit's own root, UIRoot/Common, until SetUIPosition moves them, and the expected paths below rely
// on that.
class Views : public RemakeScene {
protected:
    Views() {
        MySave::Init();
        // A bare stage: the scene's "MainPanel" is enough for the kit and the placement.
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        engine::GameObject::Create("MainPanel", canvas)->AddComponent<engine::ui::RectTransform>()->Fill();
        // Opening a view before this call throws, as the last test shows.
        platform::panels::UIKit::InitResourceLoader();
    }
};

TEST_F(Views, DataOfTheViewsOwnClassIsKeptAnyOtherIsReplaced) {
    auto own = std::make_shared<TopPanelData>();
    TopPanel* top = platform::panels::UIKit::OpenPanel<TopPanel>(own);
    // Compares addresses: the view keeps the very object it was given, not a copy.
    EXPECT_EQ(&top->data(), own.get());

    // Meant for SetPanel further down, which must reject it. UpPanel gets data of yet another
    // class, and the cast after it shows that the view made data of its own kind instead.
    auto other = std::make_shared<UpPanelData>();
    UpPanel* up = platform::panels::UIKit::OpenPanel<UpPanel>(std::make_shared<MiddlePanelData>());
    EXPECT_NE(dynamic_cast<UpPanelData*>(&up->data()), nullptr);

    SetPanel* set = platform::panels::UIKit::OpenPanel<SetPanel>(other);
    // The two data classes are unrelated, so both pointers are brought to their common base before
    // they are compared.
    EXPECT_NE(static_cast<UIPanelData*>(&set->data()), static_cast<UIPanelData*>(other.get()));

    MessageBOX* box = platform::panels::UIKit::OpenPanel<MessageBOX>();
    // Opened without data, the view still ends up with an object, so its code can rely on having
    // one.
    EXPECT_TRUE(box->HasData());
    // Opening an open class again gives the same view, its steps not run again.
    EXPECT_EQ(platform::panels::UIKit::OpenPanel<TopPanel>(), top);
}

TEST_F(Views, ClearingComponentsDropsTheControlsAndKeepsTheToggleArrays) {
    MiddlePanel* middle = platform::panels::UIKit::OpenPanel<MiddlePanel>();
    BuildPanel* build = platform::panels::UIKit::OpenPanel<BuildPanel>();
    // Empties the view's references to its controls; the controls themselves stay in the scene.
    // That is why the toggle arrays, filled when the view opened, still point to live objects
    // afterwards.
    middle->ClearUIComponents();
    build->ClearUIComponents();
    EXPECT_FALSE(middle->MiddleToggle0);
    EXPECT_FALSE(middle->MiddleText4);
    EXPECT_FALSE(build->LeftPanel);
    EXPECT_FALSE(build->Text5);
    EXPECT_FALSE(middle->HasData());
    for (const auto& t : middle->mMiddleToggles) EXPECT_TRUE(t);
    for (const auto& t : build->mLeftToggles) EXPECT_TRUE(t);
    // Reads through a kept entry, which proves that it leads to a working toggle and is not just
    // set.
    EXPECT_TRUE(middle->mMiddleToggles[0]->isOn());
}

TEST_F(Views, EveryControlOfEveryTemplateIsBound) {
    // A missing control would throw while opening; check a few deep ones are the right objects.
    SetPanel* set = platform::panels::UIKit::OpenPanel<SetPanel>();
    EXPECT_EQ(set->T0->gameObject().GetPath(), "UIRoot/Common/SetPanel/Panel/Options/T0");
    EXPECT_EQ(set->AutoPanel->gameObject().FindChild("T23")->name(), "T23");
    // The name T0 occurs twice in this view, under the options and in the expansion grid. The
    // member must be bound to the option.
    EXPECT_NE(set->AutoPanel->gameObject().FindChild("T0")->GetComponent<engine::ui::Toggle>(), set->T0.get());
    MachinePanel* machine = platform::panels::UIKit::OpenPanel<MachinePanel>();
    EXPECT_EQ(machine->Text3->gameObject().GetPath(), "UIRoot/Common/MachinePanel/DownPanel/Panel3/Text");
    for (int k = 0; k < 6; ++k)
        for (const char* b : {"Button-", "Button+", "ButtonEx", "ButtonEx/Text", "Text"})
            EXPECT_NE(machine->DownPanel->gameObject().FindChild("Panel" + std::to_string(k) + "/" + b), nullptr);
    AchievePanel* achieve = platform::panels::UIKit::OpenPanel<AchievePanel>();
    for (int i = 0; i < 8; ++i) {
        // Both lists have eight rows of the same name, but they are read differently: the first
        // needs a text on the row, the second a button below it.
        const std::string row = "Viewport/Content/Text" + std::to_string(i);
        EXPECT_NE(achieve->Panel0->gameObject().FindChild(row)->GetComponent<engine::ui::Text>(), nullptr);
        EXPECT_NE(achieve->Panel1->gameObject().FindChild(row + "/Button")->GetComponent<engine::ui::Button>(),
                  nullptr);
    }
    BuildPanel* build = platform::panels::UIKit::OpenPanel<BuildPanel>();
    // Here the label carries the row's number, Text0 in Panel0 and so on, whereas the rows of the
    // machine view all call theirs Text.
    for (int r = 0; r < 6; ++r)
        for (const std::string& b :
             {std::string("Button-"), std::string("Button+"), std::string("ButtonEx"), "Text" + std::to_string(r)})
            EXPECT_NE(build->DownPanel->gameObject().FindChild("Panel" + std::to_string(r) + "/" + b), nullptr);
    platform::panels::UIKit::OpenPanel<ReadmePanel>();
    platform::panels::UIKit::OpenPanel<UIMenuPanel>();
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Views, SetUIPositionMakesAChildWithScaleOneAndNoOffsets) {
    auto* loose = engine::GameObject::Create("Loose");
    auto* rect = loose->AddComponent<engine::ui::RectTransform>();
    // Stretched anchors, an uneven scale and offsets other than zero, so the expected values can
    // only come from the call and not from defaults.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->localScale = {2.5f, 0.5f, 3};
    rect->SetOffsetMin({12, -7});
    rect->SetOffsetMax({-30, 44});
    UIController::SetUIPosition("Loose", "MainPanel");
    EXPECT_EQ(loose->parent()->name(), "MainPanel");
    EXPECT_EQ(rect->localScale, (engine::ui::Vector3{1, 1, 1}));
    EXPECT_EQ(rect->offsetMin(), (engine::ui::Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (engine::ui::Vector2{0, 0}));
    EXPECT_THROW(UIController::SetUIPosition("Nowhere", "MainPanel"), std::runtime_error);
    // Loose exists, so this failure comes from the parent's name alone, and the line above covers
    // the child's.
    EXPECT_THROW(UIController::SetUIPosition("Loose", "NoFather"), std::runtime_error);
}

TEST_F(Views, OpeningBeforeTheLoaderIsReadyIsAnError) {
    // Undoes the loader set up by the constructor. The error is a logic_error, a wrong order of
    // calls, while an unknown name in SetUIPosition is a runtime_error.
    platform::panels::UIKit::ResetForTests();
    EXPECT_THROW(platform::panels::UIKit::OpenPanel<TopPanel>(), std::logic_error);
}

}  // namespace
}  // namespace remake_test
