#pragma once
#include "app/GameWorld.h"
#include "core/Log.h"
#include "data/SettingsKeys.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "support/CardArtPackage.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"
#include "support/WorldData.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace korvel {

// The content and face server over the basic fixture, shared by the tests of a program and
// stopped when it ends.
inline ContentServerProcess& CardContentServer()
{
    static ContentServerProcess server(
        { "--root", CardFixtureFolder().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    return server;
}

// One run of the game as far as the card widget needs it, in a game world without screens: the
// headless app (virtual clock, offscreen frame of 540 x 960), the online stage and the database
// stage over the basic fixture, and the context every card is made with. Online, the day's
// values come from the shared content server and faces from its face address; offline nothing
// is reachable. The world's requests go through the test's own HTTP client, which tells what
// is in flight.
class PlayerControllerWorld {
public:
    enum class Network { Offline, Online };

    explicit PlayerControllerWorld(Network network)
        : _world(GameWorldOptions { .PersistentFolder = _persistent.Path(),
                                    .PackageFolder = CardArtPackage(),
                                    .ContentServer = network == Network::Online ? CardContentServer().BaseUrl()
                                                                                : OnlineSync::NO_SERVER,
                                    .FaceServer = network == Network::Online ? CardContentServer().FaceServerUrl() : "none",
                                    .RandomSeed = 42,
                                    .GameServices = GameWorldOptions::GameServicesChoice::None,
                                    .ScreenSet = GameWorldOptions::Screens::None,
                                    .Http = &Http }),
          Engine(_world.Engine()),
          Data(_world),
          Game(_world.Game()),
          Context(_world.Cards()),
          Faces(_world.Faces())
    {
        if (!_world.RunUntilLoaded())
            throw std::runtime_error("the database stage failed: " + Data.Database->LoadError());
    }

    // A card widget of that layout on the canvas, in a rectangle of design units.
    PlayerController& AddCard(PlayerController::CardLayout layout, const Rect& rect = { 290, 560, 500, 700 },
                              const std::string& name = "card")
    {
        auto& card = Engine.Root().Add<PlayerController>(name, Context, layout);
        card.SetRect(rect);
        Engine.Render();
        return card;
    }

    Player& Card(const std::string& key) { return *Data.Database->SelectSinglePlayer(key); }

    // A face picture as the shared face server draws it for that id.
    std::vector<std::uint8_t> FaceBytes(const std::string& faceId)
    {
        HttpRequest request = Http.Get(CardContentServer().FaceServerUrl() + faceId);
        EXPECT_TRUE(RunUntil([&request] { return request.Done(); }));
        EXPECT_TRUE(request.Reply().Succeeded());
        return request.Reply().Body;
    }

    // Runs frames until `done` holds; false after `limit` seconds of the game's clock.
    bool RunUntil(const std::function<bool()>& done, double limit = 15.0) { return _world.RunUntil(done, limit); }

    template <typename T = Node>
    static T& Part(const Node& card, const std::string& path)
    {
        T* part = card.FindAs<T>(path);
        if (!part)
            throw std::runtime_error("no part " + path);
        return *part;
    }
    static std::string TextOf(const Node& card, const std::string& path) { return Part<RichText>(card, path).Text(); }
    static std::string KeyOf(const Node& card, const std::string& path) { return Part<Image>(card, path).Key(); }

    // The big walkout's cheer, as often as it was played.
    int Cheers() const
    {
        const auto& played = Engine.Sound().PlayedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), SoundManager::CHEER));
    }

    HttpClient Http;

private:
    TempFolder _persistent;
    GameWorld _world;

public:
    App& Engine;
    WorldData Data;
    GameManager& Game;
    PlayerControllerContext& Context;
    FaceLibrary& Faces;
};

}
