#pragma once
// The address of a service the game talks to over HTTP (the hosted cloud store):
// "https://host[:port][/path]", or "http://..." to this machine only (127.0.0.1, ::1, localhost),
// so that nothing secret ever crosses a network in the clear.
#include <optional>
#include <string>

namespace platform::settings {

struct ServiceAddress {
    bool secure = true;  // https
    std::string host;    // without brackets ("::1")
    int port = 443;
    std::string base_path;  // "" or "/parse" (no trailing slash)
    // "https://host:port", the form the HTTP client takes ("[::1]" for IPv6).
    std::string Origin() const;
};

bool IsLoopbackHost(const std::string& host);

// The parsed address, or nothing with the reason in `problem` (which quotes no secret: an
// address holding a user name or password is refused without repeating it).
std::optional<ServiceAddress> ParseServiceAddress(const std::string& text, std::string* problem);

}  // namespace platform::settings
