/*
 * Splits an address into scheme, host, port and base path, and builds the origin string back from
 * the parts. Parsing stops at the first rule that fails and leaves the reason in the caller's
 * string, which stays untouched on success. The plain-http rule comes last because it needs the
 * parsed host.
 */
#include "platform/settings/ServiceAddress.h"

#include <charconv>

namespace platform::settings {

namespace {
std::optional<ServiceAddress> Refuse(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}
}  // namespace

bool IsLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

std::string ServiceAddress::Origin() const {
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return std::string(secure ? "https://" : "http://") + shown + ":" + std::to_string(port);
}

std::optional<ServiceAddress> ParseServiceAddress(const std::string& text, std::string* problem) {
    ServiceAddress a;
    std::string rest;
    if (text.starts_with("https://")) {
        rest = text.substr(8);
    } else if (text.starts_with("http://")) {
        a.secure = false;
        a.port = 80;
        rest = text.substr(7);
    } else {
        return Refuse(problem, "must start with https:// (or http:// to this machine)");
    }
    for (char c : rest)
        if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == '\\')
            return Refuse(problem, "must be a plain address without blanks, query or fragment");
    // "host:8443/parse/" splits into "host:8443" and "/parse/", which is trimmed to "/parse"; a
    // lone "/" becomes empty.
    const std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    a.base_path = slash == std::string::npos ? "" : rest.substr(slash);
    while (!a.base_path.empty() && a.base_path.back() == '/') a.base_path.pop_back();
    if (authority.find('@') != std::string::npos) return Refuse(problem, "must not hold a user name or password");
    std::string port;
    if (authority.starts_with("[")) {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return Refuse(problem, "has an unclosed [ in its host");
        // In "[::1]:8080" the bracket closes at index 4, so the host is the 3 characters from
        // index 1.
        a.host = authority.substr(1, close - 1);
        const std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return Refuse(problem, "has text after its host");
            port = after.substr(1);
        }
    } else {
        // An IPv6 host without brackets is cut at its first colon: "::1" leaves an empty host and
        // is refused below.
        const std::size_t colon = authority.find(':');
        a.host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    if (a.host.empty()) return Refuse(problem, "has no host");
    if (!port.empty()) {
        int n = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
        // The end test refuses "80a", where parsing stops early. An empty port, as in "host:",
        // skips this block and keeps the scheme's default.
        if (ec != std::errc() || end != port.data() + port.size() || n < 1 || n > 65535)
            return Refuse(problem, "has a port that is not 1 to 65535");
        a.port = n;
    }
    if (!a.secure && !IsLoopbackHost(a.host))
        return Refuse(problem, "plain http is only for this machine (127.0.0.1, ::1, localhost); use https://");
    return a;
}

}  // namespace platform::settings
