#pragma once
// Pop-up message: the panel MessageBOX shows the text (MessageBoxEvent), and the command restarts
// the time system's MessageBoxTimer, whose per-frame count hides the box again 2 to 3 seconds
// later (only while the clock runs). While the box's panel is not open the text goes to the debug log.

#include <string>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class MessageBoxCommand : public platform::arch::AbstractCommand {
public:
    explicit MessageBoxCommand(std::string text) : Message(std::move(text)) {}
    std::string Message;

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
