// Network time against a local HTTP server (never the internet).
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/testing/EngineHarness.h"
#include "foundation/Pallurmono.h"

using engine::DateTime;
using foundation::Pallurmono;

namespace {

// Serves fixed Date headers on a loopback port and checks what GetTime makes of them, then feeds
// ParseHttpDate directly. The server runs on its own thread, while the fixture points the shared
// address at one of its paths, starts the task and steps the engine until it completes. Unreadable
// dates lead to a fallback value, whereas failed requests fail the task.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/date", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Thu, 18 Dec 2026 01:51:02 GMT");
            res.set_content("ok", "text/plain");
        });
        server_.Get("/nodate",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.Get("/baddate", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "yesterday at noon");
        });
        // Carries a valid Date on purpose, so the failure must come from the status and not from a
        // missing header.
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_header("Date", "Thu, 18 Dec 2026 01:51:02 GMT");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/date"); });
        server_.Get("/count", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test reads the counters from its own,
            // so both sides take the mutex.
            std::lock_guard lock(mutex_);
            ++requests_;
            ports_.insert(req.remote_port);
            res.set_header("Date", "Mon, 01 Jan 2024 00:00:00 GMT");
        });
        // Binding comes before the thread starts, so port_ is fixed by the time Url uses it. The
        // constructor then waits until the server runs, so the first request finds it listening.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // listen_after_bind blocks until stop, so stop has to come before join; destroying a
        // thread that is still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t distinctPorts() {
        std::lock_guard lock(mutex_);
        return ports_.size();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    int requests_ = 0;
    // A set, so requests arriving over one reused connection count as one port.
    std::set<int> ports_;
};

// A port that was free a moment ago and has no listener now.
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be converted before it goes into a URL.
    return ntohs(addr.sin_port);
}

class NetTimeTest : public ::testing::Test {
protected:
    // The address is static state that outlives the fixture, so it is put back for whatever test
    // runs next.
    ~NetTimeTest() override { Pallurmono::SetNetTimeAddress(Pallurmono::kDefaultNetTimeAddress); }

