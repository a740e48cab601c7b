/*
 * Checks what happens when a draft run ends: the reward for its wins is granted, the draft is
 * deleted and a full set of wins is counted. Each case saves a draft with given match entries in a
 * DraftWorld, calls EndDraft and compares coins, packs and the counter with their values before. A
 * run with a match still to play must stay untouched.
 */
#include "data/DatabaseManager.h"
#include "draft/DraftRunEnd.h"
#include "draft/DraftWorld.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"

#include <gtest/gtest.h>

#include <regex>

namespace korvel {
namespace {

struct Case {
    const char* Name;
    std::array<std::string, 4> Matches;
    // The reward row's pack ids and coin amounts; none when the run goes on.
    std::optional<int> Wins;
    // A regular expression, since the pack, count and coins are drawn at random from the row.
    const char* Reward;
    int DraftsWon;
};

// Lets the test library print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.Name;
}

const Case CASES[] = {
    { "four wins", { "A/1:0", "B/2:1", "C/6:5", "D/3:0" }, 4, "pa#(5|20|10):[12]/co#(90000|95000|100000)", 1 },
    { "three wins and a loss", { "A/1:0", "B/2:1", "C/6:5", "D/0:3" }, 3, "pa#(4|8|9):[12]/co#(60000|67500|70000)", 0 },
    { "a first-match loss", { "A/0:2", "B", "C", "D" }, 0, "pa#(3|6):[12]/co#(9000|10000|11000)", 0 },
    { "won, lost, unplayed, unplayed", { "A/2:0", "B/1:2", "C", "D" }, 1, "pa#(2|3|6):[1-3]/co#(20000|25000|27500)", 0 },
    { "a match still to play", { "A/2:0", "B/3:2", "C", "D" }, std::nullopt, "", 0 },
};

class DraftRunEndTest : public testing::TestWithParam<Case> { };

// The run's end grants the row of its wins (its packs and coins), counts a draft won only at
// four wins and deletes the draft; a second tap, or a run not over, grants nothing.
TEST_P(DraftRunEndTest, TheRewardOfTheWinsAndTheDraftGoneTogether)
{
    const Case& c = GetParam();
    DraftWorld world;
    world.SaveDraftWith(c.Matches);
    // Coins and packs are noted before the end, so that the checks measure what was added and need
    // no fixed starting amounts.
    const int coins = world.Game().Coins();
    int packs = 0;
    for (const StorePack& pack : world.Database().StorePacks())
        packs += pack.Count;

    DraftRunEnd end(world.Database(), *world.Store, world.Game(), world.Achievements(), world.Unseeded);
    const auto ending = end.EndDraft();
    ASSERT_EQ(ending.has_value(), c.Wins.has_value());
    if (!ending) {
        EXPECT_NE(world.Store->SavedDraft(), nullptr);
        EXPECT_EQ(world.Game().Coins(), coins);
        return;
    }
    EXPECT_EQ(ending->Wins, *c.Wins);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(ending->Reward, parts, std::regex(c.Reward))) << ending->Reward;
    EXPECT_EQ(DraftRunEnd::RewardPanelText(ending->Wins), "draft:" + std::to_string(*c.Wins));
    EXPECT_FALSE(end.EndDraft().has_value()) << "the run is over once";

    // The state is read after the restart, so the grant and the deletion must both have outlasted
    // it.
    world.Restart();
    EXPECT_EQ(world.Store->SavedDraft(), nullptr);
    // With "pa#4:2/co#60000" the pack is the text from index 3 to the colon, "4"; stoi reads 2 and
    // stops at the slash; the last '#' leads to 60000.
    const std::string pack = ending->Reward.substr(3, ending->Reward.find(':') - 3);
    const int count = std::stoi(ending->Reward.substr(ending->Reward.find(':') + 1));
    const int amount = std::stoi(ending->Reward.substr(ending->Reward.rfind('#') + 1));
    EXPECT_EQ(world.Database().SelectStorePack(pack)->Count, count);
    int packsAfter = 0;
    for (const StorePack& owned : world.Database().StorePacks())
        packsAfter += owned.Count;
    EXPECT_EQ(packsAfter, packs + count);
    EXPECT_EQ(world.Game().Coins(), coins + amount);
    EXPECT_EQ(world.Achievements().GetAchievementCounter(DraftRunEnd::WIN_COUNTER), c.DraftsWon);
}

// Test names may not hold spaces or commas, so only letters and digits are kept: "four wins"
// becomes "fourwins". The case names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Runs, DraftRunEndTest, testing::ValuesIn(CASES), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* at = info.param.Name; *at; ++at)
        if (std::isalnum(static_cast<unsigned char>(*at)))
            name += *at;
    return name;
});

TEST(DraftRunEnd, WithoutADraftNothingIsGranted)
{
    DraftWorld world;
    const int coins = world.Game().Coins();
    DraftRunEnd end(world.Database(), *world.Store, world.Game(), world.Achievements(), world.Unseeded);
    EXPECT_FALSE(end.EndDraft().has_value());
    EXPECT_EQ(world.Game().Coins(), coins);
}

}
}
