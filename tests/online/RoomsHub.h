/*
 * Plays the part of the network behind RoomsService without threads or sockets. A phone's request
 * changes the hub's rooms at once, while the events about it are queued with Tell and fire when
 * that phone calls Poll. JoinRandomRoom and CreateRoom both end in Enter, LeaveRoom and LeaveLobby
 * in Leave. Phones remember their room by id and look it up with Find, since the rooms sit in a
 * vector whose elements move. Queued events hold plain references to phones, which the hub owns.
 */
#pragma once
#include "services/RoomsService.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

// A rooms service in the test's own process: the hub keeps the lobbies' rooms, and each phone
// holds a RoomsHub::Phone. What the hub tells a phone waits in that phone's inbox until the
// phone polls, as a real client hears of it on the frame loop. It keeps the service's rules
// the game relies on (random joins of open rooms with the same version, two players at most,
// the master passed on when it leaves, calls to everyone in the room, sender included).
class RoomsHub {
public:
    // Ids start at 1, so 0 in a phone's _room means it is in no room.
    struct Room {
        int Id = 0;
        std::string Name;
        std::string Lobby;
        std::string Version;
        int MaxPlayers = 0;
        bool Open = true;
        // Kept in the order of joining; the front one becomes master when the master leaves.
        std::vector<int> Players;
        int Master = 0;
        // By player id, then by key. A player's entry is erased when that player leaves.
        std::map<int, std::map<std::string, nlohmann::json>> Properties;
    };

    class Phone final : public RoomsService {
    public:
        Phone(RoomsHub& hub, int id) : _hub(hub), _id(id) { }

        // What the phone asked the service for, in order ("connect", "joinLobby PlayerPicker" ...).
        std::vector<std::string> Asked;
        std::string Nickname;
        std::string Version;
        std::string CreatedName;
        // Stays at -1 until CreateRoom is called, so a test can tell "not asked" from a value of
        // 0.
        int CreatedMaxPlayers = -1;
        int CreatedTimeToLive = -1;

        int Id() const { return _id; }

        void SetNickname(const std::string& nickname) override { Nickname = nickname; }
        void SetGameVersion(const std::string& version) override { Version = version; }
        void Connect() override
        {
            Asked.push_back("connect");
            // IsConnected turns true at once, while the event waits for the next Poll.
            _connected = true;
            Tell([this] { ConnectedToMaster.Fire(); });
        }
        bool IsConnected() const override { return _connected; }
        void JoinLobby(const std::string& lobby) override
        {
            Asked.push_back("joinLobby " + lobby);
            _lobby = lobby;
            Tell([this] { LobbyJoined.Fire(); });
        }
        void LeaveLobby() override
        {
            Asked.push_back("leaveLobby");
            // Leaves the room before the lobby name is cleared, so a phone cannot stay in a room
            // outside its lobby.
            LeaveRoom();
            _lobby.clear();
        }
        bool InLobby() const override { return !_lobby.empty(); }
        void JoinRandomRoom() override
        {
            Asked.push_back("joinRandomRoom");
            // Lobby and Version must be set before this, as both have to equal the room's.
            Room* room = _hub.OpenRoom(_lobby, Version);
            if (!room) {
                Tell([this] { RandomJoinFailed.Fire(); });
                return;
            }
            _hub.Enter(*room, *this);
        }
        void CreateRoom(const std::string& name, int maxPlayers, int emptyRoomTimeToLiveMs) override
        {
            Asked.push_back("createRoom");
            CreatedName = name;
            CreatedMaxPlayers = maxPlayers;
            CreatedTimeToLive = emptyRoomTimeToLiveMs;
            // The reference holds until the next change of the rooms vector; Enter adds no room,
            // so it is still good there.
            Room& room = _hub.NewRoom(name, _lobby, Version, maxPlayers);
            room.Master = _id;
            // Queued before Enter queues RoomJoined, so the creator hears of the creation first.
            Tell([this] { RoomCreated.Fire(); });
            _hub.Enter(room, *this);
        }
        bool InRoom() const override { return _room != 0; }
        void LeaveRoom() override
        {
            // Makes a second call harmless: Leave dereferences the room it looks up.
            if (_room)
                _hub.Leave(*this);
        }
        void HideAndCloseRoom() override
        {
            Asked.push_back("hideAndCloseRoom");
            // Closing only stops random joins. The players inside stay and can go on using the
            // room.
            if (Room* room = _hub.Find(_room))
                room->Open = false;
        }
        std::vector<Player> Players() const override
        {
            std::vector<Player> players;
            // Outside a room Find(0) gives null, and the list comes back empty.
            if (const Room* room = _hub.Find(_room))
                for (int id : room->Players)
                    players.push_back({ id, _hub.PhoneOf(id).Nickname });
            return players;
        }
        Player LocalPlayer() const override { return { _id, Nickname }; }
        bool IsMasterClient() const override
        {
            const Room* room = _hub.Find(_room);
            return room && room->Master == _id;
        }
        void SetLocalProperty(const std::string& key, const nlohmann::json& value) override
        {
            // Visible to the others at once, with no event. Outside a room the value is dropped.
            if (Room* room = _hub.Find(_room))
                room->Properties[_id][key] = value;
        }
        std::optional<nlohmann::json> PlayerProperty(int playerId, const std::string& key) const override
        {
            const Room* room = _hub.Find(_room);
            // The checks come first because at() would throw for a player or key that is not
            // there.
            if (!room || !room->Properties.count(playerId) || !room->Properties.at(playerId).count(key))
                return std::nullopt;
            return room->Properties.at(playerId).at(key);
        }
        void CallOnAll(const std::string& name, const nlohmann::json& arguments) override
        {
            Asked.push_back("call " + name);
            // Each queued event carries its own copy of the call, so it does not depend on the
            // caller's arguments living until the Poll.
            if (const Room* room = _hub.Find(_room))
                for (int id : room->Players)
                    _hub.PhoneOf(id).Tell(
                        [&phone = _hub.PhoneOf(id), call = Call { name, arguments, _id }] { phone.CallReceived.Fire(call); });
        }
        void Poll() override
        {
            // Runs until the inbox is empty, so events that handlers queue for this phone
            // meanwhile fire in the same Poll.
            while (!_inbox.empty()) {
                auto next = std::move(_inbox.front());
                // Removed before it runs, so a handler that polls again does not meet the same
                // event twice.
                _inbox.pop_front();
                next();
            }
        }

