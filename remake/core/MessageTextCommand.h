#pragma once
// Message-log line: "MM-dd HH:mm <text>\n" (the device's local time) is appended to the label
// MessageText of the panel UpPanel (MessageLogEvent); the newest line is at the end and the log
// view follows it.
//
// The log keeps its last kMaxLines lines: the label is rewritten whole for every line and the page
// carries it, so a log without a bound would grow for as long as the game runs.
// While the upper panel is not open the line goes to the debug log.

#include <string>
#include <string_view>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class MessageTextCommand : public platform::arch::AbstractCommand {
public:
    static constexpr int kMaxLines = 200;

    explicit MessageTextCommand(std::string text) : Message(std::move(text)) {}
    std::string Message;

    // The log text with `line` appended, cut to its last kMaxLines lines.
    static std::string Append(std::string_view log, std::string_view line);

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
