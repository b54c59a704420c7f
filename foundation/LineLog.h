#pragma once
// On-screen logs that keep their last lines: the label is rewritten whole for every line and the
// page carries it, so a log without a bound would grow for as long as the game runs.

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation {

// `log` with `line` appended, cut to its last `maxLines` lines. Line feeds separate lines; a
// feed at the very end closes the last line rather than starting an empty one.
std::string AppendKeepingLastLines(std::string_view log, std::string_view line, std::size_t maxLines);

}  // namespace foundation
