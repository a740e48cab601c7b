/*
 * Carries the HTTP library's reads and writes over one non-blocking use of a socket, with WaitFor
 * behind every wait. Reads are served from a buffer that one recv refills, and bytes left in it
 * count as readable without a wait. For each request the server calls WaitForRequest, then
 * BeginRequest to set the deadline that reads obey, and then lets the library read and reply. A
 * failed read marks the stream broken for good. The socket is not closed here; that is left to the
 * server.
 */
#include "ClientStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

namespace korvel {

namespace {

// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds STOP_CHECK { 100 };

// An address of another family gives an empty `ip` and leaves `port` as it was.
void Describe(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}

ClientStream::ClientStream(socket_t socket, std::chrono::milliseconds readStall, std::chrono::milliseconds writeStall,
                           std::function<bool()> stopping)
    : _socket(socket), _readStall(readStall), _writeStall(writeStall), _stopping(std::move(stopping))
{
}

bool ClientStream::WaitForRequest(std::chrono::milliseconds idle)
{
    // Bytes already buffered may be the start of the next request, sent along with the last one.
    // The old request's deadline is not used, as it may have passed during the idle time.
    return _bufferStart < _bufferEnd || WaitFor(POLLIN, idle, Clock::time_point::max());
}

std::string ClientStream::RemoteAddress() const
{
    std::string ip;
    int port = 0;
    get_remote_ip_and_port(ip, port);
    return ip;
}

bool ClientStream::WaitFor(short events, std::chrono::milliseconds most, Clock::time_point deadline) const
{
    Clock::time_point now = Clock::now();
    // The nearer limit wins: a stall of 5000 ms with 3000 ms to the deadline waits 3000 ms. A
    // deadline already past puts `end` before now, and the wait fails.
    Clock::time_point end = now + std::min(most, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
    while (!_stopping()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() < 0) {
            return false;
        }
        // Polls in slices to notice a stop: 250 ms are waited as 100, 100 and 50. A time-out or an
        // interrupting signal goes round again.
        pollfd ready { _socket, events, 0 };
        int count = poll(&ready, 1, static_cast<int>(std::min(left, STOP_CHECK).count()));
        if (count > 0) {
            // A hang-up or an error is "ready" too: the next read or write reports it.
            return true;
        }
        if (count < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

bool ClientStream::is_readable() const
{
    return _bufferStart < _bufferEnd || WaitFor(POLLIN, _readStall, _deadline);
}

bool ClientStream::is_writable() const
{
    // The request's deadline is left out, since a long reply may rightly outlast it while it makes
    // progress.
    return WaitFor(POLLOUT, _writeStall, Clock::time_point::max());
}

ssize_t ClientStream::read(char* data, size_t size)
{
    while (_bufferStart == _bufferEnd) {
        if (_broken || !is_readable()) {
            _broken = true;
            return -1;
        }
        // The socket can be reported ready and still have nothing to give. Without MSG_DONTWAIT
        // that recv could block past the limits; with it, the loop waits again.
        ssize_t count = recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            continue;
        }
        // Zero means the client closed its side and is passed on as 0; errors give -1.
        if (count <= 0) {
            _broken = true;
            return count;
        }
        _bufferStart = 0;
        _bufferEnd = static_cast<std::size_t>(count);
    }
    // May return less than asked: with 300 bytes buffered, a request for 1 leaves 299 for later
    // calls.
    std::size_t taken = std::min(size, _bufferEnd - _bufferStart);
    std::memcpy(data, _buffer.data() + _bufferStart, taken);
    _bufferStart += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t ClientStream::write(const char* data, size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        if (!is_writable()) {
            return -1;
        }
        // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a SIGPIPE,
        // which by default ends the process. After a partial send the next wait gets the full
        // stall time again.
        ssize_t count = send(_socket, data + written, size - written, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            continue;
        }
        if (count < 0) {
            return -1;
        }
        written += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(size);
}

void ClientStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Describe(address, ip, port);
    }
}

void ClientStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Describe(address, ip, port);
    }
}

}
