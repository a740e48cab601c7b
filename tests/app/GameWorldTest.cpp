#include "app/GameWorld.h"
#include "config/BuildConfig.h"
#include "engine/Button.h"
#include "services/SqlDatabase.h"
#include "core/Log.h"
#include "data/SettingsKeys.h"
#include "home/PreloadController.h"
#include "support/CardArtPackage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

// A game world as the program builds it, on the basic fixture, for a player's folder.
GameWorldOptions GameOn(const TempFolder& folder)
{
    return GameWorldOptions { .PersistentFolder = folder.Path(),
                              .PackageFolder = CardArtPackage(),
                              .RandomSeed = 5,
                              .GameServices = GameWorldOptions::GameServicesChoice::None };
}

long Count(const LogCapture& log, const std::string& line)
{
    return std::count(log.Lines().begin(), log.Lines().end(), line);
}

constexpr const char* DATABASE_LOADED = "DatabaseManager: Database loading done!";

TEST(GameWorldTest, WorldsSideBySideStartOnTheirOwnStagesOnly)
{
    TempFolder firstFolder, secondFolder;
    GameWorld first(GameOn(firstFolder));
    GameWorld second(GameOn(secondFolder));

    // The first world's stages fire the static events while the second has not begun its own.
    ASSERT_TRUE(first.RunToMainMenu());
    EXPECT_EQ(first.CurrentViewName(), "MainMenuView");
    EXPECT_FALSE(second.Database().Loaded()) << "the first world's online stage started the second's databases";
    EXPECT_TRUE(second.Preload()->ActiveSelf());
    EXPECT_EQ(second.CurrentViewName(), "none");

    LogCapture log;
    ASSERT_TRUE(second.RunToMainMenu());
    EXPECT_EQ(Count(log, DATABASE_LOADED), 1) << "the second world's stage loaded the first world's databases again";

    // Nor does a stray event move either of them.
    GameManager::OnlineDataDownloadDone.Fire();
    DatabaseManager::DatabaseLoadingDone.Fire();
    first.Advance(1.0);
    second.Advance(1.0);
    EXPECT_EQ(Count(log, DATABASE_LOADED), 1);
    EXPECT_EQ(first.CurrentViewName(), "MainMenuView");
    EXPECT_EQ(second.CurrentViewName(), "MainMenuView");
}

TEST(GameWorldTest, ADestroyedWorldLeavesNoHandlerOnTheStaticEvents)
{
    const std::size_t online = GameManager::OnlineDataDownloadDone.HandlerCount();
    const std::size_t loading = DatabaseManager::DatabaseLoadingDone.HandlerCount();
    for (const bool started : { false, true }) {
        SCOPED_TRACE(started ? "at the main menu" : "before its first frame");
        TempFolder folder;
        {
            GameWorld world(GameOn(folder));
            EXPECT_GT(GameManager::OnlineDataDownloadDone.HandlerCount(), online);
            EXPECT_GT(DatabaseManager::DatabaseLoadingDone.HandlerCount(), loading);
            if (started) {
                ASSERT_TRUE(world.RunToMainMenu());
            }
        }
        EXPECT_EQ(GameManager::OnlineDataDownloadDone.HandlerCount(), online);
        EXPECT_EQ(DatabaseManager::DatabaseLoadingDone.HandlerCount(), loading);

        // The next world on the same folder hears its own stage and nothing of the one before.
        GameWorld next(GameOn(folder));
        ASSERT_TRUE(next.RunToMainMenu());
        EXPECT_EQ(next.CurrentViewName(), "MainMenuView");
    }
}

// An HTTP client that answers from a table at once and records what it was asked.
class CannedHttpClient final : public IHttpClient {
public:
    std::map<std::string, std::string> Replies;
    std::vector<std::string> Asked;
    int Polls = 0;
    int Waits = 0;

