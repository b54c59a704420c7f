#pragma once
// The checks every request to the page server passes before anything else runs.
//
// Rules:
// - Host must name this server: one of the allowed host:port texts (127.0.0.1, localhost and the
//   listen address, each with the port). Anything else (a rebinding name, a missing Host, two Host
//   headers, of which a proxy and this server might each read another) fails.
// - Origin, when the browser sends one, must be http:// plus an allowed host:port.
// - The run's token must come with the request: the "token" query parameter, the
//   X-Tindrel-Token header or the session cookie the page gets on its first load. Compared in
//   constant time.

#include <string>
#include <string_view>
#include <vector>

namespace tindrel::app {

enum class GuardVerdict { Ok, BadHost, BadOrigin, NoToken };

struct GuardConfig {
    std::vector<std::string> allowedHosts;  // "127.0.0.1:8123", ...
    std::string token;
    std::string cookieName;  // per port: browsers share cookies across the ports of one host
};

struct RequestFacts {
    std::string_view host;
    std::size_t hostHeaders = 1;
    bool hasOrigin = false;
    std::string_view origin;
    std::string_view queryToken;
    std::string_view headerToken;
    std::string_view cookieHeader;
};

GuardConfig MakeGuardConfig(const std::string& listenHost, int port, std::string token);
GuardVerdict CheckRequest(const RequestFacts& facts, const GuardConfig& config);
bool SameSecret(std::string_view a, std::string_view b);
// The value of cookie `name` in a Cookie header, empty when absent.
std::string_view CookieValue(std::string_view cookieHeader, std::string_view name);
// 32 random bytes from the system, as 64 hex digits.
std::string NewToken();

}  // namespace tindrel::app
