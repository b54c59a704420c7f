#include <cstddef>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/ui/Controls.h"
#include "foundation/LineLog.h"
#include "platform/format/Format.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/TimeSystem.h"
#include "platform/panels/UIKit.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

void MessageBoxCommand::OnExecute() {
    MessageBOX* box = platform::panels::UIKit::GetPanel<MessageBOX>();
    if (!box) {
        engine::Debug::Log("MessageBOX: " + Message);
        return;
    }
    box->Text->SetText(Message);
    platform::panels::UIKit::ShowPanel<MessageBOX>();
    GetSystem<ITimeSystem>().MessageBoxTimer.SetValue(0.0f);
}

std::string MessageTextCommand::Append(std::string_view log, std::string_view line) {
    return foundation::AppendKeepingLastLines(log, line, kMaxLines);
}

void MessageTextCommand::OnExecute() {
    const engine::DateTime now = engine::Clock::Current().Now();
    const std::string line = platform::format::Format("{0:D2}-{1:D2} {2:D2}:{3:D2} {4}\n", now.Month(), now.Day(),
                                                      now.Hour(), now.Minute(), Message);
    UpPanel* up = platform::panels::UIKit::GetPanel<UpPanel>();
    if (!up) {
        engine::Debug::Log("MessageText: " + line.substr(0, line.size() - 1));
        return;
    }
    up->MessageText->SetText(Append(up->MessageText->text(), line));
    // Keep the newest line in sight.
    for (engine::GameObject* o = up->MessageText->gameObject().parent(); o; o = o->parent()) {
        if (auto* scroll = o->GetComponent<engine::ui::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(0);
            break;
        }
    }
}

}  // namespace Tindrel1EX
