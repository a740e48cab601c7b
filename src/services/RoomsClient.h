#pragma once
#include "services/RoomsFrame.h"
#include "services/RoomsService.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The rooms service over TCP to korvel23-rooms-server, on Asio without threads of its own: the
// socket's work runs only inside Poll and WaitForActivity, and what arrives is kept until Poll
// applies it to the room and raises the notifications, on the caller's thread.
class RoomsClient final : public RoomsService {
public:
    struct Options {
        // "HOST:PORT".
        std::string Address;
        std::chrono::milliseconds ConnectTimeout { 5000 };
        // How often a ping is sent while connected, and how long the server may stay silent.
        std::chrono::milliseconds HeartbeatInterval { 2000 };
        std::chrono::milliseconds SilenceTimeout { 10000 };
        // A room's description with every property of every player fits well within this.
        std::size_t MaxFrameBytes = 256 * 1024;
    };

    explicit RoomsClient(Options options);
    ~RoomsClient() override;
    RoomsClient(const RoomsClient&) = delete;
    RoomsClient& operator=(const RoomsClient&) = delete;

    void SetNickname(const std::string& nickname) override;
    void SetGameVersion(const std::string& version) override;
    void Connect() override;
    bool IsConnected() const override { return _connected; }
    void JoinLobby(const std::string& lobby) override;
    void LeaveLobby() override;
    bool InLobby() const override { return _inLobby; }
    void JoinRandomRoom() override;
    void CreateRoom(const std::string& name, int maxPlayers, int emptyRoomTimeToLiveMs) override;
    bool InRoom() const override { return _room.has_value(); }
    void LeaveRoom() override;
    void HideAndCloseRoom() override;
    std::vector<Player> Players() const override;
    Player LocalPlayer() const override;
    bool IsMasterClient() const override;
    void SetLocalProperty(const std::string& key, const nlohmann::json& value) override;
    std::optional<nlohmann::json> PlayerProperty(int playerId, const std::string& key) const override;
    void CallOnAll(const std::string& name, const nlohmann::json& arguments) override;
    void Poll() override;
    bool WaitForActivity(std::chrono::milliseconds most) override;
    bool AwaitingAnswer() const override { return _awaiting > 0; }

private:
    struct RoomPlayer {
        Player Who;
        std::map<std::string, nlohmann::json> Properties;
    };
    struct Room {
        int MasterId = 0;
        std::vector<RoomPlayer> Players;
    };
    // What the socket's work left for Poll: a message, or the end of the connection.
    struct Arrival {
        nlohmann::json Message;
        std::optional<std::string> Failure;
    };

    void Send(const nlohmann::json& request);
    void WriteNext();
    void ReadHeader();
    void ReadBody();
    void Heartbeat();
    // Ends the connection; Poll reports `reason` as Disconnected.
    void Fail(const std::string& reason);
    // Counts a lobby or room request about to be sent.
    void Ask();
    void Apply(const nlohmann::json& message);
    void Forget();
    RoomPlayer* Find(int playerId);
    const RoomPlayer* Find(int playerId) const;
    static RoomPlayer ReadPlayer(const nlohmann::json& player);

    Options _options;
    asio::io_context _io { 1 };
    asio::ip::tcp::resolver _resolver;
    asio::ip::tcp::socket _socket;
    asio::steady_timer _connectTimer;
    asio::steady_timer _heartbeat;
    // Each connection attempt has its own number, so work left over from an earlier one is
    // recognised and ignored.
    std::uint64_t _attempt = 0;
    bool _open = false;
    std::chrono::steady_clock::time_point _lastHeard;
    RoomsFrame::Header _header {};
    std::string _body;
    std::deque<std::string> _unsent;
    bool _writing = false;
    std::deque<Arrival> _arrivals;
    // The server's own word on why it closed the connection.
    std::string _serverReason;

    std::string _nickname;
    std::string _gameVersion;
    bool _connected = false;
    bool _inLobby = false;
    // Lobby and room requests sent and not answered yet (a request the server drops stays
    // counted until the connection goes).
    int _awaiting = 0;
    int _localId = 0;
    std::optional<Room> _room;
};

}
