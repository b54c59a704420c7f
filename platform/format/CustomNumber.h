#pragma once
// Custom numeric format strings ("0.##", "+0.0;-0.0;", "0.##万", ...) applied to a digit buffer.

#include <string>
#include <string_view>

#include "platform/format/Number.h"

namespace platform::format::detail {

// `n` must be finite; it is rounded in place to what the chosen section shows.
std::string FormatCustom(Number& n, std::string_view format);

}  // namespace platform::format::detail
