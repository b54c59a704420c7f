/*
 * Turns the two message commands into screen events and falls back to the debug log when no panel
 * took the text. The event's shown flag carries that answer, so each command reads it after
 * sending.
 */
#include <cstddef>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "foundation/LineLog.h"
#include "platform/format/Format.h"
#include "remake/core/MessageBoxCommand.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/ScreenEvents.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

void MessageBoxCommand::OnExecute() {
    const MessageBoxEvent shown{Message};
    SendScreenEvent(shown);
    if (!shown.shown) {
        engine::Debug::Log("MessageBOX: " + Message);
        return;
    }
    // Reached only for a box on display, so a message nobody saw does not restart the count.
    GetSystem<ITimeSystem>().MessageBoxTimer.SetValue(0.0f);
}

std::string MessageTextCommand::Append(std::string_view log, std::string_view line) {
    return foundation::AppendKeepingLastLines(log, line, kMaxLines);
}

void MessageTextCommand::OnExecute() {
    const engine::DateTime now = engine::Clock::Current().Now();
    // Numbers are padded to two digits, as in 03-07 09:05; the closing line break is cut again for
    // the debug log.
    const std::string line = platform::format::Format("{0:D2}-{1:D2} {2:D2}:{3:D2} {4}\n", now.Month(), now.Day(),
                                                      now.Hour(), now.Minute(), Message);
    const MessageLogEvent written{line};
    SendScreenEvent(written);
    if (!written.shown) engine::Debug::Log("MessageText: " + line.substr(0, line.size() - 1));
}

}  // namespace Tindrel1EX
