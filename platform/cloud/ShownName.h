#pragma once
// A name that came from a cloud store (a nickname, a ranking row's "UserName"), as a label shows
// it: whole when it fits on one line of `ems` (widths as engine::ui measures the page's font),
// else cut and ended with "…" so that the whole fits. The store caps names, but what a label
// gets never depends on that.
#include <string>
#include <string_view>

namespace platform::cloud {

// Sixteen Chinese characters: any nickname the sign-in dialog takes stays whole.
inline constexpr float kShownNameEms = 16.0f;

std::string ShownName(std::string_view name, float ems = kShownNameEms);

}  // namespace platform::cloud
