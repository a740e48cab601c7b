/*
 * Plays matchmaking and rounds between real RoomsClient objects and a rooms server running as its
 * own process. Each Phone wraps one client and records its events, while PumpUntil polls the
 * phones in turn until a condition holds, so the whole exchange runs on the test's thread. Meet
 * brings two phones into one room as the starting point of most paired tests. The remaining tests
 * cover failed connections, silence and the service that has no server.
 */
#include "services/NoRoomsService.h"
#include "services/RoomsClient.h"
#include "support/RoomsServerProcess.h"
#include "support/SilentServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// 25 card keys as the game deals them.
json SharedCards()
{
    json cards = json::array();
    // Keys count up from 1001 and alternate: i = 0 gives "1001:silver", i = 1 gives "1002:gold"
    // and i = 24 gives "1025:silver".
    for (int i = 0; i < 25; ++i)
        cards.push_back(std::to_string(1001 + i) + (i % 2 ? ":gold" : ":silver"));
    return cards;
}

// A real client and everything it heard, in order.
struct Phone {
    explicit Phone(const std::string& address, const std::string& nickname, RoomsClient::Options options = {})
    {
        // The address parameter replaces any address in the options, so callers fill in only the
        // timeouts they care about.
        options.Address = address;
        Rooms = std::make_unique<RoomsClient>(options);
        Rooms->SetNickname(nickname);
        Rooms->SetGameVersion("57");
        // The handlers are subscribed before any test calls Connect, so no event can be missed.
        // They capture this, so a Phone must stay where it was built.
        Keep(Rooms->ConnectedToMaster.Subscribe([this] { Heard.push_back("connected"); }));
        Keep(Rooms->Disconnected.Subscribe([this](const std::string& reason) {
            Heard.push_back("disconnected");
            Reason = reason;
        }));
        Keep(Rooms->LobbyJoined.Subscribe([this] { Heard.push_back("lobby"); }));
        Keep(Rooms->RandomJoinFailed.Subscribe([this] { Heard.push_back("random join failed"); }));
        Keep(Rooms->RoomCreated.Subscribe([this] { Heard.push_back("created"); }));
        Keep(Rooms->RoomJoined.Subscribe([this] { Heard.push_back("joined"); }));
        Keep(Rooms->PlayerEntered.Subscribe(
            [this](const RoomsService::Player& player) { Heard.push_back("entered " + player.Nickname); }));
        Keep(Rooms->PlayerLeft.Subscribe(
            [this](const RoomsService::Player& player) { Heard.push_back("left " + player.Nickname); }));
        Keep(Rooms->MasterChanged.Subscribe([this] { Heard.push_back("master changed"); }));
        Keep(Rooms->CallReceived.Subscribe([this](const RoomsService::Call& call) { Calls.push_back(call); }));
    }
    void Keep(Subscription subscription) { Subscriptions.push_back(std::move(subscription)); }
    bool HeardOf(const std::string& what) const { return std::find(Heard.begin(), Heard.end(), what) != Heard.end(); }

    std::unique_ptr<RoomsClient> Rooms;
    // Declared after Rooms and so destroyed before it: the subscriptions end while the client
    // still exists.
    std::vector<Subscription> Subscriptions;
    std::vector<std::string> Heard;
    // Calls are kept whole and apart from Heard, so a test can check their arguments and sender
    // without disturbing the exact event lists.
    std::vector<RoomsService::Call> Calls;
    std::string Reason;
};

// Polls every phone, as each game's frame loop would, until `done` holds or `most` passed.
bool PumpUntil(std::vector<Phone*> phones, const std::function<bool()>& done, std::chrono::milliseconds most = 5s)
{
    const auto deadline = std::chrono::steady_clock::now() + most;
    // The condition is tested before the deadline, so one that already holds returns true without
    // any polling. Only the phones passed in are polled; one left out handles no events meanwhile.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        for (Phone* phone : phones) {
            // The wait is short because the phones take turns: a quiet one holds up the others by
            // about 2 ms a round.
            phone->Rooms->WaitForActivity(2ms);
            phone->Rooms->Poll();
        }
    }
    return true;
}

