#pragma once
// The HTTP server of the page: the page's files, the UI tree as server-sent events or long
// polling, and the player's input.
//
// Rules:
// - Listens on 127.0.0.1 unless told otherwise; port 0 picks a free one.
// - Connections are taken in by RequestIntake: a request must arrive whole within
//   requestDeadline, and slow or idle connections cost no worker, so the page is served while
//   they come and go.
// - Every request passes RequestGuard first: a wrong Host gets 421, a foreign Origin 403, a
//   missing or wrong token 401. Bodies above kMaxInputBytes get 413. Nothing is queued for the
//   game unless the whole request is valid.
// - Every refusal is a short Chinese text: the player may see it in the browser.
// - GET /                 the page (also sets the session cookie that carries the token)
//   GET /<file>           index.html, app.js, richtext.js, style.css; nothing else is served
//   GET /font.ttf         the Chinese font the page names (fontFile), so that a browser without
//                         one of its own draws no boxes; 404 when the file is missing
//   GET /favicon.ico      204: the page declares no icon, this answers browsers that ask anyway
//   GET /api/events       server-sent events: "diff" events with id = "<run>.<revision>", from
//                         the id in Last-Event-ID or ?since= (0: the whole tree; an id of
//                         another run of the program, or a bare revision beyond ours, gets the
//                         whole tree too); a stream's slot is free again within half a second of
//                         its page going away
//   GET /api/tree         one diff as JSON: ?since=N, ?wait=MS (up to 25000) waits for a change
//   POST /api/input       one input message (InputProtocol.h); 202 when queued, 400 when
//                         malformed, 404 when the node is not on screen, 409 when the node is of
//                         another kind
//   POST /api/screen      the page's screen size (InputProtocol.h); 202 or 400
// - The HTTP threads only read the store and queue input; the game runs on the main thread.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/InputProtocol.h"
#include "app/RequestGuard.h"
#include "app/RequestIntake.h"
#include "engine/ui/TreeStore.h"
#include "engine/ui/UiPublisher.h"

namespace tindrel::app {

struct PageServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path webRoot;
    std::filesystem::path fontFile;
    std::string token;
    int maxStreams = 6;  // event streams and waiting tree requests open at once
    std::chrono::milliseconds requestDeadline{5000};
    std::function<void(ScreenSize)> onScreen;  // called on an HTTP thread
};

class HttpCore;

class PageServer {
public:
    using InputSink = std::function<void(engine::ui::UiInput)>;

    PageServer(PageServerOptions options, std::shared_ptr<engine::ui::UiTreeStore> store, InputSink sink);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Binds and starts serving on a thread of its own; false with a reason when it cannot bind.
    bool Start(std::string* error);
    // Wakes the streams, closes them and joins the server's threads. Idempotent.
    void Stop();
    int port() const { return port_; }
    // The address to open, with the token.
    std::string Url() const;
    int openStreams() const { return streams_.load(); }
    // Tells this run's event ids from those of earlier runs on the same port.
    const std::string& run() const { return run_; }
    // Connections that have not sent their whole request yet.
    std::size_t waitingConnections() const;

private:
    void Routes();

    PageServerOptions options_;
    std::shared_ptr<engine::ui::UiTreeStore> store_;
    InputSink sink_;
    std::unique_ptr<HttpCore> server_;
    std::unique_ptr<RequestIntake> intake_;
    GuardConfig guard_;
    std::atomic<int> streams_{0};
    int port_ = 0;
    std::string run_;
    std::atomic<bool> stopped_{false};
};

}  // namespace tindrel::app
