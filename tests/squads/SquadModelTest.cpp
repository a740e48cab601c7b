/*
 * Checks the squad calculations from the bottom up: rating, position fit and link strength, then
 * slot chemistry, which combines fit with the average strength of a slot's links, and squad
 * chemistry, which adds up the slots. Slots hold plain pointers to cards and qualities, so the
 * fixtures have to keep those alive while a squad is in use. The last tests cover the text forms
 * of slots and links and the placing of the line between two slots.
 */
#include "squads/SquadModel.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace korvel {
namespace {

constexpr int SLOTS = 11;

// All cards get the same Id and ClassId, so the tests tell them apart by position, nation, league,
// club and rating.
Player Card(std::string position, std::string nation, std::string league, std::string club, int rating = 80)
{
    Player card;
    card.Id = "1";
    card.ClassId = "1";
    card.Position = std::move(position);
    card.Nation = std::move(nation);
    card.League = std::move(league);
    card.Club = std::move(club);
    card.Rating = rating;
    return card;
}

PlayerQuality Quality(int hero, int universal)
{
    PlayerQuality quality;
    quality.BrixHero = hero;
    quality.UniversalLink = universal;
    return quality;
}

// These live at namespace scope because slots store their addresses.
const PlayerQuality PLAIN = Quality(0, 0);
const PlayerQuality HERO = Quality(1, 0);
const PlayerQuality UNIVERSAL = Quality(0, 1);

// Eleven slots of the given positions; cards live as long as the squad.
struct TestSquad {
    // A deque, because push_back leaves its existing elements where they are; a vector could
    // reallocate and leave the slots pointing at freed cards. Moving the squad keeps the pointers
    // valid, but the slots of a copy would still point into the original.
    std::deque<Player> Cards;
    std::vector<SquadSlot> Slots = std::vector<SquadSlot>(SLOTS, SquadSlot { "CM" });

