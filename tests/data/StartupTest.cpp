/*
 * Runs the data side of a start against the packaged files of a fixture folder and checks what
 * ends up in the player's folder, the settings, the log and memory. The usual path is a first
 * Start, a change or damage made to files or settings, then a Restart that must react to it. Both
 * starts share one folder and its settings, which is how versions, seeds and the save carry over.
 * Tests that edit a working database file drop the database manager first.
 */
#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "packs/PackDraw.h"
#include "services/SqlDatabase.h"
#include "support/DataWorld.h"
#include "support/PngBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace korvel {
namespace {

namespace fs = std::filesystem;

const fs::path BASIC = fs::path(KORVEL_FIXTURES_DIR) / "basic";

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held and makes its folder when needed. An empty text leaves a file of
// 0 bytes, which is how the tests below make an unusable catalogue.
void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Startup, FirstStartWithoutNetworkCopiesAndLoads)
{
    DataWorld world(BASIC);
    int loadingDone = 0;
    // The event belongs to the class, not to one manager, so it can be subscribed to before the
    // world starts and the load is not missed.
    auto subscription = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { ++loadingDone; });
    LogCapture log;
    world.Start();

    EXPECT_EQ(loadingDone, 1);
    EXPECT_TRUE(log.Contains("DatabaseManager: Database loading done!"));
    for (const char* name : { "players23.db", "info23.db", "saved23.db" }) {
        EXPECT_TRUE(fs::exists(world.PersistentPath() / name)) << name;
        EXPECT_TRUE(log.Contains("Copied to: " + (world.PersistentPath() / name).string())) << name;
    }
    // Checked first, since the loop below would pass without a single check on an empty folder.
    EXPECT_FALSE(fs::is_empty(world.PersistentPath() / "Cards"));
    for (const auto& card : fs::directory_iterator(world.PersistentPath() / "Cards"))
        EXPECT_TRUE(log.Contains("Copied to: " + card.path().string())) << "each card image's copy is logged";
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_DB_UPDATE), "57");
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::SEED), 1234);
    // The seed the start ran with is remembered; a later start whose seed differs from it is a new
    // day.
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_SEED), 1234);
    EXPECT_FALSE(world.Database->AllPlayers().empty());
    EXPECT_TRUE(world.Database->Cards().count("defaultSmall"));
}

TEST(Startup, SecondStartSameDayCopiesNothingAndDrawsTheSameDay)
{
    DataWorld world(BASIC);
    world.Start();
    // Ids are copied out instead of pointers, because the cards and packs belong to the lists that
    // the restart loads again.
    std::vector<std::string> transfer;
    for (const Player* card : world.Database->TransferPlayers())
        transfer.push_back(card->GetSaveId());
    std::vector<std::string> promo;
    for (const StorePack* pack : world.Database->PromoPacks())
        promo.push_back(pack->Id);

    // Begun after the first start, so the copies logged by that one do not count.
    LogCapture log;
    world.Restart();
    EXPECT_FALSE(log.Contains("Copied to: "));
    std::vector<std::string> transferAgain;
    for (const Player* card : world.Database->TransferPlayers())
        transferAgain.push_back(card->GetSaveId());
    std::vector<std::string> promoAgain;
    for (const StorePack* pack : world.Database->PromoPacks())
        promoAgain.push_back(pack->Id);
    EXPECT_EQ(transfer, transferAgain);
    EXPECT_EQ(promo, promoAgain);
}

