/*
 * Runs an Asio event loop that accepts connections, cuts their byte streams into length-prefixed
 * JSON frames and feeds the requests to the room rules, whose answers come back through the Send
 * callback. Accept makes a Peer and starts its Read; Read passes whole frames to OnFrame, and Send
 * queues replies that WriteNext puts out one at a time. Handlers run one after another on the
 * thread inside Run, so the shared peer tables need no lock. Pending reads and writes hold a
 * PeerHandle, so a peer can outlive its removal from those tables. Bind must succeed before Run.
 */
#include "RoomsServer.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace korvel {

using nlohmann::json;
using Clock = RoomRules::Clock;

namespace {
// Encodes the message once into an immutable frame that several write queues can share. By default
// dump throws on text that is not valid UTF-8; the replace handler puts U+FFFD there instead.
std::shared_ptr<const std::string> FrameOf(const json& message)
{
    return std::make_shared<const std::string>(RoomsFrame::Encode(message.dump(-1, ' ', false, json::error_handler_t::replace)));
}
}

RoomsServer::RoomsServer(RoomsServerSettings settings, std::ostream& log)
    : _settings(std::move(settings)),
      _log(log),
      _acceptor(_io),
      _signals(_io, SIGTERM, SIGINT),
      _sweep(_io),
      _acceptRetry(_io),
      _rules([this](const std::vector<int>& playerIds, const json& message) { Send(playerIds, message); },
             [this](const std::string& line) { LogLine(line); })
{
}

RoomsServer::~RoomsServer() = default;

int RoomsServer::Bind()
{
    asio::error_code error;
    asio::ip::tcp::resolver resolver(_io);
    auto endpoints = resolver.resolve(_settings.Host, std::to_string(_settings.Port), error);
    if (error || endpoints.empty())
        return -1;
    // Only the first address the resolver gives is tried. Each later step runs only if the one
    // before it succeeded, since its call would overwrite the earlier error.
    const asio::ip::tcp::endpoint endpoint = *endpoints.begin();
    _acceptor.open(endpoint.protocol(), error);
    if (!error)
        _acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        _acceptor.bind(endpoint, error);
    if (!error)
        _acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return -1;
    // Asked of the socket rather than the settings, since port 0 lets the system choose a free
    // one.
    return _acceptor.local_endpoint().port();
}

void RoomsServer::Run()
{
    _signals.async_wait([this](const asio::error_code& error, int) {
        if (!error)
            Stop();
    });
    Accept();
    Sweep();
    _io.run();
}

void RoomsServer::Accept()
{
    _acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
        if (_stopping)
            return;
        if (!error) {
            if (static_cast<int>(_peers.size()) >= _settings.MaxConnections) {
                LogLine("refused a connection: " + std::to_string(_peers.size()) + " are open");
                Refuse(std::move(socket), "the rooms server is full");
            } else {
                asio::error_code ignored;
                socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                const int id = ++_lastPeerId;
                const auto now = Clock::now();
                auto peer = std::make_shared<Peer>(id, std::move(socket),
                                                   RateLimiter(_settings.RateLimit, 2.0 * _settings.RateLimit, now));
                // Counts the connection itself as a sign of life: with the default time point left
                // here, the next sweep could take the newcomer for silent.
                peer->LastHeard = now;
                _peers.emplace(id, peer);
                _rules.Add(id);
                Read(peer);
            }
        } else {
            // Out of file descriptors, most likely: try again once some may have been closed,
            // rather than spinning on the same failure.
            LogLine("cannot accept a connection: " + error.message());
            _acceptRetry.expires_after(std::chrono::milliseconds(100));
            _acceptRetry.async_wait([this](const asio::error_code& waited) {
                if (!waited && !_stopping)
                    Accept();
            });
            return;
        }
        Accept();
    });
}

void RoomsServer::Refuse(asio::ip::tcp::socket socket, const std::string& reason)
{
    // Socket and frame live in one shared object held by the handler, because the write outlasts
    // this call and a refused connection gets no Peer to own them.
    auto refused = std::make_shared<std::pair<asio::ip::tcp::socket, std::string>>(
        std::move(socket), *FrameOf({ { "ev", "disconnect" }, { "reason", reason } }));
    asio::async_write(refused->first, asio::buffer(refused->second), [refused](const asio::error_code&, std::size_t) {
        asio::error_code ignored;
        refused->first.shutdown(asio::socket_base::shutdown_both, ignored);
        refused->first.close(ignored);
    });
}

