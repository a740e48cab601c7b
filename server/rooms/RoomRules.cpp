/*
 * Turns each player's JSON requests into changes of lobby and room state and into events handed to
 * the send callback; the time comes in from the caller. Handle returns false for a request it
 * can't read or place, and true for one it carried out or merely logged as dropped. A player moves
 * from hello to a lobby and then to a room. Players and rooms refer to each other by id, so Enter
 * and Vacate change both sides together, and leaving and disconnecting both go through Vacate.
 */
#include "RoomRules.h"

#include <algorithm>

namespace korvel {

using nlohmann::json;

namespace {

// A text field of at most `most` bytes; empty when the field is missing or of another kind.
std::optional<std::string> TextField(const json& request, const char* field, std::size_t most)
{
    auto found = request.find(field);
    if (found == request.end() || !found->is_string())
        return std::nullopt;
    const auto& text = found->get_ref<const std::string&>();
    // Too long a text is refused as a whole, never cut, so a caller sees it just like a missing
    // field.
    if (text.size() > most)
        return std::nullopt;
    return text;
}

std::optional<int> NumberField(const json& request, const char* field)
{
    auto found = request.find(field);
    if (found == request.end() || !found->is_number_integer())
        return std::nullopt;
    // Checked as a wide number before the narrowing to int. An unsigned value too big for long
    // long turns negative here and is refused as well; 2.0 has already failed as a non-integer.
    const auto value = found->get<long long>();
    if (value < 0 || value > 1'000'000'000)
        return std::nullopt;
    return static_cast<int>(value);
}

// One part of a card key: the card's id or its class id, as the content builder allows them.
bool IsKeyPart(std::string_view part)
{
    constexpr std::size_t MOST = 64;
    if (part.empty() || part.size() > MOST)
        return false;
    return std::none_of(part.begin(), part.end(), [](char c) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative and count as a
        // control character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == ':' || c == '/' || c == '#';
    });
}

// "Id:ClassId", how the game names a card wherever it stores or sends one.
bool IsCardKey(const json& value)
{
    if (!value.is_string())
        return false;
    const auto& key = value.get_ref<const std::string&>();
    const auto colon = key.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string_view text(key);
    // The split is at the first colon, so "12:3:4" gives "12" and "3:4", and the second part fails
    // on its own colon. ":7" fails on its empty part.
    return IsKeyPart(text.substr(0, colon)) && IsKeyPart(text.substr(colon + 1));
}

}

RoomRules::RoomRules(Send send, LogLine log) : _send(std::move(send)), _log(std::move(log)) { }

void RoomRules::Add(int playerId)
{
    // An id that is already present keeps its state.
    _players.try_emplace(playerId);
}

bool RoomRules::Handle(int playerId, const json& request, Clock::time_point now)
{
    auto found = _players.find(playerId);
    if (found == _players.end() || !request.is_object())
        return false;
    Player& player = found->second;
    const auto op = TextField(request, "op", MAX_KEY_BYTES);
    if (!op)
        return false;
    // Answered ahead of the greeting check, so a ping works before hello too.
    if (*op == "ping") {
        _send({ playerId }, { { "ev", "pong" } });
        return true;
    }
    if (*op == "hello")
        return Hello(playerId, player, request);
    static const std::vector<std::string> KNOWN = { "joinLobby", "leaveLobby",       "joinRandomRoom", "createRoom",
                                                    "leaveRoom", "hideAndCloseRoom", "setProperty",    "call" };
    // Unknown names are sorted out before the greeting check: they return false, while a known one
    // sent too early is only dropped. The last branch below relies on this list, as whatever no
    // other branch takes goes to Call.
    if (std::find(KNOWN.begin(), KNOWN.end(), *op) == KNOWN.end())
        return false;
    if (!player.Greeted) {
        Drop(playerId, "\"" + *op + "\" before hello");
        return true;
    }
    if (*op == "joinLobby")
        return JoinLobby(playerId, player, request);
    if (*op == "leaveLobby")
        LeaveLobby(playerId, player, now);
    else if (*op == "joinRandomRoom")
        JoinRandomRoom(playerId, player);
    else if (*op == "createRoom")
        return CreateRoom(playerId, player, request);
    else if (*op == "leaveRoom")
        LeaveRoom(playerId, player, now);
    else if (*op == "hideAndCloseRoom")
        HideAndCloseRoom(playerId, player);
    else if (*op == "setProperty")
        return SetProperty(playerId, player, request);
    else
        return Call(playerId, player, request);
    return true;
}

bool RoomRules::Hello(int playerId, Player& player, const json& request)
{
    const auto nickname = TextField(request, "nickname", MAX_NAME_BYTES);
    const auto version = TextField(request, "gameVersion", MAX_KEY_BYTES);
    if (!nickname || !version)
        return false;
    // The fields are read first, so a malformed second hello returns false and a well-formed one
    // is dropped, leaving nickname and version as they were.
    if (player.Greeted) {
        Drop(playerId, "a second hello");
        return true;
    }
    player.Greeted = true;
    player.Nickname = *nickname;
    player.GameVersion = *version;
    _send({ playerId }, { { "ev", "connected" }, { "playerId", playerId } });
    return true;
}

bool RoomRules::JoinLobby(int playerId, Player& player, const json& request)
{
    const auto lobby = TextField(request, "lobby", MAX_KEY_BYTES);
    if (!lobby)
        return false;
    if (player.Lobby || player.Room) {
        Drop(playerId, "joinLobby while already in a lobby");
        return true;
    }
    player.Lobby = *lobby;
    _send({ playerId }, { { "ev", "lobbyJoined" }, { "lobby", *lobby } });
    return true;
}

void RoomRules::LeaveLobby(int playerId, Player& player, Clock::time_point now)
{
    if (!player.Lobby) {
        Drop(playerId, "leaveLobby outside a lobby");
        return;
    }
    // The room goes first, while the lobby is still set, so nobody is in a room without a lobby
    // and "roomLeft" comes before "lobbyLeft".
    if (player.Room)
        LeaveRoom(playerId, player, now);
    player.Lobby.reset();
    _send({ playerId }, { { "ev", "lobbyLeft" } });
}

void RoomRules::JoinRandomRoom(int playerId, Player& player)
{
    if (!player.Lobby || player.Room) {
        Drop(playerId, "joinRandomRoom outside a lobby or inside a room");
        return;
    }
    // The room that has waited longest: the first come is the first served.
    for (auto& [roomId, room] : _rooms) {
        // A room that is empty but not yet expired fits too, and Enter then stops its expiry. With
        // MaxPlayers 2, a room holding 0 or 1 players has space, one holding 2 has not.
        if (room.Lobby == *player.Lobby && room.GameVersion == player.GameVersion && room.Open && room.Visible
            && static_cast<int>(room.Players.size()) < room.MaxPlayers) {
            Enter(playerId, player, roomId);
            return;
        }
    }
    _send({ playerId }, { { "ev", "randomJoinFailed" } });
}

bool RoomRules::CreateRoom(int playerId, Player& player, const json& request)
{
    const auto name = TextField(request, "name", MAX_NAME_BYTES);
    const auto maxPlayers = NumberField(request, "maxPlayers");
    const auto timeToLive = NumberField(request, "emptyRoomTtlMs");
    if (!name || !maxPlayers || !timeToLive)
        return false;
    // NumberField has ruled out negative numbers, so only the upper end of the time to live is
    // tested; 0 is allowed and makes Vacate erase the room at once.
    if (*maxPlayers < MIN_ROOM_PLAYERS || *maxPlayers > MAX_ROOM_PLAYERS || *timeToLive > MAX_EMPTY_ROOM_TTL_MS) {
        Drop(playerId,
             "createRoom for " + std::to_string(*maxPlayers) + " players, empty for " + std::to_string(*timeToLive) + " ms");
        return true;
    }
    if (!player.Lobby || player.Room) {
        Drop(playerId, "createRoom outside a lobby or inside a room");
        return true;
    }
    const int roomId = ++_lastRoomId;
    Room& room = _rooms[roomId];
    room.Name = *name;
    room.Lobby = *player.Lobby;
    room.GameVersion = player.GameVersion;
    room.MaxPlayers = *maxPlayers;
    room.EmptyTimeToLive = std::chrono::milliseconds(*timeToLive);
    // Creator stays fixed for the room's life and decides who may deal the cards; Master starts
    // out the same but passes on when its holder leaves.
    room.Creator = playerId;
    room.Master = playerId;
    _send({ playerId }, { { "ev", "roomCreated" } });
    Enter(playerId, player, roomId);
    return true;
}

void RoomRules::Enter(int playerId, Player& player, int roomId)
{
    Room& room = _rooms.at(roomId);
    const json entered = { { "ev", "playerEntered" }, { "player", Describe(playerId) } };
    // Sent before the newcomer is added, so only those already inside get "playerEntered". The
    // newcomer learns of everyone, themselves included, from "roomJoined" below.
    SendToRoom(room, entered);
    room.Players.push_back(playerId);
    room.EmptySince.reset();
    // Master is 0 once a room has emptied, so the first to come back takes over. No
    // "masterChanged" is needed, as "roomJoined" carries the master's id.
    if (room.Master == 0)
        room.Master = playerId;
    player.Room = roomId;
    _send({ playerId }, { { "ev", "roomJoined" }, { "room", Describe(roomId, room) } });
}

void RoomRules::LeaveRoom(int playerId, Player& player, Clock::time_point now)
{
    if (!player.Room) {
        Drop(playerId, "leaveRoom outside a room");
        return;
    }
    Vacate(playerId, player, now);
    _send({ playerId }, { { "ev", "roomLeft" } });
}

void RoomRules::Vacate(int playerId, Player& player, Clock::time_point now)
{
    // Copied because player.Room is zeroed below, while the id is still needed to erase the room.
    const int roomId = player.Room;
    Room& room = _rooms.at(roomId);
    // Removed before anything is sent, so the leaver gets neither "playerLeft" nor
    // "masterChanged".
    std::erase(room.Players, playerId);
    player.Room = 0;
    // A new room must not show the picks of the last game.
    player.Properties = json::object();
    SendToRoom(room, { { "ev", "playerLeft" }, { "playerId", playerId } });
    if (room.Master == playerId) {
        // Enter appends, so the front is whoever has been in the room longest: with 4, 7 and 9
        // inside and master 4 leaving, 7 takes over.
        room.Master = room.Players.empty() ? 0 : room.Players.front();
        if (room.Master)
            SendToRoom(room, { { "ev", "masterChanged" }, { "masterId", room.Master } });
    }
    if (!room.Players.empty())
        return;
    // After the erase `room` refers to nothing, so this has to stay the last step.
    if (room.EmptyTimeToLive.count() == 0)
        _rooms.erase(roomId);
    else
        room.EmptySince = now;
}

void RoomRules::HideAndCloseRoom(int playerId, Player& player)
{
    // The room test comes first because a player outside has room 0, which must not reach the
    // lookup.
    if (!player.Room || _rooms.at(player.Room).Master != playerId) {
        Drop(playerId, "hideAndCloseRoom from a player who is not the room's master");
        return;
    }
    Room& room = _rooms.at(player.Room);
    // JoinRandomRoom asks for both flags, so no one else is matched into the room; those inside
    // stay.
    room.Open = false;
    room.Visible = false;
}

bool RoomRules::SetProperty(int playerId, Player& player, const json& request)
{
    const auto target = NumberField(request, "playerId");
    const auto key = TextField(request, "key", MAX_KEY_BYTES);
    auto value = request.find("value");
    // The value may be of any JSON kind, even null; it only has to be present.
    if (!target || !key || key->empty() || value == request.end())
        return false;
    if (*target != playerId) {
        Drop(playerId, "a property \"" + *key + "\" for player " + std::to_string(*target));
        return true;
    }
    if (!player.Room) {
        Drop(playerId, "a property \"" + *key + "\" outside a room");
        return true;
    }
    // Tried out on a copy, so a refused value leaves the old properties whole. The limit covers
    // the serialized object with all its keys, not the new value alone: {"a":1} counts as 7 bytes.
    json properties = player.Properties;
    properties[*key] = *value;
    if (properties.dump().size() > MAX_PROPERTY_BYTES) {
        Drop(playerId, "a property \"" + *key + "\" beyond " + std::to_string(MAX_PROPERTY_BYTES) + " bytes of properties");
        return true;
    }
    player.Properties = std::move(properties);
    // The sender is in the room's list too and gets the change echoed back.
    SendToRoom(_rooms.at(player.Room),
               { { "ev", "propertyChanged" }, { "playerId", playerId }, { "key", *key }, { "value", *value } });
    return true;
}

bool RoomRules::Call(int playerId, Player& player, const json& request)
{
    const auto name = TextField(request, "name", MAX_KEY_BYTES);
    auto arguments = request.find("args");
    if (!name || arguments == request.end() || !arguments->is_array())
        return false;
    if (!player.Room) {
        Drop(playerId, "call \"" + *name + "\" outside a room");
        return true;
    }
    Room& room = _rooms.at(player.Room);
    // An empty refusal means the call may pass.
    if (const std::string refusal = CallRefusal(playerId, room, *name, *arguments); !refusal.empty()) {
        Drop(playerId, "call \"" + *name + "\": " + refusal);
        return true;
    }
    // Set once a deal has passed the checks, so CallRefusal turns down a second one in this room.
    if (*name == "AllPlayersConnectedRPC")
        room.CardsDealt = true;
    SendToRoom(room, { { "ev", "call" }, { "name", *name }, { "args", *arguments }, { "senderId", playerId } });
    return true;
}

std::string RoomRules::CallRefusal(int playerId, const Room& room, const std::string& name, const json& arguments) const
{
    if (name == "AllPlayersConnectedRPC") {
        if (playerId != room.Creator)
            return "not from the room's creator";
        if (room.CardsDealt)
            return "the cards were dealt already";
        // The size is tested before arguments[0] is touched, since indexing past the end of a
        // const array is undefined. The expected form is an array within the argument array, as in
        // [["5:1", "8:2", ...]].
        if (arguments.size() != 1 || !arguments[0].is_array() || arguments[0].size() != SHARED_CARDS
            || !std::all_of(arguments[0].begin(), arguments[0].end(), IsCardKey))
            return "the argument is not one array of " + std::to_string(SHARED_CARDS) + " card keys";
        return {};
    }
    if (name == "NextRoundStarted" || name == "GameOver") {
        if (playerId != room.Master)
            return "not from the room's master";
        if (!arguments.empty())
            return "it takes no argument";
        return {};
    }
    return "no such call";
}

void RoomRules::Disconnect(int playerId, Clock::time_point now)
{
    auto found = _players.find(playerId);
    if (found == _players.end())
        return;
    // The socket is gone: only the others hear of it.
    if (found->second.Room)
        Vacate(playerId, found->second, now);
    // Erased last: Vacate works on this entry, and Describe looks up everyone still listed in a
    // room.
    _players.erase(found);
}

void RoomRules::ExpireEmptyRooms(Clock::time_point now)
{
    std::erase_if(_rooms, [now](const auto& entry) {
        const Room& room = entry.second;
        // With a time to live of 5000 ms, a room goes at the first call made 5000 ms or more after
        // it emptied; until then it can still be joined.
        return room.Players.empty() && room.EmptySince && now - *room.EmptySince >= room.EmptyTimeToLive;
    });
}

void RoomRules::SendToRoom(const Room& room, const json& message)
{
    // The list is walked in place, so the send callback must not add or remove players of this
    // room.
    for (int playerId : room.Players)
        _send({ playerId }, message);
}

json RoomRules::Describe(int roomId, const Room& room) const
{
    // Starts as an array so that a room without players would give [] and not null.
    json players = json::array();
    for (int playerId : room.Players)
        players.push_back(Describe(playerId));
    return { { "id", roomId }, { "name", room.Name }, { "masterId", room.Master }, { "players", std::move(players) } };
}

json RoomRules::Describe(int playerId) const
{
    // Throws std::out_of_range for an id that isn't registered.
    const Player& player = _players.at(playerId);
    return { { "id", playerId }, { "nickname", player.Nickname }, { "properties", player.Properties } };
}

void RoomRules::Drop(int playerId, const std::string& why)
{
    // Only the log hears of a dropped request; the player is sent nothing.
    _log("dropped from player " + std::to_string(playerId) + ": " + why);
}

}
