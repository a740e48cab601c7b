#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "services/SqlDatabase.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

namespace fs = std::filesystem;

const fs::path BASIC = fs::path(KORVEL_FIXTURES_DIR) / "basic";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Startup, FirstStartWithoutNetworkCopiesAndLoads)
{
    DataWorld world(BASIC);
    int loadingDone = 0;
    auto subscription = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { ++loadingDone; });
    LogCapture log;
    world.Start();

    EXPECT_EQ(loadingDone, 1);
    EXPECT_TRUE(log.Contains("DatabaseManager: Database loading done!"));
    for (const char* name : { "players23.db", "info23.db", "saved23.db" }) {
        EXPECT_TRUE(fs::exists(world.PersistentPath() / name)) << name;
        EXPECT_TRUE(log.Contains("Copied to: " + (world.PersistentPath() / name).string())) << name;
    }
    EXPECT_FALSE(fs::is_empty(world.PersistentPath() / "Cards"));
    for (const auto& card : fs::directory_iterator(world.PersistentPath() / "Cards"))
        EXPECT_TRUE(log.Contains("Copied to: " + card.path().string())) << "each card image's copy is logged";
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_DB_UPDATE), "57");
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::SEED), 1234);
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::LAST_SEED), 1234);
    EXPECT_FALSE(world.Database->AllPlayers().empty());
    EXPECT_TRUE(world.Database->Cards().count("defaultSmall"));
}

TEST(Startup, SecondStartSameDayCopiesNothingAndDrawsTheSameDay)
{
    DataWorld world(BASIC);
    world.Start();
    std::vector<std::string> transfer;
    for (const Player* card : world.Database->TransferPlayers())
        transfer.push_back(card->GetSaveId());
    std::vector<std::string> promo;
    for (const StorePack* pack : world.Database->PromoPacks())
        promo.push_back(pack->Id);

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
    const Case cases[] = {
        { "an update above the last database number", 60, "57", true, "60" },
        { "a downloaded database above the app version", 60, "61", false, "61" },
        { "the same version", 57, "57", false, "57" },
    };
    for (const auto& c : cases) {
        DataWorld world(BASIC, 57);
        world.Start();
        world.Database->SavedConnection().Execute("INSERT INTO savedSbc (Id) VALUES ('progress')");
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

TEST(Startup, CardImagesAlreadyPresentAreNeverOverwritten)
{
    DataWorld world(BASIC);
    world.Start();
    const auto cards = world.PersistentPath() / "Cards";
    const auto first = fs::directory_iterator(cards)->path();
    WriteText(first, "downloaded");
    WriteText(cards / "extra.big.png", "x");
    world.Restart(60);
    EXPECT_EQ(ReadAll(first), "downloaded");
    EXPECT_TRUE(world.Database->Cards().count("extra")) << "the key is the name up to the first dot";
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

    Set(*world.Settings, SettingsKeys::SEED, 345);
    world.Restart();
    const StorePack* after = world.Database->SelectStorePack(promoId);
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
        { "a missing content table",
          [](const fs::path& p) { SqlDatabase(p / "info23.db", config::DATABASE_KEY).Execute("DROP TABLE SbcInfo"); },
          "info23.db: table SbcInfo is missing" },
        { "a save file that the key does not open",
          [](const fs::path& p) { WriteText(p / "saved23.db", std::string(4096, 'x')); }, "saved23.db" },
    };
    for (const auto& c : cases) {
        DataWorld world(BASIC);
        world.Start();
        world.Database.reset();
        c.damage(world.PersistentPath());
        const auto savedBefore = ReadAll(world.PersistentPath() / "saved23.db");

        int loadingDone = 0;
        auto subscription = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { ++loadingDone; });
        LogCapture log;
        world.Restart();
        EXPECT_EQ(loadingDone, 0) << c.what;
        EXPECT_FALSE(world.Database->Loaded()) << c.what;
        int errorLines = 0;
        for (const auto& line : log.Lines())
            errorLines += line.find("DatabaseManager: cannot start") != std::string::npos ? 1 : 0;
        EXPECT_EQ(errorLines, 1) << c.what;
        EXPECT_TRUE(log.Contains(c.expectedInLog)) << c.what;
        EXPECT_FALSE(log.Contains(config::DATABASE_KEY)) << c.what;
        EXPECT_EQ(ReadAll(world.PersistentPath() / "saved23.db"), savedBefore) << c.what;
    }
}

}
}
