/*
 * Awake opens the panel and places it, Start subscribes to SecondEvent and draws the date once,
 * and each event then redraws the date and extends the hour log. Both texts read the clock through
 * ITimeSystem and look the panel up afresh, so the panel must be open before either is written.
 */
#include "v2_prototype/TopPanelController.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "foundation/LineLog.h"
#include "platform/format/Format.h"
#include "platform/panels/UIKit.h"
#include "v2_prototype/Events.h"
#include "v2_prototype/PanelViews.h"
#include "v2_prototype/TimeSystem.h"

namespace TindrelV2 {

using platform::panels::UIKit;

namespace {

V2TopPanel& TopPanel() {
    V2TopPanel* panel = UIKit::GetPanel<V2TopPanel>();
    if (!panel) throw std::runtime_error("V2TopPanel is not open");
    return *panel;
}

}  // namespace

void TopPanelController::Awake() {
    engine::Debug::Log("TopPanelController Awake");
    UIKit::OpenPanel<V2TopPanel>();
    // Must follow OpenPanel: the panel is found by name, and a missing object throws.
    SetUIPosition(V2TopPanel::Name, "MainPanel");
}

void TopPanelController::Start() {
    engine::Debug::Log("TopPanelController Start");
    RegisterEvent<SecondEvent>([self = engine::Ref<TopPanelController>(this)] {
        // The callback can outlive its controller, so the reference is tested before use.
        if (!self) return;
        self->UpdateTopText();
        self->AddMessageText();
    }).UnRegisterWhenGameObjectDestroyed(gameObject());
    // Without this the date line would stay undrawn until the first SecondEvent.
    UpdateTopText();
}

void TopPanelController::UpdateTopText() {
    ITimeSystem& time = GetSystem<ITimeSystem>();
    // Month, day and hour are padded to two digits: 2023, 1, 1, 0 gives 2023年01月01日00时.
    TopPanel().TopText->SetText(platform::format::Format("{0}年{1:00}月{2:00}日{3:00}时", time.Year().Value(),
                                                         time.Month().Value(), time.Day().Value(),
                                                         time.Hour().Value()));
}

void TopPanelController::AddMessageText() {
    engine::ui::Text& log = *TopPanel().MessageText;
    log.SetText(Append(log.text(), "\n" + std::to_string(GetSystem<ITimeSystem>().Hour().Value())));
    // Keep the newest hour in sight.
    for (engine::GameObject* o = log.gameObject().parent(); o; o = o->parent()) {
        // Only the nearest enclosing ScrollRect is moved, and position 0 is its bottom; with none,
        // the log is left unscrolled.
        if (auto* scroll = o->GetComponent<engine::ui::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(0);
            break;
        }
    }
}

std::string TopPanelController::Append(std::string_view log, std::string_view line) {
    return foundation::AppendKeepingLastLines(log, line, kMaxLogLines);
}

}  // namespace TindrelV2
