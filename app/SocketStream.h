#pragma once
// The HTTP library's stream over one accepted connection whose request was already read whole
// (RequestIntake): reads come from those bytes, writes go to the socket.
//
// Rules:
// - Every wait on the socket is bounded by `timeout`; a write that cannot go out in that time
//   fails, and so does a read past the request that was read.
// - is_writable() is false as soon as the client has gone (its end closed or reset), so an
//   event stream notices a closed page at once instead of at its next heartbeat.

#include <chrono>
#include <string>

#include <httplib.h>

namespace tindrel::app {

class SocketStream : public httplib::Stream {
public:
    SocketStream(int fd, std::string request, std::chrono::milliseconds timeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd_; }

    // The client closed its end or the connection broke.
    bool PeerGone() const;

private:
    int fd_;
    std::string request_;
    std::size_t read_ = 0;
    std::chrono::milliseconds timeout_;
};

}  // namespace tindrel::app