// Two phones in one room, as matchmaking leaves them: the first created it, the second joined.
struct RoomsClientPair : ::testing::Test {
    // The order matters. The first phone must be told that there is no room to join before it
    // creates one, and the second may ask for a random room only once that room exists; otherwise
    // it would fail to join as well.
    void Meet()
    {
        for (Phone* phone : { &first, &second })
            phone->Rooms->Connect();
        ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return first.Rooms->IsConnected() && second.Rooms->IsConnected(); }));
        first.Rooms->JoinLobby("PlayerPicker");
        ASSERT_TRUE(PumpUntil({ &first }, [&] { return first.Rooms->InLobby(); }));
        first.Rooms->JoinRandomRoom();
        ASSERT_TRUE(PumpUntil({ &first }, [&] { return first.HeardOf("random join failed"); }));
        first.Rooms->CreateRoom("ada", 2, 0);
        ASSERT_TRUE(PumpUntil({ &first }, [&] { return first.Rooms->InRoom(); }));
        second.Rooms->JoinLobby("PlayerPicker");
        ASSERT_TRUE(PumpUntil({ &second }, [&] { return second.Rooms->InLobby(); }));
        second.Rooms->JoinRandomRoom();
        // Both sides are awaited: the second phone may be in the room before the first has heard
        // of it, and the tests compare the player lists on both.
        ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return second.Rooms->InRoom() && first.HeardOf("entered bo"); }));
    }

    // Declared before the phones because their initializers ask for its address; it is also
    // destroyed after them.
    RoomsServerProcess server;
    Phone first { server.Address(), "ada" };
    Phone second { server.Address(), "bo" };
};

TEST_F(RoomsClientPair, MeetInARoomOfTheLobby)
{
    Meet();
    // The creator hears "created" and then "joined" for its own room. The one who joins hears no
    // "entered", neither for itself nor for the player already there.
    EXPECT_EQ(first.Heard,
              (std::vector<std::string> { "connected", "lobby", "random join failed", "created", "joined", "entered bo" }));
    EXPECT_EQ(second.Heard, (std::vector<std::string> { "connected", "lobby", "joined" }));
    for (Phone* phone : { &first, &second }) {
        const auto players = phone->Rooms->Players();
        ASSERT_EQ(players.size(), 2u);
        // Both phones must list the players in the same order, with the creator first.
        EXPECT_EQ(players[0].Nickname, "ada");
        EXPECT_EQ(players[1].Nickname, "bo");
        EXPECT_NE(players[0].Id, players[1].Id);
    }
    EXPECT_EQ(second.Rooms->LocalPlayer().Nickname, "bo");
    EXPECT_EQ(second.Rooms->LocalPlayer().Id, second.Rooms->Players()[1].Id);
    EXPECT_TRUE(first.Rooms->IsMasterClient());
    EXPECT_FALSE(second.Rooms->IsMasterClient());
}

TEST_F(RoomsClientPair, CallsReachBothPlayersWithTheSender)
{
    Meet();
    const int creator = first.Rooms->LocalPlayer().Id;
    // The arguments are an array with one element, which is itself the array of 25 keys. The call
    // comes back to the sender too, so both phones wait for two calls and must get them in the
    // order sent.
    first.Rooms->CallOnAll("AllPlayersConnectedRPC", json::array({ SharedCards() }));
    first.Rooms->CallOnAll("NextRoundStarted", json::array());
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return first.Calls.size() == 2 && second.Calls.size() == 2; }));
    for (Phone* phone : { &first, &second }) {
        EXPECT_EQ(phone->Calls[0].Name, "AllPlayersConnectedRPC");
        EXPECT_EQ(phone->Calls[0].Arguments, json::array({ SharedCards() }));
        EXPECT_EQ(phone->Calls[0].SenderId, creator);
        EXPECT_EQ(phone->Calls[1].Name, "NextRoundStarted");
    }
}

TEST_F(RoomsClientPair, EachSeesTheOthersProperties)
{
    Meet();
    const json picks = { "1001:silver", "x", "x", "x", "x" };
    second.Rooms->SetLocalProperty("choosenPlayers", picks);
    const int bo = second.Rooms->LocalPlayer().Id;
    // The property is set on one client and read on the other by player id, so both have to be
    // pumped until it has travelled through the server.
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return first.Rooms->PlayerProperty(bo, "choosenPlayers").has_value(); }));
    EXPECT_EQ(*first.Rooms->PlayerProperty(bo, "choosenPlayers"), picks);
    // The first player never set the property, so it reads as no value, and the other player's
    // picks do not show up under this id.
    EXPECT_FALSE(first.Rooms->PlayerProperty(first.Rooms->LocalPlayer().Id, "choosenPlayers").has_value());
}

