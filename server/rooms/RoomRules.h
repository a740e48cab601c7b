#pragma once
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The rooms themselves, without sockets: players say hello with a nickname and a game
// version, join a named lobby, meet in rooms of that lobby and game version, publish their
// own properties and call methods on everyone in their room. The server is the authority on
// the pick game's calls: who may send each one, how often, and with which arguments.
//
// Requests are the JSON objects of the protocol (see README.md). A request that is not one
// (no known "op", a field of the wrong type, a text too long) is malformed: Handle says so and
// the connection is closed. A well-formed request that breaks a rule (a call from the wrong
// player, a property of someone else, a room operation outside a room) is dropped with one
// log line, and the sender stays connected.
class RoomRules {
public:
    using Clock = std::chrono::steady_clock;
    // Delivers one message to each of the players (a room's fan-out is encoded once).
    using Send = std::function<void(const std::vector<int>& playerIds, const nlohmann::json& message)>;
    using LogLine = std::function<void(const std::string& line)>;

    static constexpr std::size_t MAX_NAME_BYTES = 128;
    static constexpr std::size_t MAX_KEY_BYTES = 64;
    static constexpr int MIN_ROOM_PLAYERS = 2;
    static constexpr int MAX_ROOM_PLAYERS = 8;
    static constexpr int MAX_EMPTY_ROOM_TTL_MS = 5 * 60 * 1000;
    // All of one player's property values together, as JSON text.
    static constexpr std::size_t MAX_PROPERTY_BYTES = 8 * 1024;
    static constexpr std::size_t SHARED_CARDS = 25;

    RoomRules(Send send, LogLine log);

    // A new connection: known by its id until Disconnect, but nothing until its hello.
    void Add(int playerId);
    // Handles one request of the player; false when it is malformed.
    bool Handle(int playerId, const nlohmann::json& request, Clock::time_point now);
    // The connection is gone: its room hears that the player left.
    void Disconnect(int playerId, Clock::time_point now);
    // Removes the empty rooms whose time to live has run out.
    void ExpireEmptyRooms(Clock::time_point now);

    std::size_t RoomCount() const { return _rooms.size(); }

private:
    struct Player {
        bool Greeted = false;
        std::string Nickname;
        std::string GameVersion;
        std::optional<std::string> Lobby;
        int Room = 0;
        nlohmann::json Properties = nlohmann::json::object();
    };
    struct Room {
        std::string Name;
        std::string Lobby;
        std::string GameVersion;
        int MaxPlayers = 2;
        std::chrono::milliseconds EmptyTimeToLive { 0 };
        bool Open = true;
        bool Visible = true;
        int Creator = 0;
        int Master = 0;
        bool CardsDealt = false;
        // In order of arrival: the master passes to the one who came first.
        std::vector<int> Players;
        std::optional<Clock::time_point> EmptySince;
    };

    bool Hello(int playerId, Player& player, const nlohmann::json& request);
    bool JoinLobby(int playerId, Player& player, const nlohmann::json& request);
    void LeaveLobby(int playerId, Player& player, Clock::time_point now);
    void JoinRandomRoom(int playerId, Player& player);
    bool CreateRoom(int playerId, Player& player, const nlohmann::json& request);
    void LeaveRoom(int playerId, Player& player, Clock::time_point now);
    // Takes the player out of its room; the others hear of it, the player does not.
    void Vacate(int playerId, Player& player, Clock::time_point now);
    void HideAndCloseRoom(int playerId, Player& player);
    bool SetProperty(int playerId, Player& player, const nlohmann::json& request);
    bool Call(int playerId, Player& player, const nlohmann::json& request);
    // Why the call may not go to the room; empty when it may.
    std::string CallRefusal(int playerId, const Room& room, const std::string& name, const nlohmann::json& arguments) const;

    void Enter(int playerId, Player& player, int roomId);
    void SendToRoom(const Room& room, const nlohmann::json& message);
    nlohmann::json Describe(int roomId, const Room& room) const;
    nlohmann::json Describe(int playerId) const;
    void Drop(int playerId, const std::string& why);

    Send _send;
    LogLine _log;
    std::map<int, Player> _players;
    std::map<int, Room> _rooms;
    int _lastRoomId = 0;
};

}
