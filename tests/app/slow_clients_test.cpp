// The page server under slow and vanishing clients, over real loopback: how a request is framed,
// slow connections cut at their deadline while the page's requests keep being served, and an
// event stream's slot freed as soon as its page goes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/PageServer.h"
#include "app/RequestIntake.h"

using namespace tindrel::app;
using namespace std::chrono_literals;

namespace {

// Checks FrameRequest on plain byte strings, then a running PageServer over loopback connections.
// Raw sockets let a test stop halfway through a request, repeat a header or vanish, while httplib
// plays the well-behaved page. The fixture starts a new server for each test with a deadline of
// 1.5 seconds, and the sleeps and time limits in the tests are chosen around that figure.
TEST(FrameRequest, TellsWhenARequestIsWhole) {
    using S = Framing::State;
    const std::string get = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::string post = "POST /api/input HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
    const std::string anyCase = "POST / HTTP/1.1\r\ncontent-LENGTH:  2 \r\n\r\nxy";
    const std::string tooLarge = "POST / HTTP/1.1\r\nContent-Length: 99\r\n\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        S state;
        // Bytes taken up by the whole request, head and body; 0 in every state but Complete.
        std::size_t length;
    } cases[] = {
        {"nothing yet", "", S::NeedMore, 0},
        {"half a head", "GET / HTTP/1.1\r\nHost:", S::NeedMore, 0},
        {"a whole GET", get, S::Complete, get.size()},
        {"bytes after it stay out", get + "GET /", S::Complete, get.size()},
        {"a body still coming", post + "ab", S::NeedMore, 0},
        {"a whole POST", post + "abcde", S::Complete, post.size() + 5},
        {"the length in any case", anyCase, S::Complete, anyCase.size()},
        {"a body too large is left to the server", tooLarge + "abc", S::Complete, tooLarge.size()},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", S::Malformed, 0},
        {"a length that is not a number", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", S::Malformed, 0},
        {"a chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", S::ChunkedBody, 0},
        {"a head without end", std::string(kMaxHeadBytes + 1, 'a'), S::HeadTooLarge, 0},
        {"a head too long", "GET / HTTP/1.1\r\nX: " + std::string(kMaxHeadBytes, 'a') + "\r\n\r\n", S::HeadTooLarge, 0},
    };
    for (const Case& c : cases) {
        // The body limit is 16 bytes. A declared length of 99 exceeds it, so that request is
        // Complete at the end of its head and the "abc" after it is not counted. With a declared
        // 5, "ab" still needs three more bytes.
        const Framing f = FrameRequest(c.bytes, 16);
        EXPECT_EQ(f.state, c.state) << c.what;
        EXPECT_EQ(f.length, c.length) << c.what;
    }
}

// Returns a blocking socket that the caller must close, or -1 when the connection fails.
int Connect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Send(int fd, const std::string& text) {
    // Without MSG_NOSIGNAL, writing to a connection the server has already cut could raise SIGPIPE
    // and end the whole test program. A partial send counts as failure.
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// The server closed its end (after its answer, if any).
bool ClosedByServer(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A zero timeout makes this a quick look: nothing to read means the connection is still open.
    if (::poll(&p, 1, 0) <= 0) return false;
    char buffer[512];
    for (;;) {
        // Bytes still waiting are read and dropped, because the end of the stream shows as 0 only
        // after them.
        ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return true;
        // Would-block means everything was read and the connection is open; other errors, such as
        // a reset, count as closed.
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

struct SlowClientsTest : ::testing::Test {
    std::shared_ptr<engine::ui::UiTreeStore> store = std::make_shared<engine::ui::UiTreeStore>();
    std::unique_ptr<PageServer> server;
    std::string token = NewToken();

    void SetUp() override {
        engine::ui::UiTree tree;
        tree.nodes.resize(1);
        tree.nodes[0].id = 1;
        store->Publish(tree);
        PageServerOptions o;
        o.webRoot = TINDREL_WEB_DIR;
        o.token = token;
        o.requestDeadline = 1500ms;
        // Page input is thrown away, as these tests send none.
        server = std::make_unique<PageServer>(o, store, [](engine::ui::UiInput) {});
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override { server->Stop(); }

    httplib::Client Client() {
        httplib::Client c("127.0.0.1", server->port());
        c.set_connection_timeout(2);
        c.set_read_timeout(2);
        return c;
    }
};

TEST_F(SlowClientsTest, FiftySlowConnectionsComingAndGoingLeaveThePageServed) {
    // Fifty clients that send one header line now and then, and start again when they are cut.
    constexpr int kSlow = 50;
    // -1 marks a place without a connection. Once the thread starts, it alone touches this vector;
    // done and cut are atomic because both threads use them.
    std::vector<int> slow(kSlow, -1);
    std::atomic<bool> done{false};
    std::atomic<int> cut{0};
    std::thread trickle([&] {
        for (int round = 0; !done; ++round) {
            for (int& fd : slow) {
                if (fd >= 0 && ClosedByServer(fd)) {
                    ::close(fd);
                    fd = -1;
                    ++cut;
                }
                // A new connection sends the request line, and later rounds add one header each,
                // about every 300 ms. The blank line that ends a head is never sent, so the
                // request stays unfinished, and the steady trickle must not push its deadline
                // back.
                if (fd < 0 && (fd = Connect(server->port())) >= 0) Send(fd, "GET /api/tree HTTP/1.1\r\n");
                else if (fd >= 0) Send(fd, "X-Slow-" + std::to_string(round) + ": 1\r\n");
            }
            std::this_thread::sleep_for(300ms);
        }
        for (int fd : slow)
            if (fd >= 0) ::close(fd);
    });
    while (server->waitingConnections() < kSlow / 2) std::this_thread::sleep_for(10ms);

    // The page's own requests, with the token, go on being answered promptly all along.
    const auto until = std::chrono::steady_clock::now() + 4s;
    int answered = 0;
    while (std::chrono::steady_clock::now() < until) {
        const auto asked = std::chrono::steady_clock::now();
        // A new client each time means a new connection, which has to get through while the slow
        // ones are held open.
        auto r = Client().Get("/api/tree?since=0&token=" + token);
        ASSERT_TRUE(r) << "request " << answered << " got no answer";
        EXPECT_EQ(r->status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
        ++answered;
        std::this_thread::sleep_for(50ms);
    }
    // Must come before join, since the thread loops until it sees this flag.
    done = true;
    trickle.join();
    // Four seconds with a 50 ms pause leave room for at most about 80 requests, so more than 20
    // allows for a slow machine.
    EXPECT_GT(answered, 20);
    // A deadline of 1.5 seconds fits twice into the four seconds, so one cut per place on average
    // is a modest demand.
    EXPECT_GE(cut.load(), kSlow) << "a request that does not arrive whole in time is cut";
}

TEST_F(SlowClientsTest, AConnectionThatSendsNothingIsCutAtItsDeadline) {
    const int fd = Connect(server->port());
    ASSERT_GE(fd, 0);
    // At about 1 second the deadline has not passed; after the second sleep, at about 2 seconds,
    // it has.
    std::this_thread::sleep_for(1000ms);
    EXPECT_FALSE(ClosedByServer(fd));
    std::this_thread::sleep_for(1000ms);
    EXPECT_TRUE(ClosedByServer(fd));
    ::close(fd);
}

TEST_F(SlowClientsTest, ARequestWithTwoHostHeadersIsRefusedEvenWhenTheFirstIsThisServer) {
    const std::string here = "Host: 127.0.0.1:" + std::to_string(server->port()) + "\r\n";
    const auto answer = [&](const std::string& hosts) {
        const int fd = Connect(server->port());
        EXPECT_GE(fd, 0);
        // Connection: close has the server end the connection after its answer, which is what lets
        // the read loop below finish.
        EXPECT_TRUE(Send(fd, "GET /api/tree?token=" + token + " HTTP/1.1\r\n" + hosts + "Connection: close\r\n\r\n"));
        std::string got;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        // Keeps just the status line.
        return got.substr(0, got.find("\r\n"));
    };
    EXPECT_EQ(answer(here), "HTTP/1.1 200 OK");
    EXPECT_EQ(answer(here + "Host: evil.example\r\n"), "HTTP/1.1 421 Misdirected Request");
    // Even two identical, correct Host lines are refused: the count matters, not whether they
    // agree.
    EXPECT_EQ(answer(here + here), "HTTP/1.1 421 Misdirected Request");
}

TEST_F(SlowClientsTest, AStreamsSlotIsFreeSoonAfterItsPageGoes) {
    const int fd = Connect(server->port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(Send(fd, "GET /api/events?since=1&token=" + token +
                             " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) + "\r\n\r\n"));
    // The server takes up the request on its own threads, so the slot is polled for up to about 2
    // seconds.
    for (int i = 0; i < 200 && server->openStreams() == 0; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server->openStreams(), 1);
    ::close(fd);  // the page is reloaded or closed
    // The clock starts once the socket is closed. The wait gives up after 5 seconds so that a slot
    // still held fails the test instead of hanging it; the limit that counts is the 1.5 seconds
    // checked last.
    const auto gone = std::chrono::steady_clock::now();
    while (server->openStreams() > 0 && std::chrono::steady_clock::now() - gone < 5s) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(server->openStreams(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - gone, 1500ms) << "not held until the next heartbeat";
}

}  // namespace
