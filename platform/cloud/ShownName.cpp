#include "platform/cloud/ShownName.h"

#include "engine/ui/Graphics.h"

namespace platform::cloud {

namespace {

// The page's Chinese font draws the ellipsis a full em wide.
constexpr float kEllipsisEms = 1.0f;

// Bytes of the UTF-8 character starting at `at`: its lead byte's count, fewer when the text ends
// or a continuation byte is missing; a stray continuation byte is a character of its own.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t wanted = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t size = 1;
    while (size < wanted && at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80)
        ++size;
    return size;
}

}  // namespace

std::string ShownName(std::string_view name, float ems) {
    float used = 0;
    std::size_t cut = 0;  // the end of the longest start that leaves room for "…"
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t bytes = CharacterAt(name, at);
        used += engine::ui::LineWidthEm(name.substr(at, bytes));
        if (used > ems) return std::string(name.substr(0, cut)) + "…";
        at += bytes;
        if (used + kEllipsisEms <= ems) cut = at;
    }
    return std::string(name);
}

}  // namespace platform::cloud
