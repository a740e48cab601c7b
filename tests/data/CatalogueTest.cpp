#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "services/SqlDatabase.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Three qualities of `perQuality` cards each; `aboveNinety` of each quality rated 91.
TestContent ThreeQualities(int perQuality, int aboveNinety)
{
    TestContent content;
    content.Quality("bronze", 1).Quality("silver", 2).Quality("gold", 3);
    int id = 0;
    for (const char* quality : { "bronze", "silver", "gold" })
        for (int i = 0; i < perQuality; ++i, ++id)
            content.Card({ .Id = std::to_string(id), .ClassId = quality, .Rating = i < aboveNinety ? 91 : 60 + i % 30 });
    return content;
}

std::vector<std::string> Keys(const std::vector<Player*>& cards)
{
    std::vector<std::string> keys;
    for (const Player* card : cards)
        keys.push_back(card->GetSaveId());
    return keys;
}

TEST(Catalogue, TransferListSizeRatingBoundAndSameSeedSameOrder)
{
    struct Case {
        int perQuality;
        int aboveNinety;
        std::size_t expectedSize;
    };
    for (const Case& c : { Case { 100, 14, 250 }, Case { 50, 10, 120 } }) {
        TempFolder folder;
        DataWorld world(ThreeQualities(c.perQuality, c.aboveNinety).Build(folder.Path()));
        world.Start();
        EXPECT_EQ(world.Database->AllPlayers().size(), static_cast<std::size_t>(3 * c.perQuality));
        const auto& transfer = world.Database->TransferPlayers();
        EXPECT_EQ(transfer.size(), c.expectedSize);
        EXPECT_TRUE(std::all_of(transfer.begin(), transfer.end(), [](const Player* p) { return p->Rating <= 90; }));
        const auto first = Keys(transfer);
        EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), transfer.size());

        world.Restart();
        EXPECT_EQ(Keys(world.Database->TransferPlayers()), first);
        Set(*world.Settings, SettingsKeys::SEED, 999);
        world.Restart();
        EXPECT_NE(Keys(world.Database->TransferPlayers()), first) << "another day, another list";
    }
}

TEST(Catalogue, UnionDropsRowsIdenticalInEveryColumn)
{
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3).Quality("silver", 2);
    content.Card({ .Id = "1", .ClassId = "gold" })
        .Card({ .Id = "2", .ClassId = "gold" })
        .Card({ .Id = "3", .ClassId = "silver" });
    const auto package = content.Build(folder.Path());
    {
        // The same row in a second table, as content mistakes can produce.
        SqlDatabase players(package / "players23.db", config::DATABASE_KEY);
        players.Execute("INSERT INTO silver SELECT * FROM gold WHERE Id = '1'");
    }
    DataWorld world(package);
    world.Start();
    EXPECT_EQ(world.Database->AllPlayers().size(), 3U);
}

TEST(Catalogue, LookupsAndTheirFallbacks)
{
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3);
    content.Card({ .Id = "158", .ClassId = "gold", .Name = "Arvo Lindqvist", .IsNew = "1" });
    content.Card({ .Id = "159", .ClassId = "gold", .Club = "114605" });
    DataWorld world(content.Build(folder.Path()));
    world.Start();
    auto& db = *world.Database;

    Player* card = db.SelectSinglePlayer("158:gold");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetSaveId(), "158:gold");
    EXPECT_EQ(card->ToString(), "[Player: Id=158, Name=Arvo Lindqvist]");
    EXPECT_EQ(db.SelectSinglePlayer(card->GetSaveId()), card) << "the shared record";
    EXPECT_EQ(db.SelectSinglePlayer(""), nullptr);
    EXPECT_EQ(db.SelectSinglePlayer("158:silver"), nullptr);
    EXPECT_EQ(db.NewPlayers().size(), 1U);

    EXPECT_EQ(db.GetClub("114605").Name, "BRIX HERO");
    EXPECT_EQ(db.GetClub("112658").Name, "ICON");
    EXPECT_EQ(db.GetLeague("2118").Name, "ICON");
    LogCapture log;
    EXPECT_EQ(db.GetNation("x").Id, "1");
    EXPECT_TRUE(log.Contains("ERROR: Nation x NOT FOUND"));
    EXPECT_EQ(db.GetLeague("77").Id, db.Leagues().front().Id);
    EXPECT_TRUE(log.Contains("ERROR: LEAGUE 77 NOT FOUND"));
    EXPECT_EQ(db.GetClub("77").Id, "1");
    EXPECT_TRUE(log.Contains("ERROR: CLUB 77 NOT FOUND"));
    EXPECT_EQ(db.GetPlayerQuality("gold")->ToString(), "[BrixQuality: Id=gold, Name=gold]");
    EXPECT_EQ(db.SelectStorePack("404"), nullptr);
    EXPECT_TRUE(log.Contains("ERROR: Pack with id: 404 not found!"));
}

