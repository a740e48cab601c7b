/*
 * Exercises SquadPitch without any screen: cards go onto numbered slots, and the tests read back
 * the fits, links, rating, chemistry and candidates that follow. The helpers build formations and
 * cards as plain values, while the pitch is handed the cards by pointer or reference, so a test
 * declares its cards before the pitch and leaves that vector's size alone afterwards. Ratings are
 * not expected as fixed numbers: a test compares with a value read earlier or with a second pitch
 * built from scratch.
 */
#include "squads/SquadPitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvel {
namespace {

// Slot i gets a text of the form x:y:position, x rising by 9 and y by 8: slot 0 of the 4-4-2
// becomes 5:8:ST and slot 10 becomes 95:88:GK. The lines text holds pairs of slot numbers, one
// pair for each link.
Formation MakeFormation(std::string name, std::vector<std::string> codes, std::string lines)
{
    Formation formation;
    // The copy has to come before the move on the next line, after which name no longer holds a
    // known value.
    formation.Id = name;
    formation.Name = std::move(name);
    formation.Identifier = "Formations";
    for (std::size_t i = 0; i < codes.size(); ++i)
        formation.Player[i] = std::to_string(5 + 9 * i) + ":" + std::to_string(8 + 8 * i) + ":" + codes[i];
    formation.Lines = std::move(lines);
    return formation;
}

// A 4-4-2 and a 4-3-3 whose slot 2 is a winger where the first has a wide midfielder, and so
// on: the same cards fit them differently.
const std::vector<Formation> FORMATIONS {
    MakeFormation("4-4-2", { "ST", "ST", "LM", "RM", "CM", "CM", "LB", "CB", "CB", "RB", "GK" },
                  "0:1/0:4/1:5/2:4/4:5/5:3/2:6/3:9/4:7/5:8/6:7/7:8/8:9/7:10/8:10"),
    MakeFormation("4-3-3", { "ST", "LW", "RW", "CM", "CM", "CDM", "LB", "CB", "CB", "RB", "GK" },
                  "1:0/0:2/1:3/2:4/0:5/3:5/4:5/3:6/4:9/5:7/5:8/6:7/7:8/8:9/7:10/8:10"),
};

// The quality lookups return its address, so it must outlive every pitch; a local inside the
// lambda would dangle.
const PlayerQuality PLAIN {};

// The name is made from the id, so two cards with the same id and nation count as one footballer.
// A SavedCount of 1 makes the card owned once, enough for Candidates with a required count of 1.
Player Card(std::string id, std::string position, int rating, std::string nation = "1", std::string club = "1")
{
    Player card;
    card.Id = id;
    card.ClassId = "gold";
    card.Name = "Player " + id;
    card.Position = std::move(position);
    card.Rating = rating;
    card.Nation = std::move(nation);
    card.League = "13";
    card.Club = std::move(club);
    card.SavedCount = 1;
    return card;
}

// The cards of a 4-4-2, each in its own position, all of one club and nation.
std::vector<Player> Eleven()
{
    const char* codes[] = { "ST", "ST", "LM", "RM", "CM", "CM", "LB", "CB", "CB", "RB", "GK" };
    std::vector<Player> cards;
    for (int i = 0; i < 11; ++i)
        cards.push_back(Card(std::to_string(i + 1), codes[i], 80 + i));
    return cards;
}

class SquadPitchTest : public testing::Test {
protected:
    SquadPitch MakePitch(int benchSlots = 0)
    {
        SquadPitch pitch([](const std::string&) { return &PLAIN; }, benchSlots);
        pitch.SetFormation(FORMATIONS[0]);
        return pitch;
    }
    // SetPlayer takes no slot: the card goes where the last SetClickedSlot pointed, so the two
    // calls belong together in this order.
    static void Put(SquadPitch& pitch, int slot, Player& card)
    {
        pitch.SetClickedSlot(slot);
        pitch.SetPlayer(card);
    }
    // The pointers lead into the vector itself, so reallocating it would leave them dangling.
    static std::vector<Player*> All(std::vector<Player>& cards)
    {
        std::vector<Player*> all;
        for (Player& card : cards)
            all.push_back(&card);
        return all;
    }
    // A null entry becomes a dash and so keeps its place in the comparison.
    static std::vector<std::string> Ids(const std::vector<Player*>& cards)
    {
        std::vector<std::string> ids;
        for (const Player* card : cards)
            ids.push_back(card ? card->Id : "-");
        return ids;
    }
};

TEST_F(SquadPitchTest, AFormationChangeKeepsEveryCardAndWorksOutEveryFitAgain)
{
    std::vector<Player> cards = Eleven();
    SquadPitch pitch = MakePitch();
    pitch.SetAllPlayers(All(cards));
    // Full chemistry is required at the start, otherwise the later check for less than 100 would
    // not show a drop.
    ASSERT_EQ(pitch.SquadChemistry(), 100);
    const int rating = pitch.SquadRating();

    pitch.SetFormation(FORMATIONS[1]);

    EXPECT_EQ(Ids(pitch.GetPlayersForSave()), Ids(All(cards)));
    EXPECT_EQ(pitch.CurrentSquadPlayers().size(), 11u);
    // The second striker on the LW slot and the LM on the RW slot fit nowhere (0), the RM in
    // midfield a little (1), a CM as CDM well (2); the rest are in their own positions.
    std::vector<int> fits;
    for (const PitchSlot& slot : pitch.Slots())
        fits.push_back(slot.PositionChem);
    EXPECT_EQ(fits, (std::vector<int> { 3, 0, 0, 1, 3, 2, 3, 3, 3, 3, 3 }));
    EXPECT_LT(pitch.SquadChemistry(), 100);
    EXPECT_EQ(pitch.SquadRating(), rating) << "the rating does not depend on positions";
    EXPECT_EQ(pitch.SelectedFormation()->Name, "4-3-3");
}

TEST_F(SquadPitchTest, CandidatesAreOwnedCardsOfFootballersNotOnThePitch)
{
    std::vector<Player> catalogue {
        Card("1", "ST", 85), Card("1", "ST", 90), // another quality of the same footballer
        Card("2", "ST", 80), Card("3", "CB", 70), Card("4", "GK", 75),
    };
    catalogue[1].ClassId = "special";
    // With no copy owned, card 3 is left out even when a single copy is enough.
    catalogue[3].SavedCount = 0;
    // The same name under another nation is another footballer.
    catalogue[4].Name = catalogue[0].Name;
    catalogue[4].Nation = "2";
    SquadPitch pitch = MakePitch();
    EXPECT_EQ(Ids(pitch.Candidates(catalogue, 1)), (std::vector<std::string> { "1", "1", "2", "4" }));

    Put(pitch, 0, catalogue[0]);
    // Card 4 is also called Player 1, yet it stays on offer because its nation differs.
    EXPECT_EQ(Ids(pitch.Candidates(catalogue, 1)), (std::vector<std::string> { "2", "4" }))
        << "neither the card on the pitch nor its footballer's other card";
    EXPECT_EQ(Ids(pitch.Candidates(catalogue, 2)), std::vector<std::string> {}) << "a challenge wants a spare copy";
}

TEST_F(SquadPitchTest, TheSelectedCardSwapsWithACardOrMovesToAnEmptySlot)
{
    struct Case {
        const char* Name;
        int Tapped;
        std::vector<std::string> Slots; // cards of slots 0 to 2 after the tap
    };
    const Case cases[] = {
        { "onto a card: the two swap", 1, { "2", "1", "-" } },
        { "onto an empty slot: the card moves", 2, { "-", "2", "1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Player> cards { Card("1", "ST", 90), Card("2", "ST", 80) };
        SquadPitch pitch = MakePitch();
        Put(pitch, 0, cards[0]);
        Put(pitch, 1, cards[1]);
        // Read before the swap, since the check at the end is for growth and not for a fixed
        // count.
        const int placements = pitch.Slot(c.Tapped).Placements;
        pitch.SelectSlot(0);
        ASSERT_EQ(pitch.Slot(0).State, SquadSlotState::Selected);

        pitch.SwapWithSelected(c.Tapped);
        pitch.RemoveSelection();

        std::vector<std::string> found;
        for (int i = 0; i < 3; ++i)
            found.push_back(pitch.Slot(i).Card ? pitch.Slot(i).Card->Id : "-");
        EXPECT_EQ(found, c.Slots);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pitch.Slot(i).State, pitch.Slot(i).Card ? SquadSlotState::Player : SquadSlotState::Empty)
                << "slot " << i << ": a slot the card left stays empty";
        EXPECT_EQ(pitch.SelectedSlot(), SquadPitch::NO_SLOT);
        // The list is not in slot order: it still reads 1, 2 after the swap has put card 2 in slot
        // 0 and card 1 in slot 1.
        EXPECT_EQ(Ids(pitch.CurrentSquadPlayers()), (std::vector<std::string> { "1", "2" }));
        EXPECT_GT(pitch.Slot(c.Tapped).Placements, placements) << "the card arriving fades in";
    }
}

TEST_F(SquadPitchTest, RemovingTheSelectedCardLeavesTheNumbersOfASquadWithoutIt)
{
    std::vector<Player> cards = Eleven();
    // Two clubs, so that ten cards do not reach the cap of 100 either.
    for (std::size_t i = 0; i < cards.size(); i += 2)
        cards[i].Club = "2";
    SquadPitch pitch = MakePitch();
    pitch.SetAllPlayers(All(cards));
    const int fullRating = pitch.SquadRating();
    pitch.SelectSlot(4);

    pitch.RemoveSelectedPlayer();

    std::vector<Player*> tenCards = All(cards);
    // The null keeps the later cards in their own slots, so both pitches hold the same ten cards
    // in the same places.
    tenCards[4] = nullptr;
    SquadPitch without = MakePitch();
    without.SetAllPlayers(tenCards);
    EXPECT_EQ(pitch.Slot(4).State, SquadSlotState::Empty);
    EXPECT_EQ(pitch.SelectedSlot(), SquadPitch::NO_SLOT);
    EXPECT_EQ(pitch.CurrentSquadPlayers().size(), 10u);
    // The eleven ratings 80 to 90 average 85, and the ten without the 84 average 85.1. A lower
    // rating therefore means that the empty slot itself costs something.
    EXPECT_LT(pitch.SquadRating(), fullRating);
    EXPECT_EQ(pitch.SquadRating(), without.SquadRating());
    EXPECT_EQ(pitch.SquadChemistry(), without.SquadChemistry());
    for (const PitchLine& line : pitch.Lines()) {
        // In this formation slot 4 is linked to slots 0, 2, 5 and 7; those links must read -1 once
        // its card is gone.
        if (line.Obj1 == 4 || line.Obj2 == 4) {
            EXPECT_EQ(line.LinkStrength, -1);
        }
    }
}

TEST_F(SquadPitchTest, ASavedSquadsMissingCardsLeaveTheirSlotsEmpty)
{
    std::vector<Player> cards = Eleven();
    std::vector<Player*> saved = All(cards);
    saved[3] = nullptr;
    SquadPitch pitch = MakePitch();

    pitch.SetAllPlayers(saved);

    EXPECT_EQ(pitch.Slot(3).State, SquadSlotState::Empty);
    EXPECT_EQ(pitch.FilledPitchSlots(), 10);
    EXPECT_EQ(pitch.CurrentSquadPlayers().size(), 10u);
}

TEST_F(SquadPitchTest, LockedEntriesLockTheirSlotsAndAResetLeavesNoSlotOnThePitch)
{
    SquadPitch pitch([](const std::string&) { return &PLAIN; });
    // Entries are separated by slashes, and the number before the dot names the slot: 3 and 10 are
    // locked here. The entry twelve.y has no number and locks nothing.
    pitch.SetFormation(FORMATIONS[0], "3.2:rb/10.x/twelve.y");
    for (int i = 0; i < SquadPitch::PITCH_SLOTS; ++i)
        EXPECT_EQ(pitch.Slot(i).Tappable, i != 3 && i != 10) << "slot " << i;

    pitch.ResetFormation();
    EXPECT_EQ(pitch.SelectedFormation(), nullptr);
    EXPECT_TRUE(pitch.Lines().empty());
    EXPECT_TRUE(
        std::all_of(pitch.Slots().begin(), pitch.Slots().end(), [](const PitchSlot& s) { return s.Place.Position.empty(); }));
}

TEST_F(SquadPitchTest, TheBenchCountsForNeitherRatingNorChemistryUntilSwappedIn)
{
    std::vector<Player> cards = Eleven();
    Player star = Card("99", "CM", 99);
    SquadPitch pitch = MakePitch(12);
    // Bench slots are numbered from 0 here, but elsewhere they follow the pitch: bench slot 0 is
    // entry 11 for SetAllPlayers and slot PITCH_SLOTS for SelectSlot.
    pitch.SetBenchSlot(0, "CM");
    std::vector<Player*> squad = All(cards);
    squad.resize(12);
    squad[11] = &star;
    pitch.SetAllPlayers(squad);
    const int rating = pitch.SquadRating();
    EXPECT_EQ(pitch.CurrentSquadPlayers().size(), 12u);

    std::vector<Player> pitchOnly = Eleven();
    SquadPitch elevenOnly = MakePitch();
    elevenOnly.SetAllPlayers(All(pitchOnly));
    EXPECT_EQ(rating, elevenOnly.SquadRating());

    pitch.SelectSlot(SquadPitch::PITCH_SLOTS);
    // The 99 takes the place of the 84 in slot 4, so the average of the eleven rises from 85 to
    // about 86.4.
    pitch.SwapWithSelected(4);
    EXPECT_EQ(pitch.Slot(4).Card, &star);
    EXPECT_GT(pitch.SquadRating(), rating);
}

}
}
