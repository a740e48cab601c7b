/*
 * Tests the coin balance, the rewards and the first stages of the start-up. The fixture puts a
 * GameManager on a fresh world's settings and database, with a top menu that merely remembers its
 * texts. A reward goes through a SaveChange that the database applies, and the manager then brings
 * its balance and the menu up to date. The start-up tests step a TaskScheduler by hand, frame by
 * frame, with no server to reach.
 */
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "core/Log.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "services/HttpClient.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Keeps the last text it was given, so a test can tell whether the manager refreshed the menu by
// itself.
struct RecordingTopMenu : TopMenuTexts {
    void SetCoinsText(const std::string& text) override { Coins = text; }
    void SetClubNameText(const std::string& text) override { ClubName = text; }
    std::string Coins;
    std::string ClubName;
};

class GameManagerTest : public SuiteWorld<GameManagerTest> {
public:
    // The smallest content the rewards need: one gold card, an ordinary pack 2 and a promo pack 20
    // limited to three a day.
    static TestContent Content()
    {
        TestContent content;
        content.Quality("gold", 3);
        content.Card({ .Id = "158", .ClassId = "gold" });
        content.Pack({ .Id = "2" }).Pack({ .Id = "20", .IsPromo = "1", .DailyCount = 3 });
        return content;
    }

protected:
    void SetUp() override
    {
        // The base goes first, as it makes the _world that the next line takes its settings and
        // database from.
        SuiteWorld::SetUp();
        _game = std::make_unique<GameManager>(*_world->Settings, *_world->Database);
        _game->SetTopMenu(&_topMenu);
    }

    std::unique_ptr<GameManager> _game;
    RecordingTopMenu _topMenu;
};

TEST_F(GameManagerTest, NewPlayerStartsWith50000AndBalanceIsStored)
{
    EXPECT_EQ(GameManager::Instance(), _game.get());
    EXPECT_EQ(_game->Coins(), 50000);
    _game->UpdateCoins();
    EXPECT_EQ(_topMenu.Coins, "50,000 <sprite=0>");
    _game->UpdateClubName();
    EXPECT_EQ(_topMenu.ClubName, "korvel fc");

    _game->RemoveCoins(1234);
    // A second manager on the same settings reads the balance afresh: 50000 - 1234 = 48766, so the
    // removal was stored at once.
    GameManager reloaded(*_world->Settings, *_world->Database);
    EXPECT_EQ(reloaded.Coins(), 48766);
}

TEST_F(GameManagerTest, CoinTextsAndBalanceChecks)
{
    struct Case {
        int coins;
        const char* text;
    };
    // A single digit other than 0 gets a leading zero, so 7 is "07" while 0 stays "0". Thousands
    // are parted by commas.
    for (const Case& c : { Case { 0, "0 <sprite=0>" }, Case { 7, "07 <sprite=0>" }, Case { 2500, "2,500 <sprite=0>" },
                           Case { 1234567, "1,234,567 <sprite=0>" } })
        EXPECT_EQ(CoinsText(c.coins), c.text);

    // Brings the balance to exactly 5000, to test both sides of the limit: a price equal to the
    // balance can be paid, one coin more can't.
    _game->RemoveCoins(_game->Coins() - 5000);
    EXPECT_TRUE(_game->HasEnoughCoins(5000));
    EXPECT_FALSE(_game->HasEnoughCoins(5001));
    _game->RemoveCoins(5000);
    // Nothing called UpdateCoins here, so RemoveCoins has refreshed the menu itself.
    EXPECT_EQ(_topMenu.Coins, "0 <sprite=0>");
}

TEST_F(GameManagerTest, RewardsOfEveryKind)
{
    auto& db = *_world->Database;
    // Two letters before the # choose the kind: "co" an amount, "pa" a pack's id and count, "pl" a
    // card's id and class.
    _game->DropSelectedReward("co#12500");
    EXPECT_EQ(_game->Coins(), 62500);
    _game->DropSelectedReward("pa#20:1");
    EXPECT_EQ(db.SelectStorePack("20")->Count, 1);
    EXPECT_EQ(db.SelectStorePack("20")->BoughtCount, 1) << "promo rewards count towards the day's purchases";
    _game->DropSelectedReward("pl#158:gold");
    EXPECT_EQ(db.SelectSinglePlayer("158:gold")->SavedCount, 1);
    // An unknown kind is passed over without an error and leaves the balance alone.
    _game->DropSelectedReward("xx#1");
    EXPECT_EQ(_game->Coins(), 62500);

    for (const char* reward : { "co#5000", "pa#2:1" })
        _game->DropSelectedReward(reward);
    EXPECT_EQ(_game->Coins(), 67500);
    EXPECT_EQ(db.SelectStorePack("2")->Count, 1);
}

