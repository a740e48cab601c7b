/*
 * Drives the networking of one or more phones against a hub of rooms that lives in the test.
 * Joining and connecting are asked for through the networking manager, and their results are
 * checked after the phone's Rooms has been polled; news of another phone arrives with one's own
 * poll. The Asked list records the requests made, so a test can tell a refused tap from one that
 * began to connect. Phones meet only when they are built on the same hub.
 */
#include "OnlinePhone.h"

#include "data/SettingsKeys.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(NetworkingManagerTest, TheGameVersionIsTheNewerContentsUpdateOrElseTheApplicationsVersion)
{
    // The larger number wins: an update of 57 beats application version 41, while 30 loses to it.
    // Text that is not a number falls back to the application's version.
    struct Case {
        const char* lastDbUpdate;
        int appVersion;
        const char* version;
    } cases[] = {
        { "57", 41, "57" }, { "0", 41, "41" }, { "41", 41, "41" }, { "30", 41, "41" }, { "not a number", 41, "41" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkingManager::GameVersion(c.lastDbUpdate, c.appVersion), c.version) << c.lastDbUpdate;

    // Connecting sends both the nickname and the version from the settings.
    RoomsHub hub;
    OnlinePhone phone(hub, "ana");
    Set(phone.Settings, SettingsKeys::LAST_DB_UPDATE, "57");
    phone.Networking.JoinPlayerPickerLobby();
    EXPECT_EQ(phone.Rooms.Nickname, "ana");
    EXPECT_EQ(phone.Rooms.Version, "57");
}

// The checks run from internet to sign-in to connection to lobby, and the first that fails
// decides. A phone that is connected and signed in but has no internet still gets the internet
// warning.
TEST(NetworkingManagerTest, TheOnlineButtonIsRefusedInOrderUntilTheLobbyIsJoined)
{
    struct Case {
        const char* name;
        bool online;
        const char* user;
        bool connected;
        bool inLobby;
        bool opens;
        const char* warning;
        const char* asked;
    } cases[] = {
        { "no internet, signed out", false, "", false, false, false, NetworkingManager::NO_INTERNET, nullptr },
        { "no internet, signed in", false, "ana", true, false, false, NetworkingManager::NO_INTERNET, nullptr },
        { "signed out", true, "", false, false, false, NetworkingManager::NOT_SIGNED_IN, nullptr },
        { "not connected yet", true, "ana", false, false, false, nullptr, "connect" },
        { "connected", true, "ana", true, false, true, nullptr, "joinLobby PlayerPicker" },
        { "already in the lobby", true, "ana", true, true, false, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        RoomsHub hub;
        OnlinePhone phone(hub, "ana");
        // The state is built up in order, connection first and then the lobby, with a poll after
        // each step to let it take effect.
        if (c.connected) {
            phone.Rooms.Connect();
            phone.Rooms.Poll();
        }
        if (c.inLobby) {
            phone.Rooms.JoinLobby(NetworkingManager::LOBBY);
            phone.Rooms.Poll();
        }
        phone.Online = c.online;
        phone.Services.User = c.user;
        // Setting up the case made requests of its own, so the list is emptied to leave only what
        // the tap asks for.
        phone.Rooms.Asked.clear();

        // Only a connected phone outside the lobby gets true. A tap that has to connect first
        // returns false without a warning, and so does one made when the lobby is already joined.
        EXPECT_EQ(phone.Networking.JoinPlayerPickerLobby(), c.opens) << c.name;
        EXPECT_EQ(phone.Warnings, c.warning ? std::vector<std::string> { c.warning } : std::vector<std::string> {}) << c.name;
        EXPECT_EQ(phone.Rooms.Asked, c.asked ? std::vector<std::string> { c.asked } : std::vector<std::string> {}) << c.name;
    }
}

TEST(NetworkingManagerTest, TheConnectionStartsWhenTheStartUpDataIsInForASignedInPlayer)
{
    struct Case {
        const char* name;
        bool online;
        const char* user;
        bool connects;
    } cases[] = {
        { "online and signed in", true, "ana", true },
        { "no internet", false, "ana", false },
        { "signed out", true, "", false },
    };
    for (const Case& c : cases) {
        RoomsHub hub;
        OnlinePhone phone(hub, c.user);
        phone.Online = c.online;
        GameEvent onlineDone;
        // The manager is given the event before it fires, so it is listening when the start-up
        // data is reported to be in.
        phone.Networking.OnEnable(onlineDone);
        onlineDone.Fire();
        phone.Rooms.Poll();
        EXPECT_EQ(phone.Networking.NetworkingReady(), c.connects) << c.name;
        // Unlike the button, the automatic start stays silent when there is no internet or nobody
        // is signed in.
        EXPECT_TRUE(phone.Warnings.empty()) << c.name;
    }
}

TEST(NetworkingManagerTest, OnlyTheRoomsCreatorHearsOfTheSecondPlayerAndClosesTheRoom)
{
    RoomsHub hub;
    OnlinePhone first(hub, "ana");
    OnlinePhone second(hub, "ben");
    OnlinePhone third(hub, "cai");
    int firstHeard = 0;
    int secondHeard = 0;
    Subscription a = first.Networking.BothPlayersConnected.Subscribe([&] { ++firstHeard; });
    Subscription b = second.Networking.BothPlayersConnected.Subscribe([&] { ++secondHeard; });
    for (OnlinePhone* phone : { &first, &second, &third })
        phone->IntoLobby();

    // Nobody is waiting: the first phone makes a room under its player's name.
    first.Networking.JoinRandomRoom();
    // The random join finds no room, and this poll carries the phone on to creating its own, with
    // room for two players.
    first.Rooms.Poll();
    EXPECT_TRUE(first.Networking.CreatedRoom());
    EXPECT_EQ(first.Rooms.CreatedName, "ana");
    EXPECT_EQ(first.Rooms.CreatedMaxPlayers, 2);
    EXPECT_EQ(first.Rooms.CreatedTimeToLive, 0);

    second.Networking.JoinRandomRoom();
    // The order of the polls matters: the second phone's poll completes its join, and the first
    // phone's poll then brings it the news, on which it closes the room.
    second.Rooms.Poll();
    first.Rooms.Poll();
    EXPECT_FALSE(second.Networking.CreatedRoom());
    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(secondHeard, 0);
    EXPECT_FALSE(hub.RoomOf(first.Rooms)->Open);

    // The closed room is not found again: the third phone makes its own.
    third.Networking.JoinRandomRoom();
    third.Rooms.Poll();
    EXPECT_TRUE(third.Networking.CreatedRoom());
    // Having created a room is not enough; it must also be a different one from the room the first
    // two share.
    EXPECT_NE(hub.RoomOf(third.Rooms), hub.RoomOf(first.Rooms));
}

TEST(NetworkingManagerTest, LeavingAndLosingTheConnectionClearTheFlags)
{
    RoomsHub hub;
    OnlinePhone phone(hub, "ana");
    phone.IntoLobby();
    phone.Networking.JoinRandomRoom();
    phone.Rooms.Poll();
    ASSERT_TRUE(phone.Networking.CreatedRoom());

    phone.Networking.LeaveCurrentRoom();
    phone.Networking.LeaveCurrentLobby();
    EXPECT_FALSE(phone.Networking.CreatedRoom());
    EXPECT_FALSE(phone.Networking.InLobby());
    EXPECT_FALSE(phone.Rooms.InRoom());
    // After a game the button joins the lobby again.
    EXPECT_TRUE(phone.Networking.JoinPlayerPickerLobby());
    phone.Rooms.Poll();

    // A lost connection is connected again by the next tap, not joined to a lobby.
    phone.Rooms.Disconnected.Fire("the server went away");
    EXPECT_FALSE(phone.Networking.NetworkingReady());
    EXPECT_FALSE(phone.Networking.InLobby());
    phone.Rooms.Asked.clear();
    // The tap returns false although it sends a request, because it only starts the connection.
    // The lobby is left for a later tap.
    EXPECT_FALSE(phone.Networking.JoinPlayerPickerLobby());
    EXPECT_EQ(phone.Rooms.Asked, std::vector<std::string> { "connect" });
}

}
}
