#include "platform/cloud/ShownName.h"

namespace platform::cloud {

namespace {

// Bytes of the UTF-8 character starting at `at`: its lead byte's count, fewer when the text ends
// or a continuation byte is missing; a stray continuation byte counts as one character.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t wanted = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::size_t size = 1;
  while (size < wanted && at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80)
    ++size;
  return size;
}

}  // namespace

std::string ShownName(std::string_view name) {
  std::size_t end = 0;
  for (std::size_t shown = 0; end < name.size(); ++shown) {
    if (shown == kShownNameLength) return std::string(name.substr(0, end)) + "…";
    end += CharacterAt(name, end);
  }
  return std::string(name);
}

}  // namespace platform::cloud
