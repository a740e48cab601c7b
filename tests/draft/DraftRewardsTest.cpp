/*
 * Checks the random reward for each number of wins. Each reward string is taken apart with a
 * regular expression, and the packs, counts and coins seen over many draws are compared with the
 * full sets of the row.
 */
#include "core/Random.h"
#include "draft/DraftRewards.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace korvel {
namespace {

// Every draw matches its row, and enough draws reach every pack, count and amount of it.
TEST(DraftRewards, EachRowDrawsItsPacksCountsAndCoins)
{
    struct Row {
        int Wins;
        std::set<std::string> Packs;
        std::set<int> Counts;
        std::set<std::string> Coins;
    };
    // Five wins get the same row as four.
    const Row rows[] = {
        { 0, { "3", "6" }, { 1, 2 }, { "9000", "10000", "11000" } },
        { 1, { "2", "3", "6" }, { 1, 2, 3 }, { "20000", "25000", "27500" } },
        { 2, { "2", "3", "6", "7" }, { 1, 2, 3 }, { "35000", "37500", "45000" } },
        { 3, { "4", "8", "9" }, { 1, 2 }, { "60000", "67500", "70000" } },
        { 4, { "5", "20", "10" }, { 1, 2 }, { "90000", "95000", "100000" } },
        { 5, { "5", "20", "10" }, { 1, 2 }, { "90000", "95000", "100000" } },
    };
    // For example "pa#4:2/co#60000" gives pack 4, count 2 and 60000 coins.
    const std::regex form("pa#(\\d+):(\\d+)/co#(\\d+)");
    Random random(5);
    for (const Row& row : rows) {
        std::set<std::string> packs, coins;
        std::set<int> counts;
        for (int draw = 0; draw < 200; ++draw) {
            // The string needs a name of its own because the match results point into it.
            const std::string reward = DraftRewards::GetDraftRewards(row.Wins, random);
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(reward, parts, form)) << reward;
            packs.insert(parts[1]);
            counts.insert(std::stoi(parts[2]));
            coins.insert(parts[3]);
        }
        // Equal sets mean that nothing outside the row was drawn and nothing in it was missed.
        EXPECT_EQ(packs, row.Packs) << row.Wins << " wins";
        EXPECT_EQ(counts, row.Counts) << row.Wins << " wins";
        EXPECT_EQ(coins, row.Coins) << row.Wins << " wins";
    }
}

}
}
