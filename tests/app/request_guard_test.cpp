// The checks in front of every request: host, origin, token.
#include <gtest/gtest.h>

#include <ostream>

#include "app/RequestGuard.h"

using namespace tindrel::app;

namespace {

// Fills RequestFacts by hand and asks CheckRequest for a verdict, with no server or socket
// involved. One parameterised test runs a table of cases against a config for port 8123 and this
// token; the plain tests after it cover the count of Host headers, the allowed hosts, cookie
// lookup and token creation. They share nothing but this constant, so their order does not matter.
const std::string kToken = std::string(64, 'a');

struct GuardCase {
    const char* what;
    const char* host;
    const char* origin;  // nullptr: no Origin header
    // The three places a token can arrive. The last is the whole Cookie header, which may hold
    // several name=value pairs, not a bare token.
    std::string query, header, cookie;
    GuardVerdict expected;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

class Guard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guard, Verdict) {
    const GuardCase& c = GetParam();
    GuardConfig config = MakeGuardConfig("127.0.0.1", 8123, kToken);
    // hostHeaders keeps its default here, which has to pass as exactly one Host header for the Ok
    // rows to hold.
    RequestFacts f;
    f.host = c.host;
    f.hasOrigin = c.origin != nullptr;
    f.origin = c.origin ? c.origin : "";
    f.queryToken = c.query;
    f.headerToken = c.header;
    f.cookieHeader = c.cookie;
    EXPECT_EQ(CheckRequest(f, config), c.expected) << c.what;
}

// The rows refused for host or origin carry the right token, so a valid token cannot make up for
// either. Cookie names end in the port: under a config for 8123, the right token in tindrel_9000
// still gives NoToken.
INSTANTIATE_TEST_SUITE_P(
    Cases, Guard,
    ::testing::Values(
        GuardCase{"token in the query", "127.0.0.1:8123", nullptr, kToken, "", "", GuardVerdict::Ok},
        GuardCase{"token in the header, same origin", "localhost:8123", "http://localhost:8123", "", kToken, "",
                  GuardVerdict::Ok},
        GuardCase{"token in the cookie", "127.0.0.1:8123", "http://127.0.0.1:8123", "", "",
                  "a=1; tindrel_8123=" + kToken, GuardVerdict::Ok},
        GuardCase{"cookie of another run's port", "127.0.0.1:8123", nullptr, "", "", "tindrel_9000=" + kToken,
                  GuardVerdict::NoToken},
        GuardCase{"no token", "127.0.0.1:8123", nullptr, "", "", "", GuardVerdict::NoToken},
        GuardCase{"wrong token of the same length", "127.0.0.1:8123", nullptr, std::string(64, 'b'), "", "",
                  GuardVerdict::NoToken},
        GuardCase{"token prefix", "127.0.0.1:8123", nullptr, kToken.substr(0, 10), "", "", GuardVerdict::NoToken},
        GuardCase{"rebinding host name", "evil.example:8123", nullptr, kToken, "", "", GuardVerdict::BadHost},
        GuardCase{"other port in Host", "127.0.0.1:80", nullptr, kToken, "", "", GuardVerdict::BadHost},
        GuardCase{"missing Host", "", nullptr, kToken, "", "", GuardVerdict::BadHost},
        GuardCase{"foreign origin with the token", "127.0.0.1:8123", "http://evil.example", kToken, "", "",
                  GuardVerdict::BadOrigin},
        GuardCase{"https origin is not this server", "127.0.0.1:8123", "https://127.0.0.1:8123", kToken, "", "",
                  GuardVerdict::BadOrigin},
        GuardCase{"opaque origin", "127.0.0.1:8123", "null", kToken, "", "", GuardVerdict::BadOrigin}));

TEST(Guard, ARequestWithoutExactlyOneHostIsRefusedWhateverItsFirstSays) {
    const GuardConfig config = MakeGuardConfig("127.0.0.1", 8123, kToken);
    // Host and token are both right in each round, so the header count alone decides the verdict.
    for (std::size_t count : {0u, 2u, 3u}) {
        RequestFacts f;
        f.host = "127.0.0.1:8123";
        f.hostHeaders = count;
        f.queryToken = kToken;
        EXPECT_EQ(CheckRequest(f, config), GuardVerdict::BadHost) << count;
    }
}

TEST(Guard, ListenAddressIsAnAllowedHostToo) {
    auto c = MakeGuardConfig("192.0.2.7", 9, kToken);
    EXPECT_NE(std::find(c.allowedHosts.begin(), c.allowedHosts.end(), "192.0.2.7:9"), c.allowedHosts.end());
    // An IPv6 address has colons of its own, so it needs brackets to set the port apart: ::1 with
    // port 9 becomes [::1]:9.
    auto v6 = MakeGuardConfig("::1", 9, kToken);
    EXPECT_NE(std::find(v6.allowedHosts.begin(), v6.allowedHosts.end(), "[::1]:9"), v6.allowedHosts.end());
}

TEST(Guard, CookieValueFindsTheNamedCookieOnly) {
    EXPECT_EQ(CookieValue("x=1; tindrel_5=abc; y=2", "tindrel_5"), "abc");
    // The whole name must match: tindrel_5 is a prefix of tindrel_55, yet finds nothing.
    EXPECT_EQ(CookieValue("tindrel_55=abc", "tindrel_5"), "");
    EXPECT_EQ(CookieValue("", "tindrel_5"), "");
}

TEST(Guard, TokensAreLongRandomAndDifferent) {
    std::string a = NewToken(), b = NewToken();
    EXPECT_EQ(a.size(), 64u);
    // Hex digits need no escaping in a query, a header or a cookie.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
    EXPECT_FALSE(SameSecret("", ""));  // an empty token never matches
}

}  // namespace