// Every player sees the same day only while the selections draw from one generator in the
// loading order: the transfer list, then the promo packs, then the opponents and their rewards.
TEST(Startup, TheDaysSelectionsDrawFromRndInLoadingOrder)
{
    TempFolder persistent;
    SettingsStore settings(persistent.Path(), config::DATABASE_KEY);
    // A second generator, given to the manager beside the one seeded for the day. A selection that
    // drew from it would give numbers that do not match the expected ones.
    Random unseeded(1);
    std::vector<std::pair<std::string, int>> draws;
    // Each rule below draws one number and notes it under its name, so the list shows both the
    // order of the selections and the state of the generator each was handed.
    auto record = [&draws](const char* selection, Random& rnd) { draws.emplace_back(selection, rnd.NextNonNegative()); };
    CatalogueRules rules {
        .TransferList = [&](std::vector<Player>& cards, Random& rnd) -> std::vector<Player*> {
            record("transfer list", rnd);
            return { &cards.front() };
        },
        .PromoPacks = [&](std::vector<StorePack>& packs, Random& rnd) -> std::vector<StorePack*> {
            record("promo packs", rnd);
            return { &packs.back() };
        },
        .DailyOpponents = [&](std::vector<Squad>& squads, Random& rnd) -> std::vector<Squad*> {
            record("opponents", rnd);
            return { &squads.front() };
        },
        .DailyRewards =
            [&](std::vector<std::string>& rewards, Random& rnd) {
                record("rewards", rnd);
                rewards.push_back("co#1");
            },
        .PackDraw = PackDraw::Create,
    };
    DatabaseManager database(settings, { FileStorage(BASIC), FileStorage(persistent.Path()) }, unseeded, 57, config::DATABASE_KEY,
                             rules);
    database.GameManagerDone();
    ASSERT_TRUE(database.Loaded()) << database.LoadError();

    // The settings store is new, so the day's seed is the key's default. Four draws from a fresh
    // generator give the expected numbers: the first for the transfer list, the fourth for the
    // rewards.
    Random day(SettingsKeys::SEED.Default);
    std::vector<std::pair<std::string, int>> expected;
    for (const char* selection : { "transfer list", "promo packs", "opponents", "rewards" })
        expected.emplace_back(selection, day.NextNonNegative());
    EXPECT_EQ(draws, expected);
    EXPECT_EQ(database.TransferPlayers(), (std::vector<Player*> { &database.AllPlayers().front() }));
    EXPECT_EQ(database.PromoPacks(), (std::vector<StorePack*> { &database.StorePacks().back() }));
    ASSERT_EQ(database.MatchPreSavedSquads().size(), 1U);
    EXPECT_EQ(database.MatchPreSavedSquads()[0], &database.PreSavedSquads().front());
    EXPECT_EQ(database.MatchPreSavedSquadsRewards(), (std::vector<std::string> { "co#1" }));
    // Both generators have given four numbers by now, so the fifth of each must match; one extra
    // draw during loading would shift the manager's by one.
    EXPECT_EQ(day.NextNonNegative(), database.Rnd().NextNonNegative()) << "nothing else draws from Rnd while loading";
}

// The copy rule for the content databases against "lastDbUpdate", and the save database,
// which is never replaced.
TEST(Startup, CopyAndVersionRules)
{
    struct Case {
        const char* what;
        int appVersion;
        const char* lastDbUpdate;
        bool contentReplaced;
        const char* lastDbUpdateAfter;
    };
    // The packaged content is copied when the application's version is above the stored number,
    // which then takes that version: 60 against 57 copies and stores 60. With 60 against 61, or 57
    // against 57, the working files and the number stay.
    const Case cases[] = {
        { "an update above the last database number", 60, "57", true, "60" },
        { "a downloaded database above the app version", 60, "61", false, "61" },
        { "the same version", 57, "57", false, "57" },
    };
    for (const auto& c : cases) {
        DataWorld world(BASIC, 57);
        world.Start();
        world.Database->SavedConnection().Execute("INSERT INTO savedSbc (Id) VALUES ('progress')");
        // The manager is dropped so that it no longer works on the files when one of them is
        // changed below.
        world.Database.reset();
        {
            // Mark the working copy: a copy of the packaged file loses the mark.
            SqlDatabase info(world.PersistentPath() / "info23.db", config::DATABASE_KEY);
            info.Execute("CREATE TABLE IF NOT EXISTS marker (x text)");
        }
        Set(*world.Settings, SettingsKeys::LAST_DB_UPDATE, c.lastDbUpdate);

        world.Restart(c.appVersion);
        ASSERT_TRUE(world.Database->Loaded()) << c.what;
        SqlDatabase info(world.PersistentPath() / "info23.db", config::DATABASE_KEY);
        EXPECT_EQ(!info.HasTable("marker"), c.contentReplaced) << c.what;
        EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_DB_UPDATE), c.lastDbUpdateAfter) << c.what;
        EXPECT_EQ(world.Database->SavedSbcs().size(), 1U) << c.what << ": the save must survive";
    }
}

