#include "app/GameWorld.h"
#include "services/NoRoomsService.h"
#include "support/CardArtPackage.h"
#include "support/RoomsServerProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace korvel {
namespace {

// A world without screens, for the rooms service its frame loop polls.
GameWorldOptions WorldWithRooms(const TempFolder& folder, const std::string& roomsServer)
{
    return GameWorldOptions { .PersistentFolder = folder.Path(),
                              .PackageFolder = CardArtPackage(),
                              .RoomsServer = roomsServer,
                              .RandomSeed = 5,
                              .GameServices = GameWorldOptions::GameServicesChoice::None,
                              .ScreenSet = GameWorldOptions::Screens::None,
                              .Start = GameWorldOptions::StartUp::Hold };
}

TEST(GameWorldRoomsTest, NoRoomsServerMeansAConnectThatFails)
{
    TempFolder folder;
    GameWorld world(WorldWithRooms(folder, "none"));
    std::vector<std::string> reasons;
    auto subscription = world.Rooms().Disconnected.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
    world.Rooms().Connect();
    world.StepFrame();
    EXPECT_EQ(reasons, std::vector<std::string> { NoRoomsService::REASON });
}

TEST(GameWorldRoomsTest, HeadlessFramesKeepToRealTimeWhileAskingOrInARoom)
{
    RoomsServerProcess server;
    TempFolder folder;
    GameWorld world(WorldWithRooms(folder, server.Address()));
    world.Rooms().SetNickname("ada");
    world.Rooms().Connect();
    ASSERT_TRUE(world.RunUntil([&] { return world.Rooms().IsConnected(); }, 5.0));

    // Connected and idle, as in the menu, a script keeps to the virtual clock.
    auto start = std::chrono::steady_clock::now();
    world.Advance(1.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    // The frame loop polls the service: a room is reached on the virtual clock alone.
    world.Rooms().JoinLobby("PlayerPicker");
    ASSERT_TRUE(world.RunUntil([&] { return world.Rooms().InLobby(); }, 2.0));
    world.Rooms().CreateRoom("ada", 2, 0);
    ASSERT_TRUE(world.RunUntil([&] { return world.Rooms().InRoom(); }, 2.0));
    EXPECT_TRUE(world.Rooms().IsMasterClient());

    // Waiting in the room for the other phone, a second of the virtual clock lasts a second
    // for it too.
    start = std::chrono::steady_clock::now();
    world.Advance(1.0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
}

}
}
