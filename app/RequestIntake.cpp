/*
 * A connection's socket passes through three holders, and the duty to close it passes along too.
 * The acceptor thread keeps it in pending_ while ReadFrom gathers bytes and FrameRequest judges
 * them. HandOn moves a whole request to queue_, from which a worker takes it and lists it in
 * active_ while serve_ runs. Entries enter and leave these containers under mutex_, since
 * pending(), Stop() and the workers look at them from other threads. Stop() joins the threads
 * before it closes what they left behind.
 */
#include "app/RequestIntake.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/json/Record.h"

namespace tindrel::app {

namespace {

using SteadyClock = std::chrono::steady_clock;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A short answer for a request that never reaches the server; best effort, never blocks.
void Answer(int fd, const char* status) {
    std::string text = std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void CloseQuietly(int fd) {
    if (fd >= 0) ::close(fd);
}

}  // namespace

// Keeps nothing between calls: the whole buffer is parsed again after each read. With "GET /
// HTTP/1.1" and "Content-Length: 5" the blank line is found at 33, so the head is 37 bytes; 41
// bytes received give NeedMore, 42 give Complete with length 42.
Framing FrameRequest(std::string_view bytes, std::size_t maxBody) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return {bytes.size() > kMaxHeadBytes ? Framing::State::HeadTooLarge : Framing::State::NeedMore, 0};
    const std::size_t head = end + 4;
    // The limit counts the closing blank line, and it holds even when the whole head arrived in
    // one read.
    if (head > kMaxHeadBytes) return {Framing::State::HeadTooLarge, 0};
    std::size_t body = 0;
    bool seen = false;
    // The header lines, after the request line.
    std::string_view lines = bytes.substr(0, end);
    const std::size_t requestLine = lines.find("\r\n");
    lines = requestLine == std::string_view::npos ? std::string_view() : lines.substr(requestLine + 2);
    while (!lines.empty()) {
        const std::size_t eol = lines.find("\r\n");
        // The last line has no line end left, so eol is npos and substr takes all that remains.
        const std::string_view line = lines.substr(0, eol);
        lines.remove_prefix(eol == std::string_view::npos ? lines.size() : eol + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
        // The first decisive header wins: this returns before any later Content-Length is looked
        // at.
        if (platform::json::equals_ignore_case(name, "transfer-encoding")) return {Framing::State::ChunkedBody, 0};
        if (!platform::json::equals_ignore_case(name, "content-length")) continue;
        std::size_t n = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The value must be digits from first to last: "5x" leaves ptr short of the end, "-1" does
        // not parse, and a number too big for size_t sets ec. A second Content-Length is refused
        // even when it repeats the first.
        if (seen || value.empty() || ec != std::errc() || ptr != value.data() + value.size())
            return {Framing::State::Malformed, 0};
        seen = true;
        body = n;
    }
    // The server refuses a body that is too large from its head alone; it need not be read.
    if (body > maxBody) return {Framing::State::Complete, head};
    // The sum cannot overflow: head is at most kMaxHeadBytes here and body at most maxBody.
    if (bytes.size() < head + body) return {Framing::State::NeedMore, 0};
    return {Framing::State::Complete, head + body};
}

RequestIntake::RequestIntake(int listenFd, IntakeOptions options, Serve serve)
    : listenFd_(listenFd), options_(options), serve_(std::move(serve)) {}

RequestIntake::~RequestIntake() { Stop(); }

// The listener becomes non-blocking because Accept() calls accept4 until nothing is left; on a
// blocking socket that last call would hold up every pending connection.
void RequestIntake::Start() {
    if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) wakeFds_[0] = wakeFds_[1] = -1;
    ::fcntl(listenFd_, F_SETFL, ::fcntl(listenFd_, F_GETFL) | O_NONBLOCK);
    acceptor_ = std::thread([this] { AcceptLoop(); });
    for (int i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { WorkLoop(); });
}

// A repeated call, such as the destructor's after an explicit Stop(), finds the acceptor joined
// and returns. It must not be called from inside serve_, because it joins the worker that would be
// running it.
void RequestIntake::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !acceptor_.joinable()) return;
        // Set under the lock so that a worker is either before its check and sees the flag, or
        // already waiting and gets the notify below.
        stopping_ = true;
        // Requests being served: their sockets end, so no worker waits on a client.
        for (int fd : active_) ::shutdown(fd, SHUT_RDWR);
    }
    if (wakeFds_[1] >= 0) (void)!::write(wakeFds_[1], "x", 1);
    ready_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    workers_.clear();
    // All threads are joined by now, so the sockets still listed here have no other owner and can
    // be closed.
    std::lock_guard lock(mutex_);
    for (Pending& p : pending_) CloseQuietly(p.fd);
    pending_.clear();
    for (Ready& r : queue_) CloseQuietly(r.fd);
    queue_.clear();
    CloseQuietly(listenFd_);
    listenFd_ = -1;
    CloseQuietly(wakeFds_[0]);
    CloseQuietly(wakeFds_[1]);
    wakeFds_[0] = wakeFds_[1] = -1;
}

