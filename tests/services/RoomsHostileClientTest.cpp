/*
 * Starts a rooms server process and plays RoomsClient instances against raw connections that send
 * forged, malformed or excessive traffic. A client finds its own way from Connect into a room
 * through its event subscriptions, and makes progress while a pump loop polls it, so a test must
 * pump after it asks for anything. Raw peers stand outside that loop and write frames to the
 * socket directly. The tests first settle who shares the room, then compare the calls and
 * properties held by the honest side with what it sent itself.
 */
#include "services/RoomsClient.h"
#include "support/RawRoomsPeer.h"
#include "support/RoomsServerProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Gives 25 strings, from "2001:gold" to "2025:gold" for the class "gold", so index 5 holds
// "2006:gold".
json Cards(const std::string& classId)
{
    json cards = json::array();
    for (int i = 0; i < 25; ++i)
        cards.push_back(std::to_string(2001 + i) + ":" + classId);
    return cards;
}

// An honest game's rooms client, with the calls it heard.
struct HonestPhone {
    HonestPhone(const RoomsServerProcess& server, const std::string& nickname)
        : Rooms(RoomsClient::Options { .Address = server.Address() })
    {
        Rooms.SetNickname(nickname);
        Rooms.SetGameVersion("57");
        // The callbacks capture this, so the object has to stay where it was built; a copy's
        // callbacks would still write to the old object.
        Subscriptions.push_back(Rooms.CallReceived.Subscribe([this](const RoomsService::Call& call) { Calls.push_back(call); }));
        Subscriptions.push_back(Rooms.Disconnected.Subscribe([this](const std::string& reason) { Lost = reason; }));
        // The first phone on a fresh server finds no room and lands here to create one; a later
        // phone's random join then finds that room.
        Subscriptions.push_back(
            Rooms.RandomJoinFailed.Subscribe([this] { Rooms.CreateRoom(Rooms.LocalPlayer().Nickname, 2, 0); }));
        Subscriptions.push_back(Rooms.ConnectedToMaster.Subscribe([this] { Rooms.JoinLobby("PlayerPicker"); }));
        Subscriptions.push_back(Rooms.LobbyJoined.Subscribe([this] { Rooms.JoinRandomRoom(); }));
        // Connect comes last, when all handlers are in place, so no event of the chain can be
        // missed: connected, lobby joined, random join, and room creation if that join fails.
        Rooms.Connect();
    }
    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const auto& call : Calls)
            names.push_back(call.Name);
        return names;
    }

    RoomsClient Rooms;
    // Declared after Rooms and therefore destroyed before it, so the subscriptions are gone when
    // the client they came from is torn down.
    std::vector<Subscription> Subscriptions;
    std::vector<RoomsService::Call> Calls;
    std::string Lost;
};

// Returns true as soon as the condition holds, without polling at all if it already does, and
// false once the time is up. The list must name all phones the condition depends on, since a phone
// left out is not polled. The deadline is checked between rounds, so a round in progress can
// overrun it a little.
bool PumpUntil(const std::vector<HonestPhone*>& phones, const std::function<bool()>& done, std::chrono::milliseconds most = 5s)
{
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        for (HonestPhone* phone : phones) {
            phone->Rooms.WaitForActivity(2ms);
            phone->Rooms.Poll();
        }
    }
    return true;
}

// Pumps for a while, for what must not arrive.
void PumpFor(const std::vector<HonestPhone*>& phones, std::chrono::milliseconds duration)
{
    // The condition is never true, so the loop runs to its deadline; the false it returns is
    // expected and dropped.
    PumpUntil(
        phones, [] { return false; }, duration);
}

