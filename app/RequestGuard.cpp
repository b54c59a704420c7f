/*
 * Decides whether a request may reach the routes, and makes the random token this rests on.
 * CheckRequest() tests Host, then Origin, then the token, and the first failure sets the verdict.
 * The host list in GuardConfig serves the first two tests and contains the port, so
 * MakeGuardConfig() needs the port really bound, not 0.
 */
#include "app/RequestGuard.h"

#include <stdexcept>

#include <sys/random.h>

namespace tindrel::app {

GuardConfig MakeGuardConfig(const std::string& listenHost, int port, std::string token) {
    GuardConfig c;
    std::string p = ":" + std::to_string(port);
    c.allowedHosts = {"127.0.0.1" + p, "localhost" + p};
    if (listenHost == "::1") c.allowedHosts.push_back("[::1]" + p);
    else if (listenHost != "127.0.0.1" && listenHost != "localhost" && !listenHost.empty())
        c.allowedHosts.push_back((listenHost.find(':') != std::string::npos ? "[" + listenHost + "]" : listenHost) + p);
    c.token = std::move(token);
    // Browsers share cookies between all ports of a host, so the port in the name keeps two
    // running programs from overwriting each other's.
    c.cookieName = "tindrel_" + std::to_string(port);
    return c;
}

// An empty secret matches nothing. The loop goes through all bytes instead of stopping at the
// first difference, so its duration does not depend on where that is.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string_view CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        std::size_t end = header.find(';');
        std::string_view part = header.substr(0, end);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        // The = right after the name rules out longer names: tindrel_80 does not match a cookie
        // called tindrel_8080.
        if (part.size() > name.size() && part.substr(0, name.size()) == name && part[name.size()] == '=')
            return part.substr(name.size() + 1);
        if (end == std::string_view::npos) break;
        header.remove_prefix(end + 1);
    }
    return {};
}

GuardVerdict CheckRequest(const RequestFacts& f, const GuardConfig& c) {
    bool hostOk = false;
    for (const auto& h : c.allowedHosts) hostOk = hostOk || f.host == h;
    if (f.hostHeaders != 1) hostOk = false;
    if (!hostOk) return GuardVerdict::BadHost;
    // Browsers leave Origin out of plain page loads, so its absence is accepted; the token is
    // still required.
    if (f.hasOrigin) {
        bool originOk = false;
        for (const auto& h : c.allowedHosts) originOk = originOk || f.origin == "http://" + h;
        if (!originOk) return GuardVerdict::BadOrigin;
    }
    if (SameSecret(f.queryToken, c.token) || SameSecret(f.headerToken, c.token) ||
        SameSecret(CookieValue(f.cookieHeader, c.cookieName), c.token))
        return GuardVerdict::Ok;
    return GuardVerdict::NoToken;
}

std::string NewToken() {
    unsigned char bytes[32];
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked, so the loop goes on until all 32 are there.
    while (got < sizeof bytes) {
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) throw std::runtime_error("no random bytes from the system for the page token");
        got += static_cast<std::size_t>(n);
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace tindrel::app
