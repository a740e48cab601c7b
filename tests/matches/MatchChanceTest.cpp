/*
 * Checks how the rating gap between two cards becomes a success percentage, how many goal zones
 * that percentage wins, and what a tap on a zone means for either side. The first two tests feed
 * tables of numbers to the static calculations. The later ones fill a MatchAction with two cards,
 * hand it to Set together with a seeded Random, and read the chance back, so Set has to run before
 * zones are read or tapped. The action only points at its cards, which the test keeps alive.
 */
#include "core/Random.h"
#include "data/Player.h"
#include "matches/MatchAction.h"
#include "matches/MatchChance.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

// Fifteen points cover the whole span, and the same slope continues below zero. With 90 and 50, a
// value of 7 gives 50 + 40 * 7 / 15 = 68.7, so 69, and -5 gives 36.7, so 37. Values past 15 stay
// at the maximum, and no expected result is under 10.
TEST(MatchChance, SuccessPercentRisesFromTheFloorToTheMaximum)
{
    struct Case {
        int value;
        int maxPercent;
        int minPercent;
        int expected;
    };
    const Case cases[] = {
        { 0, 90, 50, 50 },
        { 7, 90, 50, 69 },
        { 15, 90, 50, 90 },
        { 16, 90, 50, 90 },
        { 40, 90, 50, 90 },
        { -5, 90, 50, 37 },
        { -14, 90, 50, 13 },
        { -15, 90, 50, 10 },
        { -16, 90, 50, 10 },
        // Multiples of a fifth of the span land exactly on whole percents in single precision.
        { 3, 90, 50, 58 },
        { 9, 90, 50, 74 },
        { -3, 90, 50, 42 },
        { 0, 20, 10, 10 },
        { -1, 20, 10, 10 },
        { -15, 20, 10, 10 },
        { -30, 20, 10, 10 },
        { 7, 20, 10, 15 },
        { 15, 20, 10, 20 },
        { 16, 20, 10, 20 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchChance::SuccessPercent(c.value, c.maxPercent, c.minPercent), c.expected)
            << c.value << " with " << c.maxPercent << "/" << c.minPercent;
}

// An exact half goes to the even neighbour: 45 gives 4 zones and 85 gives 8, while 15 and 25 both
// give 2.
TEST(MatchChance, SuccessfulZonesAreTheTenthsRoundedHalfToEven)
{
    const std::pair<int, int> cases[] = { { 45, 4 }, { 85, 8 }, { 15, 2 }, { 25, 2 }, { 10, 1 }, { 13, 1 },
                                          { 50, 5 }, { 69, 7 }, { 74, 7 }, { 90, 9 }, { 37, 4 } };
    for (const auto& [percent, zones] : cases)
        EXPECT_EQ(MatchChance::SuccessfulZoneCount(percent), zones) << percent;
}

Player Card(int rating, const char* position)
{
    Player card;
    card.Rating = rating;
    card.Position = position;
    return card;
}

TEST(MatchChance, ThePanelSetsUpEachSidesChance)
{
    struct Case {
        const char* name;
        const char* team;
        int mine;
        const char* myPosition;
        int theirs;
        const char* title;
        int percent;
    };
    // The player's card sets the range. A GK 7 points better gets 69 from the 90 and 50 range, but
    // an ST in goal with the same 7 points gets 15 from the 20 and 10 range.
    const Case cases[] = {
        { "a shot far better than the keeper", "1", 86, "ST", 70, "HEADER", 90 },
        { "a shot far worse than the keeper", "1", 60, "ST", 76, "HEADER", 10 },
        { "an even shot", "1", 80, "ST", 80, "HEADER", 50 },
        { "a keeper far better than the shooter", "2", 90, "GK", 70, "SAVE", 90 },
        { "a keeper 7 better", "2", 77, "GK", 70, "SAVE", 69 },
        { "a card in goal that is no keeper", "2", 90, "CB", 70, "SAVE", 20 },
        { "no keeper, 7 better", "2", 77, "ST", 70, "SAVE", 15 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player mine = Card(c.mine, c.myPosition);
        Player theirs = Card(c.theirs, "ST");
        MatchAction action("HEADER", c.team, true, MatchAction::SCORE);
        action.MyPlayer = &mine;
        action.OpponentPlayer = &theirs;
        // The percentage has to be the same for each seed; the seed may only change which zones
        // win.
        for (int seed = 0; seed < 20; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            MatchChance chance;
            chance.Set(action, random);
            EXPECT_EQ(chance.Title(), c.title);
            EXPECT_EQ(chance.Percent(), c.percent);
            const auto& zones = chance.SuccessfulZones();
            // A set drops repeats, so equal sizes mean that no zone was picked twice.
            const std::set<int> distinct(zones.begin(), zones.end());
            EXPECT_EQ(zones.size(), static_cast<std::size_t>(MatchChance::SuccessfulZoneCount(c.percent)));
            EXPECT_EQ(distinct.size(), zones.size());
            for (int zone : zones) {
                EXPECT_GE(zone, 0);
                EXPECT_LT(zone, MatchChance::ZONE_COUNT);
            }
        }
    }
}

TEST(MatchChance, ATapScoresForTheShootingSide)
{
    Player shooter = Card(80, "ST");
    Player keeper = Card(80, "GK");
    struct Case {
        const char* team;
        bool onASuccessfulZone;
        bool scored;
        const char* text;
    };
    // For team 2 the player keeps goal, so a successful zone is a save and a failed one lets the
    // goal in.
    const Case cases[] = {
        { "1", true, true, "GOAL" },
        { "1", false, false, "SAVE" },
        { "2", true, false, "SAVE" },
        { "2", false, true, "GOAL" },
    };
    for (const Case& c : cases) {
        MatchAction action("SHOT", c.team, true, MatchAction::SCORE);
        action.MyPlayer = c.team == std::string("1") ? &shooter : &keeper;
        action.OpponentPlayer = c.team == std::string("1") ? &keeper : &shooter;
        Random random(3);
        MatchChance chance;
        chance.Set(action, random);
        // Two cards of 80 make an even chance, so both kinds of zone exist and this search ends.
        int zone = 0;
        while (chance.IsSuccessful(zone) != c.onASuccessfulZone)
            ++zone;
        const MatchChance::Outcome outcome = chance.Tap(zone);
        EXPECT_EQ(outcome.Scored, c.scored) << c.team << " " << c.onASuccessfulZone;
        EXPECT_EQ(outcome.Successful, c.onASuccessfulZone);
        EXPECT_STREQ(outcome.Text, c.text);
    }
}

}
}