TEST(Catalogue, CountsPerQualityNationAndClub)
{
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3).Quality("silver", 2);
    for (int i = 0; i < 10; ++i)
        content.Card({ .Id = std::to_string(i), .ClassId = "gold", .Nation = i < 4 ? "2" : "1", .Club = i < 4 ? "3" : "1" });
    DataWorld world(content.Build(folder.Path()));
    world.Start();
    auto& db = *world.Database;
    db.InsertIntoPlayerSave(*db.SelectSinglePlayer("0:gold"));
    db.InsertIntoPlayerSave(*db.SelectSinglePlayer("0:gold"));
    db.InsertIntoPlayerSave(*db.SelectSinglePlayer("1:gold"));
    db.InsertIntoPlayerSave(*db.SelectSinglePlayer("7:gold"));
    db.SetPlayerQualitiesNumbers();
    db.SetPlayerNationsNumbers();
    db.SetPlayerClubsNumbers();

    EXPECT_EQ(db.GetPlayerQuality("gold")->AllPlayerNum, 10);
    EXPECT_EQ(db.GetPlayerQuality("gold")->SavedPlayerNum, 3);
    EXPECT_EQ(db.GetPlayerQuality("silver")->AllPlayerNum, 0);
    EXPECT_EQ(db.GetNation("2").AllPlayerNum, 4);
    EXPECT_EQ(db.GetNation("2").SavedPlayerNum, 2);
    EXPECT_EQ(db.GetClub("1").AllPlayerNum, 6);
    EXPECT_EQ(db.GetClub("1").SavedPlayerNum, 1);
}

TEST(Catalogue, PromoPacksAreFourPaidPromosChosenByTheSeed)
{
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3);
    content.Card({ .Id = "1", .ClassId = "gold" });
    for (int i = 0; i < 10; ++i)
        content.Pack({ .Id = std::to_string(100 + i), .Cost = 5000, .IsPromo = "1", .DailyCount = 2 });
    content.Pack({ .Id = "90", .Cost = -1, .IsPromo = "1" });
    content.Pack({ .Id = "91", .Cost = 5000, .IsPromo = "0" });
    DataWorld world(content.Build(folder.Path()));
    world.Start();

    auto ids = [&] {
        std::vector<std::string> result;
        for (const StorePack* pack : world.Database->PromoPacks())
            result.push_back(pack->Id);
        return result;
    };
    const auto today = ids();
    ASSERT_EQ(today.size(), 4U);
    for (const auto& id : today)
        EXPECT_TRUE(id != "90" && id != "91") << id;
    world.Restart();
    EXPECT_EQ(ids(), today);
    std::set<std::vector<std::string>> days { today };
    for (int seed : { 11, 12, 13, 14 }) {
        Set(*world.Settings, SettingsKeys::SEED, seed);
        world.Restart();
        days.insert(ids());
    }
    EXPECT_GT(days.size(), 1U) << "the four change with the day";
}

}
}
