#pragma once
// Takes the page server's connections in and reads each request whole before a worker sees it,
// so that slow or idle connections cost no worker and a token-bearing request is served while
// any number of them come and go.
//
// Rules:
// - One thread waits on the listening socket and on every connection still sending its request
//   (poll, no thread per connection). A request has `deadline` from its connection's accept to
//   its last byte (head and body together); a connection that misses it gets 408 and is closed.
// - A head above kMaxHeadBytes gets 431 and is closed; a body that announces more than maxBody
//   bytes is handed over without it (the server answers 413); a chunked request body gets 411.
// - At most maxPending connections wait for their request; one more closes the oldest waiting.
// - A complete request goes to one of `workers` threads, which calls serve(fd, bytes) and closes
//   the connection afterwards (one request per connection). At most maxQueued wait for a worker;
//   beyond that a request gets 503.
// - Stop() closes the listener and every connection, wakes the workers and joins every thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tindrel::app {

inline constexpr std::size_t kMaxHeadBytes = 16 * 1024;

// How far the bytes received so far frame one request.
struct Framing {
    enum class State { NeedMore, Complete, HeadTooLarge, ChunkedBody, Malformed };
    State state = State::NeedMore;
    std::size_t length = 0;  // Complete: bytes of the request (the body left out when too large)
};
Framing FrameRequest(std::string_view bytes, std::size_t maxBody);

struct IntakeOptions {
    std::chrono::milliseconds deadline{5000};
    std::size_t maxBody = 16 * 1024;
    std::size_t maxPending = 256;
    std::size_t maxQueued = 256;
    int workers = 12;
};

class RequestIntake {
public:
    using Serve = std::function<void(int fd, std::string request)>;

    RequestIntake(int listenFd, IntakeOptions options, Serve serve);
    ~RequestIntake();
    RequestIntake(const RequestIntake&) = delete;
    RequestIntake& operator=(const RequestIntake&) = delete;

    void Start();
    void Stop();
    // Connections accepted that have not sent their whole request yet (for tests).
    std::size_t pending() const;

private:
    struct Pending {
        int fd;
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    struct Ready {
        int fd;
        std::string bytes;
    };

    void AcceptLoop();
    void WorkLoop();
    void Accept();
    // Reads what the connection has; false when it is finished with (handed on or closed).
    bool ReadFrom(Pending& p);
    void HandOn(int fd, std::string bytes);

    int listenFd_;
    int wakeFds_[2] = {-1, -1};  // a pipe that ends the poll at Stop()
    IntakeOptions options_;
    Serve serve_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Pending> pending_;  // acceptor thread only, but counted by pending()
    std::deque<Ready> queue_;
    std::vector<int> active_;  // connections a worker is serving
    bool stopping_ = false;
};

}  // namespace tindrel::app