void RoomsServer::Read(const PeerHandle& peer)
{
    peer->Socket.async_read_some(asio::buffer(peer->Chunk), [this, peer](const asio::error_code& error, std::size_t count) {
        if (peer->Closed)
            return;
        if (error) {
            Close(peer);
            return;
        }
        // What has come may hold several frames and the start of another: every whole one is
        // handled now, the rest waits. A header is judged as soon as it is in, so at most one
        // frame of the largest size waits here.
        peer->Incoming.append(peer->Chunk.data(), count);
        // Counts the bytes already handled. The views given to OnFrame point into Incoming, so
        // nothing is erased until the loop is done.
        std::size_t used = 0;
        while (peer->Incoming.size() - used >= RoomsFrame::HEADER_BYTES) {
            RoomsFrame::Header header;
            std::copy_n(peer->Incoming.begin() + static_cast<std::ptrdiff_t>(used), RoomsFrame::HEADER_BYTES, header.begin());
            const std::uint32_t length = RoomsFrame::Length(header);
            if (length == 0 || length > _settings.MaxFrameBytes) {
                LogLine("closing player " + std::to_string(peer->Id) + ": a frame of " + std::to_string(length) + " bytes");
                Close(peer,
                      "a frame of " + std::to_string(length) + " bytes is outside 1 to "
                          + std::to_string(_settings.MaxFrameBytes));
                return;
            }
            if (peer->Incoming.size() - used - RoomsFrame::HEADER_BYTES < length)
                break;
            const std::string_view body(peer->Incoming.data() + used + RoomsFrame::HEADER_BYTES, length);
            used += RoomsFrame::HEADER_BYTES + length;
            OnFrame(peer, body);
            if (peer->Closed)
                return;
        }
        peer->Incoming.erase(0, used);
        Read(peer);
    });
}

void RoomsServer::OnFrame(const PeerHandle& peer, std::string_view body)
{
    const auto now = Clock::now();
    // Only a whole frame counts as hearing from the player, and it counts even when the rate limit
    // then drops it, so a flood is not mistaken for silence.
    peer->LastHeard = now;
    if (!peer->Limiter.Take(now)) {
        // One line when the flood starts, not one per message.
        if (!peer->OverRateLimit)
            LogLine("dropping messages from player " + std::to_string(peer->Id) + ": over " + std::to_string(_settings.RateLimit)
                    + " a second");
        peer->OverRateLimit = true;
        return;
    }
    peer->OverRateLimit = false;
    const json request = json::parse(body, nullptr, false);
    if (request.is_discarded() || !_rules.Handle(peer->Id, request, now)) {
        LogLine("closing player " + std::to_string(peer->Id) + ": a malformed message");
        Close(peer, "a malformed message");
    }
}

void RoomsServer::Send(const std::vector<int>& playerIds, const json& message)
{
    const auto frame = FrameOf(message);
    for (int playerId : playerIds)
        if (auto found = _peers.find(playerId); found != _peers.end())
            Write(found->second, frame);
}

void RoomsServer::Write(const PeerHandle& peer, const std::shared_ptr<const std::string>& frame)
{
    if (peer->Closed && !peer->CloseWhenSent)
        return;
    // The frame that would pass the limit is not queued: with 1,048,000 bytes waiting, one of 600
    // makes 1,048,600, over 1,048,576.
    if (peer->UnsentBytes + frame->size() > MAX_UNSENT_BYTES) {
        // Called from inside the rules: the player leaves its room once they are done.
        if (!peer->Closed) {
            LogLine("closing player " + std::to_string(peer->Id) + ": it does not read what it is sent");
            asio::post(_io, [this, peer] { Close(peer); });
        }
        return;
    }
    peer->UnsentBytes += frame->size();
    peer->Unsent.push_back(frame);
    if (!peer->Writing)
        WriteNext(peer);
}

