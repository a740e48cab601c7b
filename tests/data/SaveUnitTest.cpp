#include "core/AbandonedAction.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

class SaveUnitTest : public SuiteWorld<SaveUnitTest> {
public:
    // The keys the tests use come from here: a card is looked up as Id and ClassId joined by a
    // colon, so these two are "1:gold" and "2:gold". Pack "2" costs 1000, the sum the buying case
    // below takes off the balance.
    static TestContent Content()
    {
        TestContent content;
        content.Quality("gold", 3);
        for (const char* id : { "1", "2" })
            content.Card({ .Id = id, .ClassId = "gold" });
        content.Pack({ .Id = "2", .Cost = 1000 });
        content.Pack({ .Id = "20", .Cost = 5000, .IsPromo = "1", .DailyCount = 5 });
        return content;
    }

protected:
    // This lookup and the one for packs are dereferenced unchecked, so a test may name just what
    // Content() makes.
    Player& Card(const char* key) { return *Db().SelectSinglePlayer(key); }
    StorePack& Pack(const char* id) { return *Db().SelectStorePack(id); }
    int Setting(const char* key, int absent = 0) { return _world->Settings->GetInt(key, absent); }
    int Coins() { return Setting(SettingsKeys::COINS.Name, SettingsKeys::COINS.Default); }
};

