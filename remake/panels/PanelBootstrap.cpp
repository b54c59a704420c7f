/*
 * Connects the rules' screen events to the panels. Each handler fetches the view it needs at the
 * moment of the event and leaves quietly when that view is not open, so the rules can raise events
 * without knowing what is on screen. Answers travel back in the event object itself: shown tells
 * the sender that its message reached a control, on carries the state of a toggle. The controllers
 * are added first and the handlers subscribed last.
 */
#include "remake/panels/PanelBootstrap.h"

#include <cstddef>
#include <string>

#include "engine/ui/Controls.h"
#include "platform/panels/UIKit.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/ScreenEvents.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/BuildPanelController.h"
#include "remake/panels/MachinePanelController.h"
#include "remake/panels/MiddlePanelController.h"
#include "remake/panels/PanelViews.h"
#include "remake/panels/ReadmePanelController.h"
#include "remake/panels/SetPanelController.h"
#include "remake/panels/TopPanelController.h"
#include "remake/panels/UIController.h"
#include "remake/panels/UpPanelController.h"

namespace Tindrel1EX {

using platform::panels::UIKit;

namespace {

void ShowMessageBox(const MessageBoxEvent& e) {
    MessageBOX* box = UIKit::GetPanel<MessageBOX>();
    if (!box) return;
    box->Text->SetText(e.Message);
    UIKit::ShowPanel<MessageBOX>();
    e.shown = true;
}

// The log lives in the text control: the text on show is read, joined with the new line by Append,
// and written back. shown stays as the sender set it when the panel is not open.
void WriteLogLine(const MessageLogEvent& e) {
    UpPanel* up = UIKit::GetPanel<UpPanel>();
    if (!up) return;
    up->MessageText->SetText(MessageTextCommand::Append(up->MessageText->text(), e.Line));
    // The scroll area sits some levels above the text, so the walk goes up the parents and stops
    // at the nearest one that has a ScrollRect.
    e.shown = true;
    // Keep the newest line in sight.
    for (engine::GameObject* o = up->MessageText->gameObject().parent(); o; o = o->parent()) {
        if (auto* scroll = o->GetComponent<engine::ui::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(0);
            break;
        }
    }
}

// The device number indexes both button tables directly. An entry without a button is skipped,
// each table on its own.
void ShowDeviceWorkerButtons(const DeviceBuiltEvent& e) {
    const auto d = static_cast<std::size_t>(e.Device);
    if (auto* add = MachinePanelController::AddButton.at(d).get()) add->gameObject().SetActive(true);
    if (auto* sub = MachinePanelController::SubButton.at(d).get()) sub->gameObject().SetActive(true);
}

void HideMessageBox(const MessageBoxHideEvent&) { UIKit::HidePanel<MessageBOX>(); }

void SwitchToolsAndClothesOff(const ToolsAndClothesOffEvent&) {
    if (SetPanel* view = UIKit::GetPanel<SetPanel>(); view && view->T0) view->T0->SetIsOn(false);
}

// The toggles are found by object name: building 7 is the child "T7" of AutoPanel. A building
// without such a child is passed over.
void SwitchAutoExpansionOff(const AutoExpansionOffEvent& e) {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    if (!view || !view->AutoPanel) return;
    engine::GameObject* child = view->AutoPanel->gameObject().FindChild("T" + std::to_string(e.Building));
    if (auto* t = child ? child->GetComponent<engine::ui::Toggle>() : nullptr) t->SetIsOn(false);
}

void RedrawAutoExpansion(const AutoExpansionChangedEvent&) { SetPanelController::StopBuildEX(); }

// Toggle 2 reads T2, 3 reads T3 and any other number falls to T4. Without the settings view, on
// keeps the value the sender gave it.
void AnswerDailyPromotion(const DailyPromotionAskedEvent& e) {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    if (!view) return;
    const engine::Ref<engine::ui::Toggle>& t = e.Toggle == 2 ? view->T2 : e.Toggle == 3 ? view->T3 : view->T4;
    e.on = t && t->isOn();
}

void DrawRanking(const RankingArrivedEvent&) { SetPanelController::RankingArrived(); }

void SubscribeToScreenEvents(const engine::GameObject& self) {
    // The event class is deduced from the handler's parameter, so a new handler needs just one
    // more line below.
    const auto on = [&self]<class E>(void (*handler)(const E&)) {
        ScreenEventHandlers<E>().Add(handler).UnRegisterWhenGameObjectDestroyed(self);
    };
    on(&ShowMessageBox);
    on(&HideMessageBox);
    on(&WriteLogLine);
    on(&ShowDeviceWorkerButtons);
    on(&SwitchToolsAndClothesOff);
    on(&AnswerDailyPromotion);
    on(&SwitchAutoExpansionOff);
    on(&RedrawAutoExpansion);
    on(&DrawRanking);
}

}  // namespace

void AddPanelControllers(engine::GameObject& self) {
    self.AddComponent<UIController>();
    self.AddComponent<TopPanelController>();
    self.AddComponent<UpPanelController>();
    self.AddComponent<MiddlePanelController>();
    self.AddComponent<BuildPanelController>();
    self.AddComponent<MachinePanelController>();
    self.AddComponent<AchievePanelController>();
    self.AddComponent<ReadmePanelController>();
    self.AddComponent<SetPanelController>();
    // Stays last: the creation steps have run by now, so an event handled here can find the panels
    // they opened.
    SubscribeToScreenEvents(self);
}

}  // namespace Tindrel1EX
