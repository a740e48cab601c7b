/*
 * Checks the logic behind the pickers without drawing them: the records a filter panel lists and
 * how each entry looks, the rating range held by two text fields, and the buttons and size of the
 * dropdown menu. Only the first needs a database, filled with one card and three squads; the other
 * two work on plain values.
 */
#include "club/DropdownMenu.h"
#include "club/FilterPanelEntries.h"
#include "club/MinMaxRange.h"
#include "data/DatabaseManager.h"
#include "support/DataWorld.h"
#include "support/RecordKeys.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FilterPanelEntriesTest, EachKindListsItsRecords)
{
    // Declared before the world, so it is destroyed after it and the files outlast their user.
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3).Quality("silver", 2);
    TestContent::CardRow card;
    card.Id = "1";
    card.ClassId = "gold";
    card.Nation = "2";
    content.Card(card);
    content.Formation("4-4-2");
    DataWorld world(content.Build(folder.Path()));
    world.Start();
    // Squads a and c tie at 170 with b above them, so the expected order b, a, c shows the best
    // first and ties in the order they were added.
    for (const auto& [id, overall] : std::vector<std::pair<const char*, int>> { { "a", 170 }, { "b", 182 }, { "c", 170 } })
        world.Database->SavedConnection().Execute(
            "INSERT INTO savedSquads (Id, Name, Formation, Overall, Identifier) VALUES (?, ?, '4-4-2', ?, 'Squads')", id,
            std::string("Squad ") + id, overall);
    // The squads were written straight into the saved table, so the world starts over with them in
    // place before the entries are built.
    world.Restart();

    FilterPanelEntries entries(*world.Database);
    struct Case {
        const char* kind;
        const char* leagueId;
        std::vector<std::string> ids;
    };
    // With a single card, of nation 2, only that nation is listed. The other kinds are not cut
    // down this way: silver has no card, and one card cannot belong to both clubs of league 13,
    // yet all of these appear.
    for (const Case& c : { Case { "Cards", "", { "gold", "silver" } }, Case { "Nations", "", { "2" } },
                           Case { "Leagues", "", { "13", "53", "31", "19", "16" } }, Case { "Clubs", "13", { "1", "2" } },
                           Case { "Formations", "", { "4-4-2" } }, Case { "Squads", "", { "b", "a", "c" } } }) {
        const auto listed = entries.Entries(c.kind, c.leagueId);
        ASSERT_TRUE(listed) << c.kind;
        EXPECT_EQ(RecordIds(*listed), c.ids) << c.kind;
    }
    EXPECT_EQ(entries.Entries("Positions")->size(), 17u);
    EXPECT_FALSE(entries.Entries("Draft")) << "another kind keeps the previous entries";

    const auto squad = entries.LookOf(*entries.Entries("Squads")->front());
    EXPECT_EQ(squad.Name, "Squad b");
    EXPECT_FALSE(squad.Image);
    // A squad's gauge is full at 200, so 182 fills 0.91 of it. Squads have a gauge and no picture,
    // qualities the reverse.
    EXPECT_FLOAT_EQ(*squad.GaugeFill, 182.0f / 200.0f);
    EXPECT_EQ(squad.GaugeText, "182");
    const auto quality = entries.LookOf(*entries.Entries("Cards")->front());
    EXPECT_EQ(quality.Image, (RecordImage { RecordImage::Source::CardPictures, "goldSmall" }));
    EXPECT_FALSE(quality.GaugeFill);
    EXPECT_EQ(entries.LookOf(*entries.Entries("Formations")->front()).Image->Key, "Formations/4-4-2");
}

TEST(MinMaxRangeTest, BothEndsAreHeldWithinTheRatings)
{
    struct Case {
        int min, max; // before
        bool editMax; // which field's editing ended
        const char* text;
        bool read;
        int newMin, newMax; // after
    };
    // The typed number is first held within 75 to 99, then the ends are kept in order. With 80 to
    // 99, a max of "60" becomes 75 and pulls the min down to 75. With 75 to 90, a min of "98"
    // stops at 90, as the min never pushes the max. Spaces around a number are ignored; text that
    // is not a whole number changes nothing.
    const Case cases[] = {
        { 75, 99, true, "120", true, 75, 99 }, { 75, 99, true, "100", true, 75, 99 },   { 80, 99, true, "60", true, 75, 75 },
        { 80, 99, true, "90", true, 80, 90 },  { 85, 99, true, "82", true, 82, 82 },    { 75, 90, false, "98", true, 90, 90 },
        { 75, 99, false, "60", true, 75, 99 }, { 75, 99, false, " 80 ", true, 80, 99 }, { 80, 90, false, "8a", false, 80, 90 },
        { 80, 90, true, "", false, 80, 90 },   { 80, 90, true, "85.5", false, 80, 90 },
    };
    for (const Case& c : cases) {
        MinMaxRange range;
        // The max goes first: ending its edit can move the min, while ending the min's edit leaves
        // the max alone.
        ASSERT_TRUE(range.MaxEditEnded(std::to_string(c.max)));
        ASSERT_TRUE(range.MinEditEnded(std::to_string(c.min)));
        ASSERT_EQ(range.MinRating(), c.min);
        ASSERT_EQ(range.MaxRating(), c.max);
        const bool read = c.editMax ? range.MaxEditEnded(c.text) : range.MinEditEnded(c.text);
        EXPECT_EQ(read, c.read) << c.text;
        EXPECT_EQ(range.MinRating(), c.newMin) << (c.editMax ? "max " : "min ") << c.text;
        EXPECT_EQ(range.MaxRating(), c.newMax) << (c.editMax ? "max " : "min ") << c.text;
    }
    MinMaxRange range;
    EXPECT_EQ(range.MinText(), "75");
    EXPECT_EQ(range.MaxText(), "99");
}

TEST(DropdownMenuTest, ShowsTheGivenButtonsInItsOwnOrderAndSizesToThem)
{
    int a = 0, b = 0, c = 0, d = 0, stranger = 0;
    const std::vector<int*> all { &a, &b, &c, &d };
    // The result has one flag for each of the menu's buttons in the menu's order, whatever the
    // order asked for. The stranger is not in the menu and gets no flag.
    EXPECT_EQ(DropdownMenu::Shown(all, { &d, &b, &stranger }), (std::vector<bool> { false, true, false, true }));
    // The width is fixed and each button takes 120 of height: 3 x 120 = 360.
    EXPECT_EQ(DropdownMenu::Size(3), Vec2(500, 360));
    EXPECT_EQ(DropdownMenu::Size(1), Vec2(500, 120));
}

}
}