TEST_F(RoomsClientPair, TheMasterPassesOnWhenTheMasterLeaves)
{
    Meet();
    first.Rooms->LeaveRoom();
    first.Rooms->LeaveLobby();
    // Both phones are pumped: the one leaving to finish its requests, the one staying to hear of
    // the change. Waiting for "master changed" also covers "left ada", which is checked next
    // without another wait.
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return second.HeardOf("master changed") && !first.Rooms->InLobby(); }));
    EXPECT_TRUE(second.HeardOf("left ada"));
    EXPECT_TRUE(second.Rooms->IsMasterClient());
    EXPECT_EQ(second.Rooms->Players().size(), 1u);
    EXPECT_FALSE(first.Rooms->InRoom());
    // The new master paces the rounds now.
    second.Rooms->CallOnAll("GameOver", json::array());
    ASSERT_TRUE(PumpUntil({ &second }, [&] { return second.Calls.size() == 1; }));
}

TEST_F(RoomsClientPair, AClosedRoomTakesNobodyElse)
{
    Meet();
    first.Rooms->HideAndCloseRoom();
    Phone third(server.Address(), "cy");
    third.Rooms->Connect();
    ASSERT_TRUE(PumpUntil({ &third }, [&] { return third.Rooms->IsConnected(); }));
    third.Rooms->JoinLobby("PlayerPicker");
    // Sent without waiting for the lobby to be joined, so the requests must take effect in the
    // order they were made. The third phone has the same version and lobby as the pair, so neither
    // of these explains the failed join.
    third.Rooms->JoinRandomRoom();
    ASSERT_TRUE(PumpUntil({ &first, &second, &third }, [&] { return third.HeardOf("random join failed"); }));
    EXPECT_FALSE(third.Rooms->InRoom());
}

TEST_F(RoomsClientPair, OnlyEqualGameVersionsMeet)
{
    // Replaces the "57" that Phone sets, before connecting. The lobby name stays the same for
    // both, so the version alone keeps the second phone out of the first one's room.
    second.Rooms->SetGameVersion("58");
    first.Rooms->Connect();
    second.Rooms->Connect();
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return first.Rooms->IsConnected() && second.Rooms->IsConnected(); }));
    first.Rooms->JoinLobby("PlayerPicker");
    first.Rooms->JoinRandomRoom();
    first.Rooms->CreateRoom("ada", 2, 0);
    ASSERT_TRUE(PumpUntil({ &first }, [&] { return first.Rooms->InRoom(); }));
    second.Rooms->JoinLobby("PlayerPicker");
    second.Rooms->JoinRandomRoom();
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return second.HeardOf("random join failed"); }));
}

TEST_F(RoomsClientPair, AStoppedServerEndsBothConnections)
{
    Meet();
    server.Stop();
    // Each client has to notice the closed connection by itself, so both are pumped until both
    // have reported it.
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return first.HeardOf("disconnected") && second.HeardOf("disconnected"); }));
    EXPECT_EQ(first.Reason, "the rooms server closed the connection");
    EXPECT_FALSE(first.Rooms->IsConnected());
    // Losing the connection also clears the room and lobby state, although neither LeaveRoom nor
    // LeaveLobby was called.
    EXPECT_FALSE(first.Rooms->InRoom());
    EXPECT_FALSE(first.Rooms->InLobby());
}

struct Unreachable {
    const char* Case;
    // Called when its case runs. Two of the functions refer to strings local to the test, which
    // outlive the table.
    std::function<std::string()> Address;
    std::string Reason;
};

