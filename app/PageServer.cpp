/*
 * Serves the page over HTTP and carries traffic both ways between it and the game. Start() binds
 * the socket, installs the routes and lets the intake hand complete requests to HttpCore. There
 * the pre-routing handler checks each one before a route reads a file, sends tree changes from the
 * store or passes input to the sink. Event streams and waiting tree requests share the counter
 * streams_, which bounds how many workers they hold. Open streams look at stopped_ between waits,
 * so Stop() can end them while their pages stay open.
 */
#include "app/PageServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/InputProtocol.h"
#include "app/SocketStream.h"

namespace tindrel::app {

using engine::ui::UiDiff;

namespace {

constexpr std::chrono::milliseconds kStreamHeartbeat{15000};
// How often a waiting stream looks whether its page is still there.
constexpr std::chrono::milliseconds kGoneCheck{500};
constexpr std::chrono::milliseconds kWriteTimeout{10000};
constexpr long kMaxWaitMs = 25000;
constexpr const char* kNotFound = "没有这个页面";

// A new page file needs a row in kFiles and a name that the route pattern in Routes() matches:
// lowercase letters, one dot, lowercase letters. A file called app-2.js would get 404.
struct StaticFile {
    const char* name;
    const char* type;
};
constexpr StaticFile kFiles[] = {
    {"index.html", "text/html; charset=utf-8"},
    {"app.js", "text/javascript; charset=utf-8"},
    {"richtext.js", "text/javascript; charset=utf-8"},
    {"style.css", "text/css; charset=utf-8"},
};

void Secure(httplib::Response& res) {
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
                   "font-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Frame-Options", "DENY");
}

void Fail(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    res.set_content(why + "\n", "text/plain; charset=utf-8");
}

// Returns 0, which asks for the whole tree, for anything but plain digits, so a garbled revision
// costs a full resend and no error. The limit of 19 digits prevents overflow: 9999999999999999999
// still fits in 64 bits.
std::uint64_t ParseRevision(const std::string& text) {
    if (text.empty() || text.size() > 19) return 0;
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

// The revision an event id of this run names; 0 (the whole tree) for another run's.
std::uint64_t RevisionOf(const std::string& id, const std::string& run) {
    // With run "ab12", "ab12.7" gives 7, "cd34.7" gives 0, and "7", which names no run, is taken
    // as it is.
    const std::size_t dot = id.find('.');
    if (dot == std::string::npos) return ParseRevision(id);
    if (id.compare(0, dot, run) != 0 || dot != run.size()) return 0;
    return ParseRevision(id.substr(dot + 1));
}

// The data field is a single line and a blank line ends the event, so ToJson() must not return raw
// line breaks.
std::string EventOf(const std::string& run, const UiDiff& d) {
    std::string out = "id: " + run + "." + std::to_string(d.revision) + "\nevent: diff\ndata: ";
    out += d.ToJson();
    out += "\n\n";
    return out;
}

// A listening socket on host:port (0: a free port); -1 with a reason when it cannot be had.
int Listen(const std::string& host, int port, int* bound, std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        *error = "cannot listen on " + host + ": " + ::gai_strerror(rc);
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            ::close(fd);
            // Back to -1 so that the loop tries the next address; a closed descriptor left here
            // would end it and look like success.
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        *error = "cannot listen on " + host + (port ? ":" + service : "") + ": " + std::strerror(errno);
        return -1;
    }
    // Asks the socket for its port, since with port 0 the system has chosen one.
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *bound = ntohs(a.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(a).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(a).sin_port);
    return fd;
}

}  // namespace

// The HTTP library's request handling, fed with requests RequestIntake read whole.
class HttpCore : public httplib::Server {
public:
    // The library ends its response streams once its listening socket is invalid; it never
    // uses that socket otherwise here (RequestIntake listens).
    void SetListening(int fd) { svr_sock_ = fd; }
    // Returns when the response is finished, so an event stream occupies the calling worker until
    // it ends.
    void Serve(int fd, std::string request) {
        SocketStream stream(fd, std::move(request), kWriteTimeout);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, nullptr);
    }
};

// The run id is 12 hex digits of a fresh token, unrelated to the access token. NewToken() can
// throw, and so can this constructor.
PageServer::PageServer(PageServerOptions options, std::shared_ptr<engine::ui::UiTreeStore> store, InputSink sink)
    : options_(std::move(options)),
      store_(std::move(store)),
      sink_(std::move(sink)),
      server_(std::make_unique<HttpCore>()),
      run_(NewToken().substr(0, 12)) {}

PageServer::~PageServer() { Stop(); }

// Meaningful only after Start() has succeeded, as port_ is 0 before. The wildcard address is no
// destination to open, so loopback replaces it; a colon marks an IPv6 host, which a URL needs in
// brackets.
std::string PageServer::Url() const {
    std::string host = options_.host == "0.0.0.0" || options_.host.empty() ? "127.0.0.1" : options_.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_) + "/?token=" + options_.token;
}