TEST(RoomsHostileClientTest, ForgedCallsAndPropertiesNeverReachTheHonestPlayer)
{
    RoomsServerProcess server;
    HonestPhone ada(server, "ada");
    ASSERT_TRUE(PumpUntil({ &ada }, [&] { return ada.Rooms.InRoom(); }));

    // The hostile client takes the second place of the honest player's room.
    RawRoomsPeer mallory(server.Port());
    // The id is kept to recognise this peer's entry in the server log further down.
    const int malloryId = mallory.Hello("mallory");
    mallory.Send({ { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    mallory.Send({ { "op", "joinRandomRoom" } });
    ASSERT_TRUE(mallory.ReceiveEvent("roomJoined"));
    // Both sides must agree that the room has two players before anything is forged, or a request
    // could be refused merely because its sender was not in the room yet.
    ASSERT_TRUE(PumpUntil({ &ada }, [&] { return ada.Rooms.Players().size() == 2; }));
    const int adaId = ada.Rooms.LocalPlayer().Id;

    const json picks = { "2001:gold", "x", "x", "x", "x" };
    ada.Rooms.SetLocalProperty("choosenPlayers", picks);
    ada.Rooms.CallOnAll("AllPlayersConnectedRPC", json::array({ Cards("gold") }));
    // Waits until ada's own call and property have come back to her. This fixes the baseline:
    // Calls[0] is the honest call, and anything forged that got through would show as a second
    // call or a changed property.
    ASSERT_TRUE(PumpUntil({ &ada }, [&] { return ada.Calls.size() == 1 && ada.Rooms.PlayerProperty(adaId, "choosenPlayers"); }));

    // Three calls that belong to the master, a write to ada's property under her id, and the
    // closing of the room. The closing stands last because the log is watched for it.
    const std::vector<json> forged = {
        { { "op", "call" }, { "name", "GameOver" }, { "args", json::array() } },
        { { "op", "call" }, { "name", "NextRoundStarted" }, { "args", json::array() } },
        { { "op", "call" }, { "name", "AllPlayersConnectedRPC" }, { "args", json::array({ Cards("silver") }) } },
        { { "op", "setProperty" },
          { "playerId", adaId },
          { "key", "choosenPlayers" },
          { "value", json::array({ "x", "x", "x", "x", "x" }) } },
        { { "op", "hideAndCloseRoom" } },
    };
    for (const json& request : forged)
        ASSERT_TRUE(mallory.Send(request));
    // The requests travel in order on one connection, so the log entry for the last one is the
    // signal to start looking at ada's side.
    ASSERT_TRUE(server.WaitForLog("dropped from player " + std::to_string(malloryId) + ": hideAndCloseRoom"));
    // An absence gives no event to wait for, so ada is polled for a fixed time in which a wrongly
    // passed message could still arrive.
    PumpFor({ &ada }, 100ms);

    EXPECT_EQ(ada.CallNames(), std::vector<std::string> { "AllPlayersConnectedRPC" });
    EXPECT_EQ(ada.Calls[0].Arguments, json::array({ Cards("gold") }));
    EXPECT_EQ(*ada.Rooms.PlayerProperty(adaId, "choosenPlayers"), picks);
    EXPECT_TRUE(ada.Rooms.IsMasterClient());
    // Dropping a forged request leaves the forger connected.
    ASSERT_TRUE(mallory.Send({ { "op", "ping" } }));
    EXPECT_TRUE(mallory.ReceiveEvent("pong"));

    // The master's own calls still pass.
    ada.Rooms.CallOnAll("NextRoundStarted", json::array());
    // Two calls are the opening one and this one.
    ASSERT_TRUE(PumpUntil({ &ada }, [&] { return ada.Calls.size() == 2; }));
}

TEST(RoomsHostileClientTest, AnHonestPairPlaysOnThroughMalformedFramesAndAFlood)
{
    // Both limits are low enough for the test data to break them: a body of 5000 bytes against
    // 4096, and 2000 requests in one go against 50. The honest pair sends a handful of small
    // messages.
    RoomsServerProcess server({ "--rate-limit", "50", "--max-frame-bytes", "4096" });
    HonestPhone ada(server, "ada");
    ASSERT_TRUE(PumpUntil({ &ada }, [&] { return ada.Rooms.InRoom(); }));
    // bo starts after ada has her room; if both connected together, both could find no room and
    // create one of their own.
    HonestPhone bo(server, "bo");
    ASSERT_TRUE(PumpUntil({ &ada, &bo }, [&] { return bo.Rooms.InRoom() && ada.Rooms.Players().size() == 2; }));

    // Hostile connections of all kinds, side by side with the game.
    std::vector<std::unique_ptr<RawRoomsPeer>> hostile;
    // A frame that holds no JSON, a frame over the size limit, four raw bytes sent without Encode,
    // and valid JSON for a call that has no "args".
    const std::vector<std::string> garbage = {
        RoomsFrame::Encode("not json at all"),
        RoomsFrame::Encode(std::string(5000, '{')),
        std::string("\x7f\xff\xff\xff", 4),
        RoomsFrame::Encode(R"({"op":"call","name":"GameOver"})"),
    };
    for (const std::string& bytes : garbage) {
        hostile.push_back(std::make_unique<RawRoomsPeer>(server.Port()));
        hostile.back()->Hello("mallory");
        hostile.back()->SendBytes(bytes);
    }
    // The reference is to the peer that the unique_ptr owns, so it would stay valid even if the
    // vector grew again.
    auto& flooder = *hostile.emplace_back(std::make_unique<RawRoomsPeer>(server.Port()));
    flooder.Hello("flood");
    flooder.Send({ { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    // All frames are joined into one buffer first, so they leave in a single send with no pauses
    // between them.
    std::string flood;
    for (int i = 0; i < 2000; ++i)
        flood += RoomsFrame::Encode(R"({"op":"joinRandomRoom"})");
    flooder.SendBytes(flood);

    // The honest game: five rounds paced by the master, a pick each round from both, the end.
    ada.Rooms.CallOnAll("AllPlayersConnectedRPC", json::array({ Cards("gold") }));
    json adaPicks = json::array({ "x", "x", "x", "x", "x" });
    json boPicks = adaPicks;
    for (int round = 0; round < 5; ++round) {
        ada.Rooms.CallOnAll("NextRoundStarted", json::array());
        // The two take neighbouring cards from a fresh group of five each round: 2001 and 2002 in
        // round 0, 2021 and 2022 in round 4. The picks thus differ in all filled places, and
        // mixing up the players would show.
        adaPicks[round] = Cards("gold")[5 * round];
        boPicks[round] = Cards("gold")[5 * round + 1];
        ada.Rooms.SetLocalProperty("choosenPlayers", adaPicks);
        bo.Rooms.SetLocalProperty("choosenPlayers", boPicks);
        PumpFor({ &ada, &bo }, 20ms);
    }
    ada.Rooms.CallOnAll("GameOver", json::array());
    // Seven calls are the opening one, five rounds and the end.
    ASSERT_TRUE(PumpUntil({ &ada, &bo }, [&] { return ada.Calls.size() == 7 && bo.Calls.size() == 7; }));

    const std::vector<std::string> game = { "AllPlayersConnectedRPC", "NextRoundStarted", "NextRoundStarted", "NextRoundStarted",
                                            "NextRoundStarted",       "NextRoundStarted", "GameOver" };
    EXPECT_EQ(ada.CallNames(), game);
    EXPECT_EQ(bo.CallNames(), game);
    // Each player's picks are read through the other's client, which proves that they crossed the
    // server.
    EXPECT_EQ(*ada.Rooms.PlayerProperty(bo.Rooms.LocalPlayer().Id, "choosenPlayers"), boPicks);
    EXPECT_EQ(*bo.Rooms.PlayerProperty(ada.Rooms.LocalPlayer().Id, "choosenPlayers"), adaPicks);
    EXPECT_EQ(ada.Lost, "");
    EXPECT_EQ(bo.Lost, "");

    // The garbage peers were added first, so their indexes match those of the vector. The flooder
    // comes after them and is not expected to be closed; its excess messages are dropped, which
    // the log shows.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        EXPECT_TRUE(hostile[i]->Closed()) << "garbage " << i;
    EXPECT_TRUE(server.WaitForLog("dropping messages from player"));
    EXPECT_TRUE(server.Running());
}

}
}