TEST(RoomsClient, ConnectingWhereNoServerAnswersSaysWhy)
{
    SilentServer silent;
    // "http://127.0.0.1:PORT/" to "127.0.0.1:PORT".
    const std::string silentAddress = silent.BaseUrl().substr(7, silent.BaseUrl().size() - 8);
    const std::string refusedAddress = RefusedLoopbackUrl().substr(7, RefusedLoopbackUrl().size() - 8);
    const std::vector<Unreachable> cases = {
        { "no port", [] { return std::string("127.0.0.1"); }, "is not HOST:PORT" },
        { "a port out of range", [] { return std::string("127.0.0.1:70000"); }, "is not HOST:PORT" },
        { "nothing listening", [&] { return refusedAddress; }, "cannot reach the rooms server at" },
        { "a server that never answers", [&] { return silentAddress; }, "did not answer within 0.3 s" },
    };
    for (const auto& [name, address, reason] : cases) {
        SCOPED_TRACE(name);
        // The 300 ms is what the last case reads back as "0.3 s", and it is far below the 5 s that
        // PumpUntil allows.
        Phone phone(address(), "ada", { .ConnectTimeout = 300ms });
        phone.Rooms->Connect();
        // A malformed address is reported through Disconnected just like a failed connection, so
        // one loop can check all the cases.
        ASSERT_TRUE(PumpUntil({ &phone }, [&] { return phone.HeardOf("disconnected"); }));
        EXPECT_NE(phone.Reason.find(reason), std::string::npos) << phone.Reason;
        EXPECT_FALSE(phone.Rooms->IsConnected());
    }
}

TEST(RoomsClient, AFullServerSaysSo)
{
    RoomsServerProcess server({ "--max-connections", "1" });
    Phone first(server.Address(), "ada");
    Phone second(server.Address(), "bo");
    first.Rooms->Connect();
    // The first phone must hold the only place before the second tries; otherwise either of them
    // could be the one turned away.
    ASSERT_TRUE(PumpUntil({ &first }, [&] { return first.Rooms->IsConnected(); }));
    second.Rooms->Connect();
    ASSERT_TRUE(PumpUntil({ &first, &second }, [&] { return second.HeardOf("disconnected"); }));
    // The reason given by the server follows the text that a plain close produces.
    EXPECT_EQ(second.Reason, "the rooms server closed the connection: the rooms server is full");
    EXPECT_TRUE(first.Rooms->IsConnected());
}

TEST(RoomsClient, ASilentServerIsNoticedAndPingsKeepAQuietOneAlive)
{
    // The server drops a connection silent for 1 s; the client pings every 100 ms, so an idle
    // client stays, and a client that would wait 10 s for the server notices in 0.5 s.
    RoomsServerProcess server({ "--heartbeat-timeout-ms", "1000" });
    Phone phone(server.Address(), "ada", { .HeartbeatInterval = 100ms, .SilenceTimeout = 500ms });
    phone.Rooms->Connect();
    ASSERT_TRUE(PumpUntil({ &phone }, [&] { return phone.Rooms->IsConnected(); }));
    // Here false is the success: 2.5 s pass without a disconnect, longer than the server's 1 s and
    // the client's 0.5 s, so the pings must have kept both sides content.
    EXPECT_FALSE(PumpUntil(
        { &phone }, [&] { return phone.HeardOf("disconnected"); }, 2500ms));
    EXPECT_TRUE(phone.Rooms->IsConnected());

    // SIGSTOP freezes the process but leaves its sockets open. No close ever arrives, so only the
    // client's own silence timeout can end the connection.
    server.Signal(SIGSTOP);
    ASSERT_TRUE(PumpUntil({ &phone }, [&] { return phone.HeardOf("disconnected"); }));
    EXPECT_EQ(phone.Reason, "the rooms server has been silent for over 0.5 s");
}

TEST(RoomsClient, NoServiceReportsDisconnectedFromPoll)
{
    NoRoomsService rooms;
    std::vector<std::string> reasons;
    auto subscription = rooms.Disconnected.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
    rooms.Connect();
    // Connect itself must not call the handlers; the report waits for the next Poll, as an event
    // from a real client would.
    EXPECT_TRUE(reasons.empty());
    rooms.Poll();
    EXPECT_EQ(reasons, std::vector<std::string> { NoRoomsService::REASON });
    rooms.Poll();
    // One Connect gives one report, so a further Poll adds nothing.
    EXPECT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(rooms.WaitForActivity(10ms));
}

}
}
