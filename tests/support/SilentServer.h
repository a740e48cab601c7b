#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace korvel {

// A loopback port that takes connections and never answers: the system completes the
// handshake for the listening socket, and nothing ever reads the request.
class SilentServer {
public:
    SilentServer()
    {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 16) != 0
            || getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot open a silent loopback port");
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _socket = -1;
    int _port = 0;
};

// A loopback address where nothing listens: connecting is refused at once.
inline std::string RefusedLoopbackUrl()
{
    return SilentServer().BaseUrl(); // the port is closed again when this returns
}

}
