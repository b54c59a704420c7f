// The page server over real loopback HTTP: what it serves, what it refuses, what reaches the game.
#include <gtest/gtest.h>

#include <httplib.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/InputProtocol.h"
#include "app/PageServer.h"

using namespace tindrel::app;
using namespace engine::ui;

namespace {

// One request of a table: what it is, its path or body, its headers, the status it must get.
struct Case {
    const char* what;
    std::string target;
    httplib::Headers headers;
    int status;
};

// Runs a real server on loopback for each test, over a small tree: root 1 with button 2 and slider
// 3. The tests rely on these ids and kinds. The two callbacks run on server threads, so the
// vectors they fill are guarded by the mutex.
struct PageServerTest : ::testing::Test {
    std::shared_ptr<UiTreeStore> store = std::make_shared<UiTreeStore>();
    std::mutex mutex;
    std::vector<UiInput> received;
    std::vector<ScreenSize> screens;
    std::unique_ptr<PageServer> server;
    std::string token = NewToken();

    void SetUp() override {
        UiTree tree;
        UiNode root, button, slider;
        root.id = 1;
        button.id = 2;
        button.parent = 1;
        button.kind = NodeKind::Button;
        button.name = "Button";
        slider.id = 3;
        slider.parent = 1;
        slider.order = 1;
        slider.kind = NodeKind::Slider;
        tree.nodes = {root, button, slider};
        // This first publish is revision 1, the number from which the tree and stream tests count.
        store->Publish(tree);
        PageServerOptions o;
        o.webRoot = TINDREL_WEB_DIR;
        o.token = token;
        o.onScreen = [this](ScreenSize size) {
            std::lock_guard lock(mutex);
            screens.push_back(size);
        };
        server = std::make_unique<PageServer>(o, store, [this](UiInput in) {
            std::lock_guard lock(mutex);
            received.push_back(std::move(in));
        });
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override { server->Stop(); }

    // Each call makes a new client, so no connection or header carries over between requests. The
    // timeouts turn a server that stops answering into a failed request instead of a hanging test.
    httplib::Client Client() {
        httplib::Client c("127.0.0.1", server->port());
        c.set_connection_timeout(5);
        c.set_read_timeout(10);
        return c;
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(server->port()); }
    std::string Origin() const { return "http://" + Host(); }
    httplib::Headers WithToken(httplib::Headers h = {}) {
        h.emplace("X-Tindrel-Token", token);
        return h;
    }
    // Returns -1 when no response arrived at all, which matches no HTTP status and so fails the
    // comparison in the caller.
    int Post(const std::string& body, httplib::Headers h) {
        auto r = Client().Post("/api/input", h, body, "application/json");
        return r ? r->status : -1;
    }
    std::size_t Received() {
        std::lock_guard lock(mutex);
        return received.size();
    }
};

TEST_F(PageServerTest, ThePageLoadsWithTheTokenAndGetsASessionCookie) {
    auto r = Client().Get("/?token=" + token);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_NE(r->body.find("<div id=\"screen\""), std::string::npos);
    std::string cookie = r->get_header_value("Set-Cookie");
    EXPECT_EQ(cookie,
              "tindrel_" + std::to_string(server->port()) + "=" + token + "; Path=/; HttpOnly; SameSite=Strict");
    EXPECT_NE(r->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);
    EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");

    // This request carries the cookie alone, without a token in the address or a header, so it
    // shows that the cookie is enough to load the page's other files.
    auto js = Client().Get("/app.js", {{"Cookie", "tindrel_" + std::to_string(server->port()) + "=" + token}});
    ASSERT_TRUE(js);
    EXPECT_EQ(js->status, 200);
    EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
}

// Covers the token, the Host and Origin headers, the path and the query. The rebinding case has a
// valid token and is still refused, because its Host names another site; "%2f" is an encoded
// slash, so that path tries to leave the web folder after decoding.
TEST_F(PageServerTest, RequestsWithoutTheTokenOrFromElsewhereAreRefused) {
    std::vector<Case> cases = {
        {"no token", "/", {}, 401},
        {"no token for the tree", "/api/tree", {}, 401},
        {"wrong token", "/api/tree?token=" + std::string(64, '0'), {}, 401},
        {"rebinding host",
         "/api/tree?token=" + token,
         {{"Host", "evil.example:" + std::to_string(server->port())}},
         421},
        {"foreign origin", "/api/tree?token=" + token, {{"Origin", "http://evil.example"}}, 403},
        {"file outside the list", "/CMakeLists.txt?token=" + token, {}, 404},
        {"climbing out", "/..%2f..%2fetc%2fpasswd?token=" + token, {}, 404},
        {"bad wait", "/api/tree?wait=-5&token=" + token, {}, 400},
    };
    for (const auto& c : cases) {
        auto r = Client().Get(c.target, c.headers);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->status, c.status) << c.what;
        // A refusal must not carry the tree along in its body, whatever its status says.
        EXPECT_EQ(r->body.find("nodes"), std::string::npos) << c.what;
    }
}

// The cases move from the request inwards: token, origin, JSON, type, then the node itself. Id 99
// is not in the tree and gives 404; id 3 exists but is a slider, so a click on it gives 409.
TEST_F(PageServerTest, OnlyAWellFormedInputForAControlOnScreenReachesTheGame) {
    httplib::Headers ok = WithToken({{"Origin", Origin()}});
    std::vector<Case> refused = {
        {"no token", R"({"type":"click","id":2})", {{"Origin", Origin()}}, 401},
        {"foreign origin", R"({"type":"click","id":2})", WithToken({{"Origin", "http://evil.example"}}), 403},
        {"malformed", R"({"type":"click","id":)", ok, 400},
        {"unknown type", R"({"type":"explode","id":2})", ok, 400},
        {"node not on screen", R"({"type":"click","id":99})", ok, 404},
        {"wrong kind of control", R"({"type":"click","id":3})", ok, 409},
        {"too large", std::string(kMaxInputBytes + 10, ' '), ok, 413},
    };
    std::uint64_t revision = store->Revision();
    for (const auto& c : refused) EXPECT_EQ(Post(c.target, c.headers), c.status) << c.what;
    // None of the refused messages may have reached the callback or changed the tree.
    EXPECT_EQ(Received(), 0u);
    EXPECT_EQ(store->Revision(), revision);

    EXPECT_EQ(Post(R"({"type":"click","id":2})", ok), 202);
    EXPECT_EQ(Post(R"({"type":"slider","id":3,"value":0.25})", WithToken()), 202);  // no Origin: not a browser
    // The count is read right after the answers, so an input has to be handed over before its 202
    // is sent. The assertion also protects the indexing below.
    ASSERT_EQ(Received(), 2u);
    EXPECT_EQ(received[0].type, UiInput::Type::Click);
    EXPECT_EQ(received[1].value, 0.25f);

    // Once the game has ended, the same click that was accepted above gets 410 and is not passed
    // on.
    store->MarkEnded();
    EXPECT_EQ(Post(R"({"type":"click","id":2})", ok), 410);
    EXPECT_EQ(Received(), 2u);
}

TEST_F(PageServerTest, ThePagesScreenSizeReachesTheGameWhenWellFormed) {
    auto post = [this](const std::string& body, httplib::Headers h) {
        auto r = Client().Post("/api/screen", h, body, "application/json");
        return r ? r->status : -1;
    };
    const Case refused[] = {
        {"no token", R"({"w":390,"h":844})", {}, 401},
        {"zero width", R"({"w":0,"h":844})", WithToken(), 400},
        {"negative", R"({"w":390,"h":-844})", WithToken(), 400},
        {"fraction", R"({"w":390.5,"h":844})", WithToken(), 400},
        {"too large", R"({"w":390,"h":100001})", WithToken(), 400},
        {"text", R"({"w":"390","h":844})", WithToken(), 400},
        {"missing", R"({"w":390})", WithToken(), 400},
        {"not JSON", "390x844", WithToken(), 400},
    };
    for (const auto& c : refused) EXPECT_EQ(post(c.target, c.headers), c.status) << c.what;
    EXPECT_EQ(post(R"({"w":390,"h":844})", WithToken()), 202);
    // The callback writes this vector from a server thread, so the lock is held for the remaining
    // checks. A size of 1 also shows that none of the refused sizes was recorded.
    std::lock_guard lock(mutex);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].width, 390);
    EXPECT_EQ(screens[0].height, 844);
}

