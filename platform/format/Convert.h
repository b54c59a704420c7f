#pragma once
// Plain conversions the game's rules take for granted, without undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::format {

// Truncation toward zero. Values beyond the range saturate to the nearest limit and NaN
// gives 0, as the phones' arm64 conversion instruction does; that is also what the rules
// mean where they say a quotient "is clamped" (an x64 unchecked cast would instead give
// the type's minimum for all of these).
std::int32_t TruncateToInt32(double value);
std::int64_t TruncateToInt64(double value);

// Length in UTF-16 code units of a UTF-8 text: one per character, two for characters
// beyond U+FFFF. A byte that does not start a valid sequence counts as one unit (it
// would be decoded as U+FFFD).
std::size_t Utf16Length(std::string_view utf8);

// The longest leading part of at most `units` UTF-16 units. A character whose two units
// would be cut apart is left out.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);

// The text without its first `units` UTF-16 units. A character whose two units would be
// cut apart is removed whole.
std::string_view Utf16DropPrefix(std::string_view utf8, std::size_t units);

}  // namespace platform::format
