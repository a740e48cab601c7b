/*
 * Opens packs drawn from one small catalogue and checks the rules of a pack: its count, distinct
 * names, tiers, filters and guarantees. Content shapes cards and packs together, so that most
 * packs isolate one rule, often by odds that keep natural cards in tiers unable to meet the
 * guarantee. The tests reach packs by id through Open and judge cards by name, rating or Tier, so
 * changing a card's numbers in Content can remove what a test relies on. The last test draws
 * single cards instead and measures a share statistically.
 */
#include "core/Log.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

// One quality per tier ("t1" ... "t5") plus a second tier-3 quality "gold", with cards of
// several nations, positions and ratings, and the packs the cases below open.
class PackDrawTest : public SuiteWorld<PackDrawTest> {
public:
    static TestContent Content()
    {
        TestContent content;
        content.Quality("t1", 1).Quality("t2", 2).Quality("t3", 3).Quality("t4", 4).Quality("t5", 5).Quality("gold", 3);
        // The id runs on across the qualities while the name wraps at 70, so cards 70 to 99 repeat
        // names 0 to 29: card 5 of t1 and card 75 of t4 are both "Name 5". Within one quality the
        // 20 names differ, enough for the packs of eight that stay in one tier.
        int id = 0;
        for (const char* quality : { "t1", "t2", "t3", "t4", "t5" })
            for (int i = 0; i < 20; ++i, ++id)
                content.Card({ .Id = std::to_string(id),
                               .ClassId = quality,
                               .Name = "Name " + std::to_string(id % 70),
                               .Rating = 70 + i,
                               .Position = i % 2 ? "ST" : "CB",
                               .Nation = i % 4 == 0 ? "2" : "1" });
        // Ratings run from 82 to 91, so gold has cards rated 86 and up but none near 97.
        for (int i = 0; i < 10; ++i, ++id)
            content.Card({ .Id = std::to_string(id), .ClassId = "gold", .Rating = 82 + i });
        content.Card({ .Id = "lonely", .ClassId = "t1", .Nation = "3" });
        content.Pack({ .Id = "gold", .PlayerCount = 5, .OverrideQuality = "gold:100", .QualityOdds = "0:0:0:500" });
        content.Pack(
            { .Id = "sp86", .PlayerCount = 5, .OverrideQuality = "sp:100", .OverrideRating = "86", .QualityOdds = "0:0:0:250" });
        // The thresholds are cumulative over a roll from 1 to 500: 1 roll gives tier 5, 5 give
        // tier 4, 94 tier 3, 200 tier 2 and the last 200 tier 1. Mixing tiers is what lets
        // repeated names turn up.
        content.Pack({ .Id = "plain", .PlayerCount = 12, .QualityOdds = "1:6:100:300" });
        content.Pack({ .Id = "tier2", .PlayerCount = 8, .QualityOdds = "0:0:0:500" });
        content.Pack({ .Id = "tier5", .PlayerCount = 8, .QualityOdds = "500:500:500:500" });
        content.Pack(
            { .Id = "nation2", .PlayerCount = 4, .OverrideQuality = "gold:100", .QualityOdds = "0:0:0:250", .AllNation = "2" });
        content.Pack({ .Id = "strikers", .PlayerCount = 6, .QualityOdds = "0:0:0:250", .AllPosition = "ST,CF" });
        // With every threshold at zero each roll falls through to tier 1, where "lonely" is the
        // one card of nation 3.
        content.Pack({ .Id = "impossible", .PlayerCount = 5, .QualityOdds = "0:0:0:0", .AllNation = "3" });
        content.Pack({ .Id = "noWindow", .PlayerCount = 3, .OverrideQuality = "gold:100", .OverrideRating = "97" });
        return content;
    }

protected:
    // The looked-up pack is dereferenced unchecked, so the id must be one that Content adds.
    std::vector<Player*> Open(const char* pack)
    {
        return _world->Database->GetPlayersFromPack(*_world->Database->SelectStorePack(pack));
    }
    int Tier(const Player* card) { return _world->Database->GetPlayerQuality(card->ClassId)->SortQuality; }
};