std::size_t RequestIntake::pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void RequestIntake::AcceptLoop() {
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        // The order is fixed: wake pipe at 0, listener at 1, then pending_[i] at i + 2.
        fds.push_back({wakeFds_[0], POLLIN, 0});
        fds.push_back({listenFd_, POLLIN, 0});
        auto now = SteadyClock::now();
        auto wait = std::chrono::milliseconds(1000);
        for (const Pending& p : pending_) {
            fds.push_back({p.fd, POLLIN, 0});
            // The earliest deadline sets the sleep, and one already past counts as 0. The cast
            // drops fractions, so a millisecond is added later: 4.6 ms left becomes 4, then a
            // timeout of 5, and poll does not return just short of the deadline.
            wait = std::min(wait, std::max(std::chrono::milliseconds(0),
                                           std::chrono::duration_cast<std::chrono::milliseconds>(p.due - now)));
        }
        // With nobody waiting to be read there is nothing to time out: sleep until a connection.
        const int timeout = pending_.empty() ? -1 : static_cast<int>(wait.count()) + 1;
        int n = ::poll(fds.data(), fds.size(), timeout);
        if (n < 0 && errno != EINTR) break;
        if (fds[0].revents) break;  // Stop()
        now = SteadyClock::now();
        std::vector<Pending> still;
        still.reserve(pending_.size());
        // pending_ still matches fds here, because new connections are accepted only after this
        // loop.
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Pending& p = pending_[i];
            // ReadFrom returning false means the socket was closed or handed on, so the entry is
            // dropped without touching the descriptor again.
            bool keep = fds[i + 2].revents == 0 || ReadFrom(p);
            if (keep && now >= p.due) {
                Answer(p.fd, "408 Request Timeout");
                CloseQuietly(p.fd);
                keep = false;
            }
            if (keep) still.push_back(std::move(p));
        }
        {
            std::lock_guard lock(mutex_);
            pending_.swap(still);
        }
        if (fds[1].revents & POLLIN) Accept();
    }
}

void RequestIntake::Accept() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;  // EAGAIN: no more for now (errors: the next poll tries again)
        std::lock_guard lock(mutex_);
        // Entries stay in order of arrival, both here and in the rebuild after each poll, so the
        // front is the oldest.
        if (pending_.size() >= options_.maxPending) {
            // The longest waiting makes room: a burst of idle connections cannot lock others out.
            CloseQuietly(pending_.front().fd);
            pending_.erase(pending_.begin());
        }
        // The due time is set once and never moved, so sending a byte now and then does not buy a
        // client more time.
        pending_.push_back({fd, SteadyClock::now() + options_.deadline, {}});
    }
}

bool RequestIntake::ReadFrom(Pending& p) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::recv(p.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            p.bytes.append(buffer, static_cast<std::size_t>(n));
            // Bounds the memory per connection. Past this size FrameRequest cannot answer
            // NeedMore: either the head is too large or head and body are both there.
            if (p.bytes.size() > kMaxHeadBytes + options_.maxBody) break;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        CloseQuietly(p.fd);  // the client went, or the connection broke
        return false;
    }
    const Framing f = FrameRequest(p.bytes, options_.maxBody);
    switch (f.state) {
        case Framing::State::NeedMore: return true;
        case Framing::State::Complete:
            // Cuts off whatever followed the request, and the start of a body that was over the
            // limit.
            p.bytes.resize(f.length);
            HandOn(p.fd, std::move(p.bytes));
            return false;
        case Framing::State::HeadTooLarge: Answer(p.fd, "431 Request Header Fields Too Large"); break;
        case Framing::State::ChunkedBody: Answer(p.fd, "411 Length Required"); break;
        case Framing::State::Malformed: Answer(p.fd, "400 Bad Request"); break;
    }
    CloseQuietly(p.fd);
    return false;
}

// Takes over the descriptor in either case: it ends up in the queue or is answered and closed
// here.
void RequestIntake::HandOn(int fd, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() < options_.maxQueued && !stopping_) {
            queue_.push_back({fd, std::move(bytes)});
            ready_.notify_one();
            return;
        }
    }
    Answer(fd, "503 Service Unavailable");
    CloseQuietly(fd);
}

void RequestIntake::WorkLoop() {
    for (;;) {
        Ready r;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Checked before the queue: requests still waiting at a stop are not served, and
            // Stop() closes them.
            if (stopping_) return;
            r = std::move(queue_.front());
            queue_.pop_front();
            active_.push_back(r.fd);
        }
        try {
            // serve_ only borrows the descriptor; this loop closes it, also after an exception.
            serve_(r.fd, std::move(r.bytes));
        } catch (...) {
            // A handler's failure ends this request only.
        }
        {
            // Leaves active_ before the close. The system may reuse a closed number at once, and
            // Stop() would then shut down a different connection.
            std::lock_guard lock(mutex_);
            active_.erase(std::find(active_.begin(), active_.end(), r.fd));
        }
        CloseQuietly(r.fd);
    }
}

}  // namespace tindrel::app