TEST_F(PageServerTest, TreeComesAsJsonAndAsEvents) {
    auto r = Client().Get("/api/tree?since=0&token=" + token);
    ASSERT_TRUE(r);
    auto j = nlohmann::json::parse(r->body);
    EXPECT_EQ(j["rev"], 1);
    EXPECT_EQ(j["nodes"].size(), 3u);
    // Revision 1 is already the newest, so after the short wait the answer comes back with an
    // empty node list instead of an error.
    auto same = Client().Get("/api/tree?since=1&wait=20&token=" + token);
    ASSERT_TRUE(same);
    EXPECT_TRUE(nlohmann::json::parse(same->body)["nodes"].empty());

    // A stream from revision 1 gets the next revision as an event with its id.
    std::thread later([this] {
        UiTree t;
        UiNode root;
        root.id = 1;
        root.name = "changed";
        t.nodes = {root};
        // Gives the stream time to open first, so the change normally arrives while the client is
        // already listening.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        store->Publish(t);
    });
    std::string stream;
    auto c = Client();
    c.Get("/api/events?since=1&token=" + token, [&](const char* data, std::size_t n) {
        stream.append(data, n);
        // A blank line ends a server-sent event, so reading stops once the diff event is complete.
        // Until "event: diff" turns up, the inner find gives npos and the outer search from there
        // gives npos too, which keeps the download going.
        return stream.find("\n\n", stream.find("event: diff")) == std::string::npos;
    });
    later.join();
    EXPECT_NE(stream.find("id: " + server->run() + ".2\nevent: diff\ndata: {\"rev\":2"), std::string::npos) << stream;
    // The new tree holds only the root, so the button and the slider are reported as removed ids 2
    // and 3.
    EXPECT_NE(stream.find("\"removed\":[2,3]"), std::string::npos) << stream;
}