TEST_F(PackDrawTest, EveryPackGivesItsCountOfDifferentNames)
{
    for (int round = 0; round < 50; ++round) {
        const auto cards = Open("plain");
        ASSERT_EQ(cards.size(), 12U);
        std::set<std::string> names;
        for (const Player* card : cards)
            names.insert(card->Name);
        EXPECT_EQ(names.size(), 12U);
    }
}

TEST_F(PackDrawTest, OddsAtTheExtremesPinTheTier)
{
    for (int round = 0; round < 20; ++round) {
        for (const Player* card : Open("tier2"))
            EXPECT_EQ(Tier(card), 2);
        for (const Player* card : Open("tier5"))
            EXPECT_EQ(Tier(card), 5);
    }
}

TEST_F(PackDrawTest, QualityGuaranteeReplacesOneCardOnlyWhenNeeded)
{
    for (int round = 0; round < 50; ++round) {
        const auto cards = Open("gold");
        ASSERT_EQ(cards.size(), 5U);
        // Natural cards are tier 2; the guarantee puts exactly one gold card somewhere.
        EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const Player* c) { return c->ClassId == "gold"; }), 1);
    }
}

TEST_F(PackDrawTest, RatingGuaranteeGivesASpecialCardInTheWindow)
{
    for (int round = 0; round < 50; ++round) {
        const auto cards = Open("sp86");
        // Half the rolls give tier 2 and half tier 1, so a match can come only from the guarantee.
        // Only the lower end of the rating window is checked.
        const bool met = std::any_of(cards.begin(), cards.end(),
                                     [&](const Player* c) { return (Tier(c) == 3 || Tier(c) == 4) && c->Rating >= 86; });
        EXPECT_TRUE(met);
    }
}

TEST_F(PackDrawTest, FiltersBindNaturalCardsButNotTheGuarantee)
{
    for (int round = 0; round < 30; ++round) {
        const auto nation = Open("nation2");
        // These odds roll tiers 1 and 2 only, so a gold card, being tier 3, can only be the
        // guaranteed one and is exempt from the nation filter.
        for (const Player* card : nation) {
            if (card->ClassId != "gold") {
                EXPECT_EQ(card->Nation, "2");
            }
        }
        for (const Player* card : Open("strikers"))
            EXPECT_EQ(card->Position, "ST");
    }
}

TEST_F(PackDrawTest, BrokenContentStillEndsWithEverySlotFilled)
{
    // The capture has to exist before the pack is opened, or the error logged during the draw
    // would be missed.
    LogCapture log;
    // Only one card of nation 3 exists, the pack wants five different names of it.
    const auto impossible = Open("impossible");
    ASSERT_EQ(impossible.size(), 5U);
    EXPECT_TRUE(std::none_of(impossible.begin(), impossible.end(), [](const Player* c) { return c == nullptr; }));
    // No name is taken yet at the first slot, so it gets the one matching card; the later slots
    // need only be filled.
    EXPECT_EQ(impossible.front()->Id, "lonely");
    EXPECT_TRUE(log.Contains("ERROR: Pack impossible cannot yield"));

    // No gold card is rated 97 to 101: the nearest gold card stands in for the guarantee.
    const auto noWindow = Open("noWindow");
    ASSERT_EQ(noWindow.size(), 3U);
    EXPECT_TRUE(
        std::any_of(noWindow.begin(), noWindow.end(), [](const Player* c) { return c->ClassId == "gold" && c->Rating == 91; }));
}

TEST_F(PackDrawTest, HighRatedCardsComeOutLessOftenThanTheirShare)
{
    // Among t5 cards rated 70..89, those rated 84+ are 6 of 20 (30 %); the first pass lets them
    // through 69 times in 99, so they should come out clearly less often.
    const StorePack& pack = *_world->Database->SelectStorePack("tier5");
    const PlayerQuality& t5 = *_world->Database->GetPlayerQuality("t5");
    int high = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        high += _world->Database->SelectRandomSinglePlayer(t5, pack.AllNation, pack.AllLeague, pack.AllPosition)->Rating >= 84
            ? 1
            : 0;
    // An even draw would give about 1200 of 4000 with a standard deviation near 29, so the limit
    // of 1080 lies about four deviations below it. The lower limit of 720 catches thinning that is
    // too strong.
    EXPECT_LT(high, draws * 27 / 100);
    EXPECT_GT(high, draws * 18 / 100);
}

}
}
