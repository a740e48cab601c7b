#pragma once
#include "RateLimiter.h"
#include "services/RoomsFrame.h"
#include "RoomRules.h"
#include "RoomsServerSettings.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>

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
        RoomsFrame::Header Header {};
        std::string Body;
        std::deque<std::string> Unsent;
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
    void ReadHeader(const PeerHandle& peer);
    void ReadBody(const PeerHandle& peer);
    void OnFrame(const PeerHandle& peer);
    void Send(int playerId, const nlohmann::json& message);
    void Write(const PeerHandle& peer, std::string frame);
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
    RoomRules _rules;
    std::unordered_map<int, PeerHandle> _peers;
    int _lastPeerId = 0;
    bool _stopping = false;
};

}
