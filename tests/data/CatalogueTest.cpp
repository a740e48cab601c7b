/*
 * Builds small content packages in temporary folders, starts a world on them and checks what the
 * catalogue makes of them: which cards it loads, what a lookup returns for known and unknown ids,
 * and how many cards it counts per group. Card lookups hand out shared records and not copies. The
 * package is built before the world starts, and owned cards are added before the counts are worked
 * out.
 */
#include "core/Log.h"
#include "services/SqlDatabase.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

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
        // The copied row keeps its ClassId of gold, so it equals the original in each column, and
        // the four rows give three cards. The inner block closes the database before the world
        // opens it.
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
    // A card's key is Id and ClassId together, so a known id under another quality finds nothing.
    EXPECT_EQ(db.SelectSinglePlayer("158:silver"), nullptr);
    EXPECT_EQ(db.NewPlayers().size(), 1U);

    EXPECT_EQ(db.GetClub("114605").Name, "BRIX HERO");
    EXPECT_EQ(db.GetClub("112658").Name, "ICON");
    EXPECT_EQ(db.GetLeague("2118").Name, "ICON");
    // For an unknown id, nations, leagues and clubs log an error and fall back to an existing
    // record, while a pack yields null, which a caller has to check.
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
    // Cards 0 to 3 get nation 2 and club 3, cards 4 to 9 nation 1 and club 1: groups of 4 and 6.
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
    // Four copies were added but of three cards, 0, 1 and 7: owned cards are counted, not copies.
    EXPECT_EQ(db.GetPlayerQuality("gold")->SavedPlayerNum, 3);
    EXPECT_EQ(db.GetPlayerQuality("silver")->AllPlayerNum, 0);
    EXPECT_EQ(db.GetNation("2").AllPlayerNum, 4);
    EXPECT_EQ(db.GetNation("2").SavedPlayerNum, 2);
    EXPECT_EQ(db.GetClub("1").AllPlayerNum, 6);
    EXPECT_EQ(db.GetClub("1").SavedPlayerNum, 1);
}

}
}
