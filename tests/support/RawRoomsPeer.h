#pragma once
#include "services/RoomsFrame.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace korvel {

// A bare connection to the rooms server that sends whatever a test writes, well-formed or not,
// as a hostile client would, and reads the server's frames one by one.
class RawRoomsPeer {
public:
    explicit RawRoomsPeer(int port)
    {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (_socket < 0 || connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the rooms server on port " + std::to_string(port));
        int on = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~RawRoomsPeer() { close(_socket); }
    RawRoomsPeer(const RawRoomsPeer&) = delete;
    RawRoomsPeer& operator=(const RawRoomsPeer&) = delete;

    // Writes the bytes as they are; false once the server has closed the connection.
    bool SendBytes(const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            sent += static_cast<std::size_t>(count);
        }
        return true;
    }
    bool Send(const nlohmann::json& request) { return SendBytes(RoomsFrame::Encode(request.dump())); }

    // Says hello; the player id the server gave, or 0.
    int Hello(const std::string& nickname, const std::string& version = "57")
    {
        Send({ { "op", "hello" }, { "nickname", nickname }, { "gameVersion", version } });
        const auto connected = ReceiveEvent("connected");
        return connected ? connected->at("playerId").get<int>() : 0;
    }

    // The next message; none when nothing whole came within `most` or the connection ended.
    std::optional<nlohmann::json> Receive(std::chrono::milliseconds most = std::chrono::seconds(2))
    {
        const auto deadline = std::chrono::steady_clock::now() + most;
        for (;;) {
            if (_buffer.size() >= RoomsFrame::HEADER_BYTES) {
                RoomsFrame::Header header;
                std::copy_n(_buffer.begin(), RoomsFrame::HEADER_BYTES, header.begin());
                const std::size_t length = RoomsFrame::Length(header);
                if (_buffer.size() >= RoomsFrame::HEADER_BYTES + length) {
                    auto message = nlohmann::json::parse(_buffer.substr(RoomsFrame::HEADER_BYTES, length));
                    _buffer.erase(0, RoomsFrame::HEADER_BYTES + length);
                    return message;
                }
            }
            if (_ended || !Fill(deadline))
                return std::nullopt;
        }
    }

    // The next message of kind `event`, the others before it skipped.
    std::optional<nlohmann::json> ReceiveEvent(const std::string& event, std::chrono::milliseconds most = std::chrono::seconds(2))
    {
        const auto deadline = std::chrono::steady_clock::now() + most;
        while (auto message = Receive(
                   std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
            if (message->value("ev", "") == event)
                return message;
        }
        return std::nullopt;
    }

    // Whether the server ended the connection within `most`; what it sent before is skipped.
    bool Closed(std::chrono::milliseconds most = std::chrono::seconds(2))
    {
        const auto deadline = std::chrono::steady_clock::now() + most;
        while (!_ended && Fill(deadline))
            _buffer.clear();
        return _ended;
    }

private:
    // Reads what has come; false when nothing came before the deadline.
    bool Fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready { _socket, POLLIN, 0 };
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char chunk[65536];
        const ssize_t count = recv(_socket, chunk, sizeof chunk, 0);
        if (count <= 0) {
            _ended = true;
            return true;
        }
        _buffer.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    int _socket = -1;
    std::string _buffer;
    bool _ended = false;
};

}