// Binding comes first because the guard's host list and cookie name contain the real port. The
// guard, the routes and the library's socket must all be set before the intake starts, as requests
// can arrive from then on and a stream ends at once without a valid socket.
bool PageServer::Start(std::string* error) {
    server_->set_payload_max_length(kMaxInputBytes);
    std::string why;
    const int fd = Listen(options_.host, options_.port, &port_, &why);
    if (fd < 0) {
        if (error) *error = why;
        return false;
    }
    guard_ = MakeGuardConfig(options_.host, port_, options_.token);
    Routes();
    server_->SetListening(fd);
    IntakeOptions intake;
    intake.deadline = options_.requestDeadline;
    intake.maxBody = kMaxInputBytes;
    // Streams and waiting tree requests hold a worker each; the others serve everything else.
    intake.workers = options_.maxStreams + 6;
    // One request per connection: an idle keep-alive connection would hold a worker, and a new
    // local connection is cheap.
    intake_ = std::make_unique<RequestIntake>(
        fd, intake, [this](int client, std::string request) { server_->Serve(client, std::move(request)); });
    intake_->Start();
    return true;
}

std::size_t PageServer::waitingConnections() const { return intake_ ? intake_->pending() : 0; }

// stopped_ is set first, so a stream that leaves its wait during the shutdown sees it and
// finishes. The library's socket is marked invalid before intake_->Stop(), so that streams end and
// free their workers. intake_ is null when Start() failed or was not called.
void PageServer::Stop() {
    if (stopped_) return;
    stopped_ = true;
    store_->Close();
    server_->SetListening(-1);
    if (intake_) intake_->Stop();
}