TEST_F(SaveUnitTest, OneChangeReachesTheSaveAndTheSettingsStoreAndIsReloaded)
{
    Db().InsertOrUpdateSavedStorePack("2", 1);
    // Another run on the same files has spent coins since this one read the balance.
    Set(*_world->Settings, SettingsKeys::COINS, 700);
    // One below the hold of 10000 given to the two AddToCounter steps, so that the first of them
    // crosses it: 9999 + 5 = 10004.
    _world->Settings->SetInt("SellPlayerNum", 9999);
    std::vector<SaveResult> applied;
    auto subscription = Db().SaveApplied.Subscribe([&applied](const SaveResult& result) { applied.push_back(result); });

    // Steps on the same item add up within one change: "1:gold" is given twice and ends at 2,
    // "2:gold" is added and removed and ends at 0.
    SaveChange change;
    change.AddCards({ &Card("1:gold"), &Card("1:gold") })
        .AddCard(Card("2:gold"))
        .RemoveCard(Card("2:gold"))
        .AddPacks(Pack("20"), 2)
        .UsePack("2")
        .AddCoins(300)
        .Add(SettingsKeys::TIMES_PLAYED, 1)
        .Set(SettingsKeys::GIFT_DAY, 41)
        .AddToCounter("SellPlayerNum", 5, 10000)
        .AddToCounter("SellPlayerNum", 1, 10000)
        .InsertRow(SaveTable::SavedAchievements, { { "Id", "a1" } });
    const SaveResult result = Db().Apply(change);

    EXPECT_EQ(Card("1:gold").SavedCount, 2);
    EXPECT_EQ(Card("2:gold").SavedCount, 0);
    EXPECT_EQ(Pack("20").Count, 2);
    EXPECT_EQ(Pack("20").BoughtCount, 2);
    EXPECT_EQ(Pack("2").Count, 0);
    EXPECT_EQ(Db().AllSavedAchievements().size(), 1u);
    EXPECT_EQ(Coins(), 1000) << "coins move relative to the stored balance";
    EXPECT_EQ(Setting("timesPlayed"), 1);
    EXPECT_EQ(Setting("giftDay"), 41);
    EXPECT_EQ(Setting("SellPlayerNum"), 10000) << "9999 + 5 passes the hold by one step, the next brings it back";
    EXPECT_EQ(result.Stored("coins"), 1000);
    EXPECT_EQ(result.Stored("SellPlayerNum"), 10000);
    // The counter was stepped twice but is named once.
    EXPECT_EQ(result.Counters, Strings { "SellPlayerNum" });
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Settings, result.Settings);

    // The lists are loaded again from the files, so the checks after this cannot pass on values
    // held in memory alone.
    _world->Restart();
    EXPECT_EQ(Card("1:gold").SavedCount, 2);
    EXPECT_EQ(Pack("20").Count, 2);
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(SaveUnitTest, RowsAreInsertedReplacedAndDeletedAndTheirListsReloaded)
{
    auto squad = [](const std::string& name, int overall) {
        return SaveChange::Row { { "Id", name }, { "Name", name }, { "Formation", "4-4-2" }, { "Overall", overall } };
    };
    Db().Apply(SaveChange().InsertRow(SaveTable::SavedSquads, squad("MAIN", 150)));
    // The row whose Name matches gives way to the new one, so MAIN goes from 150 to 181 and stays
    // one row. With no match, as for the odd name below, ReplaceRow just inserts, which makes two
    // squads in all.
    Db().Apply(SaveChange().ReplaceRow(SaveTable::SavedSquads, { { "Name", "MAIN" } }, squad("MAIN", 181)));
    // A name is a bound value, whatever it holds.
    const std::string odd = "X'); DROP TABLE savedSquads; --";
    Db().Apply(SaveChange().ReplaceRow(SaveTable::SavedSquads, { { "Name", odd } }, squad(odd, 90)));
    ASSERT_EQ(Db().SavedSquads().size(), 2u);
    EXPECT_EQ(Db().SavedSquads()[0].Name, "MAIN");
    EXPECT_EQ(Db().SavedSquads()[0].Overall, 181);
    EXPECT_EQ(Db().SavedSquads()[1].Name, odd);

    Db().Apply(SaveChange().InsertRow(SaveTable::SavedDraft, { { "Name", "first" } }));
    // One saved draft at most: the next replaces every row.
    Db().Apply(SaveChange().DeleteRows(SaveTable::SavedDraft, {}).InsertRow(SaveTable::SavedDraft, { { "Name", "second" } }));
    ASSERT_EQ(Db().SavedDraft().size(), 1u);
    EXPECT_EQ(Db().SavedDraft()[0].Name, "second");

    Db().Apply(SaveChange()
                   .InsertRow(SaveTable::SavedSbc, { { "Id", "7" } })
                   .InsertRow(SaveTable::DailyMatches, { { "Id", "1" } })
                   .InsertRow(SaveTable::DailyMatches, { { "Id", "2" } }));
    ASSERT_EQ(Db().SavedSbcs().size(), 1u);
    EXPECT_EQ(Db().SavedSbcs()[0].Id, "7");
    EXPECT_EQ(Db().DailyMatches().size(), 2u);
    // The condition limits the delete to the row with Id 1; the empty condition used for the draft
    // takes every row.
    Db().Apply(SaveChange().DeleteRows(SaveTable::DailyMatches, { { "Id", "1" } }));
    ASSERT_EQ(Db().DailyMatches().size(), 1u);
    EXPECT_EQ(Db().DailyMatches()[0].Id, "2");
}

TEST_F(SaveUnitTest, AFailedChangeLeavesBothFilesAndMemoryAsStored)
{
    Db().InsertIntoPlayerSave(Card("1:gold"));
    const int coins = Coins();
    int applied = 0;
    auto subscription = Db().SaveApplied.Subscribe([&applied](const SaveResult&) { ++applied; });
    // The last step is refused, as a full disk would refuse it, after the settings values,
    // the cards and the packs were written.
    Db().SavedConnection().Execute("CREATE TRIGGER refuse BEFORE INSERT ON savedAchievements "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    SaveChange change;
    change.AddCoins(-500)
        .AddToCounter("SellPlayerNum", 1, 10000)
        .AddCard(Card("1:gold"))
        .AddPacks(Pack("2"), 1)
        .InsertRow(SaveTable::SavedAchievements, { { "Id", "a1" } });
    std::vector<std::string> told;
    auto failures = Db().SaveFailed.Subscribe([&told](const std::string& message) { told.push_back(message); });
    EXPECT_THROW(Db().Apply(change), AbandonedAction);

    // Taking coins and adding a pack counts as buying. The trigger's abort is neither a full disk
    // nor a read-only save, so the message opens in general terms.
    EXPECT_EQ(told, Strings { "The game could not save: the pack was not bought." });
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(Coins(), coins);
    // The counter had no value before, so undoing the change means the key is absent again, not
    // set to 0.
    EXPECT_FALSE(_world->Settings->Has("SellPlayerNum"));
    EXPECT_EQ(Card("1:gold").SavedCount, 1);
    EXPECT_EQ(Pack("2").Count, 0);
    EXPECT_TRUE(Db().AllSavedAchievements().empty());

    // Nothing is left half open: the same change commits once the refusal is gone.
    Db().SavedConnection().Execute("DROP TRIGGER refuse");
    // A failed Apply leaves the change itself intact, so the same object is applied again: the
    // card goes from 1 to 2 and the coins go down by 500 once.
    Db().Apply(change);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Coins(), coins - 500);
    EXPECT_EQ(Card("1:gold").SavedCount, 2);
}

