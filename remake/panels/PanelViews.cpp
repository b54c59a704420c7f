/*
 * Fills in the fixed labels and starting states of four views. Each init step calls the base step
 * first, and writes through control references that must be bound by then.
 */
#include "remake/panels/PanelViews.h"

#include "remake/core/MySave.h"

namespace Tindrel1EX {

void TopPanel::OnInit(const std::shared_ptr<UIPanelData>& data) {
    View::OnInit(data);
    // The record is loaded (and migrated) before any panel opens.
    VersionText->SetText("Tindrel重制V0." + std::to_string(MySave::Instance->Version));
}

void MiddlePanel::OnInit(const std::shared_ptr<UIPanelData>& data) {
    View::OnInit(data);
    MiddleText0->SetText("建筑");
    MiddleText1->SetText("设备");
    MiddleText2->SetText("成就");
    MiddleText3->SetText("说明");
    MiddleText4->SetText("设置");
    // Copies of the bound references, in tab order: index 4 is the settings tab. Filled any
    // earlier, the array would hold empty references.
    mMiddleToggles = {MiddleToggle0, MiddleToggle1, MiddleToggle2, MiddleToggle3, MiddleToggle4};
}

void MiddlePanel::OnOpen(const std::shared_ptr<UIPanelData>&) { MiddleToggle0->SetIsOn(true); }

void BuildPanel::OnInit(const std::shared_ptr<UIPanelData>& data) {
    View::OnInit(data);
    LeftText0->SetText("一");
    LeftText1->SetText("二");
    LeftText2->SetText("三");
    LeftText3->SetText("四");
    mLeftToggles = {LeftToggle0, LeftToggle1, LeftToggle2, LeftToggle3};
    LeftToggle0->SetIsOn(true);
}

void AchievePanel::OnInit(const std::shared_ptr<UIPanelData>& data) {
    View::OnInit(data);
    // Both lists are set explicitly, so the start does not depend on which one the template was
    // saved with.
    TopText->gameObject().SetActive(true);
    Panel0->gameObject().SetActive(true);
    Panel1->gameObject().SetActive(false);
}

}  // namespace Tindrel1EX
