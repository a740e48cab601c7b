#pragma once
#include "app/GameWorld.h"
#include "data/SettingsKeys.h"
#include "support/ContentServerProcess.h"
#include "support/GameFonts.h"
#include "support/TempFolder.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace korvel {

// The packs' test content: a free pack "1" and an advertisement pack "70" (negative Cost),
// packs for sale from 300 to 5000 coins with 3 to 12 cards, three promo packs, twelve
// bronze cards of different names and two gold ones with particle colours, a prepared squad of
// bronze cards (the day's easy opponent); the game's fonts for the screens.
inline const std::filesystem::path& PackPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("bronze", 1).Quality("gold", 3);
        content.Tables["PlayerQuality"].back()["ParticleVersion"] = "#FF0000,0.5:#00FF00,1";
        auto card = [&content](std::string id, std::string quality, int rating, int value) {
            TestContent::CardRow spec;
            spec.Id = std::move(id);
            spec.ClassId = std::move(quality);
            spec.Rating = rating;
            spec.Value = value;
            content.Card(spec);
        };
        for (int i = 1; i <= 12; ++i)
            card(std::to_string(i), "bronze", 59 + i, 100 * i);
        card("50", "gold", 85, 20000);
        card("51", "gold", 86, 25000);
        auto pack = [&content](std::string id, int playerCount, int cost, std::string isPromo = "0", int dailyCount = 0) {
            TestContent::PackRow spec;
            spec.Id = std::move(id);
            spec.PlayerCount = playerCount;
            spec.Cost = cost;
            spec.IsPromo = std::move(isPromo);
            spec.DailyCount = dailyCount;
            return spec;
        };
        content.Pack(pack("1", 3, -1));
        content.Pack(pack("2", 5, 1000));
        content.Pack(pack("3", 12, 5000));
        content.Pack(pack("4", 4, 1000));
        content.Pack(pack("5", 3, 300));
        auto gold = pack("6", 2, 8000);
        gold.QualityOdds = "0:0:500:500";
        content.Pack(gold);
        content.Pack(pack("20", 3, 2000, "1", 3));
        content.Pack(pack("21", 3, 1500, "1", 2));
        content.Pack(pack("22", 3, 800, "1", 1));
        content.Pack(pack("70", 3, -1));
        // One prepared squad of bronze cards: the day's easy opponent.
        content.Formation("4-4-2");
        std::vector<std::string> eleven;
        for (int i = 1; i <= 11; ++i)
            eleven.push_back(std::to_string(i) + ":bronze");
        content.Squad("Bronze Rovers", "4-4-2", eleven);
        content.Tables["Achievements"].push_back({ { "Id", "squad1" },
                                                   { "Img", 1 },
                                                   { "Name", "First squad" },
                                                   { "Description", "Save a squad" },
                                                   { "Category", "SquadSavedNum" },
                                                   { "Value", 1 },
                                                   { "Reward", "pa#2:1/co#1000" } });
        const auto built = content.Build(folder.Path());
        LinkGameFonts(built);
        return built;
    }();
    return package;
}

// A player's persistent folder and the runs of the game (GameWorld) on it. Each run starts
// as the game does: settings store, coins, then the online stage (against a content server
// or none) and the database stage after it. The logic tests run without screens; the pack
// screens' world asks for an interface of its own.
class PackWorld {
public:
    // What the runs are made with besides the folder and the server.
    struct Interface {
        GameWorldOptions::Screens Screens = GameWorldOptions::Screens::None;
        HouseAdvertising::Options Ads;
    };

    PackWorld() : PackWorld(Interface {}) { }
    // A world whose first run has that interface and, with `server`, the day's values.
    explicit PackWorld(Interface interface, const ContentServerProcess* server = nullptr)
        : _owned(std::in_place), _persistent(_owned->Path()), _interface(interface)
    {
        StartRun(server);
    }
    // A run on a folder another world owns (a second process on the same player's files).
    explicit PackWorld(std::filesystem::path persistent) : _persistent(std::move(persistent)) { StartRun(); }

    // Ends the current run and starts the next one; with `server` the day's values arrive.
    // The managers below (and an interface's screens) are the new run's from then on.
    void StartRun(const ContentServerProcess* server = nullptr)
    {
        _world.reset();
        _world.emplace(GameWorldOptions { .PersistentFolder = _persistent,
                                          .PackageFolder = PackPackage(),
                                          .ContentServer = server ? server->BaseUrl() : OnlineSync::NO_SERVER,
                                          .AppVersion = 57,
                                          .Ads = _interface.Ads,
                                          .GameServices = GameWorldOptions::GameServicesChoice::None,
                                          .ScreenSet = _interface.Screens,
                                          .Unseeded = &Unseeded });
        Settings = &_world->Settings();
        Database = &_world->Database();
        Game = &_world->Game();
        Achievements = &_world->Achievements();
        ASSERT_TRUE(_world->RunUntilLoaded()) << Database->LoadError();
    }

    // A content server for this world's content with the day's values pinned.
    static std::unique_ptr<ContentServerProcess> Server(int dayStamp, int hour = 12)
    {
        return std::make_unique<ContentServerProcess>(
            std::vector<std::string> { "--root", PackPackage().string(), "--day-of-year", "100", "--day-stamp",
                                       std::to_string(dayStamp), "--hour", std::to_string(hour) });
    }

    StorePack& Pack(const char* id) { return *Database->SelectStorePack(id); }
    void SetCoins(int coins) { Game->RemoveCoins(Game->Coins() - coins); }
    int Setting(IntKey key) const { return Get(*Settings, key); }
    const std::filesystem::path& PersistentPath() const { return _persistent; }
    GameWorld& World() { return *_world; }

    // The unseeded generator goes on from run to run, as pack contents do on one device.
    Random Unseeded { 42 };
    // The current run's.
    SettingsStore* Settings = nullptr;
    DatabaseManager* Database = nullptr;
    GameManager* Game = nullptr;
    AchievementsManager* Achievements = nullptr;

private:
    std::optional<TempFolder> _owned;
    std::filesystem::path _persistent;
    Interface _interface;
    std::optional<GameWorld> _world;
};

}
