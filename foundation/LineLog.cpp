/*
 * Joins log and new line, then drops whole lines from the front.
 */
#include "foundation/LineLog.h"

namespace foundation {

std::string AppendKeepingLastLines(std::string_view log, std::string_view line, std::size_t maxLines) {
    std::string text;
    text.reserve(log.size() + line.size());
    text.append(log).append(line);
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    if (!text.empty() && text.back() != '\n') ++lines;  // an unfinished last line counts too
    std::size_t cut = 0;
    // Each pass moves cut past one line feed: "a\nb\nc" with maxLines 2 gives cut 2, leaving
    // "b\nc".
    for (; lines > maxLines; --lines) cut = text.find('\n', cut) + 1;
    return cut ? text.substr(cut) : text;
}

}  // namespace foundation
