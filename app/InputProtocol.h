#pragma once
// The page's input messages, a JSON object each:
//   {"type":"click","id":N}                  a button
//   {"type":"toggle","id":N,"on":true}       a toggle, with the value the player wants
//   {"type":"slider","id":N,"value":3.5}     a slider drag
//   {"type":"text","id":N,"text":"..."}      typing into an input field
//   {"type":"submit","id":N,"text":"..."}    Enter in an input field
// Anything else (unknown type, missing or mistyped member, extra size) is refused with a reason;
// a refused message changes nothing.
//
// The page's screen, sent on load and whenever the window changes: {"w":390,"h":844}, whole CSS
// pixels from 1 to 100000.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/UiPublisher.h"

namespace tindrel::app {

inline constexpr std::size_t kMaxInputBytes = 16 * 1024;
inline constexpr std::size_t kMaxInputTextBytes = 4 * 1024;

struct ParsedInput {
    std::optional<engine::ui::UiInput> input;
    std::string error;  // why it was refused
};

ParsedInput ParseInput(std::string_view body);

struct ScreenSize {
    int width = 0, height = 0;
};
std::optional<ScreenSize> ParseScreen(std::string_view body);
// The node kind an input needs.
engine::ui::NodeKind KindFor(engine::ui::UiInput::Type type);

}  // namespace tindrel::app