TEST_F(GameManagerTest, EveryCommittedChangeBringsTheBalanceAndTheTopMenuUpToDate)
{
    auto& db = *_world->Database;
    // Another run on the same files has spent coins since this one read the balance.
    Set(*_world->Settings, SettingsKeys::COINS, 700);
    SaveChange change;
    // Given a change, the call only adds to it. Nothing is granted until Apply, so several rewards
    // can be stored together.
    _game->DropSelectedReward("co#300", change);
    _game->DropSelectedReward("pa#2:1", change);
    EXPECT_EQ(_game->Coins(), 50000) << "building a change grants nothing";
    db.Apply(change);
    // The 300 is added to the stored 700, not to the 50000 this manager still held, so the other
    // run's spending isn't undone.
    EXPECT_EQ(_game->Coins(), 1000);
    EXPECT_EQ(_topMenu.Coins, "1,000 <sprite=0>");
    EXPECT_EQ(db.SelectStorePack("2")->Count, 1);

    // A change that fails leaves the balance as stored.
    db.SavedConnection().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON savedStorePacks BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The trigger makes any update of the packs' table fail, and the error has to reach the
    // caller.
    EXPECT_ANY_THROW(_game->DropSelectedReward("pa#2:1"));
    // The coins are in the same change as the pack that fails, so they must not be stored either:
    // all of it or nothing.
    EXPECT_ANY_THROW(db.Apply(SaveChange().AddCoins(500).AddPacks(*db.SelectStorePack("2"), 1)));
    EXPECT_EQ(_game->Coins(), 1000);
    EXPECT_EQ(Get(*_world->Settings, SettingsKeys::COINS), 1000);
    EXPECT_EQ(_topMenu.Coins, "1,000 <sprite=0>");
}

TEST_F(GameManagerTest, OnlineStageEndsOneFrameLaterWithItsEvent)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    int done = 0;
    // The event is static and shared, so the subscription is kept in a variable to hold for the
    // length of the test.
    auto subscription = GameManager::OnlineDataDownloadDone.Subscribe([&] { ++done; });
    LogCapture log;
    HttpClient http;
    auto install = [](const OnlineSync::Bytes&, const OnlineSync::Bytes&) { return false; };
    auto store = [](const std::string&, const OnlineSync::Bytes&) {};
    // With NO_SERVER the stage has nothing to download, and the callbacks can be stubs that do
    // nothing.
    OnlineSync sync(http, *_world->Settings, OnlineSync::NO_SERVER, 57, install, store, [](const std::string&) { return false; });
    _game->Start(tasks, sync);
    EXPECT_EQ(done, 0) << "subscribers that come later in the same frame must not miss it";
    // Ten frames at most, so an event that never comes fails the test instead of hanging it.
    for (int frame = 0; frame < 10 && done == 0; ++frame)
        tasks.Step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("GameManager: Online loading done!"));
    // The stage ending and an update having arrived are two things: the event comes although
    // nothing was downloaded.
    EXPECT_FALSE(_game->InternetUpdateDone());
}

}
}

namespace korvel {
namespace {

// The start-up's stages: the online stage ends, the database stage runs on its event and
// announces the loaded catalogues, all within a few frames when there is no server.
TEST(StartupStages, OnlineDoneStartsTheDatabaseStage)
{
    DataWorld world(std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic");
    GameManager game(*world.Settings, *world.Database);
    // Ties the database stage to the event. This has to come before Start, or the event could pass
    // with nobody listening.
    world.Database->OnEnable(GameManager::OnlineDataDownloadDone);
    int loaded = 0;
    auto subscription = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { ++loaded; });

    VirtualClock clock;
    TaskScheduler tasks(clock);
    HttpClient http;
    auto install = [](const OnlineSync::Bytes&, const OnlineSync::Bytes&) { return false; };
    auto store = [](const std::string&, const OnlineSync::Bytes&) {};
    OnlineSync sync(http, *world.Settings, OnlineSync::NO_SERVER, 57, install, store, [](const std::string&) { return false; });
    game.Start(tasks, sync);
    // Time moves on by a sixtieth of a second before each step, as in a running game, until the
    // catalogues are announced or ten frames have passed.
    for (int frame = 0; frame < 10 && loaded == 0; ++frame) {
        clock.Advance(1.0 / 60);
        tasks.Step();
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(world.Database->Loaded());
    // Loading the database does not depend on a successful update, so the game starts offline with
    // its first balance.
    EXPECT_FALSE(game.InternetUpdateDone());
    EXPECT_EQ(game.Coins(), 50000);
}

}
}
