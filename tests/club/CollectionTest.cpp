/*
 * Checks the collection's rules straight on the database, without screens: which groups a category
 * lists, how they count owned cards, and how a group orders and narrows its cards. The catalogue
 * is small enough to work out each expected figure by hand from the card rows below. Each test
 * first saves the copies it needs, then asks a Collection, whose counts are made anew whenever a
 * category is opened.
 */
#include "club/Collection.h"
#include "data/DatabaseManager.h"
#include "support/RecordKeys.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Qualities gold and silver with cards, "wood" without; nations 1 and 2 with cards, 3
// without; clubs 1 and 2 (league 13) and 3 (league 53) with cards, club 4 (league 53) without.
class CollectionTest : public SuiteWorld<CollectionTest> {
public:
    static TestContent Content()
    {
        TestContent content;
        // The quality without cards is added between the other two, so leaving it out must also
        // close the gap in the list.
        content.Quality("gold", 3).Quality("wood", 1).Quality("silver", 2);
        content.Tables["Clubs"].push_back({ { "Id", "4" }, { "Name", "Club 4" }, { "LeagueId", "53" } });
        auto card = [&content](std::string id, std::string quality, int rating, std::string nation, std::string club,
                               std::string isNew = "0") {
            TestContent::CardRow row;
            row.Id = std::move(id);
            row.ClassId = std::move(quality);
            row.Rating = rating;
            row.Nation = std::move(nation);
            row.Club = std::move(club);
            // The league follows from the club, so a row cannot contradict the Clubs table: club 3
            // gives 53, the others 13.
            row.League = row.Club == "3" ? "53" : "13";
            row.IsNew = std::move(isNew);
            content.Card(row);
        };
        // An id is unique only within its quality: 1:gold and 1:silver are different cards. 1:gold
        // and 3:silver share the rating 80 on purpose, to test how ties are ordered.
        card("1", "gold", 80, "2", "1", "1");
        card("2", "gold", 85, "2", "2");
        card("3", "silver", 80, "2", "3", "1");
        card("4", "silver", 70, "2", "1");
        card("5", "gold", 90, "1", "2", "1");
        card("1", "silver", 65, "2", "1");
        return content;
    }

protected:
    void Own(const char* key, int copies = 1)
    {
        // Saves the same card once per copy. The key must be in the catalogue, as the record found
        // is used without a check.
        for (int i = 0; i < copies; ++i)
            Db().InsertIntoPlayerSave(*Db().SelectSinglePlayer(key));
    }
};

TEST_F(CollectionTest, CategoriesListTheGroupsThatHaveCards)
{
    Own("2:gold");
    Collection collection(Db());
    struct Case {
        const char* category;
        std::vector<std::string> groups;
    };
    for (const Case& c :
         { Case { "Cards", { "gold", "silver" } }, Case { "Nations", { "1", "2" } }, Case { "Clubs", { "1", "2", "3" } } }) {
        const auto groups = collection.Groups(c.category);
        ASSERT_TRUE(groups) << c.category;
        EXPECT_EQ(RecordIds(*groups), c.groups) << c.category;
    }
    // An unknown category gives no value at all, which differs from a known one with an empty
    // list.
    EXPECT_FALSE(collection.Groups("Squads")) << "another category leaves the previous list";

    const auto qualities = *collection.Groups("Cards");
    // Gold has cards 1, 2 and 5, of which only 2 is owned: a gauge of 1 / 3.
    EXPECT_EQ(qualities[0]->AllPlayerNum, 3);
    EXPECT_EQ(qualities[0]->SavedPlayerNum, 1);
    EXPECT_FLOAT_EQ(Collection::GaugeFill(*qualities[0]), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Collection::GaugeFill(*qualities[1]), 0.0f) << "a quality with cards but none owned: an empty gauge";
    EXPECT_FLOAT_EQ(Collection::ImageScale(*qualities[0]), 1.1f);
    EXPECT_FLOAT_EQ(Collection::ImageScale(*collection.Groups("Nations")->at(0)), 1.0f);
}

TEST_F(CollectionTest, CountsAreRecomputedEachTimeACategoryOpens)
{
    // Built before any card is owned, so the later figures can only be right if the same object
    // counts again.
    Collection collection(Db());
    EXPECT_EQ(collection.Groups("Nations")->at(1)->SavedPlayerNum, 0);
    Own("1:gold", 2);
    Own("3:silver");
    const auto nations = *collection.Groups("Nations");
    // All six cards but 5:gold belong to nation 2.
    EXPECT_EQ(nations[1]->AllPlayerNum, 5);
    EXPECT_EQ(nations[1]->SavedPlayerNum, 2) << "two copies of one card count once";
}

TEST_F(CollectionTest, ALeaguePickListsItsClubsThatHaveCards)
{
    Collection collection(Db());
    // On screen a league is picked while the clubs are listed, so the category is opened first
    // here too.
    collection.Groups("Clubs");
    EXPECT_EQ(RecordIds(collection.ClubsOfLeague("53")), (std::vector<std::string> { "3" })) << "club 4 has no card";
    EXPECT_EQ(RecordIds(collection.ClubsOfLeague("13")), (std::vector<std::string> { "1", "2" }));
    // A league with no club to show gives an empty list.
    EXPECT_TRUE(collection.ClubsOfLeague("16").empty());
}

TEST_F(CollectionTest, AGroupListsItsCardsByRatingWithTheOwnedCount)
{
    Own("1:gold", 2);
    Own("4:silver");
    Collection collection(Db());
    const auto group = collection.OpenGroup("Nations", "2");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Title(), "Nation 2");
    // Two cards rated 80: catalogue order.
    EXPECT_EQ(CardKeys(group->Cards()), (std::vector<std::string> { "2:gold", "1:gold", "3:silver", "4:silver", "1:silver" }));
    // 1:gold and 4:silver are owned out of five. The second copy of 1:gold adds nothing.
    EXPECT_EQ(group->CountText(), "2 / 5");
    // The narrowed lists keep the order of the full one, and together they hold each card once.
    EXPECT_EQ(CardKeys(group->Cards(CollectionGroup::Choice::NotOwned)),
              (std::vector<std::string> { "2:gold", "3:silver", "1:silver" }));
    EXPECT_EQ(CardKeys(group->Cards(CollectionGroup::Choice::Owned)), (std::vector<std::string> { "1:gold", "4:silver" }));
    EXPECT_EQ(group->Cards(CollectionGroup::Choice::All).size(), 5u);

    EXPECT_EQ(collection.OpenGroup("Cards", "silver")->CountText(), "1 / 3");
    // Club 1 has 1:gold, 4:silver and 1:silver, and the first two are owned.
    EXPECT_EQ(collection.OpenGroup("Clubs", "1")->CountText(), "2 / 3");
    // An id that is not in the category opens no group.
    EXPECT_FALSE(collection.OpenGroup("Clubs", "99"));
}

TEST_F(CollectionTest, NewCardsBestRatingFirst)
{
    Collection collection(Db());
    // Card 5 leads with 90. The two rated 80 follow in catalogue order, as inside a group.
    EXPECT_EQ(CardKeys(collection.NewPlayers()), (std::vector<std::string> { "5:gold", "1:gold", "3:silver" }));
}

}
}
