/*
 * Checks how the day's three opponents and their rewards are drawn, over small packages whose
 * squads differ only in name and Overall. SquadsWithOveralls builds such a package, and a
 * DataWorld loads it and offers the result through its Database. The slots run easy, middle, hard,
 * and the rewards use the same order. Restarting the world shows what depends on the stored seed
 * alone.
 */
#include "data/SettingsKeys.h"
#include "matches/DailyOpponents.h"
#include "services/SqlDatabase.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace korvel {
namespace {

// Prepared squads whose Overall is set after the build, so each case sits on a band edge.
std::filesystem::path SquadsWithOveralls(const std::filesystem::path& folder, const std::vector<int>& overalls)
{
    TestContent content;
    content.Quality("gold", 3).Formation("4-4-2");
    std::vector<std::string> keys;
    // Eleven cards make one full team, and every squad uses the same keys, "0:gold" to "10:gold".
    for (int i = 0; i < 11; ++i) {
        content.Card({ .Id = std::to_string(i), .ClassId = "gold" });
        keys.push_back(std::to_string(i) + ":gold");
    }
    for (std::size_t i = 0; i < overalls.size(); ++i)
        content.Squad("squad" + std::to_string(i), "4-4-2", keys);
    const auto package = content.Build(folder);
    // The Overall is written into the finished package, so this must happen before a DataWorld
    // loads it.
    SqlDatabase info(package / "info23.db", config::DATABASE_KEY);
    for (std::size_t i = 0; i < overalls.size(); ++i)
        info.Execute("UPDATE presavedsquads SET Overall = ? WHERE Name = ?", overalls[i], "squad" + std::to_string(i));
    return package;
}

TEST(DailyOpponents, OneSquadPerBandByOverall)
{
    struct Case {
        std::vector<int> overalls;
        std::vector<std::string> expected; // easy, middle, hard
    };
    // The edges are 181 for easy, 182 and 185 for middle, and 186 for hard. The second case lists
    // its squads from hard to easy, so the slot must come from the Overall and not from the order
    // in the package.
    const Case cases[] = {
        { { 181, 182, 186 }, { "squad0", "squad1", "squad2" } },
        { { 186, 185, 120 }, { "squad2", "squad1", "squad0" } },
    };
    for (const auto& c : cases) {
        TempFolder folder;
        DataWorld world(SquadsWithOveralls(folder.Path(), c.overalls));
        world.Start();
        const auto& opponents = world.Database->MatchPreSavedSquads();
        ASSERT_EQ(opponents.size(), 3U);
        for (std::size_t band = 0; band < 3; ++band) {
            ASSERT_NE(opponents[band], nullptr);
            EXPECT_EQ(opponents[band]->Name, c.expected[band]);
        }
        EXPECT_EQ(opponents[0]->Players.size(), 11U);
        EXPECT_NE(opponents[0]->GetGoalkeeper(), nullptr);
    }
}

TEST(DailyOpponents, RewardsFollowTheBandTablesAndTheSeed)
{
    TempFolder folder;
    // Two squads for each band: 150 and 160, 183 and 184, 190 and 199.
    DataWorld world(SquadsWithOveralls(folder.Path(), { 150, 160, 183, 184, 190, 199 }));
    world.Start();
    // Each form reads as pack, count, coins, so "pa#3:2/co#5000" fits the easy one. No pack or
    // coin amount appears in two bands, so a reward from the wrong table cannot match.
    const std::regex forms[] = {
        std::regex("pa#(2|3|6):[1-3]/co#(5000|20000|10000)"),
        std::regex("pa#(4|8|9):[1-2]/co#(12500|35000|40000)"),
        std::regex("pa#(5|20|10):[1-2]/co#(50000|55000|60000)"),
    };
    const auto today = world.Database->MatchPreSavedSquadsRewards();
    ASSERT_EQ(today.size(), 3U);
    for (std::size_t band = 0; band < 3; ++band)
        EXPECT_TRUE(std::regex_match(today[band], forms[band])) << today[band];

    // Further draws from the same generator show the whole range of each band.
    std::set<std::string> easyCounts;
    std::set<std::string> hardPacks;
    // The set sizes below need all three values to turn up, so the number of draws must stay well
    // above three.
    for (int draw = 0; draw < 60; ++draw) {
        const auto easy = DailyOpponents::EasyPreSavedSquadRewards(world.Database->Rnd());
        const auto hard = DailyOpponents::HardPreSavedSquadRewards(world.Database->Rnd());
        EXPECT_TRUE(std::regex_match(easy, forms[0])) << easy;
        EXPECT_TRUE(std::regex_match(DailyOpponents::MidPreSavedSquadRewards(world.Database->Rnd()), forms[1]));
        EXPECT_TRUE(std::regex_match(hard, forms[2])) << hard;
        // The colon and one digit, ":2" from "pa#3:2/co#5000"; the counts never have more digits
        // than that.
        easyCounts.insert(easy.substr(easy.find(':'), 2));
        hardPacks.insert(hard.substr(0, hard.find(':')));
    }
    EXPECT_EQ(easyCounts.size(), 3U) << "the easy reward carries 1 to 3 packs";
    EXPECT_EQ(hardPacks.size(), 3U);

    // The draws above have moved the generator on, so equal rewards show that a restart begins
    // again from the seed.
    world.Restart();
    EXPECT_EQ(world.Database->MatchPreSavedSquadsRewards(), today) << "the same seed gives the same rewards";
    Set(*world.Settings, SettingsKeys::SEED, 77);
    world.Restart();
    // Only the form is checked, because another seed may happen to draw the same rewards.
    for (std::size_t band = 0; band < 3; ++band)
        EXPECT_TRUE(std::regex_match(world.Database->MatchPreSavedSquadsRewards()[band], forms[band]));
}

TEST(DailyOpponents, BeatenOpponentsAreKeptUntilTheReset)
{
    TempFolder folder;
    DataWorld world(SquadsWithOveralls(folder.Path(), { 181, 182, 186 }));
    world.Start();
    world.Database->InsertIntoDailyMatch("1");
    ASSERT_EQ(world.Database->DailyMatches().size(), 1U);
    EXPECT_EQ(world.Database->DailyMatches()[0].Id, "1");
    world.Database->ResetDailyMatches();
    // The list is read after both calls, so the check covers the two together and not the reset
    // alone.
    world.Database->SetDailyMatches();
    EXPECT_TRUE(world.Database->DailyMatches().empty());
}

}
}
