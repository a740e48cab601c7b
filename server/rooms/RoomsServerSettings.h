#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// What the rooms server was told on its command line.
struct RoomsServerSettings {
    std::string Host = "127.0.0.1";
    std::uint16_t Port = 8024;
    int MaxConnections = 10000;
    // A connection that sends nothing (not even a ping) for this long is dropped.
    int HeartbeatTimeoutMs = 10000;
    // Messages a connection may send a second on average; twice as many may come at once.
    int RateLimit = 50;
    std::size_t MaxFrameBytes = 16 * 1024;

    // Reads the arguments after the program name. Throws std::invalid_argument naming the
    // offending flag or value.
    static RoomsServerSettings Parse(const std::vector<std::string>& arguments);

    static constexpr const char* USAGE = "usage: korvel23-rooms-server [--host 127.0.0.1] [--port N] [--max-connections N]\n"
                                         "       [--heartbeat-timeout-ms N] [--rate-limit N] [--max-frame-bytes N]\n";
};

}