// The first event of a stream asked for from `from` (Last-Event-ID, as a browser reconnects).
std::string FirstEvent(httplib::Client c, const std::string& token, const std::string& from) {
    // Collects text until the diff event is complete and then cancels the download by returning
    // false. The starting point is sent only in the header; the address has no "since", so the
    // header alone decides what the server sends.
    std::string stream;
    c.Get("/api/events?token=" + token, {{"Last-Event-ID", from}}, [&](const char* data, std::size_t n) {
        stream.append(data, n);
        return stream.find("\n\n", stream.find("event: diff")) == std::string::npos;
    });
    return stream;
}

// A revision number means something only within the run that issued it, so the event id joins the
// two as run.revision. Only an id with exactly this run's name gets a difference; the others get
// the whole tree, since their revision 1 may have been a different tree.
TEST_F(PageServerTest, AStreamOfAnEarlierRunOnThisPortGetsTheWholeTree) {
    UiTree t;
    UiNode root;
    root.id = 1;
    root.name = "second";
    t.nodes = {root};
    store->Publish(t);  // revision 2: nodes 2 and 3 are gone
    struct From {
        std::string what, id;
        bool full;
    };
    // The id with "x" after the run name rules out a mere prefix comparison, and the one ending in
    // a dot has no revision to continue from.
    const From cases[] = {
        {"this run", server->run() + ".1", false},
        {"an earlier run", "0123456789ab.1", true},
        {"an earlier run without its revision", "0123456789ab.", true},
        {"a run id that only begins like this one", server->run() + "x.1", true},
        {"the page's first stream", "0", true},
    };
    for (const From& c : cases) {
        std::string event = FirstEvent(Client(), token, c.id);
        EXPECT_NE(event.find("id: " + server->run() + ".2\n"), std::string::npos) << c.what << event;
        EXPECT_NE(event.find(c.full ? "\"full\":true" : "\"full\":false"), std::string::npos) << c.what << event;
    }
}

TEST_F(PageServerTest, RefusalsAreInChinese) {
    const Case refused[] = {
        {"no token", "/", {}, 401},
        {"no such file", "/nothing.html?token=" + token, {}, 404},
        {"no such path", "/a/b/c?token=" + token, {}, 404},
        {"rebinding host", "/?token=" + token, {{"Host", "evil.example:" + std::to_string(server->port())}}, 421},
    };
    for (const auto& c : refused) {
        auto r = Client().Get(c.target, c.headers);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->status, c.status) << c.what;
        EXPECT_EQ(r->get_header_value("Content-Type"), "text/plain; charset=utf-8") << c.what;
        ASSERT_FALSE(r->body.empty()) << c.what;
        // Every refusal text starts with a Chinese character (three UTF-8 bytes, lead 0xE4..0xE9).
        const auto lead = static_cast<unsigned char>(r->body[0]);
        // The CJK block runs from U+4E00, encoded E4 B8 80, to U+9FFF, encoded E9 BF BF, which
        // gives this range of lead bytes. The byte is compared as unsigned because a signed char
        // would make 0xE4 negative.
        EXPECT_TRUE(lead >= 0xE4 && lead <= 0xE9) << c.what << ": " << r->body;
    }
    // The 401 text has to show the "token=" form of the address, so a user who opened the bare one
    // learns what is needed.
    EXPECT_NE(Client().Get("/")->body.find("token="), std::string::npos) << "says what to open";
}

