#pragma once

namespace foundation {

// Kept for the game's shared foundation; it has no members.
class HttpRequest {
public:
    HttpRequest() = default;
};

}  // namespace foundation