// A full disk or a save that cannot be written: the player is told what did not happen, and
// the coins, cards and packs stay as stored.
TEST_F(SaveUnitTest, AStorageFailureTellsThePlayerWhatDidNotHappen)
{
    struct Case {
        const char* Name;
        const char* Refusal;
        // What the change does decides the second half of the message: using a pack reads as
        // opening, paying coins and gaining a pack as buying, and gaining both coins and a pack as
        // neither.
        enum class Doing { Opening, Buying, Rewarding } What;
        const char* Told;
    };
    const Case cases[] = {
        // The save may not grow, and the change needs a page more.
        { "full disk", "PRAGMA max_page_count = 1", Case::Doing::Opening, "Not enough storage space: the pack was not opened." },
        { "full disk buying", "PRAGMA max_page_count = 1", Case::Doing::Buying,
          "Not enough storage space: the pack was not bought." },
        { "read-only save", "PRAGMA query_only = 1", Case::Doing::Opening,
          "The save cannot be written: the pack was not opened." },
        // A match or a challenge whose reward is a pack: nothing was bought.
        { "read-only save, a reward", "PRAGMA query_only = 1", Case::Doing::Rewarding,
          "The save cannot be written: nothing was changed." },
    };
    Db().InsertOrUpdateSavedStorePack("2", 1);
    Db().SavedConnection().Execute("CREATE TABLE bulk (Data blob)");
    // Each achievement insert also writes 200000 bytes, so the save needs new pages. SQLite does
    // not lower max_page_count below the current size, so a limit of 1 holds the file at its
    // present size and this growth fails as on a full disk.
    Db().SavedConnection().Execute("CREATE TRIGGER grow BEFORE INSERT ON savedAchievements "
                                   "BEGIN INSERT INTO bulk VALUES (zeroblob(200000)); END");
    const int coins = Coins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Db().SavedConnection().Execute(c.Refusal);
        std::vector<std::string> told;
        auto failures = Db().SaveFailed.Subscribe([&told](const std::string& message) { told.push_back(message); });
        SaveChange change;
        change.AddCard(Card("1:gold")).InsertRow(SaveTable::SavedAchievements, { { "Id", "a1" } });
        switch (c.What) {
        case Case::Doing::Opening:
            change.UsePack("2");
            break;
        case Case::Doing::Buying:
            change.RemoveCoins(1000).AddPacks(Pack("2"), 1);
            break;
        case Case::Doing::Rewarding:
            change.AddCoins(1000).AddPacks(Pack("2"), 1);
            break;
        }
        EXPECT_THROW(Db().Apply(change), AbandonedAction);
        Db().SavedConnection().Execute("PRAGMA max_page_count = 1073741823");
        Db().SavedConnection().Execute("PRAGMA query_only = 0");

        EXPECT_EQ(told, Strings { c.Told });
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Card("1:gold").SavedCount, 0);
        EXPECT_EQ(Pack("2").Count, 1);
        EXPECT_TRUE(Db().AllSavedAchievements().empty());
    }
    _world->Restart();
    EXPECT_EQ(Card("1:gold").SavedCount, 0);
    EXPECT_EQ(Pack("2").Count, 1);
}

}
}
