#pragma once
#include "RateLimiter.h"
#include "services/RoomsFrame.h"
#include "RoomRules.h"
#include "RoomsServerSettings.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvel {

// The rooms service on one thread: an Asio event loop accepts the players' connections,
// reads their frames and hands the requests to RoomRules. It keeps the limits the rules do not
// see: the frame size, each connection's message rate, the number of connections, the silence
// after which a player is dropped, and how much may wait for a slow reader.
class RoomsServer {
public:
    // What may wait unsent for one connection before it is dropped as too slow.
    static constexpr std::size_t MAX_UNSENT_BYTES = 1024 * 1024;

    RoomsServer(RoomsServerSettings settings, std::ostream& log);
    ~RoomsServer();
    RoomsServer(const RoomsServer&) = delete;
    RoomsServer& operator=(const RoomsServer&) = delete;

    // Listens on the settings' host and port; the port listened on, or -1.
    int Bind();
    // Serves until SIGTERM or SIGINT, then closes every connection.
    void Run();

private:
    struct Peer {
        Peer(int id, asio::ip::tcp::socket socket, RateLimiter limiter) : Id(id), Socket(std::move(socket)), Limiter(limiter) { }
        int Id;
        asio::ip::tcp::socket Socket;
        RateLimiter Limiter;
        // Enough for most of the game's messages at once, and small beside thousands of peers.
        std::array<char, 512> Chunk {};
        // Bytes read and not yet handled: part of a frame at most.
        std::string Incoming;
        // Frames of a fan-out are shared by everyone they go to.
        std::deque<std::shared_ptr<const std::string>> Unsent;
        std::size_t UnsentBytes = 0;
        bool Writing = false;
        bool Closed = false;
        bool CloseWhenSent = false;
        bool OverRateLimit = false;
        RoomRules::Clock::time_point LastHeard;
    };
    using PeerHandle = std::shared_ptr<Peer>;

    void Accept();
    void Refuse(asio::ip::tcp::socket socket, const std::string& reason);
    void Read(const PeerHandle& peer);
    void OnFrame(const PeerHandle& peer, std::string_view body);
    void Send(const std::vector<int>& playerIds, const nlohmann::json& message);
    void Write(const PeerHandle& peer, const std::shared_ptr<const std::string>& frame);
    void WriteNext(const PeerHandle& peer);
    // Ends the connection; with a reason, the player is told it first.
    void Close(const PeerHandle& peer, const std::string& reason = {});
    void Sweep();
    void Stop();
    void LogLine(const std::string& line);

    RoomsServerSettings _settings;
    std::ostream& _log;
    asio::io_context _io { 1 };
    asio::ip::tcp::acceptor _acceptor;
    asio::signal_set _signals;
    asio::steady_timer _sweep;
    asio::steady_timer _acceptRetry;
    RoomRules _rules;
    std::unordered_map<int, PeerHandle> _peers;
    // Closed peers whose last frames are still being written, and since when.
    std::vector<std::pair<PeerHandle, RoomRules::Clock::time_point>> _closing;
    int _lastPeerId = 0;
    bool _stopping = false;
};

}
