/*
 * Checks how a draft's four opponents are drawn from the prepared squads, one for each band of
 * Overall in match order. Squads builds the input and names each squad after its Overall, so a
 * result can be read from the name alone.
 */
#include "core/Random.h"
#include "draft/DraftOpponents.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

std::vector<Squad> Squads(const std::vector<int>& overalls)
{
    std::vector<Squad> squads;
    for (int overall : overalls) {
        Squad squad;
        squad.Name = std::to_string(overall);
        squad.Overall = overall;
        squads.push_back(squad);
    }
    return squads;
}

TEST(DraftOpponents, OneSquadOfEachBandInMatchOrder)
{
    // The values touch each band's edges, 180 and 181, 183 and 184, 185 and 186, and are not in
    // ascending order.
    const std::vector<Squad> squads = Squads({ 186, 185, 184, 183, 181, 180, 120, 200 });
    const std::set<std::string> bands[] = { { "180", "120" }, { "181", "183" }, { "184", "185" }, { "186", "200" } };
    std::set<std::string> drawn[4];
    Random random(11);
    for (int draft = 0; draft < 100; ++draft) {
        const auto opponents = DraftOpponents::GetDraftOpponentSquads(squads, random);
        ASSERT_EQ(opponents.size(), 4u);
        for (std::size_t match = 0; match < 4; ++match)
            drawn[match].insert(opponents[match]->Name);
    }
    for (std::size_t match = 0; match < 4; ++match)
        EXPECT_EQ(drawn[match], bands[match]) << "match " << match + 1;
}

TEST(DraftOpponents, AnEmptyBandTakesTheFirstSquad)
{
    Random random(1);
    // Only the first and last bands have a squad here, so matches two and three fall back to 170,
    // the list's first.
    const std::vector<Squad> squads = Squads({ 170, 190 });
    const auto opponents = DraftOpponents::GetDraftOpponentSquads(squads, random);
    ASSERT_EQ(opponents.size(), 4u);
    EXPECT_EQ(opponents[0]->Name, "170");
    EXPECT_EQ(opponents[1]->Name, "170");
    EXPECT_EQ(opponents[2]->Name, "170");
    EXPECT_EQ(opponents[3]->Name, "190");
    EXPECT_TRUE(DraftOpponents::GetDraftOpponentSquads({}, random).empty());
}

}
}
