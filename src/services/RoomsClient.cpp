/*
 * Talks to the rooms server over one TCP connection, in JSON frames that each follow a length
 * header, and mirrors the room the player is in. The network handlers run only inside Poll and
 * WaitForActivity and put what they receive into _arrivals; Poll empties that queue, updates the
 * state through Apply and fires the events. _open is set by Connect, _connected by the server's
 * "connected" message. Fail closes the connection at any stage and queues the reason behind the
 * messages that came before it.
 */
#include "services/RoomsClient.h"

#include "core/Log.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace korvel {

using nlohmann::json;

namespace {
// The server refuses longer names; a long platform name is cut at a character boundary.
constexpr std::size_t MAX_NICKNAME_BYTES = 128;

std::string Shortened(std::string text, std::size_t most)
{
    if (text.size() <= most)
        return text;
    // If a three-byte character starts at index 127 and the limit is 128, text[128] is a
    // continuation byte, so the cut moves back to 127 and drops the whole character.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string Seconds(std::chrono::milliseconds duration)
{
    // Cut to tenths, not rounded: 3000 ms gives "3 s" and 2550 ms gives "2.5 s".
    const auto tenths = duration.count() / 100;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}
}

RoomsClient::RoomsClient(Options options)
    : _options(std::move(options)), _resolver(_io), _socket(_io), _connectTimer(_io), _heartbeat(_io)
{
}

RoomsClient::~RoomsClient() = default;

void RoomsClient::SetNickname(const std::string& nickname)
{
    // Sent with the hello, so a change made after that reaches the server only with the next
    // connection.
    _nickname = Shortened(nickname, MAX_NICKNAME_BYTES);
}

void RoomsClient::SetGameVersion(const std::string& version)
{
    _gameVersion = version;
}

void RoomsClient::Connect()
{
    if (_open)
        return;
    // Each handler remembers its attempt number and returns at once when _attempt has moved on, so
    // a late callback from an earlier connection cannot touch a newer one.
    const std::uint64_t attempt = ++_attempt;
    const std::string& address = _options.Address;
    const auto colon = address.rfind(':');
    int port = 0;
    const char* portEnd = address.data() + address.size();
    // The port has to be used up to its last character, so "host:70x" is refused. "host:" and a
    // number too large for an int leave the port at 0 and fail the range check.
    if (colon == std::string::npos || colon == 0 || std::from_chars(address.data() + colon + 1, portEnd, port).ptr != portEnd
        || port < 1 || port > 65535) {
        // Queued, not fired, so Disconnected comes from Poll and not from inside Connect.
        _arrivals.push_back({ {}, "the rooms server address \"" + address + "\" is not HOST:PORT" });
        return;
    }
    const std::string host = address.substr(0, colon);
    _open = true;
    _serverReason.clear();
    // Runs until the first whole message arrives, so it covers the name lookup, the connecting and
    // a server that accepts but says nothing.
    _connectTimer.expires_after(_options.ConnectTimeout);
    _connectTimer.async_wait([this, attempt](const asio::error_code& error) {
        if (!error && attempt == _attempt && _open)
            Fail("the rooms server at " + _options.Address + " did not answer within " + Seconds(_options.ConnectTimeout));
    });

    auto connected = [this, attempt](const asio::error_code& error, const auto&) {
        if (attempt != _attempt || !_open)
            return;
        if (error) {
            Fail("cannot reach the rooms server at " + _options.Address + ": " + error.message());
            return;
        }
        asio::error_code ignored;
        _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        // The silence is measured from here; otherwise the first heartbeat would use a time from
        // before this connection.
        _lastHeard = std::chrono::steady_clock::now();
        // The one request that Send lets through before the server has answered "connected".
        Send({ { "op", "hello" }, { "nickname", _nickname }, { "gameVersion", _gameVersion } });
        ReadHeader();
        Heartbeat();
    };
    asio::error_code notNumeric;
    const auto numeric = asio::ip::make_address(host, notNumeric);
    // A numeric address needs no lookup and goes straight to connecting.
    if (!notNumeric) {
        const std::vector<asio::ip::tcp::endpoint> endpoints { { numeric, static_cast<unsigned short>(port) } };
        asio::async_connect(_socket, endpoints, connected);
        return;
    }
    _resolver.async_resolve(host, std::to_string(port), [this, attempt, connected](const asio::error_code& error, auto results) {
        if (attempt != _attempt || !_open)
            return;
        if (error) {
            Fail("cannot find the rooms server " + _options.Address + ": " + error.message());
            return;
        }
        asio::async_connect(_socket, results, connected);
    });
}

void RoomsClient::JoinLobby(const std::string& lobby)
{
    Ask();
    Send({ { "op", "joinLobby" }, { "lobby", lobby } });
}

void RoomsClient::LeaveLobby()
{
    Ask();
    Send({ { "op", "leaveLobby" } });
}

void RoomsClient::JoinRandomRoom()
{
    Ask();
    Send({ { "op", "joinRandomRoom" } });
}

void RoomsClient::CreateRoom(const std::string& name, int maxPlayers, int emptyRoomTimeToLiveMs)
{
    Ask();
    Send({ { "op", "createRoom" },
           { "name", Shortened(name, MAX_NICKNAME_BYTES) },
           { "maxPlayers", maxPlayers },
           { "emptyRoomTtlMs", emptyRoomTimeToLiveMs } });
}

void RoomsClient::LeaveRoom()
{
    Ask();
    Send({ { "op", "leaveRoom" } });
}

void RoomsClient::HideAndCloseRoom()
{
    // Not counted with Ask, because Apply has no answer that would take it off again.
    Send({ { "op", "hideAndCloseRoom" } });
}

std::vector<RoomsService::Player> RoomsClient::Players() const
{
    std::vector<Player> players;
    if (_room)
        for (const auto& player : _room->Players)
            players.push_back(player.Who);
    return players;
}

RoomsService::Player RoomsClient::LocalPlayer() const
{
    if (const RoomPlayer* player = Find(_localId))
        return player->Who;
    // Outside a room there is no player list, so this gives the name as set here and the id from
    // the server, or 0 before it has sent one.
    return Player { _localId, _nickname };
}

bool RoomsClient::IsMasterClient() const
{
    return _room && _room->MasterId == _localId;
}

void RoomsClient::SetLocalProperty(const std::string& key, const json& value)
{
    // The local copy stays as it is: PlayerProperty shows the new value only once the server has
    // sent it back.
    Send({ { "op", "setProperty" }, { "playerId", _localId }, { "key", key }, { "value", value } });
}

std::optional<json> RoomsClient::PlayerProperty(int playerId, const std::string& key) const
{
    const RoomPlayer* player = Find(playerId);
    if (!player)
        return std::nullopt;
    auto found = player->Properties.find(key);
    if (found == player->Properties.end())
        return std::nullopt;
    return found->second;
}

void RoomsClient::CallOnAll(const std::string& name, const json& arguments)
{
    // The server takes a call's arguments only as an array and drops a peer that sends others.
    if (!arguments.is_array()) {
        Log::Error("RoomsClient: the arguments of \"" + name + "\" are not an array; not sent");
        return;
    }
    Send({ { "op", "call" }, { "name", name }, { "args", arguments } });
}

void RoomsClient::Poll()
{
    // An io_context that has run out of work stays stopped, and poll would then run nothing until
    // it is restarted.
    _io.restart();
    _io.poll();
    while (!_arrivals.empty()) {
        // Taken off the queue before it is handled, because handling it can add entries. A failure
        // queued by Fail on the way is still reported in this same Poll.
        Arrival arrival = std::move(_arrivals.front());
        _arrivals.pop_front();
        if (arrival.Failure) {
            // Comes before the event, so handlers already find the client without a connection or
            // a room and may call Connect.
            Forget();
            Log::Line("RoomsClient: disconnected: " + *arrival.Failure);
            Disconnected.Fire(*arrival.Failure);
            continue;
        }
        try {
            Apply(arrival.Message);
        } catch (const json::exception&) {
            // A missing field or a wrong type makes the JSON calls in Apply throw, and that ends
            // the connection.
            Fail("the rooms server sent a message the game cannot read");
        }
    }
}

bool RoomsClient::WaitForActivity(std::chrono::milliseconds most)
{
    if (!_open)
        return false;
    _io.restart();
    // Runs one handler at most. A message it receives waits in _arrivals, and no event fires until
    // Poll.
    _io.run_one_for(most);
    return true;
}

void RoomsClient::Send(const json& request)
{
    // Requests made before "connected" are dropped, not kept for later.
    if (!_open || (!_connected && request.at("op") != "hello"))
        return;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    _unsent.push_back(RoomsFrame::Encode(request.dump(-1, ' ', false, json::error_handler_t::replace)));
    // One write at a time, since overlapping writes could mix the bytes of two frames. The handler
    // of the running write sends the next one.
    if (!_writing)
        WriteNext();
}

void RoomsClient::WriteNext()
{
    // The frame lives in the handler until the write is over, even if the client lets go of it.
    auto frame = std::make_shared<std::string>(std::move(_unsent.front()));
    _unsent.pop_front();
    _writing = true;
    asio::async_write(_socket, asio::buffer(*frame),
                      [this, frame, attempt = _attempt](const asio::error_code& error, std::size_t) {
                          // A handler left from a closed connection must not clear _writing, which
                          // may belong to a new one by now.
                          if (attempt != _attempt || !_open)
                              return;
                          _writing = false;
                          if (error) {
                              Fail("lost the connection to the rooms server: " + error.message());
                              return;
                          }
                          if (!_unsent.empty())
                              WriteNext();
                      });
}

void RoomsClient::ReadHeader()
{
    asio::async_read(_socket, asio::buffer(_header), [this, attempt = _attempt](const asio::error_code& error, std::size_t) {
        if (attempt != _attempt || !_open)
            return;
        if (error) {
            // Fail compares its reason with this exact text to add the server's own reason, so the
            // two must change together.
            Fail(error == asio::error::eof ? "the rooms server closed the connection"
                                           : "lost the connection to the rooms server: " + error.message());
            return;
        }
        const std::uint32_t length = RoomsFrame::Length(_header);
        // Checked before the buffer is sized, so a length from the network cannot claim more
        // memory than the limit.
        if (length == 0 || length > _options.MaxFrameBytes) {
            Fail("the rooms server sent a frame of " + std::to_string(length) + " bytes");
            return;
        }
        _body.resize(length);
        ReadBody();
    });
}

void RoomsClient::ReadBody()
{
    asio::async_read(_socket, asio::buffer(_body), [this, attempt = _attempt](const asio::error_code& error, std::size_t) {
        if (attempt != _attempt || !_open)
            return;
        if (error) {
            Fail("lost the connection to the rooms server: " + error.message());
            return;
        }
        _lastHeard = std::chrono::steady_clock::now();
        // Any whole frame counts as the server's answer, not just "connected".
        _connectTimer.cancel();
        json message = json::parse(_body, nullptr, false);
        if (message.is_discarded() || !message.is_object()) {
            Fail("the rooms server sent a message that is not a JSON object");
            return;
        }
        if (message.value("ev", "") == "disconnect")
            _serverReason = message.value("reason", "");
        _arrivals.push_back({ std::move(message), std::nullopt });
        // Reading goes on whether or not Poll has handled the earlier messages.
        ReadHeader();
    });
}

void RoomsClient::Heartbeat()
{
    _heartbeat.expires_after(_options.HeartbeatInterval);
    _heartbeat.async_wait([this, attempt = _attempt](const asio::error_code& error) {
        if (error || attempt != _attempt || !_open)
            return;
        // Looked at only on a heartbeat: with an interval of 3 s and a limit of 10 s, a server
        // silent from the start is noticed at 12 s. Frames received count, pings sent do not.
        if (std::chrono::steady_clock::now() - _lastHeard > _options.SilenceTimeout) {
            Fail("the rooms server has been silent for over " + Seconds(_options.SilenceTimeout));
            return;
        }
        if (_connected)
            Send({ { "op", "ping" } });
        Heartbeat();
    });
}

void RoomsClient::Fail(const std::string& reason)
{
    // Closing can be reported from several places; only the first report for a connection gets
    // through.
    if (!_open)
        return;
    _open = false;
    // Makes the handlers that the closing and cancelling below still complete return without
    // effect.
    ++_attempt;
    asio::error_code ignored;
    _socket.close(ignored);
    _resolver.cancel();
    _connectTimer.cancel();
    _heartbeat.cancel();
    _unsent.clear();
    // The cancelled write's handler returns early and leaves this set, and the next connection
    // would then never start writing.
    _writing = false;
    const bool closedByServer = reason == "the rooms server closed the connection" && !_serverReason.empty();
    // _connected and the room stay until Poll reaches this entry, so messages queued earlier are
    // still applied to them.
    _arrivals.push_back({ {}, closedByServer ? reason + ": " + _serverReason : reason });
}

void RoomsClient::Ask()
{
    // Before "connected" Send drops the request, and counting it would leave _awaiting waiting for
    // an answer that cannot come.
    if (_connected)
        ++_awaiting;
}

// Updates the state before firing the matching event, so handlers see the new state. Unknown
// events, and room events that arrive outside a room, have no effect.
void RoomsClient::Apply(const json& message)
{
    const std::string event = message.at("ev").get<std::string>();
    // The answers to a lobby or room request; a room being created is answered by its joining.
    for (const char* answer : { "lobbyJoined", "lobbyLeft", "randomJoinFailed", "roomJoined", "roomLeft" })
        if (event == answer)
            _awaiting = std::max(0, _awaiting - 1);
    if (event == "connected") {
        _localId = message.at("playerId").get<int>();
        _connected = true;
        ConnectedToMaster.Fire();
    } else if (event == "lobbyJoined") {
        _inLobby = true;
        LobbyJoined.Fire();
    } else if (event == "lobbyLeft") {
        _inLobby = false;
        // Leaving the lobby ends the room too.
        _room.reset();
    } else if (event == "randomJoinFailed") {
        RandomJoinFailed.Fire();
    } else if (event == "roomCreated") {
        RoomCreated.Fire();
    } else if (event == "roomJoined") {
        const json& room = message.at("room");
        // Built aside first: if a field is missing, the exception leaves _room as it was.
        Room joined { .MasterId = room.at("masterId").get<int>() };
        for (const json& player : room.at("players"))
            joined.Players.push_back(ReadPlayer(player));
        _room = std::move(joined);
        RoomJoined.Fire();
    } else if (event == "roomLeft") {
        _room.reset();
    } else if (event == "playerEntered" && _room) {
        _room->Players.push_back(ReadPlayer(message.at("player")));
        const Player entered = _room->Players.back().Who;
        PlayerEntered.Fire(entered);
    } else if (event == "playerLeft" && _room) {
        const int id = message.at("playerId").get<int>();
        auto found = std::find_if(_room->Players.begin(), _room->Players.end(),
                                  [id](const RoomPlayer& player) { return player.Who.Id == id; });
        if (found == _room->Players.end())
            return;
        // Copied because the erase destroys the entry, and the event goes out after it.
        const Player left = found->Who;
        _room->Players.erase(found);
        PlayerLeft.Fire(left);
    } else if (event == "masterChanged" && _room) {
        _room->MasterId = message.at("masterId").get<int>();
        MasterChanged.Fire();
    } else if (event == "propertyChanged" && _room) {
        if (RoomPlayer* player = Find(message.at("playerId").get<int>()))
            player->Properties[message.at("key").get<std::string>()] = message.at("value");
    } else if (event == "call" && _room) {
        const Call call { .Name = message.at("name").get<std::string>(),
                          .Arguments = message.at("args"),
                          .SenderId = message.at("senderId").get<int>() };
        CallReceived.Fire(call);
    }
}

void RoomsClient::Forget()
{
    _connected = false;
    _awaiting = 0;
    _inLobby = false;
    _localId = 0;
    _room.reset();
}

RoomsClient::RoomPlayer* RoomsClient::Find(int playerId)
{
    // as_const picks the const overload, which does the search; without it this would call itself.
    // Casting const away is allowed as the object is not const here.
    return const_cast<RoomPlayer*>(std::as_const(*this).Find(playerId));
}

const RoomsClient::RoomPlayer* RoomsClient::Find(int playerId) const
{
    if (!_room)
        return nullptr;
    auto found = std::find_if(_room->Players.begin(), _room->Players.end(),
                              [playerId](const RoomPlayer& player) { return player.Who.Id == playerId; });
    // Points into the room's player list, so it must not be kept: players entering or leaving, or
    // a new room, can invalidate it.
    return found == _room->Players.end() ? nullptr : &*found;
}

RoomsClient::RoomPlayer RoomsClient::ReadPlayer(const json& player)
{
    RoomPlayer read { .Who = { .Id = player.at("id").get<int>(), .Nickname = player.at("nickname").get<std::string>() } };
    for (const auto& [key, value] : player.at("properties").items())
        read.Properties[key] = value;
    return read;
}

}