    engine::Task<DateTime> Get(const std::string& path) {
        Pallurmono::SetNetTimeAddress(server.Url(path));
        return Pallurmono::GetTime();
    }
    // Alternates engine steps with short real sleeps, so both the main loop and the network get
    // time to advance. It gives up after 5000 rounds; the ASSERT then leaves this helper, not the
    // calling test.
    void Finish(engine::Task<DateTime>& task) {
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            h.Step(1, 0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Declared before the harness, so it is destroyed after it and the server outlives the engine.
    LocalServer server;
    engine::testing::EngineHarness h;  // UTC+8
};

TEST_F(NetTimeTest, DateHeaderGivesThatInstantInLocalTime) {
    auto task = Get("/date");
    Finish(task);
    // 01:51:02 GMT plus eight hours is 09:51:02 on the same day.
    EXPECT_EQ(task.Result(), DateTime(2026, 12, 18, 9, 51, 2));
}

TEST_F(NetTimeTest, MissingOrUnreadableDateGivesTheYear2000) {
    for (const char* path : {"/nodate", "/baddate"}) {
        auto task = Get(path);
        Finish(task);
        // The task completes normally here; the fallback value is the sign that no date could be
        // read.
        EXPECT_EQ(task.Result(), DateTime(2000, 1, 1)) << path;
    }
}

TEST_F(NetTimeTest, NonSuccessStatusAndTransportFailureFailTheTask) {
    auto notFound = Get("/missing");
    Finish(notFound);
    EXPECT_TRUE(notFound.IsFaulted());
    // Caught by hand to look for the status code in the message; IsFaulted above already checks
    // that the task failed.
    try {
        notFound.Result();
    } catch (const foundation::NetTimeError& e) {
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos);
    }
    // A port nobody listens on: refused.
    const int freePort = UnusedPort();
    Pallurmono::SetNetTimeAddress("http://127.0.0.1:" + std::to_string(freePort) + "/");
    auto refused = Pallurmono::GetTime();
    Finish(refused);
    EXPECT_THROW(refused.Result(), foundation::NetTimeError);
    // No address set: nothing is asked, the task fails.
    Pallurmono::SetNetTimeAddress("");
    auto unset = Pallurmono::GetTime();
    Finish(unset);
    EXPECT_THROW(unset.Result(), foundation::NetTimeError);
}

TEST_F(NetTimeTest, RedirectsAreFollowed) {
    auto task = Get("/moved");
    Finish(task);
    EXPECT_EQ(task.Result(), DateTime(2026, 12, 18, 9, 51, 2));
}

TEST_F(NetTimeTest, TwoCallsMakeTwoRequestsWithTwoClients) {
    auto a = Get("/count");
    // Uses the address set by the line before, and starts before the first task is finished, so
    // both requests are under way together.
    auto b = Pallurmono::GetTime();
    Finish(a);
    Finish(b);
    EXPECT_EQ(server.requests(), 2);
    // A shared connection would show one remote port for both requests.
    EXPECT_EQ(server.distinctPorts(), 2u);  // two connections
    EXPECT_EQ(a.Result(), DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(b.Result(), DateTime(2024, 1, 1, 8, 0, 0));
}

TEST(HttpDate, Forms) {
    const DateTime none(2000, 1, 1);
    struct Case {
        const char* text;
        std::int64_t offset;
        DateTime expected;
    };
    // The weekday must be a known name but need not match: that 18th is a Friday, yet "Thu" and
    // "Fri" are both accepted while "Xyz" is not. A numeric zone is subtracted first, so 09:51:02
    // +0800 is 01:51:02 in UTC, and the offset argument is then added. In the last row,
    // subtracting one hour from midnight on the first day of year 1 leaves the representable
    // range, so the fallback is returned.
    const Case cases[] = {
        {"Thu, 18 Dec 2026 01:51:02 GMT", 8 * 3600, DateTime(2026, 12, 18, 9, 51, 2)},
        {"Thu, 18 Dec 2026 01:51:02 GMT", 0, DateTime(2026, 12, 18, 1, 51, 2)},
        {"Thu, 31 Dec 2026 20:00:00 GMT", 8 * 3600, DateTime(2027, 1, 1, 4, 0, 0)},  // across the year
        {"Tue, 1 Mar 2022 23:59:59 UTC", -5 * 3600, DateTime(2022, 3, 1, 18, 59, 59)},
        {"18 Dec 2026 01:51:02 GMT", 0, DateTime(2026, 12, 18, 1, 51, 2)},
        {"thu, 18 dec 2026 01:51:02 gmt", 0, DateTime(2026, 12, 18, 1, 51, 2)},
        {"Thu, 18 Dec 2026 09:51:02 +0800", 0, DateTime(2026, 12, 18, 1, 51, 2)},
        {"  Thu, 18 Dec 2026 01:51:02 GMT  ", 0, DateTime(2026, 12, 18, 1, 51, 2)},
        {"Fri, 18 Dec 2026 01:51:02 GMT", 0, DateTime(2026, 12, 18, 1, 51, 2)},  // the date decides
        {"Xyz, 18 Dec 2026 01:51:02 GMT", 0, none},
        {"Thu, 32 Dec 2026 01:51:02 GMT", 0, none},
        {"Thu, 18 Foo 2026 01:51:02 GMT", 0, none},
        {"Thu, 18 Dec 2026 25:51:02 GMT", 0, none},
        {"Thu, 18 Dec 2026 01:51:02 PST", 0, none},
        {"Thu, 18 Dec 2026 01:51:02 GMT trailing", 0, none},
        {"Thursday, 18-Dec-26 01:51:02 GMT", 0, none},
        {"", 0, none},
        {"Sat, 01 Jan 0001 00:00:00 +0100", 0, none},  // before the first representable instant
    };
    for (const Case& c : cases) EXPECT_EQ(Pallurmono::ParseHttpDate(c.text, c.offset), c.expected) << c.text;
}

}  // namespace