    // The quality is stored by address, so pass an object that outlives the squad and not a
    // temporary.
    void Place(int slot, Player card, const PlayerQuality& quality = PLAIN)
    {
        Cards.push_back(std::move(card));
        Slots[static_cast<std::size_t>(slot)].Card = &Cards.back();
        Slots[static_cast<std::size_t>(slot)].Quality = &quality;
    }
};

// The sum of ratings is raised by what each card has above the mean, then divided by eleven and
// rounded; empty slots count as 0 in that mean. For ten cards of 80 the sum is 800 and the mean
// 72.73, the excess is 10 times 7.27, and 872.7 / 11 gives 79. A single 90 has a mean of 8.18, so
// (90 + 81.82) / 11 = 15.6 becomes 16.
TEST(SquadRating, FollowsTheSumAndTheExcessOverTheElevenSlotMean)
{
    struct Case {
        const char* Name;
        std::vector<int> Ratings; // slots beyond these stay empty
        int Expected;
    };
    const Case cases[] = {
        { "eleven of 80", std::vector<int>(11, 80), 80 },
        { "ten of 80 and an empty slot", std::vector<int>(10, 80), 79 },
        { "one 90 and ten 80", { 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80 }, 82 },
        { "five 99 and six 70", { 99, 99, 99, 99, 99, 70, 70, 70, 70, 70, 70 }, 90 },
        { "85 down to 75", { 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75 }, 81 },
        { "empty squad", {}, 0 },
        { "a single 90", { 90 }, 16 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestSquad squad;
        for (std::size_t i = 0; i < c.Ratings.size(); ++i)
            squad.Place(static_cast<int>(i), Card("CM", "1", "13", "1", c.Ratings[i]));
        EXPECT_EQ(SquadRating(squad.Slots), c.Expected);
    }
}

// The same code gives 3, a close group 2, a wider group 1 and no common group 0. Groups are lists
// of codes in one string, so a plain substring search would find "RW" inside "RWB" and wrongly
// rate it 2 in an "RB" slot.
TEST(PositionFit, ComparesWholeCodesInTheSimilarityGroups)
{
    struct Case {
        const char* Card;
        const char* Slot;
        int Expected;
    };
    const Case cases[] = {
        { "ST", "ST", 3 },  { "RB", "RWB", 2 }, { "CM", "CDM", 2 }, { "RB", "LB", 1 }, // "RB,CM,LB"
        { "RW", "RB", 1 }, // "RWB,RB,RM,RW"; only part of "RWB" in "RB,RWB"
        { "LW", "LB", 1 }, // likewise with "LB,LWB"
        { "CDM", "CB", 1 }, { "GK", "ST", 0 },  { "CB", "ST", 0 },  { "st", "ST", 0 }, // case counts
        { "R", "RB", 0 }, // a part of a code is no code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Card) + " in " + c.Slot);
        EXPECT_EQ(PositionFit(c.Card, c.Slot), c.Expected);
    }
}

// Several rules can fit one pair, so their order decides. Same nation and league with a hero must
// be tried before the same pair without one, or it would give 2 instead of 3. A hero adds nothing
// when league and nation both differ, whereas a universal still lifts that pair from 0 to 1.
TEST(LinkStrength, FirstMatchingRuleWins)
{
    struct Side {
        const char* Nation;
        const char* League;
        const char* Club;
        const PlayerQuality* Quality;
    };
    struct Case {
        const char* Name;
        Side A;
        Side B;
        int Expected;
        LinkColor Color;
    };
    const Case cases[] = {
        { "same nation and club", { "1", "13", "5", &PLAIN }, { "1", "16", "5", &PLAIN }, 3, LinkColor::Green },
        { "same nation and league, a hero", { "1", "13", "5", &PLAIN }, { "1", "13", "6", &HERO }, 3, LinkColor::Green },
        { "same club, different nations", { "1", "13", "5", &PLAIN }, { "2", "13", "5", &PLAIN }, 2, LinkColor::Green },
        { "same club and a hero stays 2", { "1", "13", "5", &HERO }, { "2", "13", "5", &PLAIN }, 2, LinkColor::Green },
        { "same nation and league", { "1", "13", "5", &PLAIN }, { "1", "13", "6", &PLAIN }, 2, LinkColor::Green },
        { "same nation, a universal", { "1", "13", "5", &UNIVERSAL }, { "1", "16", "6", &PLAIN }, 2, LinkColor::Green },
        { "same league, a hero", { "1", "13", "5", &PLAIN }, { "2", "13", "6", &HERO }, 2, LinkColor::Green },
        { "same league only", { "1", "13", "5", &PLAIN }, { "2", "13", "6", &PLAIN }, 1, LinkColor::Orange },
        { "same nation only", { "1", "13", "5", &PLAIN }, { "1", "16", "6", &PLAIN }, 1, LinkColor::Orange },
        { "same league, a universal", { "1", "13", "5", &UNIVERSAL }, { "2", "13", "6", &PLAIN }, 1, LinkColor::Orange },
        { "nothing shared, a universal", { "1", "13", "5", &PLAIN }, { "2", "16", "6", &UNIVERSAL }, 1, LinkColor::Orange },
        { "nothing shared, a hero", { "1", "13", "5", &HERO }, { "2", "16", "6", &PLAIN }, 0, LinkColor::Red },
        { "nothing shared", { "1", "13", "5", &PLAIN }, { "2", "16", "6", &PLAIN }, 0, LinkColor::Red },
        { "no quality counts as plain", { "1", "13", "5", nullptr }, { "2", "16", "6", nullptr }, 0, LinkColor::Red },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Player a = Card("CM", c.A.Nation, c.A.League, c.A.Club);
        const Player b = Card("CM", c.B.Nation, c.B.League, c.B.Club);
        const SquadSlot slotA { "CM", &a, c.A.Quality };
        const SquadSlot slotB { "CM", &b, c.B.Quality };
        EXPECT_EQ(LinkStrength(slotA, slotB), c.Expected);
        // The result must not depend on the order of the slots, for example on which side the hero
        // stands.
        EXPECT_EQ(LinkStrength(slotB, slotA), c.Expected);
        // The colour follows from the strength alone: 2 and 3 are both green, 1 is orange, 0 is
        // red.
        EXPECT_EQ(ColorOfLink(c.Expected), c.Color);
    }
}

// The -1 keeps a missing card apart from two cards that share nothing, which give 0, although both
// are drawn in red.
TEST(LinkStrength, EmptySlotGivesMinusOneInRed)
{
    const Player card = Card("CM", "1", "13", "5");
    const SquadSlot filled { "CM", &card, &PLAIN };
    const SquadSlot empty { "CM" };
    EXPECT_EQ(LinkStrength(filled, empty), -1);
    EXPECT_EQ(LinkStrength(empty, filled), -1);
    EXPECT_EQ(LinkStrength(empty, empty), -1);
    EXPECT_EQ(ColorOfLink(-1), LinkColor::Red);
}

// Slot 0 is an "ST" slot; its card's position gives the wanted fit, and each neighbour
// (slots 1, 2, ...) shares with it what gives the wanted link strength.
TestSquad StarWithLinks(int fit, const std::vector<int>& strengths, std::vector<FormationLink>& links)
{
    // The index is the wanted fit in an "ST" slot, so fit must lie between 0 and 3.
    static const char* const POSITION_OF_FIT[] = { "GK", "RF", "CF", "ST" };
    TestSquad squad;
    squad.Slots[0].Position = "ST";
    squad.Place(0, Card(POSITION_OF_FIT[fit], "1", "13", "5"));
    for (std::size_t i = 0; i < strengths.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        // The centre card has nation 1, league 13 and club 5. Strength 1 shares the league, 2 the
        // club, and 3, the default, both nation and club. No card here has a special quality, so
        // nothing else adds to a link.
        switch (strengths[i]) {
        case 0:
            squad.Place(slot, Card("CM", "2", "16", "6"));
            break;
        case 1:
            squad.Place(slot, Card("CM", "2", "13", "6"));
            break;
        case 2:
            squad.Place(slot, Card("CM", "2", "16", "5"));
            break;
        default:
            squad.Place(slot, Card("CM", "1", "16", "5"));
            break;
        }
        // Neighbour i sits in slot i + 1. Links are appended to the caller's list, which is not
        // cleared first.
        links.push_back({ 0, slot });
    }
    return squad;
}

// The average link strength picks one of four bands, and the fit picks the value within it. A
// higher average does not always give more: at fit 0 an average of 1 gives 5, but an average of 2
// gives 3. The long rows sit right on the band limits, where 0.3 and 1.6 have no exact float.
TEST(SlotChemistry, FromFitAndAverageLinkStrength)
{
    struct Case {
        int Fit;
        std::vector<int> Strengths;
        int Expected;
    };
    const Case cases[] = {
        // below 0.3
        { 0, { 0 }, 1 },
        { 1, { 0 }, 2 },
        { 2, { 0 }, 3 },
        { 3, { 0 }, 4 },
        { 0, { 1, 0, 0, 0 }, 1 }, // 0.25
        // 0.3 to below 1.0
        { 0, { 1, 0 }, 2 },
        { 1, { 1, 0 }, 4 },
        { 2, { 1, 0 }, 6 },
        { 3, { 1, 0 }, 7 },
        { 0, { 1, 0, 0 }, 2 }, // 0.333
        { 0, { 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 }, 2 }, // 3/10 as a float is just above 0.3
        // 1.0 to below 1.6
        { 0, { 1 }, 5 },
        { 1, { 1 }, 6 },
        { 2, { 1 }, 9 },
        { 3, { 1 }, 10 },
        { 0, { 2, 1 }, 5 }, // 1.5
        { 0, { 3, 0 }, 5 },
        // 1.6 and above
        { 0, { 2 }, 3 },
        { 1, { 2 }, 6 },
        { 2, { 2 }, 10 },
        { 3, { 2 }, 10 },
        { 0, { 2, 2, 2, 1, 1 }, 3 }, // 8/5 as a float is just above 1.6
        { 0, { 2, 2, 2, 2, 2, 2, 1, 1, 1, 1 }, 3 }, // 16/10 likewise
        { 3, { 3, 3 }, 10 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("fit " + std::to_string(c.Fit) + ", " + std::to_string(c.Strengths.size()) + " links, expected "
                     + std::to_string(c.Expected));
        std::vector<FormationLink> links;
        const TestSquad squad = StarWithLinks(c.Fit, c.Strengths, links);
        // Checks the fixture before the result: if a neighbour did not give the wanted strength,
        // the expected chemistry would mean nothing. This is why it asserts.
        for (std::size_t i = 0; i < c.Strengths.size(); ++i)
            ASSERT_EQ(LinkStrength(squad.Slots[0], squad.Slots[i + 1]), c.Strengths[i]);
        EXPECT_EQ(SlotChemistry(squad.Slots, links, 0), c.Expected);
    }
}

// With no filled neighbour there is no average, and the fit itself is the result, 0 to 3. Treating
// it as an average of 0 would give 1 to 4 instead.
TEST(SlotChemistry, NeighboursAllEmptyKeepsThePositionFit)
{
    // The slot stands first in one link and second in the other, as both ends must be recognised.
    const std::vector<FormationLink> links { { 0, 1 }, { 2, 0 } };
    for (int fit = 0; fit <= 3; ++fit) {
        SCOPED_TRACE(fit);
        std::vector<FormationLink> none;
        const TestSquad squad = StarWithLinks(fit, {}, none);
        EXPECT_EQ(SlotChemistry(squad.Slots, links, 0), fit);
        EXPECT_EQ(SlotChemistry(squad.Slots, {}, 0), fit);
    }
}

TEST(SlotChemistry, CountsOnlyLinksOfThisSlotToFilledSlots)
{
    std::vector<FormationLink> links;
    TestSquad squad = StarWithLinks(0, { 2, 0 }, links);
    // Without the second neighbour the average is 2, not 1.
    squad.Slots[2].Card = nullptr;
    // Links between other slots, and to slots outside the squad, do not count.
    links.push_back({ 1, 3 });
    // SLOTS is one past the last index and -1 one before the first; such links have to be skipped
    // before the slots are indexed.
    links.push_back({ 0, SLOTS });
    links.push_back({ -1, 0 });
    squad.Place(3, Card("CM", "2", "16", "6"));
    // Fit 0 with the one remaining link of strength 2 gives 3. Counting the emptied slot as 0
    // would bring the average to 1 and the result to 5.
    EXPECT_EQ(SlotChemistry(squad.Slots, links, 0), 3);
}

// Slot 5 exists but holds no card, while the other two indexes lie outside the squad. All give 0
// rather than an error.
TEST(SlotChemistry, EmptyOrUnknownSlotHasNone)
{
    std::vector<FormationLink> links;
    const TestSquad squad = StarWithLinks(3, { 3 }, links);
    EXPECT_EQ(SlotChemistry(squad.Slots, links, 5), 0);
    EXPECT_EQ(SlotChemistry(squad.Slots, links, SLOTS), 0);
    EXPECT_EQ(SlotChemistry(squad.Slots, links, -1), 0);
}

// Ten links, 0-1 up to 9-10, so the end slots have one neighbour and the others two.
std::vector<FormationLink> Chain()
{
    std::vector<FormationLink> links;
    for (int slot = 0; slot + 1 < SLOTS; ++slot)
        links.push_back({ slot, slot + 1 });
    return links;
}

// Each slot has fit 3 and an average of 3, hence 10; the eleven add up to 110, which the cap
// brings down to 100.
TEST(SquadChemistry, ElevenOfOneClubAndNationIsCappedAt100)
{
    TestSquad squad;
    for (int slot = 0; slot < SLOTS; ++slot)
        squad.Place(slot, Card("CM", "1", "13", "5"));
    const auto links = Chain();
    for (int slot = 0; slot < SLOTS; ++slot)
        EXPECT_EQ(SlotChemistry(squad.Slots, links, slot), 10) << "slot " << slot;
    EXPECT_EQ(SquadChemistry(squad.Slots, links), 100);
}

TEST(SquadChemistry, SumsTheFilledSlots)
{
    TestSquad squad;
    squad.Place(0, Card("CM", "1", "13", "5"));
    squad.Place(1, Card("CM", "1", "13", "5"));
    squad.Place(5, Card("CDM", "1", "13", "5")); // neighbours empty: its fit 2
    // Slots 0 and 1 link to each other with strength 3 and give 10 each, as the empty slot 2 does
    // not lower the average of slot 1. With the 2 of slot 5 that makes 22.
    EXPECT_EQ(SquadChemistry(squad.Slots, Chain()), 22);
    EXPECT_EQ(SquadChemistry(TestSquad().Slots, Chain()), 0);
}

TEST(ParseSlotText, ReadsPlaceAndCode)
{
    const SlotText slot = ParseSlotText("540:-1620.5:GK");
    EXPECT_FLOAT_EQ(slot.X, 540.0F);
    EXPECT_FLOAT_EQ(slot.Y, -1620.5F);
    EXPECT_EQ(slot.Position, "GK");
}

TEST(ParseSlotText, RefusesMalformedText)
{
    // Covers missing, empty and surplus fields, and numbers that a lenient conversion would take:
    // it would skip the leading space, read "1e" as 1 and accept "inf". A number has to fill its
    // whole field and be finite.
    for (const char* text : { "", "540:GK", "540:100:", "x:100:GK", "540:1e:GK", " 540:100:GK", "540:100:ST:1", "inf:1:ST" }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseSlotText(text), std::invalid_argument);
    }
}

TEST(ParseLinks, ReadsEntriesInOrder)
{
    // The ends keep their written order, so "10:3" is not sorted, and a slot linked to itself is
    // accepted. Empty text means no links.
    const auto links = ParseLinks("0:1/10:3/2:2");
    ASSERT_EQ(links.size(), 3U);
    EXPECT_EQ(links[0].A, 0);
    EXPECT_EQ(links[0].B, 1);
    EXPECT_EQ(links[1].A, 10);
    EXPECT_EQ(links[1].B, 3);
    EXPECT_EQ(links[2].A, 2);
    EXPECT_EQ(links[2].B, 2);
    EXPECT_TRUE(ParseLinks("").empty());
}

TEST(ParseLinks, RefusesMalformedEntries)
{
    // A slash at either end or a doubled one leaves an empty entry, which is refused although
    // wholly empty text is not. "0:11" fails because slots run from 0 to 10.
    for (const char* lines : { "0:1/", "/0:1", "0:1//1:2", "0-1", "0:11", "-1:2", "a:1", "0:1:2", "0:", " 0:1" }) {
        SCOPED_TRACE(lines);
        EXPECT_THROW(ParseLinks(lines), std::invalid_argument);
    }
}

// The line starts at A; its length is the distance to B and its angle the direction there in
// degrees. From (0, 0) to (3, 4) that is 5 and 53.13. The vertical rows have no horizontal
// distance to divide by, and the last row, with B to the left, must give 180 rather than 0.
TEST(PlaceLine, StartsAtATurnedTowardsB)
{
    struct Case {
        SlotText A;
        SlotText B;
        float Length;
        float Angle;
    };
    const Case cases[] = {
        { { 0, 0, "ST" }, { 3, 4, "CM" }, 5.0F, 53.130102F },
        { { 10, 20, "ST" }, { 10, 50, "CM" }, 30.0F, 90.0F },
        { { 10, 20, "ST" }, { 10, -10, "CM" }, 30.0F, -90.0F },
        { { 10, 20, "ST" }, { -5, 20, "CM" }, 15.0F, 180.0F },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        const LinePlacement line = PlaceLine(c.A, c.B);
        EXPECT_FLOAT_EQ(line.X, c.A.X);
        EXPECT_FLOAT_EQ(line.Y, c.A.Y);
        EXPECT_FLOAT_EQ(line.Length, c.Length);
        EXPECT_FLOAT_EQ(line.Thickness, 5.0F);
        // Compared with a tolerance, since turning radians into degrees brings in rounding.
        EXPECT_NEAR(line.AngleDegrees, c.Angle, 1e-4);
    }
}

}
}
