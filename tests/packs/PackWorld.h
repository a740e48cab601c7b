#pragma once
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/FrameLoop.h"
#include "core/RealClock.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"
#include "progress/AchievementsManager.h"
#include "services/HttpClient.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace korvel {

// The packs' test content: a free pack "1" and an advertisement pack "70" (negative Cost),
// packs for sale from 300 to 5000 coins with 3 to 12 cards, three promo packs, twelve
// bronze cards of different names and two gold ones with particle colours.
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
        return content.Build(folder.Path());
    }();
    return package;
}

// A player's persistent folder and the runs of the game on it. Each run starts as the game
// does: settings store, databases, coins, then (with a content server) the online stage and
// the database stage after it.
class PackWorld {
public:
    PackWorld() : _owned(std::in_place), _persistent(_owned->Path()) { StartRun(); }
    // A run on a folder another world owns (a second process on the same player's files).
    explicit PackWorld(std::filesystem::path persistent) : _persistent(std::move(persistent)) { StartRun(); }
    ~PackWorld() { EndRun(); }

    // Ends the current run and starts the next one; with `server` the day's values arrive.
    void StartRun(const ContentServerProcess* server = nullptr)
    {
        EndRun();
        Settings = std::make_unique<SettingsStore>(_persistent, config::DATABASE_KEY);
        Database = std::make_unique<DatabaseManager>(
            *Settings, DatabaseManager::Folders { FileStorage(PackPackage()), FileStorage(_persistent) }, Unseeded, 57,
            config::DATABASE_KEY,
            CatalogueRules { .TransferList = TransferList::Select,
                             .PromoPacks = PromoPacks::Select,
                             .DailyOpponents = DailyOpponents::Select,
                             .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                             .PackDraw = PackDraw::Create });
        Game = std::make_unique<GameManager>(*Settings, *Database);
        Database->OnEnable(GameManager::OnlineDataDownloadDone);
        _http = std::make_unique<HttpClient>();
        DatabaseManager& database = *Database;
        _sync = std::make_unique<OnlineSync>(
            *_http, *Settings, server ? server->BaseUrl() : OnlineSync::NO_SERVER, 57,
            [&database](const std::string& name, const std::vector<std::uint8_t>& bytes) { database.CopyDatabase(name, bytes); },
            [&database](const std::string& name, const std::vector<std::uint8_t>& bytes) { database.CopyCard(name, bytes); },
            [&database](const std::string& name) { return database.IsCardDownloaded(name); });
        RealClock clock;
        FrameLoop loop(clock);
        HttpClient& http = *_http;
        auto polling = loop.On(FramePhase::Services, [&http](double) { http.Poll(); });
        Game->Start(loop.Tasks(), *_sync);
        while (!Database->Loaded() && Database->LoadError().empty() && clock.Now() < 30) {
            loop.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Database->Loaded()) << Database->LoadError();
        Database->OnDisable();
        Achievements = std::make_unique<AchievementsManager>(*Settings, *Database, nullptr);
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

    std::unique_ptr<SettingsStore> Settings;
    Random Unseeded { 42 };
    std::unique_ptr<DatabaseManager> Database;
    std::unique_ptr<GameManager> Game;
    std::unique_ptr<AchievementsManager> Achievements;

private:
    void EndRun()
    {
        Achievements.reset();
        _sync.reset();
        _http.reset();
        Game.reset();
        Database.reset();
        Settings.reset();
    }

    std::optional<TempFolder> _owned;
    std::filesystem::path _persistent;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<OnlineSync> _sync;
};

}
