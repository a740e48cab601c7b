#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <string>

namespace korvel {

// One accepted connection as the HTTP library reads and writes it, with every wait bounded: a
// read waits at most the stall time and never past the deadline of the request being read, a
// write waits at most its own stall time, and no wait outlasts a stop of the server.
class ClientStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ClientStream(socket_t socket, std::chrono::milliseconds readStall, std::chrono::milliseconds writeStall,
                 std::function<bool()> stopping);

    // Waits up to `idle` for the next request to begin; false when none does.
    bool WaitForRequest(std::chrono::milliseconds idle);
    // The request that begins now must have arrived by `deadline`.
    void BeginRequest(Clock::time_point deadline) { _deadline = deadline; }
    // A read failed (time up, an error or the client gone): the connection is done.
    bool Broken() const { return _broken; }
    // The client's numeric address ("127.0.0.1", "::1"), empty if the socket has none.
    std::string RemoteAddress() const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    // Writes all of `data` or fails.
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    // Waits until the socket is ready for `events`, at most `most` and never past `deadline`.
    bool WaitFor(short events, std::chrono::milliseconds most, Clock::time_point deadline) const;

    socket_t _socket;
    std::chrono::milliseconds _readStall;
    std::chrono::milliseconds _writeStall;
    std::function<bool()> _stopping;
    Clock::time_point _deadline = Clock::time_point::max();
    bool _broken = false;
    // The library reads a request line a byte at a time; this saves a system call per byte.
    std::array<char, 4096> _buffer {};
    std::size_t _bufferStart = 0;
    std::size_t _bufferEnd = 0;
};

}