TEST(Startup, CardImagesAlreadyPresentAreKeptUnlessTheyAreNoPicture)
{
    DataWorld world(BASIC);
    EXPECT_TRUE(world.Database->HasCardImage("goldFull")) << "shipped, so never downloaded";
    EXPECT_FALSE(world.Database->IsCardDownloaded("goldFull"));
    world.Start();
    const auto cards = world.PersistentPath() / "Cards";
    // It has to be a real PNG: a file that is no picture would be replaced under a packaged name,
    // and the test could not tell kept from copied.
    const std::string downloaded = PngBytes::Text(PngBytes::Grey(4, 4));
    WriteText(cards / "bronzeFull.png", downloaded);
    // Stored before pictures were checked: an error page under a packaged name.
    WriteText(cards / "bronzeSmall.png", "<html>404</html>");
    WriteText(cards / "extra.big.png", downloaded);
    // A name the game never asks for, whose key is that of a packaged picture.
    WriteText(cards / "goldFull.a.png", downloaded);

    LogCapture log;
    // 60 is above the stored 57, so this is an update, in which the content databases are copied
    // again; a picture already in the folder is kept all the same.
    world.Restart(60);
    EXPECT_EQ(ReadAll(cards / "bronzeFull.png"), downloaded);
    EXPECT_EQ(ReadAll(cards / "bronzeSmall.png"), ReadAll(BASIC / "Cards/bronzeSmall.png"));
    EXPECT_TRUE(log.Contains("Cards/bronzeSmall.png is no card picture; the packaged one takes its place"));
    const auto& keys = world.Database->Cards();
    ASSERT_TRUE(keys.count("extra")) << "the key is the name up to the first dot";
    EXPECT_EQ(keys.at("extra").filename(), "extra.big.png");
    ASSERT_TRUE(keys.count("goldFull"));
    // goldFull.png and goldFull.a.png share the key goldFull; the packaged name has to win.
    EXPECT_EQ(keys.at("goldFull").filename(), "goldFull.png");
}

// A working content pair that cannot be used gives way to the packaged pair and its version,
// also when it came from a download whose number is above the application's: the start goes
// on, says why, and the save is not touched.
TEST(Startup, AnUnusableWorkingContentPairGivesWayToThePackagedOne)
{
    struct Case {
        const char* What;
        std::function<void(const fs::path& persistent)> Damage;
        const char* Why;
    };
    // Overwrites 600 bytes that begin 3000 before the end, so the file must be longer than that.
    // Opening for reading as well as writing keeps the other bytes and the size, so the length
    // does not give the damage away.
    auto damageNearTheEnd = [](const fs::path& file) {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(fs::file_size(file) - 3000));
        out << std::string(600, 'x');
    };
    // Why is matched against the start of the logged reason. Where just the file name stands, the
    // rest of the message is left open.
    const Case cases[] = {
        { "an empty catalogue", [](const fs::path& p) { WriteText(p / "info23.db", ""); },
          "info23.db: table PlayerQuality is missing" },
        { "cards that are no database", [](const fs::path& p) { WriteText(p / "players23.db", std::string(4096, 'x')); },
          "players23.db: cannot be read with the key" },
        { "cards cut short",
          [](const fs::path& p) { fs::resize_file(p / "players23.db", fs::file_size(p / "players23.db") / 2); }, "players23.db" },
        { "cards damaged inside", [&](const fs::path& p) { damageNearTheEnd(p / "players23.db"); }, "players23.db" },
        { "a quality without its table",
          [](const fs::path& p) { SqlDatabase(p / "players23.db", config::DATABASE_KEY).Execute("DROP TABLE gold"); },
          "players23.db: table gold is missing" },
        { "a catalogue table missing",
          [](const fs::path& p) { SqlDatabase(p / "info23.db", config::DATABASE_KEY).Execute("DROP TABLE SbcInfo"); },
          "info23.db: table SbcInfo is missing" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DataWorld world(BASIC, 57);
        world.Start();
        world.Database->SavedConnection().Execute("INSERT INTO savedSbc (Id) VALUES ('progress')");
        world.Database.reset();
        // 61 is above the application's 57, so the version rule alone would keep the working pair;
        // the damage is what must bring the packaged one back.
        Set(*world.Settings, SettingsKeys::LAST_DB_UPDATE, "61");
        c.Damage(world.PersistentPath());
        const auto savedBefore = ReadAll(world.PersistentPath() / "saved23.db");

        LogCapture log;
        world.Restart();
        ASSERT_TRUE(world.Database->Loaded()) << world.Database->LoadError();
        EXPECT_TRUE(log.Contains(std::string("DatabaseManager: the working content databases cannot be used (") + c.Why))
            << c.Why;
        EXPECT_TRUE(log.Contains("starting on the packaged ones, version 57"));
        EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_DB_UPDATE), "57") << "the newer number is asked for again";
        for (const char* name : { "players23.db", "info23.db" })
            EXPECT_EQ(ReadAll(world.PersistentPath() / name), ReadAll(BASIC / name)) << name;
        EXPECT_EQ(ReadAll(world.PersistentPath() / "saved23.db"), savedBefore);
        EXPECT_EQ(world.Database->SavedSbcs().size(), 1U);
        EXPECT_FALSE(world.Database->AllPlayers().empty());
    }

    // When the packaged pair cannot be used either, there is nothing to fall back on: the start
    // stops, and says it is the game's own data.
    TempFolder damagedPackage;
    // The fixture folder is shared by the other tests, so a copy of it is damaged.
    fs::copy(BASIC, damagedPackage.Path(), fs::copy_options::recursive);
    WriteText(damagedPackage.Path() / "info23.db", "");
    DataWorld world(damagedPackage.Path(), 57);
    LogCapture log;
    world.Start();
    EXPECT_FALSE(world.Database->Loaded());
    EXPECT_TRUE(world.Database->LoadErrorInPackage());
    EXPECT_EQ(world.Database->LoadError(), "info23.db: table PlayerQuality is missing");
    EXPECT_FALSE(log.Contains("cannot be used"));
}

