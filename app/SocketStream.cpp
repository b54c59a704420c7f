/*
 * Reading and writing share nothing here but the object: read() walks through the stored request
 * with read_, while write() and the state checks ask the socket through poll. The descriptor is
 * borrowed, and no method closes it.
 */
#include "app/SocketStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace tindrel::app {

namespace {

// For a family other than IPv4 and IPv6 the address becomes empty and the port keeps the caller's
// value. Ports arrive in network byte order: bytes 0x1F 0x90 are 8080.
void AddressOf(const sockaddr_storage& a, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

SocketStream::SocketStream(int fd, std::string request, std::chrono::milliseconds timeout)
    : fd_(fd), request_(std::move(request)), timeout_(timeout) {}

bool SocketStream::is_readable() const { return read_ < request_.size(); }

// Never waits. A client that only shut down its sending side counts as gone too.
bool SocketStream::PeerGone() const {
    pollfd p{fd_, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) return true;
    char c;
    // An orderly end shows as readable with 0 bytes; peeking leaves real data in place.
    return (p.revents & POLLIN) && ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

bool SocketStream::is_writable() const {
    // Asked first, because a socket whose client has closed can still poll as writable.
    if (PeerGone()) return false;
    pollfd p{fd_, POLLOUT, 0};
    return ::poll(&p, 1, static_cast<int>(timeout_.count())) > 0 && (p.revents & POLLOUT) &&
           !(p.revents & (POLLHUP | POLLERR));
}

// A 10-byte request read 4 bytes at a time gives 4, 4, 2 and then -1.
ssize_t SocketStream::read(char* ptr, size_t size) {
    // The request was read whole before the server saw it: nothing follows on this connection.
    const std::size_t n = std::min(size, request_.size() - read_);
    if (n == 0) return -1;
    std::memcpy(ptr, request_.data() + read_, n);
    read_ += n;
    return static_cast<ssize_t>(n);
}

// Returns the full size or -1, never a part; after -1 some bytes may already have gone out. The
// timeout applies to each wait, so a long write that keeps moving can take longer in total.
ssize_t SocketStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(timeout_.count())) <= 0 || (p.revents & (POLLHUP | POLLERR))) return -1;
        // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE, which
        // by default ends the process.
        ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (n <= 0) return -1;
        sent += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(sent);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0) AddressOf(a, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0) AddressOf(a, ip, port);
}

}  // namespace tindrel::app
