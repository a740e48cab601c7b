/*
 * Changes owned cards, store packs and picture files through the database class, then compares the
 * records in memory with what was written. SavedRows reads the save table directly, so a test can
 * see rows that a record's count alone would hide, such as two rows of one card. The card tests
 * expect that table to be empty at their start. A list of cards is saved whole or not at all.
 */
#include "services/SqlDatabase.h"
#include "support/PngBytes.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

class SaveOperations : public SuiteWorld<SaveOperations> {
public:
    static TestContent Content()
    {
        TestContent content;
        content.Quality("gold", 3);
        for (const char* id : { "1", "2", "3" })
            content.Card({ .Id = id, .ClassId = "gold" });
        content.Pack({ .Id = "2", .Cost = 1000 });
        content.Pack({ .Id = "20", .Cost = 5000, .IsPromo = "1", .DailyCount = 5 });
        return content;
    }

protected:
    Player& Card(const char* key) { return *Db().SelectSinglePlayer(key); }
    // Sorted by rowid, the rows come in the order they were added.
    std::vector<std::pair<std::string, int>> SavedRows()
    {
        auto statement = Db().SavedConnection().Prepare("SELECT Id, Count FROM savedPlayers ORDER BY rowid");
        std::vector<std::pair<std::string, int>> rows;
        while (statement.Step())
            rows.emplace_back(statement.ColumnText(0), statement.ColumnInt(1));
        return rows;
    }
};

TEST_F(SaveOperations, AddingSellingAndAddingAgainKeepsOneRow)
{
    Db().InsertIntoPlayerSave(Card("1:gold"));
    EXPECT_EQ(Card("1:gold").SavedCount, 1);
    EXPECT_TRUE(Db().IsPlayerSaved(Card("1:gold")));
    Db().DeleteSavedPlayer(Card("1:gold"));
    EXPECT_EQ(Card("1:gold").SavedCount, 0);
    EXPECT_FALSE(Db().IsPlayerSaved(Card("1:gold")));
    // Removing the last copy leaves the row at 0, so ownership is judged by the count and not by
    // the row's existence; adding again raises the same row to 1.
    EXPECT_EQ(SavedRows(), (std::vector<std::pair<std::string, int>> { { "1", 0 } }));
    Db().InsertIntoPlayerSave(Card("1:gold"));
    EXPECT_EQ(SavedRows(), (std::vector<std::pair<std::string, int>> { { "1", 1 } }));
}

// Saves made before the index of the owned rows get it at the start; a card's count follows
// a change from its own rows, as a start would read them: two rows of one card (a save of an
// older game) keep the first row's count.
TEST_F(SaveOperations, ASaveGetsTheIndexOfItsCardsAndCountsFollowTheFirstRowOfACard)
{
    const auto& save = Db().SavedConnection();
    auto index = save.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'savedPlayers'");
    ASSERT_TRUE(index.Step());
    EXPECT_EQ(index.ColumnInt(0), 1);

    Db().InsertIntoPlayerSave(Card("1:gold"));
    save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES ('1', 'gold', 7)");
    Db().InsertIntoPlayerSave(std::vector<Player*> { &Card("1:gold"), &Card("2:gold") });
    // Adding a copy raises both rows of card 1, from 1 to 2 and from 7 to 8. Its count then reads
    // 2, from the first row, and not 8 or the sum 10.
    EXPECT_EQ(SavedRows(), (std::vector<std::pair<std::string, int>> { { "1", 2 }, { "1", 8 }, { "2", 1 } }));
    EXPECT_EQ(Card("1:gold").SavedCount, 2);
    EXPECT_EQ(Card("2:gold").SavedCount, 1);
    EXPECT_EQ(Card("3:gold").SavedCount, 0);
}

TEST_F(SaveOperations, APackWithTheSameCardTwiceGivesOneRowOfTwo)
{
    Db().InsertIntoPlayerSave(std::vector<Player*> { &Card("2:gold"), &Card("3:gold"), &Card("2:gold") });
    EXPECT_EQ(SavedRows(), (std::vector<std::pair<std::string, int>> { { "2", 2 }, { "3", 1 } }));
    EXPECT_EQ(Card("2:gold").SavedCount, 2);
}

