// The pack draw at the edges of its rules: narrow content that can still fill a pack, the
// comparisons of the odds and the guarantee rolls, the guaranteed rating window and the
// position filter read as text.
#include "core/Log.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace korvel {
namespace {

int Tier(DatabaseManager& db, const Player* card)
{
    return db.GetPlayerQuality(card->ClassId)->SortQuality;
}

bool NamesDiffer(const std::vector<Player*>& cards)
{
    std::set<std::string> names;
    for (const Player* card : cards)
        names.insert(card->Name);
    return names.size() == cards.size();
}

// A count of `draws` events of chance p lies within 4.5 standard deviations of its mean.
void ExpectCountNear(int count, int draws, double p, const std::string& what)
{
    const double mean = draws * p;
    const double spread = 4.5 * std::sqrt(draws * p * (1.0 - p));
    EXPECT_GE(count, mean - spread) << what;
    EXPECT_LE(count, mean + spread) << what;
}

// A nation pack of five whose odds and filter reach 16 names: 2 in tier 1, 2 in tier 2 and 12
// in tier 3, which the odds roll once in 500. Every pack can be filled, but the last card
// takes about 500 attempts. The nation also has tier 4 and 5 cards that the odds never roll,
// and the other nation cards of every tier.
class NarrowPackDrawTest : public SuiteWorld<NarrowPackDrawTest> {
public:
    static TestContent Content()
    {
        TestContent content;
        content.Quality("n1", 1).Quality("n2", 2).Quality("n3", 3).Quality("n4", 4).Quality("n5", 5);
        const std::map<std::string, int> namesOfNation2 { { "n1", 2 }, { "n2", 2 }, { "n3", 12 }, { "n4", 2 }, { "n5", 2 } };
        for (const auto& [quality, count] : namesOfNation2) {
            for (int i = 0; i < count; ++i)
                content.Card({ .Id = quality + "-" + std::to_string(i), .ClassId = quality, .Rating = 70 + i, .Nation = "2" });
            for (int i = 0; i < 5; ++i)
                content.Card({ .Id = quality + "-other-" + std::to_string(i), .ClassId = quality, .Nation = "1" });
        }
        content.Pack({ .Id = "narrow", .PlayerCount = 5, .QualityOdds = "0:0:1:250", .AllNation = "2" });
        return content;
    }
};

TEST_F(NarrowPackDrawTest, ContentThatCanFillThePackIsDrawnByTheOddsAndLogsNothing)
{
    LogCapture log;
    const StorePack& pack = *Db().SelectStorePack("narrow");
    const int packs = 2000;
    std::map<std::string, int> tier3Names;
    for (int i = 0; i < packs; ++i) {
        const auto cards = Db().GetPlayersFromPack(pack);
        ASSERT_EQ(cards.size(), 5U);
        EXPECT_TRUE(NamesDiffer(cards));
        // Only four names below tier 3: every pack holds all of them and one tier 3 card, and
        // never a card of the tiers the odds do not roll.
        std::map<int, int> perTier;
        for (const Player* card : cards) {
            EXPECT_EQ(card->Nation, "2") << card->ToString();
            ++perTier[Tier(Db(), card)];
            if (Tier(Db(), card) == 3)
                ++tier3Names[card->Name];
        }
        ASSERT_EQ(perTier, (std::map<int, int> { { 1, 2 }, { 2, 2 }, { 3, 1 } })) << "pack " << i;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // The tier 3 card is any of the twelve alike.
    ASSERT_EQ(tier3Names.size(), 12U);
    for (const auto& [name, count] : tier3Names)
        ExpectCountNear(count, packs, 1.0 / 12.0, name);
}

// One quality per tier and a few more for the cases below; names differ across the content.
class PackDrawEdgesTest : public SuiteWorld<PackDrawEdgesTest> {
public:
    static TestContent Content()
    {
        TestContent content;
        content.Quality("low", 1).Quality("mid", 2).Quality("rare", 3).Quality("top", 4).Quality("best", 5).Quality("win", 4);
        for (int i = 0; i < 8; ++i)
            content.Card({ .Id = "low-" + std::to_string(i), .ClassId = "low", .Rating = 60 + i });
        for (int i = 0; i < 6; ++i)
            content.Card({ .Id = "rare-" + std::to_string(i), .ClassId = "rare", .Rating = 70 });
        for (int rating = 84; rating <= 88; ++rating)
            content.Card({ .Id = "top-" + std::to_string(rating), .ClassId = "top", .Rating = rating });
        content.Card({ .Id = "best-0", .ClassId = "best", .Rating = 90 });
        for (int rating = 80; rating <= 90; ++rating)
            content.Card({ .Id = "win-" + std::to_string(rating), .ClassId = "win", .Rating = rating });
        content.Card({ .Id = "win-kept", .ClassId = "win", .Rating = 86, .InPacks = "0" });
        for (const char* position : { "LW", "LWB", "LB", "ST", "CF", "RW" })
            content.Card({ .Id = std::string("mid-") + position, .ClassId = "mid", .Position = position });

        // Natural cards all of tier 3 (quality "rare", rated 70): every guarantee below is met.
        content.Pack({ .Id = "metQuality", .PlayerCount = 5, .OverrideQuality = "rare:100", .QualityOdds = "0:0:500:500" });
        content.Pack({ .Id = "metQualityAndRating",
                       .PlayerCount = 5,
                       .OverrideQuality = "rare:100",
                       .OverrideRating = "70",
                       .QualityOdds = "0:0:500:500" });
        content.Pack({ .Id = "metRating", .PlayerCount = 5, .OverrideRating = "70", .QualityOdds = "0:0:500:500" });
        // Natural cards all of tier 1: the guarantee applies whenever its roll lets it.
        for (const char* chance : { "0", "50", "100" })
            content.Pack(
                { .Id = std::string("chance") + chance, .PlayerCount = 1, .OverrideQuality = std::string("top:") + chance });
        content.Pack({ .Id = "window", .PlayerCount = 3, .OverrideQuality = "win:100", .OverrideRating = "84" });
        content.Pack({ .Id = "leftWingBack", .PlayerCount = 2, .QualityOdds = "0:0:0:500", .AllPosition = "LWB" });
        return content;
    }

protected:
    const StorePack& Pack(const std::string& id) { return *Db().SelectStorePack(id); }
};

TEST_F(PackDrawEdgesTest, AGuaranteeAlreadyMetLeavesThePackAsDrawn)
{
    // A replacement would put a "rare" card in a random place without looking at the names,
    // repeating one of the pack's names two times in three.
    for (const char* id : { "metQuality", "metQualityAndRating", "metRating" }) {
        LogCapture log;
        for (int i = 0; i < 300; ++i) {
            const auto cards = Db().GetPlayersFromPack(Pack(id));
            ASSERT_EQ(cards.size(), 5U) << id;
            EXPECT_TRUE(NamesDiffer(cards)) << id;
        }
        EXPECT_TRUE(log.Lines().empty()) << id << ": " << log.Lines().front();
    }
}

TEST_F(PackDrawEdgesTest, TheGuaranteesChanceIsARollFrom0To100AtMostTheChance)
{
    const struct {
        const char* Pack;
        double Applies; // chance in 101 rolls
    } cases[] = { { "chance0", 1.0 / 101.0 }, { "chance50", 51.0 / 101.0 }, { "chance100", 1.0 } };
    const int draws = 20200;
    for (const auto& chance : cases) {
        int applied = 0;
        for (int i = 0; i < draws; ++i)
            applied += Db().GetPlayersFromPack(Pack(chance.Pack)).front()->ClassId == "top";
        if (chance.Applies == 1.0)
            EXPECT_EQ(applied, draws) << chance.Pack;
        else
            ExpectCountNear(applied, draws, chance.Applies, chance.Pack);
    }
}

TEST_F(PackDrawEdgesTest, EveryOddsThresholdHoldsTheRollEqualToIt)
{
    // A roll r from 1 to 500 gives tier 5 when r <= t1, else 4 when r <= t2, and so on.
    const struct {
        const char* Odds;
        int Tier;
        int Rolls; // of the 500 that give the tier
    } cases[] = {
        { "1:1:1:1", 5, 1 },     { "0:1:1:1", 4, 1 },      { "0:0:1:1", 3, 1 },
        { "0:0:0:1", 2, 1 },     { "0:0:0:499", 1, 1 },    { "0:0:0:500", 1, 0 },
        { "1:6:100:300", 4, 5 }, { "1:6:100:300", 3, 94 }, { "1:6:100:300", 1, 200 },
    };
    const int draws = 50000;
    for (const auto& odds : cases) {
        StorePack pack;
        pack.QualityOdds = odds.Odds;
        int count = 0;
        for (int i = 0; i < draws; ++i)
            count += Db().GetPackPlayerQuality(pack)->SortQuality == odds.Tier;
        const auto what = std::string(odds.Odds) + " tier " + std::to_string(odds.Tier);
        if (odds.Rolls == 0)
            EXPECT_EQ(count, 0) << what;
        else
            ExpectCountNear(count, draws, odds.Rolls / 500.0, what);
    }
}

TEST_F(PackDrawEdgesTest, TheGuaranteedCardIsOfItsQualityInPacksAndRatedRToRPlus4)
{
    // "top" has cards rated 84 to 88 too, and "win" one rated 86 kept out of packs.
    std::set<int> ratings;
    for (int i = 0; i < 1000; ++i) {
        const Player* card = Db().SelectRandomSinglePlayerOverride("win", 84);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->ClassId, "win");
        EXPECT_EQ(card->InPacks, "1");
        ratings.insert(card->Rating);
    }
    EXPECT_EQ(ratings, (std::set<int> { 84, 85, 86, 87, 88 }));

    // Natural cards of tier 1 never meet it, so one card of every pack is the guaranteed one.
    for (int i = 0; i < 200; ++i) {
        const auto cards = Db().GetPlayersFromPack(Pack("window"));
        ASSERT_EQ(cards.size(), 3U);
        const auto guaranteed = std::count_if(cards.begin(), cards.end(), [](const Player* card) {
            return card->ClassId == "win" && card->Rating >= 84 && card->Rating <= 88 && card->InPacks == "1";
        });
        EXPECT_EQ(guaranteed, 1);
    }
}

TEST_F(PackDrawEdgesTest, APositionFilterIsTextThatHoldsTheCardsPosition)
{
    const PlayerQuality& mid = *Db().GetPlayerQuality("mid");
    const struct {
        const char* Filter;
        std::set<std::string> Positions;
    } cases[] = {
        { "LWB", { "LW", "LWB" } },
        { "ST,CF", { "ST", "CF" } },
        { "LB", { "LB" } },
        { "", { "LW", "LWB", "LB", "ST", "CF", "RW" } },
    };
    for (const auto& filter : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            const Player* card = Db().SelectRandomSinglePlayer(mid, "", "", filter.Filter);
            ASSERT_NE(card, nullptr) << filter.Filter;
            seen.insert(card->Position);
        }
        EXPECT_EQ(seen, filter.Positions) << filter.Filter;
    }
    std::set<std::string> inPack;
    for (int i = 0; i < 100; ++i)
        for (const Player* card : Db().GetPlayersFromPack(Pack("leftWingBack")))
            inPack.insert(card->Position);
    EXPECT_EQ(inPack, (std::set<std::string> { "LW", "LWB" }));
}

}
}