void RoomsServer::WriteNext(const PeerHandle& peer)
{
    // One write at a time: async_write may take several partial sends, and a second one started
    // meanwhile could mix its bytes into the first. The front frame stays in the queue until the
    // handler runs, since the buffer points into it.
    peer->Writing = true;
    asio::async_write(peer->Socket, asio::buffer(*peer->Unsent.front()),
                      [this, peer](const asio::error_code& error, std::size_t) {
                          peer->Writing = false;
                          peer->UnsentBytes -= peer->Unsent.front()->size();
                          peer->Unsent.pop_front();
                          // Writing is already false here, so Close shuts the socket at once
                          // instead of waiting for frames that can no longer go out.
                          if (error) {
                              peer->Unsent.clear();
                              Close(peer);
                              return;
                          }
                          if (!peer->Unsent.empty()) {
                              WriteNext(peer);
                          } else if (peer->CloseWhenSent) {
                              asio::error_code ignored;
                              peer->Socket.shutdown(asio::socket_base::shutdown_both, ignored);
                              peer->Socket.close(ignored);
                          }
                      });
}

void RoomsServer::Close(const PeerHandle& peer, const std::string& reason)
{
    if (!peer->Closed) {
        peer->Closed = true;
        // Removed from _peers before the rules hear of it, so that whatever they send about the
        // departure cannot reach this peer. A second call skips this block, so the rules are told
        // once.
        _peers.erase(peer->Id);
        _rules.Disconnect(peer->Id, Clock::now());
    }
    if (!reason.empty() && !peer->CloseWhenSent) {
        // Set before Write, which would otherwise turn away a frame for a closed peer.
        peer->CloseWhenSent = true;
        Write(peer, FrameOf({ { "ev", "disconnect" }, { "reason", reason } }));
    }
    if (!peer->Writing) {
        asio::error_code ignored;
        peer->Socket.close(ignored);
        return;
    }
    // The last frames go out first; a player who does not take them loses them at the next sweep.
    peer->CloseWhenSent = true;
    _closing.push_back({ peer, Clock::now() });
}

void RoomsServer::Sweep()
{
    const auto now = Clock::now();
    const std::chrono::milliseconds timeout(_settings.HeartbeatTimeoutMs);
    // Collected first, because Close erases from _peers and would upset a loop still walking it.
    std::vector<PeerHandle> silent;
    for (const auto& [id, peer] : _peers)
        if (now - peer->LastHeard > timeout)
            silent.push_back(peer);
    for (const auto& peer : silent) {
        LogLine("closing player " + std::to_string(peer->Id) + ": silent for " + std::to_string(_settings.HeartbeatTimeoutMs)
                + " ms");
        Close(peer);
    }
    std::erase_if(_closing, [&](const auto& closing) {
        // A closing peer gets a quarter of the timeout to take its last frames, 2500 ms by
        // default; one whose socket WriteNext has already closed just leaves the list.
        if (closing.first->Socket.is_open() && now - closing.second < timeout / 4)
            return false;
        asio::error_code ignored;
        closing.first->Socket.close(ignored);
        return true;
    });
    _rules.ExpireEmptyRooms(now);
    // With the default timeout of 10000 ms a sweep comes every 2500 ms, so a silent player goes
    // between about 10 and 12.5 seconds after its last frame.
    _sweep.expires_after(std::max(std::chrono::milliseconds(10), timeout / 4));
    _sweep.async_wait([this](const asio::error_code& error) {
        if (!error && !_stopping)
            Sweep();
    });
}

void RoomsServer::Stop()
{
    LogLine("stopping");
    _stopping = true;
    asio::error_code ignored;
    _acceptor.close(ignored);
    _sweep.cancel();
    _acceptRetry.cancel();
    // Does not go through Close: that would erase from the map during the loop and have the rules
    // handle departures among peers that are all being closed.
    for (const auto& [id, peer] : _peers) {
        peer->Closed = true;
        peer->Socket.close(ignored);
    }
    _peers.clear();
    for (const auto& [peer, since] : _closing)
        peer->Socket.close(ignored);
    _closing.clear();
    _io.stop();
}

void RoomsServer::LogLine(const std::string& line)
{
    _log << line << std::endl;
}

}
