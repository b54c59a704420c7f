#pragma once
// Whole-file text as the save readers take it: the byte-order mark, when there is one, decides
// the encoding (UTF-8, UTF-16 or UTF-32, either byte order) and is dropped; without one the
// bytes are UTF-8. The result is UTF-8; malformed sequences become U+FFFD.

#include <string>
#include <string_view>

namespace platform::json {

std::string decode_file_text(std::string_view bytes);

}  // namespace platform::json