    HttpRequest Get(const std::string& url, std::size_t) override
    {
        Asked.push_back(url);
        auto state = std::make_shared<HttpRequest::State>();
        state->Done = true;
        if (const auto reply = Replies.find(url); reply != Replies.end()) {
            state->Reply.Status = 200;
            state->Reply.Body.assign(reply->second.begin(), reply->second.end());
        } else {
            state->Reply.ConnectionError = true;
        }
        return HttpRequest(state);
    }
    void Poll() override { ++Polls; }
    void WaitForActivity(std::chrono::milliseconds) override { ++Waits; }
};

TEST(GameWorldTest, AServiceSwappedThroughTheOptionsServesTheWholeGame)
{
    // The address is never dialled: every request goes to the test's client.
    const std::string server = "http://content.invalid/";
    CannedHttpClient http;
    http.Replies[server + "korvel23/getTime.php"] = "100\n7\n12\n0\n";
    TempFolder folder;
    GameWorldOptions options = GameOn(folder);
    options.ContentServer = server;
    options.ScreenSet = GameWorldOptions::Screens::None;
    options.Http = &http;
    GameWorld world(options);

    ASSERT_TRUE(world.RunUntilLoaded());
    EXPECT_TRUE(world.Game().InternetUpdateDone());
    EXPECT_EQ(Get(world.Settings(), SettingsKeys::DAY_OF_YEAR), 100);
    EXPECT_EQ(http.Asked,
              (std::vector<std::string> { server + "korvel23/getTime.php", server + "korvel23/brix23Version.txt",
                                          server + "korvel23/getCards.php" }));
    EXPECT_EQ(&world.Http(), &http);
    // Polled once a frame and, headless, waited on.
    const int polls = http.Polls;
    world.Advance(0.5);
    EXPECT_EQ(http.Polls - polls, 30);
    EXPECT_EQ(http.Waits, http.Polls);
}

// A tap whose save the disk refuses: the warning says what did not happen, and the game goes
// on with the balance as stored.
TEST(GameWorldTest, ARefusedSaveIsToldAndTheGameGoesOn)
{
    TempFolder folder;
    GameWorld world(GameOn(folder));
    ASSERT_TRUE(world.RunToMainMenu());
    const int coins = Get(world.Settings(), SettingsKeys::COINS);
    auto& button = world.Engine().Root().Add<Button>("saveButton");
    auto tap = button.Clicked.Subscribe([&world] { world.Game().AddCoins(100); });
    world.Database().SavedConnection().Execute("PRAGMA query_only = 1");

    EXPECT_NO_THROW(button.Click());
    world.Advance(1.0);

    const auto panels = world.OpenPanelNames();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "WarningPanel"), panels.end());
    EXPECT_EQ(world.Script("text WarningPanel/_messageText"),
              "WarningPanel/_messageText = \"The save cannot be written: nothing was changed.\"\n");
    EXPECT_EQ(Get(world.Settings(), SettingsKeys::COINS), coins);
    EXPECT_EQ(world.CurrentViewName(), "MainMenuView");
}

// Another process reading the settings file while the game starts holds its lock for a
// moment; the start waits for it instead of ending with "database is locked".
TEST(GameWorldTest, AStartWaitsForAnotherProcessReadingTheSettings)
{
    TempFolder folder;
    {
        GameWorld first(GameOn(folder));
        ASSERT_TRUE(first.RunToMainMenu());
    }
    std::atomic<bool> reading = false;
    std::thread reader([&] {
        SqlDatabase other(folder.Path() / SettingsStore::FILE_NAME, config::DATABASE_KEY);
        other.Execute("BEGIN");
        auto statement = other.Prepare("SELECT count(*) FROM sqlite_master");
        statement.Step();
        reading = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.Execute("COMMIT");
    });
    while (!reading)
        std::this_thread::yield();
    std::string failure;
    try {
        GameWorld second(GameOn(folder));
        EXPECT_TRUE(second.RunToMainMenu());
        EXPECT_EQ(second.CurrentViewName(), "MainMenuView");
    } catch (const std::exception& error) {
        failure = error.what();
    }
    reader.join();
    EXPECT_EQ(failure, "");
}

}
}