TEST_F(SaveOperations, KeepingOneCopySetsEveryListedCardToOne)
{
    for (int i = 0; i < 5; ++i)
        Db().InsertIntoPlayerSave(Card("1:gold"));
    Db().InsertIntoPlayerSave(Card("2:gold"));
    // The list form lowers 5 copies to 1 and leaves a card with a single copy alone; it does not
    // bring a count to 0.
    Db().DeleteSavedPlayers({ &Card("1:gold"), &Card("2:gold") });
    EXPECT_EQ(Card("1:gold").SavedCount, 1);
    EXPECT_EQ(Card("2:gold").SavedCount, 1);
}

TEST_F(SaveOperations, AFailedListLeavesNoCardOfItSaved)
{
    Db().InsertIntoPlayerSave(Card("1:gold"));
    // A save table that rejects the third write, as a full disk would.
    Db().SavedConnection().Execute("CREATE TRIGGER refuse BEFORE INSERT ON savedPlayers WHEN NEW.Id = '3' "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // ABORT undoes just the failing statement in SQLite, so the earlier writes of the list must be
    // rolled back with it: card 1 stays at 1, not 2, and card 2 has no row.
    EXPECT_ANY_THROW(Db().InsertIntoPlayerSave(std::vector<Player*> { &Card("1:gold"), &Card("2:gold"), &Card("3:gold") }));
    EXPECT_EQ(SavedRows(), (std::vector<std::pair<std::string, int>> { { "1", 1 } }));
}

TEST_F(SaveOperations, PackCountersCountPromoPurchasesOnly)
{
    StorePack& promo = *Db().SelectStorePack("20");
    StorePack& regular = *Db().SelectStorePack("2");
    Db().InsertOrUpdateSavedStorePack(promo, 3);
    EXPECT_EQ(promo.Count, 3);
    EXPECT_EQ(promo.BoughtCount, 3);
    Db().InsertOrUpdateSavedStorePack("20", 2);
    EXPECT_EQ(promo.Count, 5);
    EXPECT_EQ(promo.BoughtCount, 5);
    EXPECT_EQ(Db().SingleSavedStorePackBoughtCount(promo), 5);

    // For the regular pack 1 + 2 gives a count of 3, while its bought count keeps the 1 of the
    // first call. The promo pack above raised both, 3 + 2 = 5.
    Db().InsertOrUpdateSavedStorePack(regular, 1);
    Db().InsertOrUpdateSavedStorePack(regular, 2);
    EXPECT_EQ(regular.Count, 3);
    EXPECT_EQ(regular.BoughtCount, 1) << "only the first row of a non-promo pack starts its bought count";
    EXPECT_TRUE(Db().IsStorePackSaved(regular));

    // Removing takes one from the count, 5 - 1 = 4. The reset clears the bought count and must
    // leave these 4 packs alone.
    Db().RemoveMySavedPack("20");
    EXPECT_EQ(promo.Count, 4);
    Db().ResetPromoPacks();
    EXPECT_EQ(promo.BoughtCount, 0);
    EXPECT_EQ(promo.Count, 4);
}

TEST_F(SaveOperations, PictureFilesByNameAndFace)
{
    EXPECT_FALSE(Db().IsCardDownloaded(""));
    Db().CopyCard("special", PngBytes::Grey(2, 2));
    EXPECT_TRUE(Db().IsCardDownloaded("special"));
    // A name that leads out of the folder and bytes that are no picture are both refused, and
    // "junk" does not count as downloaded afterwards.
    EXPECT_THROW(Db().CopyCard("../escape", PngBytes::Grey(2, 2)), std::invalid_argument);
    EXPECT_THROW(Db().CopyCard("junk", { 1, 2, 3 }), std::invalid_argument);
    EXPECT_FALSE(Db().IsCardDownloaded("junk"));

    EXPECT_FALSE(Db().IsFaceDownloaded(""));
    EXPECT_FALSE(Db().IsFaceDownloaded("12345.png"));
    Db().CopyPlayerFace("12345.png", { 1 });
    Db().CopyPlayerFace("p12345.png", { 1 });
    // Faces go by full file name, extension included, in the Faces folder of the persistent path.
    EXPECT_TRUE(std::filesystem::exists(_world->PersistentPath() / "Faces" / "12345.png"));
    EXPECT_TRUE(Db().IsFaceDownloaded("12345.png"));
    EXPECT_TRUE(Db().IsFaceDownloaded("p12345.png"));
    EXPECT_EQ(Db().FacePath("12345.png"), _world->PersistentPath() / "Faces" / "12345.png");
}

}
}