TEST_F(PageServerTest, TheFaviconIsAnsweredWithoutContent) {
    auto r = Client().Get("/favicon.ico", WithToken());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 204);
}

// The reader's callback never cancels, so its request should end only because the server closes
// the stream. The test waits for an open stream before ending the game; otherwise the event might
// be sent before anyone listens.
TEST_F(PageServerTest, EndOfTheGameReachesOpenStreamsAndStopDoesNotHang) {
    std::string stream;
    std::thread reader([&] {
        auto c = Client();
        c.Get("/api/events?since=1&token=" + token, [&](const char* data, std::size_t n) {
            stream.append(data, n);
            return true;
        });
    });
    while (server->openStreams() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    store->MarkEnded();
    reader.join();  // the server ends the stream after the last event
    EXPECT_NE(stream.find("\"ended\":true"), std::string::npos) << stream;

    std::thread idle([&] {
        auto c = Client();
        c.Get("/api/events?since=1&token=" + token, [&](const char*, std::size_t) { return true; });
    });
    // Stop has to release the idle request, or the join below would wait on it. TearDown calls
    // Stop again, so a second call must do no harm.
    server->Stop();
    idle.join();
}

}  // namespace

namespace {

// Builds its own server because the limit has to be in the options before construction. With
// maxStreams at 1, the holder thread takes the only place and keeps it until Stop.
TEST(PageServerLimits, WaitingRequestsBeyondTheLimitAreTurnedAway) {
    auto store = std::make_shared<UiTreeStore>();
    PageServerOptions o;
    o.webRoot = TINDREL_WEB_DIR;
    o.token = NewToken();
    o.maxStreams = 1;
    PageServer server(o, store, [](UiInput) {});
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    std::thread holder([&] {
        httplib::Client c("127.0.0.1", server.port());
        c.Get("/api/events?token=" + o.token, [](const char*, std::size_t) { return true; });
    });
    while (server.openStreams() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    httplib::Client c("127.0.0.1", server.port());
    auto second = c.Get("/api/events?token=" + o.token);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 503);
    // A tree request that asks to wait counts against the same limit as a stream, so it is turned
    // away with 503 while the holder is connected.
    auto poll = c.Get("/api/tree?wait=1000&token=" + o.token);
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->status, 503);
    auto plain = c.Get("/api/tree?token=" + o.token);  // an answer without waiting is always given
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 200);
    // Stop comes before the join because the holder's callback never ends its stream by itself.
    server.Stop();
    holder.join();
}

}  // namespace

namespace {

TEST(PageServerFont, TheFontFileIsServedAsItIsAndAMissingOneIs404) {
    // The random part of the name keeps test runs at the same time from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("tindrel-font-" + NewToken().substr(0, 8));
    std::filesystem::create_directories(dir);
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: 4 leading bytes and 10 of text make 14.
    const std::string bytes("\0\1\0\0font bytes", 14);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a server reads it.
    std::ofstream(dir / "cjk.ttf", std::ios::binary) << bytes;
    auto store = std::make_shared<UiTreeStore>();
    for (const bool present : {true, false}) {
        PageServerOptions o;
        o.webRoot = TINDREL_WEB_DIR;
        o.token = NewToken();
        o.fontFile = dir / (present ? "cjk.ttf" : "gone.ttf");
        PageServer server(o, store, [](UiInput) {});
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        httplib::Client c("127.0.0.1", server.port());
        auto r = c.Get("/font.ttf", {{"X-Tindrel-Token", o.token}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, present ? 200 : 404);
        if (present) {
            EXPECT_EQ(r->body, bytes);
            EXPECT_EQ(r->get_header_value("Content-Type"), "font/ttf");
        }
        // Expected in both rounds: without the token the answer is 401 even when the font file
        // does not exist, so the token check comes before the file lookup.
        EXPECT_EQ(c.Get("/font.ttf")->status, 401) << "the font is behind the token like the rest";
        server.Stop();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
