#pragma once
#include "core/Event.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The online rooms service: players meet in a named lobby, share a room of at most a few
// players, publish their own properties and call methods by name on everyone in the room.
// Nothing blocks: operations are sent at once and their outcomes arrive as notifications
// from Poll, which the frame loop calls once per frame, so every notification and remote
// call is seen on the main thread.
class RoomsService {
public:
    struct Player {
        int Id = 0;
        std::string Nickname;
    };

    // A remote call as it arrived: its name, its arguments (a JSON array) and who sent it.
    struct Call {
        std::string Name;
        nlohmann::json Arguments;
        int SenderId = 0;
    };

    virtual ~RoomsService() = default;

    // Both are sent with the next Connect; only equal game versions meet.
    virtual void SetNickname(const std::string& nickname) = 0;
    virtual void SetGameVersion(const std::string& version) = 0;

    // Connects to the service's master role: ConnectedToMaster, or Disconnected on failure.
    virtual void Connect() = 0;
    virtual bool IsConnected() const = 0;

    // LobbyJoined when done. Leaving the lobby also leaves the room the player is in.
    virtual void JoinLobby(const std::string& lobby) = 0;
    virtual void LeaveLobby() = 0;
    virtual bool InLobby() const = 0;

    // RoomJoined, or RandomJoinFailed when the lobby has no open room.
    virtual void JoinRandomRoom() = 0;
    // RoomCreated then RoomJoined. Names need not be unique. An empty-room time-to-live of
    // 0 removes the room as soon as its last player leaves.
    virtual void CreateRoom(const std::string& name, int maxPlayers, int emptyRoomTimeToLiveMs) = 0;
    virtual bool InRoom() const = 0;
    // The player stays in the lobby. Its properties are cleared: the next room starts afresh.
    virtual void LeaveRoom() = 0;
    // Nobody else can find or join the room afterwards.
    virtual void HideAndCloseRoom() = 0;

    // The room as this phone last heard of it; empty outside a room.
    virtual std::vector<Player> Players() const = 0;
    virtual Player LocalPlayer() const = 0;
    virtual bool IsMasterClient() const = 0;

    // A player may set only its own properties; everyone in the room sees them.
    virtual void SetLocalProperty(const std::string& key, const nlohmann::json& value) = 0;
    virtual std::optional<nlohmann::json> PlayerProperty(int playerId, const std::string& key) const = 0;

    // Calls `name` on every player of the room, this one included: it arrives here too, through
    // the server, which may refuse it (the wrong sender, arguments of the wrong shape).
    virtual void CallOnAll(const std::string& name, const nlohmann::json& arguments) = 0;

    // Sends what is queued and delivers what has arrived, as the notifications below.
    virtual void Poll() = 0;
    // Blocks until the connection has something for Poll or `most` has passed; false at once
    // when no connection is open or being opened. For loops that must keep to real time while
    // another phone plays along (the headless frame loop).
    virtual bool WaitForActivity(std::chrono::milliseconds most)
    {
        (void)most;
        return false;
    }
    // Whether a lobby or room request was sent and its answer has not come yet.
    virtual bool AwaitingAnswer() const { return false; }

    Event<> ConnectedToMaster;
    Event<const std::string&> Disconnected; // the reason, for the log
    Event<> LobbyJoined;
    Event<> RandomJoinFailed;
    Event<> RoomCreated;
    Event<> RoomJoined;
    Event<const Player&> PlayerEntered;
    Event<const Player&> PlayerLeft;
    Event<> MasterChanged;
    Event<const Call&> CallReceived;
};

}