TEST(Startup, NewDayResetsPromoPurchasesAndDailyMatches)
{
    DataWorld world(BASIC);
    world.Start();
    StorePack* promo = world.Database->PromoPacks().at(0);
    const std::string promoId = promo->Id;
    world.Database->InsertOrUpdateSavedStorePack(*promo, 2);
    world.Database->InsertIntoDailyMatch("1");

    world.Restart(); // same seed: nothing reset
    EXPECT_EQ(world.Database->SelectStorePack(promoId)->BoughtCount, 2);
    EXPECT_EQ(world.Database->DailyMatches().size(), 1U);

    // Differs from the LAST_SEED remembered by the earlier starts, which makes the next restart a
    // new day.
    Set(*world.Settings, SettingsKeys::SEED, 345);
    world.Restart();
    const StorePack* after = world.Database->SelectStorePack(promoId);
    // The day's tally of purchases goes back to 0, while the 2 packs the player owns stay.
    EXPECT_EQ(after->BoughtCount, 0);
    EXPECT_EQ(after->Count, 2);
    EXPECT_TRUE(world.Database->DailyMatches().empty());
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_SEED), 345);
}

TEST(Startup, UnreadableDatabaseStopsWithOneLineAndTouchesNothing)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& persistent)> damage;
        const char* expectedInLog;
    };
    const Case cases[] = {
        { "a missing save table",
          [](const fs::path& p) { SqlDatabase(p / "saved23.db", config::DATABASE_KEY).Execute("DROP TABLE savedDraft"); },
          "saved23.db: table savedDraft is missing" },
        { "a save file that the key does not open",
          [](const fs::path& p) { WriteText(p / "saved23.db", std::string(4096, 'x')); }, "saved23.db" },
    };
    for (const auto& c : cases) {
        DataWorld world(BASIC);
        world.Start();
        world.Database.reset();
        c.damage(world.PersistentPath());
        // The bytes to keep are those of the damaged file: the start must neither repair nor
        // replace it.
        const auto savedBefore = ReadAll(world.PersistentPath() / "saved23.db");

        int loadingDone = 0;
        auto subscription = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { ++loadingDone; });
        LogCapture log;
        world.Restart();
        EXPECT_EQ(loadingDone, 0) << c.what;
        EXPECT_FALSE(world.Database->Loaded()) << c.what;
        EXPECT_FALSE(world.Database->LoadErrorInPackage()) << c.what << ": it is the player's own file";
        EXPECT_FALSE(log.Contains("cannot be used")) << c.what << ": the content is not at fault";
        // Lines are counted because a search for the text would also pass if the error were logged
        // twice.
        int errorLines = 0;
        for (const auto& line : log.Lines())
            errorLines += line.find("DatabaseManager: cannot start") != std::string::npos ? 1 : 0;
        EXPECT_EQ(errorLines, 1) << c.what;
        EXPECT_TRUE(log.Contains(c.expectedInLog)) << c.what;
        // The key must not reach the log, even when the failure is about the key.
        EXPECT_FALSE(log.Contains(config::DATABASE_KEY)) << c.what;
        EXPECT_EQ(ReadAll(world.PersistentPath() / "saved23.db"), savedBefore) << c.what;
    }
}

}
}