        void Tell(std::function<void()> notification) { _inbox.push_back(std::move(notification)); }

    private:
        friend class RoomsHub;
        RoomsHub& _hub;
        int _id;
        bool _connected = false;
        std::string _lobby;
        int _room = 0;
        std::deque<std::function<void()>> _inbox;
    };

    Phone& AddPhone()
    {
        // The first phone gets id 1, the second 2; PhoneOf takes the 1 off again. The unique_ptr
        // keeps a phone's address fixed while the vector grows, which the queued references need.
        _phones.push_back(std::make_unique<Phone>(*this, static_cast<int>(_phones.size()) + 1));
        return *_phones.back();
    }
    Room* Find(int id)
    {
        auto found = std::find_if(_rooms.begin(), _rooms.end(), [id](const Room& room) { return room.Id == id; });
        // The pointer is good only until a room is added or erased.
        return found == _rooms.end() ? nullptr : &*found;
    }
    const Room* Find(int id) const { return const_cast<RoomsHub*>(this)->Find(id); }
    Phone& PhoneOf(int id) { return *_phones.at(static_cast<std::size_t>(id - 1)); }
    Room* RoomOf(const Phone& phone) { return Find(phone._room); }
    const std::vector<Room>& Rooms() const { return _rooms; }

private:
    Room& NewRoom(const std::string& name, const std::string& lobby, const std::string& version, int maxPlayers)
    {
        // Ids are not reused, so an old id cannot find a newer room.
        _rooms.push_back(Room { ++_lastRoom, name, lobby, version, maxPlayers });
        return _rooms.back();
    }
    Room* OpenRoom(const std::string& lobby, const std::string& version)
    {
        // Takes the oldest room that fits, not a random one, which keeps tests repeatable. With
        // MaxPlayers 2, a room holding two is passed over.
        for (Room& room : _rooms)
            if (room.Open && room.Lobby == lobby && room.Version == version
                && static_cast<int>(room.Players.size()) < room.MaxPlayers)
                return &room;
        return nullptr;
    }
    void Enter(Room& room, Phone& phone)
    {
        // Done before the newcomer is added, so it gets RoomJoined but no PlayerEntered about
        // itself.
        for (int id : room.Players)
            PhoneOf(id).Tell([&other = PhoneOf(id), player = RoomsService::Player { phone._id, phone.Nickname }] {
                other.PlayerEntered.Fire(player);
            });
        room.Players.push_back(phone._id);
        phone._room = room.Id;
        phone.Tell([&phone] { phone.RoomJoined.Fire(); });
    }
    void Leave(Phone& phone)
    {
        // The phone must be in a room, because the result of Find is dereferenced unchecked.
        Room& room = *Find(phone._room);
        phone._room = 0;
        // Removed first, so the leaver gets no PlayerLeft about itself.
        std::erase(room.Players, phone._id);
        room.Properties.erase(phone._id);
        for (int id : room.Players)
            PhoneOf(id).Tell([&other = PhoneOf(id), player = RoomsService::Player { phone._id, phone.Nickname }] {
                other.PlayerLeft.Fire(player);
            });
        if (room.Master == phone._id && !room.Players.empty()) {
            // With players 1 and 2 and master 1, player 2 takes over and hears PlayerLeft before
            // MasterChanged.
            room.Master = room.Players.front();
            PhoneOf(room.Master).Tell([&master = PhoneOf(room.Master)] { master.MasterChanged.Fire(); });
        }
        // The id is copied because room refers to an element of the vector being erased from.
        if (room.Players.empty())
            std::erase_if(_rooms, [id = room.Id](const Room& gone) { return gone.Id == id; });
    }

    std::vector<std::unique_ptr<Phone>> _phones;
    std::vector<Room> _rooms;
    int _lastRoom = 0;
};

}
