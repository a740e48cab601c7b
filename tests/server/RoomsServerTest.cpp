/*
 * Starts a real server process for each test and plays its clients, so that framing, limits,
 * timeouts, log and exit are checked from outside. Tests set a limit through the command line,
 * push requests or raw bytes through a RawRoomsPeer and wait for named events; RoomPair supplies
 * two players already in one room. What no client can see is read from the server's log or its
 * descriptors under /proc. The server runs on real time, so the tests wait with deadlines and
 * polling.
 */
#include "support/RawRoomsPeer.h"
#include "support/RoomsServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Two raw peers in one room: `creator` made it, `joiner` found it.
struct RoomPair {
    // Messages on two connections have no order between them, so the creator's roomJoined is
    // awaited before the joiner asks; otherwise the random join could come before the room exists.
    explicit RoomPair(const RoomsServerProcess& server) : creator(server.Port()), joiner(server.Port())
    {
        creatorId = creator.Hello("ada");
        joinerId = joiner.Hello("bo");
        for (RawRoomsPeer* peer : { &creator, &joiner }) {
            peer->Send({ { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
            peer->ReceiveEvent("lobbyJoined");
        }
        creator.Send({ { "op", "createRoom" }, { "name", "ada" }, { "maxPlayers", 2 }, { "emptyRoomTtlMs", 0 } });
        creator.ReceiveEvent("roomJoined");
        joiner.Send({ { "op", "joinRandomRoom" } });
        // Waiting for playerEntered too means that both sides have heard of the join before a test
        // goes on. A constructor cannot use gtest's ASSERT macros, so the outcome is kept in
        // `joined`, which each test must assert itself.
        joined = joiner.ReceiveEvent("roomJoined").has_value() && creator.ReceiveEvent("playerEntered").has_value();
    }
    RawRoomsPeer creator;
    RawRoomsPeer joiner;
    int creatorId = 0;
    int joinerId = 0;
    bool joined = false;
};

// The server's open file descriptors: its sockets.
std::ptrdiff_t OpenFiles(const RoomsServerProcess& server)
{
    // The folder has one entry per descriptor of any kind, so tests compare two counts instead of
    // reading one as a number of sockets.
    const auto folder = std::filesystem::path("/proc") / std::to_string(server.Pid()) / "fd";
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

// The server still answers a new player.
bool Answers(const RoomsServerProcess& server)
{
    RawRoomsPeer peer(server.Port());
    return peer.Hello("still there") != 0;
}

TEST(RoomsServerTest, TwoPlayersMeetAndCallEachOtherOverTheWire)
{
    RoomsServerProcess server;
    RoomPair pair(server);
    ASSERT_TRUE(pair.joined);
    EXPECT_NE(pair.creatorId, pair.joinerId);
    pair.creator.Send({ { "op", "call" }, { "name", "NextRoundStarted" }, { "args", json::array() } });
    for (RawRoomsPeer* peer : { &pair.creator, &pair.joiner }) {
        const auto call = peer->ReceiveEvent("call");
        ASSERT_TRUE(call);
        EXPECT_EQ(call->at("name"), "NextRoundStarted");
        EXPECT_EQ(call->at("senderId"), pair.creatorId);
    }
}

// `Bytes` goes out as it stands, with no framing added; `Reason` needs to be only a part of the
// text the server gives.
struct BadFrame {
    const char* Case;
    std::string Bytes;
    std::string Reason;
};

TEST(RoomsServerTest, ABadFrameClosesThatConnectionOnly)
{
    RoomsServerProcess server({ "--max-frame-bytes", "1024" });
    RoomPair pair(server);
    ASSERT_TRUE(pair.joined);
    // The first three are sound frames with bad contents. The fourth is one byte over the 1024 set
    // above. The last two are bare four-byte lengths with nothing behind them: 0xffffffff is
    // 4294967295, and the refusal has to come from the length alone, without waiting for a body.
    const std::vector<BadFrame> cases = {
        { "not JSON", RoomsFrame::Encode("{\"op\":"), "a malformed message" },
        { "not an object", RoomsFrame::Encode("[\"hello\"]"), "a malformed message" },
        { "an unknown request", RoomsFrame::Encode(R"({"op":"becomeMaster"})"), "a malformed message" },
        { "a frame over the limit", RoomsFrame::Encode(std::string(1025, ' ')), "a frame of 1025 bytes is outside 1 to 1024" },
        { "an announced length of 4 GiB", std::string("\xff\xff\xff\xff", 4), "a frame of 4294967295 bytes" },
        { "an empty frame", std::string(4, '\0'), "a frame of 0 bytes" },
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        RawRoomsPeer peer(server.Port());
        ASSERT_NE(peer.Hello("mallory"), 0);
        peer.SendBytes(bytes);
        const auto goodbye = peer.ReceiveEvent("disconnect");
        ASSERT_TRUE(goodbye);
        EXPECT_NE(goodbye->at("reason").get<std::string>().find(reason), std::string::npos) << goodbye->dump();
        EXPECT_TRUE(peer.Closed());
    }
    // The pair in its room never heard of any of it.
    pair.joiner.Send({ { "op", "ping" } });
    EXPECT_TRUE(pair.joiner.ReceiveEvent("pong"));
    pair.creator.Send({ { "op", "call" }, { "name", "GameOver" }, { "args", json::array() } });
    // Receive takes the next message whatever its name, so a stray event after the pong would show
    // up here in place of the call.
    const auto call = pair.joiner.Receive();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->at("ev"), "call");
}

TEST(RoomsServerTest, AFloodIsCutToTheRateLimit)
{
    RoomsServerProcess server({ "--rate-limit", "20" });
    RawRoomsPeer peer(server.Port());
    ASSERT_NE(peer.Hello("mallory"), 0);
    std::string flood;
    for (int i = 0; i < 500; ++i)
        flood += RoomsFrame::Encode(R"({"op":"ping"})");
    peer.SendBytes(flood);
    int pongs = 0;
    while (peer.ReceiveEvent("pong", 300ms))
        ++pongs;
    // A burst of twice the rate (the hello took one), and what trickled in while it was read.
    EXPECT_GE(pongs, 30);
    // Twice 20 is 40, less one for the hello leaves 39 pongs. The bound of 50 allows 11 more,
    // about half a second of refill at 20 a second.
    EXPECT_LE(pongs, 50);
    EXPECT_TRUE(server.WaitForLog("dropping messages from player"));
    // The same line is not written for each dropped message.
    const std::string log = server.Output();
    std::size_t lines = 0;
    for (std::size_t at = log.find("dropping messages"); at != std::string::npos; at = log.find("dropping messages", at + 1))
        ++lines;
    // With at most 50 of the 500 pings answered, 450 or more were dropped, so one line for each
    // would go far past this bound.
    EXPECT_LT(lines, 5u);

    // Once the flood is over, the connection is served again.
    std::this_thread::sleep_for(200ms);
    peer.Send({ { "op", "ping" } });
    EXPECT_TRUE(peer.ReceiveEvent("pong"));
}

TEST(RoomsServerTest, ConnectionsBeyondTheCapAreTurnedAway)
{
    RoomsServerProcess server({ "--max-connections", "2" });
    auto first = std::make_unique<RawRoomsPeer>(server.Port());
    RawRoomsPeer second(server.Port());
    ASSERT_NE(first->Hello("ada"), 0);
    ASSERT_NE(second.Hello("bo"), 0);
    {
        // The third peer is turned away without having sent a word: the cap applies on connecting,
        // before any hello.
        RawRoomsPeer third(server.Port());
        const auto goodbye = third.ReceiveEvent("disconnect");
        ASSERT_TRUE(goodbye);
        EXPECT_EQ(goodbye->at("reason"), "the rooms server is full");
        EXPECT_TRUE(third.Closed());
    }
    first.reset();
    // The closed connection's place is free again once the server has seen it go.
    bool admitted = false;
    for (int attempt = 0; attempt < 50 && !admitted; ++attempt) {
        RawRoomsPeer again(server.Port());
        admitted = again.Hello("cy") != 0;
        if (!admitted)
            std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(admitted);
}

TEST(RoomsServerTest, ASilentPlayerIsTakenOutOfItsRoom)
{
    RoomsServerProcess server({ "--heartbeat-timeout-ms", "600" });
    RoomPair pair(server);
    ASSERT_TRUE(pair.joined);
    // The creator keeps pinging; the joiner says nothing more.
    std::optional<json> left;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!left && std::chrono::steady_clock::now() < deadline) {
        // The wait of at most 50 ms paces the loop, so the creator's pings come well inside the
        // 600 ms timeout.
        pair.creator.Send({ { "op", "ping" } });
        left = pair.creator.ReceiveEvent("playerLeft", 50ms);
    }
    ASSERT_TRUE(left);
    EXPECT_EQ(left->at("playerId"), pair.joinerId);
    EXPECT_TRUE(pair.joiner.Closed());
    EXPECT_TRUE(server.WaitForLog("closing player " + std::to_string(pair.joinerId) + ": silent for 600 ms"));
    // The creator, who kept talking, is master of the room alone.
    pair.creator.Send({ { "op", "call" }, { "name", "GameOver" }, { "args", json::array() } });
    EXPECT_TRUE(pair.creator.ReceiveEvent("call"));
}

TEST(RoomsServerTest, APlayerWhoReadsNothingIsDroppedBeforeItsBacklogGrows)
{
    RoomsServerProcess server({ "--rate-limit", "100000", "--heartbeat-timeout-ms", "1000" });
    RoomPair pair(server);
    ASSERT_TRUE(pair.joined);
    // The creator publishes large properties, each once it has seen the last; the joiner never
    // reads.
    const json big = std::string(7000, 'p');
    const auto openBefore = OpenFiles(server);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    std::optional<json> left;
    while (!left && std::chrono::steady_clock::now() < deadline) {
        pair.creator.Send({ { "op", "setProperty" }, { "playerId", pair.creatorId }, { "key", "k" }, { "value", big } });
        // The creator reads on until its own propertyChanged, which keeps its own backlog empty
        // while the joiner's grows. A playerLeft met on the way is kept and ends the outer loop.
        while (auto message = pair.creator.Receive()) {
            if (message->at("ev") == "playerLeft")
                left = message;
            if (message->at("ev") == "propertyChanged")
                break;
        }
    }
    ASSERT_TRUE(left) << server.Output();
    EXPECT_EQ(left->at("playerId"), pair.joinerId);
    // The joiner sends nothing either, so the reason matters: a close for silence would log
    // "silent for" and not this.
    EXPECT_TRUE(server.WaitForLog("closing player " + std::to_string(pair.joinerId) + ": it does not read"));
    // Its connection ends although it never takes what is still on its way.
    for (int wait = 0; wait < 100 && OpenFiles(server) != openBefore - 1; ++wait) {
        // The creator stays: only the joiner's socket may go.
        pair.creator.Send({ { "op", "ping" } });
        // The waits can add up to 100 times 50 ms, far past the 1000 ms timeout, so without a ping
        // in each round the creator would be closed for silence too.
        pair.creator.ReceiveEvent("pong");
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(OpenFiles(server), openBefore - 1) << server.Output();
    EXPECT_EQ(server.Output().find("closing player " + std::to_string(pair.creatorId)), std::string::npos);
    // Comes after the count because it opens a connection of its own, which would change the
    // number of descriptors.
    EXPECT_TRUE(Answers(server));
}

TEST(RoomsServerTest, SigtermStopsTheServerWithPlayersConnected)
{
    RoomsServerProcess server;
    RoomPair pair(server);
    ASSERT_TRUE(pair.joined);
    EXPECT_TRUE(Answers(server));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(pair.creator.Closed());
    EXPECT_NE(server.Output().find("stopping"), std::string::npos);
}

TEST(RoomsServerTest, BadCommandLinesAreRefused)
{
    for (const std::vector<std::string>& arguments :
         { std::vector<std::string> { "--max-connections", "0" }, { "--rate-limit", "many" }, { "--colour", "red" } }) {
        // The server is built inside the macro because the refusal shows as an exception from its
        // constructor. The three lines hold a value out of range, one that is no number and an
        // unknown option.
        EXPECT_THROW(RoomsServerProcess server(arguments), std::runtime_error) << arguments[0];
    }
}

}
}
