/*
 * Checks the filter and candidate rules behind the pickers directly, with no screens. Each fixture
 * test starts from five cards shown for an ST slot. FilterButton changes or refuses a filter and
 * reports what the screen should do next, SetFilter applies a picked record, and
 * GetFilteredPlayerList combines filters, search and sorting into the list compared here. A
 * separate test covers SlotCandidates, which chooses the owned cards that may be offered for a
 * slot.
 */
#include "club/PlayerFilters.h"
#include "club/SlotCandidates.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Filter = PlayerFilters::Filter;
using Strings = std::vector<std::string>;
using Kind = PlayerFilters::ButtonAction::Kind;

// Quality and nation are the same for each card, so the fixture's cards differ just in position,
// strength, league and club.
Player Card(std::string id, std::string position, float classworth, int rating, std::string league = "13", std::string club = "1")
{
    Player card;
    card.Id = std::move(id);
    card.ClassId = "gold";
    card.Position = std::move(position);
    card.Classworth = classworth;
    card.Rating = rating;
    card.Nation = "1";
    card.League = std::move(league);
    card.Club = std::move(club);
    return card;
}

// Fills in the two fields a pick needs here: Identifier tells SetFilter which filter is meant, and
// Id becomes its value.
BaseClass Record(std::string identifier, std::string id)
{
    BaseClass record;
    record.Identifier = std::move(identifier);
    record.Id = std::move(id);
    return record;
}

std::vector<std::string> Ids(const std::vector<Player*>& cards)
{
    std::vector<std::string> ids;
    for (const Player* card : cards)
        ids.push_back(card->Id);
    return ids;
}

class PlayerFiltersTest : public testing::Test {
protected:
    void SetUp() override { _filters.Show({ &_a, &_b, &_c, &_d, &_e }, "ST"); }

    // The values are chosen for the sort. c and e tie on both Classworth and Rating, a ties with
    // them on Classworth but has a lower Rating, and d is the strongest but has its position in
    // lower case.
    Player _a = Card("a", "ST", 80, 80);
    Player _b = Card("b", "CB", 90, 85, "53", "3");
    Player _c = Card("c", "ST", 80, 84);
    Player _d = Card("d", "st", 95, 90);
    Player _e = Card("e", "ST", 80, 84, "53", "3");
    // Declared after the cards whose pointers it is given, so it is destroyed before them.
    PlayerFilters _filters;
};

TEST_F(PlayerFiltersTest, ASlotOpensFilteredToItsPositionAndTheButtonClearsIt)
{
    EXPECT_EQ(_filters.Icon(Filter::Position), (RecordImage { RecordImage::Source::Images, "Positions/ST" }));
    // Equal Classworth: the higher Rating first, then candidate order; "st" is not "ST".
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (std::vector<std::string> { "c", "e", "a" }));

    // The call both clears the filter and returns Cleared, so the caller has no panel to open.
    const auto action = _filters.FilterButton(Filter::Position);
    EXPECT_EQ(action.What, Kind::Cleared);
    EXPECT_EQ(_filters.Value(Filter::Position), "Default");
    EXPECT_EQ(_filters.Icon(Filter::Position).Key, "Positions/Default");
    // Classworth decides first: 95 for d, 90 for b. The three cards at 80 follow by Rating, 84, 84
    // and 80, with c before e as in the candidate list.
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (std::vector<std::string> { "d", "b", "c", "e", "a" }));
}

TEST_F(PlayerFiltersTest, UnsetButtonsOpenTheFilterPanelAndClubsNeedALeague)
{
    struct Case {
        Filter filter;
        const char* kind;
    };
    // Position is left out because the slot has set it, so its button would clear instead of
    // opening a panel.
    for (const Case& c :
         { Case { Filter::Quality, "Cards" }, Case { Filter::Nation, "Nations" }, Case { Filter::League, "Leagues" } }) {
        const auto action = _filters.FilterButton(c.filter);
        EXPECT_EQ(action.What, Kind::OpenFilterPanel);
        EXPECT_EQ(action.PanelKind, c.kind);
    }
    const auto refused = _filters.FilterButton(Filter::Club);
    EXPECT_EQ(refused.What, Kind::Warn);
    EXPECT_EQ(refused.Warning, "You must set league first!");

    ASSERT_TRUE(_filters.SetFilter(Record("Leagues", "53")));
    const auto clubs = _filters.FilterButton(Filter::Club);
    EXPECT_EQ(clubs.What, Kind::OpenFilterPanel);
    EXPECT_EQ(clubs.PanelKind, "Clubs");
    // The league goes along with the action so that the panel can offer the clubs of that league.
    EXPECT_EQ(clubs.LeagueId, "53");
}

TEST_F(PlayerFiltersTest, ClearingTheLeagueClearsTheClub)
{
    ASSERT_TRUE(_filters.SetFilter(Record("Leagues", "53")));
    ASSERT_TRUE(_filters.SetFilter(Record("Clubs", "3")));
    EXPECT_EQ(_filters.Icon(Filter::Club), (RecordImage { RecordImage::Source::Images, "Clubs/3" }));
    // b shares league 53 and club 3 but is a CB, so the slot's position filter leaves e alone.
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (std::vector<std::string> { "e" }));
    ASSERT_TRUE(_filters.SetFilter(Record("Leagues", "13")));
    EXPECT_EQ(_filters.Value(Filter::Club), "3") << "picking a league keeps a club already set";

    EXPECT_EQ(_filters.FilterButton(Filter::League).What, Kind::Cleared);
    EXPECT_EQ(_filters.Value(Filter::League), "Default");
    EXPECT_EQ(_filters.Value(Filter::Club), "Default");
    EXPECT_EQ(_filters.Icon(Filter::Club).Key, "Clubs/Default");
    // With club 3 still set, e would be the lone result. The position filter is untouched, which
    // keeps b and d out.
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (std::vector<std::string> { "c", "e", "a" }));
}