void PageServer::Routes() {
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Set before the check, so that refusals carry these headers too.
        Secure(res);
        RequestFacts f;
        std::string host = req.get_header_value("Host");
        std::string origin = req.get_header_value("Origin");
        std::string query = req.get_param_value("token");
        std::string header = req.get_header_value("X-Tindrel-Token");
        std::string cookie = req.get_header_value("Cookie");
        f.host = host;
        f.hostHeaders = req.get_header_value_count("Host");
        f.hasOrigin = req.has_header("Origin");
        f.origin = origin;
        f.queryToken = query;
        f.headerToken = header;
        f.cookieHeader = cookie;
        // Unhandled lets the library go on to the routes; Handled sends the refusal already filled
        // in, and no route runs.
        switch (CheckRequest(f, guard_)) {
            case GuardVerdict::Ok: return httplib::Server::HandlerResponse::Unhandled;
            case GuardVerdict::BadHost: Fail(res, 421, "地址不对：请打开程序给出的地址"); break;
            case GuardVerdict::BadOrigin: Fail(res, 403, "不接受来自其他网页的请求"); break;
            case GuardVerdict::NoToken: Fail(res, 401, "缺少访问口令：请打开程序给出的完整地址（含 ?token=…）"); break;
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    auto serveFile = [this](const std::string& name, const httplib::Request& req, httplib::Response& res) {
        if (name == "font.ttf") {
            std::ifstream in(options_.fontFile, std::ios::binary);
            if (options_.fontFile.empty() || !in) return Fail(res, 404, kNotFound);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            res.set_content(bytes.str(), "font/ttf");
            // Megabytes that never change while the program runs: the browser keeps them.
            res.set_header("Cache-Control", "private, max-age=86400");
            return;
        }
        // The requested name is only compared with the table; the path is built from the table's
        // own entry.
        for (const StaticFile& f : kFiles) {
            if (name != f.name) continue;
            std::ifstream in(options_.webRoot / f.name, std::ios::binary);
            if (!in) return Fail(res, 404, kNotFound);
            std::ostringstream text;
            text << in.rdbuf();
            res.set_content(text.str(), f.type);
            // From here on the browser sends the cookie by itself, so scripts, styles and the
            // event stream pass the guard with no token in their addresses.
            if (name == "index.html" && req.has_param("token"))
                res.set_header("Set-Cookie",
                               guard_.cookieName + "=" + options_.token + "; Path=/; HttpOnly; SameSite=Strict");
            return;
        }
        Fail(res, 404, kNotFound);
    };
    server_->Get(
        "/", [serveFile](const httplib::Request& req, httplib::Response& res) { serveFile("index.html", req, res); });
    // Has to be registered before the pattern below, which matches this path too: the library
    // takes the first route that fits, and that one would answer 404.
    server_->Get("/favicon.ico", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server_->Get(R"(/([a-z]+\.[a-z]+))", [serveFile](const httplib::Request& req, httplib::Response& res) {
        serveFile(req.matches[1], req, res);
    });
    // Whatever no route takes (an unknown path) is refused in Chinese too.
    server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Keeps the text Fail() has written, as the library calls this handler for those refusals
        // as well.
        if (!res.body.empty()) return;
        res.set_content(res.status == 413   ? "请求过大\n"
                        : res.status == 404 ? std::string(kNotFound) + "\n"
                                            : "请求无效\n",
                        "text/plain; charset=utf-8");
    });

    server_->Get("/api/tree", [this](const httplib::Request& req, httplib::Response& res) {
        std::uint64_t since = ParseRevision(req.get_param_value("since"));
        long wait = 0;
        if (req.has_param("wait")) {
            std::string w = req.get_param_value("wait");
            // At most six digits, so stol cannot overflow, and digits only, so a minus sign is
            // refused. 999999 passes and is cut to 25000 below.
            if (w.empty() || w.size() > 6 || w.find_first_not_of("0123456789") != std::string::npos)
                return Fail(res, 400, "等待时间无效");
            wait = std::min(std::stol(w), kMaxWaitMs);
        }
        if (wait > 0) {
            // A waiting request holds a server thread like a stream does: same limit.
            if (streams_.fetch_add(1) >= options_.maxStreams) {
                streams_.fetch_sub(1);
                return Fail(res, 503, "打开的页面太多，请关掉一些再试");
            }
            UiDiff d = store_->WaitDiffSince(since, std::chrono::milliseconds(wait));
            streams_.fetch_sub(1);
            return res.set_content(d.ToJson(), "application/json");
        }
        res.set_content(store_->DiffSince(since).ToJson(), "application/json");
    });

    server_->Get("/api/events", [this](const httplib::Request& req, httplib::Response& res) {
        // fetch_add returns the count before this stream: with maxStreams at 6 the sixth sees 5
        // and goes on, while the seventh sees 6, takes its addition back and is refused. Adding
        // before testing keeps two simultaneous requests from both taking the last slot.
        if (streams_.fetch_add(1) >= options_.maxStreams) {
            streams_.fetch_sub(1);
            return Fail(res, 503, "打开的页面太多，请关掉一些再试");
        }
        // On a reconnect the browser repeats the old address with its ?since=, so the newer
        // Last-Event-ID takes precedence.
        std::string from =
            req.has_header("Last-Event-ID") ? req.get_header_value("Last-Event-ID") : req.get_param_value("since");
        // The provider runs many times after this handler has returned, so its state is shared and
        // lives on the heap.
        auto last = std::make_shared<std::uint64_t>(RevisionOf(from, run_));
        auto first = std::make_shared<bool>(true);
        res.set_header("X-Accel-Buffering", "no");
        // The library calls the provider again after true and drops the connection after false.
        // The last lambda gives the slot back when the response is released, however the stream
        // ended, so the provider must not do so itself.
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, last, first](std::size_t, httplib::DataSink& sink) {
                if (!sink.is_writable()) return false;
                UiDiff d;
                if (*first) {
                    *first = false;
                    // Reconnect after a second when the stream breaks; then what there is now.
                    std::string hello = "retry: 1000\n\n";
                    if (!sink.write(hello.data(), hello.size())) return false;
                    d = store_->DiffSince(*last);
                    // Nothing new for this page: the next call goes on to the waiting branch. A
                    // tree that has ended falls through, so the page is still told.
                    if (d.revision == *last && !d.ended) return true;
                } else {
                    // Short waits, so that a page that went away frees its slot at once.
                    const auto heartbeat = std::chrono::steady_clock::now() + kStreamHeartbeat;
                    for (;;) {
                        d = store_->WaitDiffSince(*last, kGoneCheck);
                        // Compared with != and not >, because a page that named a revision beyond
                        // ours gets a tree with a smaller number.
                        if (d.revision != *last || d.ended || stopped_) break;
                        if (!sink.is_writable()) return false;
                        if (std::chrono::steady_clock::now() >= heartbeat) break;
                    }
                }
                if (d.revision == *last && !d.ended) {
                    if (stopped_) {
                        sink.done();
                        return true;
                    }
                    // A line that starts with a colon is a comment to the browser's event reader:
                    // it raises no event, but a failed write reveals a dead connection.
                    std::string ping = ": ping\n\n";
                    return sink.write(ping.data(), ping.size());
                }
                std::string event = EventOf(run_, d);
                if (!sink.write(event.data(), event.size())) return false;
                *last = d.revision;
                if (d.ended) sink.done();
                return true;
            },
            [this](bool) { streams_.fetch_sub(1); });
    });

    server_->Post("/api/screen", [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<ScreenSize> size = ParseScreen(req.body);
        if (!size) return Fail(res, 400, "屏幕尺寸无效");
        if (options_.onScreen) options_.onScreen(*size);
        res.status = 202;
        res.set_content("{}", "application/json");
    });

    // The checks describe the tree at this moment only. The game runs on another thread and may
    // change it before it takes the input, so 202 means queued, not applied.
    server_->Post("/api/input", [this](const httplib::Request& req, httplib::Response& res) {
        ParsedInput p = ParseInput(req.body);
        if (!p.input) return Fail(res, 400, "无效的输入");
        engine::ui::UiNode node;
        if (!store_->FindNode(p.input->id, &node)) return Fail(res, 404, "画面上没有这个控件");
        if (node.kind != KindFor(p.input->type)) return Fail(res, 409, "这个控件不接受这种输入");
        if (store_->Ended()) return Fail(res, 410, "游戏已结束");
        sink_(std::move(*p.input));
        res.status = 202;
        res.set_content("{}", "application/json");
    });
}

}  // namespace tindrel::app
