#pragma once
// A name that came from a cloud store (a nickname, a ranking row's "UserName"), as a label shows
// it: whole up to kShownNameLength characters, a longer one cut there and ended with "…". The
// store caps names, but what a label gets never depends on that.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::cloud {

inline constexpr std::size_t kShownNameLength = 16;

std::string ShownName(std::string_view name);

}  // namespace platform::cloud