TEST_F(PlayerFiltersTest, PicksSetTheFilterOfTheirKind)
{
    ASSERT_TRUE(_filters.SetFilter(Record("Cards", "gold")));
    // Quality takes its icon from the card pictures, as the id followed by "Small". The other
    // kinds use "Kind/id" from the images.
    EXPECT_EQ(_filters.Icon(Filter::Quality), (RecordImage { RecordImage::Source::CardPictures, "goldSmall" }));
    ASSERT_TRUE(_filters.SetFilter(Record("Nations", "1")));
    EXPECT_EQ(_filters.Icon(Filter::Nation).Key, "Nations/1");
    // Each of the five cards is gold and of nation 1, so the drop to three comes from the ST
    // filter alone.
    EXPECT_EQ(_filters.GetFilteredPlayerList().size(), 3u);
    ASSERT_TRUE(_filters.SetFilter(Record("Nations", "2")));
    EXPECT_TRUE(_filters.GetFilteredPlayerList().empty()) << "a combination that matches nothing";
    // A record of a kind that has no filter is refused with false.
    EXPECT_FALSE(_filters.SetFilter(Record("Formations", "4-4-2")));

    // The argument sets whether copy counts are shown. The reset also drops the position the slot
    // was opened with, so five cards are listed below instead of three.
    _filters.ResetAllFilters(true);
    EXPECT_TRUE(_filters.ShowCount());
    for (Filter filter : { Filter::Quality, Filter::Nation, Filter::League, Filter::Club, Filter::Position }) {
        EXPECT_EQ(_filters.Value(filter), "Default");
        EXPECT_EQ(_filters.Icon(filter).Key, std::string(PlayerFilters::KindOf(filter)) + "/Default");
    }
    EXPECT_EQ(_filters.GetFilteredPlayerList().size(), 5u);
}

TEST_F(PlayerFiltersTest, TheSearchNarrowsTogetherWithTheFiltersUntilAResetOrTheNextSlot)
{
    _a.Name = "Ødegaard";
    _c.Name = "Oscar";
    _d.Name = "Odell";
    // Matching ignores case and folds "Ø" to "O", so "od" finds "Ødegaard". "Odell" matches too,
    // but its "st" position is filtered out until the position button is tapped.
    _filters.SetNameQuery("od");
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), Strings { "a" });
    _filters.FilterButton(Filter::Position);
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (Strings { "d", "a" }));

    _filters.ResetAllFilters(false);
    EXPECT_EQ(_filters.GetFilteredPlayerList().size(), 5u);
    _filters.SetNameQuery("o");
    _filters.Show({ &_a, &_c }, "ST");
    EXPECT_EQ(Ids(_filters.GetFilteredPlayerList()), (Strings { "c", "a" }));
}

TEST(SlotCandidatesTest, OwnedCardsOfFootballersNotInTheSquad)
{
    auto card = [](std::string id, std::string quality, std::string name, std::string nation, int copies) {
        Player player;
        player.Id = std::move(id);
        player.ClassId = std::move(quality);
        player.Name = std::move(name);
        player.Nation = std::move(nation);
        player.SavedCount = copies;
        return player;
    };
    // The last argument is the number of copies owned. The catalogue covers none, one and several,
    // plus one name shared by two nations.
    std::vector<Player> catalogue { card("1", "gold", "Ari Penn", "1", 1), card("1", "silver", "Ari Penn", "1", 3),
                                    card("2", "gold", "Ari Penn", "2", 2), card("3", "gold", "Bo Lind", "1", 0),
                                    card("4", "gold", "Cal Roe", "1", 2),  card("5", "gold", "Dan Ek", "3", 1) };
    auto ids = [](const std::vector<Player*>& cards) {
        std::vector<std::string> keys;
        for (const Player* c : cards)
            keys.push_back(c->GetSaveId());
        return keys;
    };
    // The null is an empty slot and has to be skipped when the squad's footballers are collected.
    const std::vector<Player*> squad { &catalogue[0], nullptr, &catalogue[5] };
    // Ari Penn of nation 1 is in the squad, so neither of his cards; the namesake of nation 2 is another footballer.
    EXPECT_EQ(ids(SlotCandidates::For(catalogue, squad, SlotCandidates::SQUAD_BUILDER_COPIES)),
              (std::vector<std::string> { "2:gold", "4:gold" }));
    // The squad is empty, so copies alone decide: 1:gold and 5:gold, owned once, drop out, while
    // two copies are enough.
    EXPECT_EQ(ids(SlotCandidates::For(catalogue, {}, SlotCandidates::CHALLENGE_COPIES)),
              (std::vector<std::string> { "1:silver", "2:gold", "4:gold" }));
}

}
}
