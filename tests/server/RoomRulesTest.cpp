/*
 * Checks the room rules in-process, with no sockets: a JSON request goes in with a player id and a
 * clock value, and what the rules send or log comes back through two callbacks into `sent` and
 * `logged`. Tests read these records through Events and Last and empty them with Clear, so that an
 * expectation covers just the steps since. The clock never moves by itself; a test passes a later
 * time where it needs one. True from Ask means the request was well formed, not that it was
 * granted: a refusal is a logged line with no message.
 */
#include "RoomRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

using nlohmann::json;

// Keys count up from "1001:gold", so index 3 holds "1004:gold", the one the bad-key cases below
// overwrite. The default of 25 is the number the rules accept; 24 is refused.
json Cards(int count = 25)
{
    json cards = json::array();
    for (int i = 0; i < count; ++i)
        cards.push_back(std::to_string(1001 + i) + ":gold");
    return cards;
}

// The rules with the messages they send kept per player, and three greeted players in the
// lobby "PlayerPicker" of game version 57: 1 and 2 share a room made by 1, 3 waits outside.
struct RoomRulesTest : ::testing::Test {
    RoomRulesTest()
    {
        for (int id : { 1, 2, 3 }) {
            Greet(id);
            Ask(id, { { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
        }
    }

    void Greet(int id, const std::string& version = "57")
    {
        rules.Add(id);
        Ask(id, { { "op", "hello" }, { "nickname", "player " + std::to_string(id) }, { "gameVersion", version } });
    }
    bool Ask(int id, const json& request) { return rules.Handle(id, request, now); }
    void Create(int id, int maxPlayers = 2, int timeToLiveMs = 0)
    {
        // A failed ASSERT_TRUE in a helper leaves the helper only, so the calling test runs on and
        // may fail again further down.
        ASSERT_TRUE(Ask(
            id,
            { { "op", "createRoom" }, { "name", "room" }, { "maxPlayers", maxPlayers }, { "emptyRoomTtlMs", timeToLiveMs } }));
    }
    void JoinRandom(int id) { ASSERT_TRUE(Ask(id, { { "op", "joinRandomRoom" } })); }
    void Pair()
    {
        // Player 1 creates and so is master; player 2 takes the second and last place. Clearing
        // afterwards lets a test count messages and log lines from zero.
        Create(1);
        JoinRandom(2);
        Clear();
    }
    void Call(int id, const std::string& name, const json& arguments)
    {
        ASSERT_TRUE(Ask(id, { { "op", "call" }, { "name", name }, { "args", arguments } }));
    }
    // The events player `id` was sent, by name.
    std::vector<std::string> Events(int id) const
    {
        std::vector<std::string> events;
        for (const auto& [to, message] : sent)
            if (to == id)
                events.push_back(message.at("ev").get<std::string>());
        return events;
    }
    // The reference points into `sent`, so it holds only until the next message is recorded or
    // Clear runs.
    const json& Last(int id) const
    {
        for (auto message = sent.rbegin(); message != sent.rend(); ++message)
            if (message->first == id)
                return message->second;
        throw std::runtime_error("nothing was sent to player " + std::to_string(id));
    }
    void Clear()
    {
        sent.clear();
        logged.clear();
    }

    // Declared before `rules`, along with `logged`, so that both exist by the time the callbacks
    // can run and outlive the object holding those callbacks.
    std::vector<std::pair<int, json>> sent;
    std::vector<std::string> logged;
    RoomRules::Clock::time_point now {};
    RoomRules rules { [this](const std::vector<int>& to, const json& message) {
                         for (int id : to)
                             sent.emplace_back(id, message);
                     },
                      [this](const std::string& line) { logged.push_back(line); } };
};

TEST_F(RoomRulesTest, ARandomJoinFindsAnOpenRoomOfTheSameLobbyAndVersionOnly)
{
    JoinRandom(1);
    EXPECT_EQ(Events(1).back(), "randomJoinFailed");
    Create(1);
    EXPECT_EQ(Events(1),
              (std::vector<std::string> { "connected", "lobbyJoined", "randomJoinFailed", "roomCreated", "roomJoined" }));

    // Another game version and another lobby see nothing.
    Greet(4, "58");
    // Player 4 shares the lobby name but not the version, player 5 the version but not the lobby.
    // The room still has a free place, so only that one difference can explain each failure.
    Ask(4, { { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    JoinRandom(4);
    Greet(5);
    Ask(5, { { "op", "joinLobby" }, { "lobby", "Other" } });
    JoinRandom(5);
    EXPECT_EQ(Events(4).back(), "randomJoinFailed");
    EXPECT_EQ(Events(5).back(), "randomJoinFailed");

    JoinRandom(2);
    // `room` refers into `sent`, so it is read before JoinRandom(3) adds another message and may
    // move the storage.
    const json& room = Last(2).at("room");
    EXPECT_EQ(Last(2).at("ev"), "roomJoined");
    EXPECT_EQ(room.at("masterId"), 1);
    ASSERT_EQ(room.at("players").size(), 2u);
    EXPECT_EQ(room.at("players")[1].at("nickname"), "player 2");
    EXPECT_EQ(Last(1).at("ev"), "playerEntered");
    EXPECT_EQ(Last(1).at("player").at("id"), 2);

    // Two is the most.
    JoinRandom(3);
    EXPECT_EQ(Events(3).back(), "randomJoinFailed");
}

TEST_F(RoomRulesTest, AHiddenAndClosedRoomIsNotFoundAndOnlyItsMasterMayCloseIt)
{
    // Three places, so fullness cannot be mistaken for closing: when 4 tries at the end, 1 has
    // left and 2 of 3 places are taken, and only the closing can keep 4 out.
    Create(1, 3);
    JoinRandom(2);
    Clear();
    ASSERT_TRUE(Ask(2, { { "op", "hideAndCloseRoom" } }));
    EXPECT_EQ(logged.size(), 1u);
    JoinRandom(3);
    EXPECT_EQ(Last(3).at("ev"), "roomJoined") << "a player who is not the master closed the room";

    Greet(4);
    Ask(4, { { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    Ask(1, { { "op", "leaveRoom" } });
    // 2 came first after the creator, so 2 is the master now and may close the room.
    ASSERT_TRUE(Ask(2, { { "op", "hideAndCloseRoom" } }));
    JoinRandom(4);
    EXPECT_EQ(Last(4).at("ev"), "randomJoinFailed");
}

TEST_F(RoomRulesTest, TheMasterPassesOnWhenTheMasterLeavesOrGoes)
{
    // The disconnect round runs last because it takes player 1 away, while the leaveRoom round
    // hands both players on to the next.
    for (const bool disconnects : { false, true }) {
        SCOPED_TRACE(disconnects ? "disconnect" : "leaveRoom");
        Create(1);
        JoinRandom(2);
        Clear();
        if (disconnects)
            rules.Disconnect(1, now);
        else
            Ask(1, { { "op", "leaveRoom" } });
        EXPECT_EQ(Events(2), (std::vector<std::string> { "playerLeft", "masterChanged" }));
        EXPECT_EQ(Last(2).at("masterId"), 2);
        EXPECT_EQ(Events(1), disconnects ? std::vector<std::string> {} : std::vector<std::string> { "roomLeft" });
        Clear();
        // GameOver is taken from the master alone, so its delivery shows that the right itself
        // moved and not just the announcement.
        Call(2, "GameOver", json::array());
        EXPECT_EQ(Last(2).at("ev"), "call") << "the new master may end the game";
        Ask(2, { { "op", "leaveRoom" } });
        EXPECT_EQ(rules.RoomCount(), 0u) << "an empty room of time-to-live 0 stays";
        if (disconnects)
            break;
        Ask(1, { { "op", "leaveLobby" } });
        Ask(1, { { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    }
}

TEST_F(RoomRulesTest, AnEmptyRoomWithATimeToLiveWaitsThatLong)
{
    Create(1, 2, 1000);
    Ask(1, { { "op", "leaveRoom" } });
    rules.ExpireEmptyRooms(now + std::chrono::milliseconds(999));
    EXPECT_EQ(rules.RoomCount(), 1u);
    JoinRandom(2);
    EXPECT_EQ(Last(2).at("room").at("masterId"), 2);
    Ask(2, { { "op", "leaveRoom" } });
    // Every request ran at the same `now`, so the second emptying also counts from there. The
    // limit is inclusive: 999 ms keeps the room, 1000 ms removes it.
    rules.ExpireEmptyRooms(now + std::chrono::milliseconds(1000));
    EXPECT_EQ(rules.RoomCount(), 0u);
}

TEST_F(RoomRulesTest, APlayerSetsOnlyItsOwnPropertiesAndLeavesThemBehind)
{
    Pair();
    const json picks = { "1001:gold", "x", "x", "x", "x" };
    ASSERT_TRUE(Ask(2, { { "op", "setProperty" }, { "playerId", 2 }, { "key", "choosenPlayers" }, { "value", picks } }));
    for (int id : { 1, 2 }) {
        EXPECT_EQ(Last(id).at("ev"), "propertyChanged");
        EXPECT_EQ(Last(id).at("playerId"), 2);
        EXPECT_EQ(Last(id).at("value"), picks);
    }
    Clear();
    ASSERT_TRUE(Ask(2, { { "op", "setProperty" }, { "playerId", 1 }, { "key", "choosenPlayers" }, { "value", picks } }));
    EXPECT_TRUE(sent.empty()) << "a property was set for another player";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("for player 1"), std::string::npos) << logged[0];

    // Too much in all is refused; the value before stays.
    ASSERT_TRUE(Ask(2,
                    { { "op", "setProperty" },
                      { "playerId", 2 },
                      { "key", "big" },
                      { "value", std::string(RoomRules::MAX_PROPERTY_BYTES, 'a') } }));
    EXPECT_TRUE(sent.empty());

    // The next room does not show the picks of this game.
    Ask(2, { { "op", "leaveRoom" } });
    // With both players out, the first room (time-to-live 0) is gone, and player 3's room is the
    // only one player 2 can find.
    Ask(1, { { "op", "leaveRoom" } });
    Create(3);
    JoinRandom(2);
    EXPECT_EQ(Last(2).at("room").at("players")[1].at("properties"), json::object());
}

// The loop over the cases unpacks these by position, so a field added or moved here has to be
// matched in the structured binding there.
struct CallCase {
    const char* Case;
    int Sender;
    std::string Name;
    json Arguments;
    bool Delivered;
};

TEST_F(RoomRulesTest, OnlyTheRightPlayerMakesEachCallWithTheArgumentsTheGameSends)
{
    // The cases run in order against one room and build on each other: the creator's cards are
    // still accepted after the refused tries, and "the cards again" is refused because that
    // delivery went before it. The valid argument list holds one element, itself the list of 25
    // keys; Cards() passed bare would be 25 arguments.
    const std::vector<CallCase> cases = {
        { "the cards from the joiner", 2, "AllPlayersConnectedRPC", json::array({ Cards() }), false },
        { "24 cards", 1, "AllPlayersConnectedRPC", json::array({ Cards(24) }), false },
        { "the cards not wrapped", 1, "AllPlayersConnectedRPC", Cards(), false },
        { "a second argument", 1, "AllPlayersConnectedRPC", json::array({ Cards(), 1 }), false },
        { "a key without class", 1, "AllPlayersConnectedRPC",
          [] {
              // Just the fourth of 25 keys is spoiled, so the count still fits and only the form
              // of that key can cause the refusal. The next three cases work the same way.
              json a = Cards();
              a[3] = "1004:";
              return json::array({ a });
          }(),
          false },
        { "a key without colon", 1, "AllPlayersConnectedRPC",
          [] {
              json a = Cards();
              a[3] = "1004";
              return json::array({ a });
          }(),
          false },
        { "a key with a separator", 1, "AllPlayersConnectedRPC",
          [] {
              json a = Cards();
              a[3] = "1:2:3";
              return json::array({ a });
          }(),
          false },
        { "a number for a key", 1, "AllPlayersConnectedRPC",
          [] {
              json a = Cards();
              a[3] = 1004;
              return json::array({ a });
          }(),
          false },
        { "the cards from the creator", 1, "AllPlayersConnectedRPC", json::array({ Cards() }), true },
        { "the cards again", 1, "AllPlayersConnectedRPC", json::array({ Cards() }), false },
        { "a round from the master", 1, "NextRoundStarted", json::array(), true },
        { "a round from the other player", 2, "NextRoundStarted", json::array(), false },
        { "a round with an argument", 1, "NextRoundStarted", json::array({ 1 }), false },
        { "the end from the other player", 2, "GameOver", json::array(), false },
        { "the end with an argument", 1, "GameOver", json::array({ "won" }), false },
        { "the end from the master", 1, "GameOver", json::array(), true },
        { "a call the game does not make", 1, "GiveCoins", json::array(), false },
    };
    Pair();
    for (const auto& [name, sender, call, arguments, delivered] : cases) {
        SCOPED_TRACE(name);
        Clear();
        Call(sender, call, arguments);
        if (!delivered) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(logged.size(), 1u);
            continue;
        }
        EXPECT_TRUE(logged.empty());
        for (int id : { 1, 2 }) {
            ASSERT_EQ(Events(id), std::vector<std::string> { "call" });
            EXPECT_EQ(Last(id).at("name"), call);
            EXPECT_EQ(Last(id).at("args"), arguments);
            EXPECT_EQ(Last(id).at("senderId"), sender);
        }
    }
}

TEST_F(RoomRulesTest, MalformedRequestsAreToldApartFromRefusedOnes)
{
    Pair();
    // The shape of a request is judged before the player's standing. Player 2 has already said
    // hello, yet the overlong name makes the last request malformed, while a second hello with a
    // short name is merely refused below.
    const std::vector<json> malformed = {
        json::array({ "op", "call" }),
        { { "name", "GameOver" } },
        { { "op", 5 } },
        { { "op", "becomeMaster" } },
        { { "op", "call" }, { "name", "GameOver" } },
        { { "op", "call" }, { "name", "GameOver" }, { "args", "none" } },
        { { "op", "setProperty" }, { "playerId", "2" }, { "key", "k" }, { "value", 1 } },
        { { "op", "setProperty" }, { "playerId", 2 }, { "key", "" }, { "value", 1 } },
        { { "op", "createRoom" }, { "name", "r" }, { "maxPlayers", 2.5 }, { "emptyRoomTtlMs", 0 } },
        { { "op", "hello" }, { "nickname", std::string(RoomRules::MAX_NAME_BYTES + 1, 'n') }, { "gameVersion", "57" } },
    };
    for (const json& request : malformed)
        EXPECT_FALSE(Ask(2, request)) << request.dump();
    EXPECT_TRUE(sent.empty());

    // Well-formed but out of place: dropped with a line, the player stays.
    rules.Add(9);
    // Player 9 has not said hello, 2 has already, 2 is in a room when it asks for another, 3 is in
    // none to leave or call in, and 100 is more places than the rules allow.
    const std::vector<std::pair<int, json>> refused = {
        { 9, { { "op", "joinLobby" }, { "lobby", "PlayerPicker" } } },
        { 2, { { "op", "hello" }, { "nickname", "again" }, { "gameVersion", "57" } } },
        { 2, { { "op", "joinRandomRoom" } } },
        { 3, { { "op", "leaveRoom" } } },
        { 3, { { "op", "call" }, { "name", "GameOver" }, { "args", json::array() } } },
        { 3, { { "op", "createRoom" }, { "name", "r" }, { "maxPlayers", 100 }, { "emptyRoomTtlMs", 0 } } },
    };
    for (const auto& [id, request] : refused)
        EXPECT_TRUE(Ask(id, request)) << request.dump();
    EXPECT_TRUE(sent.empty());
    // `logged` was last cleared in Pair, so six lines for six refusals also means that the
    // malformed requests logged nothing.
    EXPECT_EQ(logged.size(), refused.size());
}

}
}
