/*
 * Checks how the end of a minigame becomes a payout: a warning or a reward text, a change in coins
 * and sometimes an interstitial. The payout works on the same settings store that the checks read,
 * so coins and the count of starts are compared there as well as in the returned result. Starts
 * have to be counted before the payout that is to see them.
 */
#include "data/SettingsKeys.h"
#include "minigames/MinigamePayout.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Ending = MinigameEnd::Ending;

int Coins(const SettingsStore& settings)
{
    return Get(settings, SettingsKeys::COINS);
}

TEST(MinigamePayoutTest, EachStartCountsAndAStreakPaysItsPrizeThroughTheRewardText)
{
    DataWorld world(std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic");
    world.Start();
    MinigamePayout payout(*world.Database, *world.Settings);
    payout.CountStart();
    payout.CountStart();
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME), 2);

    struct Case {
        MinigameEnd end;
        bool warning;
        int coins;
        const char* rewardText;
    };
    // The prize is 500 coins for each right answer, so a streak of 7 gives 3500, and the reward
    // text carries both numbers. Without a streak the text is empty and the warning is set,
    // however the game ended.
    for (const Case& c : { Case { { 0, 0, Ending::Wrong }, true, 0, "" }, Case { { 0, 0, Ending::TimeOver }, true, 0, "" },
                           Case { { 7, 3500, Ending::Wrong }, false, 3500, "higherorlower:7:co#3500" },
                           Case { { 2, 1000, Ending::TimeOver }, false, 1000, "higherorlower:2:co#1000" } }) {
        SCOPED_TRACE(c.rewardText);
        // One world serves all four cases and its coins add up, so each case is measured by the
        // difference.
        const int before = Coins(*world.Settings);
        const MinigamePayout::Result result = payout.Pay(c.end, true);
        EXPECT_EQ(result.Warning, c.warning);
        EXPECT_EQ(result.RewardText, c.rewardText);
        // The payout is told that an interstitial is ready, so readiness is not what holds it back
        // here.
        EXPECT_FALSE(result.ShowInterstitial) << "two starts are not enough";
        EXPECT_EQ(Coins(*world.Settings) - before, c.coins);
    }
    EXPECT_EQ(std::string(MinigamePayout::BETTER_LUCK), "Better luck next time!");
    EXPECT_EQ(Get(*world.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME), 2);
}

TEST(MinigamePayoutTest, AfterFifteenStartsTheNextWrongAnswerWithAStreakShowsAnInterstitialAndCountsAgain)
{
    struct Case {
        const char* name;
        int starts;
        MinigameEnd end;
        bool ready;
        bool interstitial;
        int startsAfter;
    };
    // Fifteen is the first count that is enough. The cases with 20 starts are well past it, so
    // only the ending or the missing streak can keep the interstitial away. The count returns to 0
    // only when one is shown.
    for (const Case& c : {
             Case { "fifteen starts, a wrong answer", 15, { 3, 1500, Ending::Wrong }, true, true, 0 },
             Case { "fourteen starts", 14, { 3, 1500, Ending::Wrong }, true, false, 14 },
             Case { "none ready: the count keeps growing", 15, { 3, 1500, Ending::Wrong }, false, false, 15 },
             Case { "a time-over never shows one", 20, { 3, 1500, Ending::TimeOver }, true, false, 20 },
             Case { "no streak, nothing paid and no interstitial", 20, { 0, 0, Ending::Wrong }, true, false, 20 },
         }) {
        SCOPED_TRACE(c.name);
        // A new world for each case makes the count begin at zero and the coins at the fixture's
        // 50000, so a prize of 1500 must leave 51500.
        DataWorld world(std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic");
        world.Start();
        MinigamePayout payout(*world.Database, *world.Settings);
        for (int i = 0; i < c.starts; ++i)
            payout.CountStart();
        const MinigamePayout::Result result = payout.Pay(c.end, c.ready);
        EXPECT_EQ(result.ShowInterstitial, c.interstitial);
        EXPECT_EQ(Get(*world.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME), c.startsAfter);
        EXPECT_EQ(Coins(*world.Settings), 50000 + c.end.Prize);

        // What was stored is what the next start of the game reads.
        world.Restart();
        EXPECT_EQ(Get(*world.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME), c.startsAfter);
        EXPECT_EQ(Coins(*world.Settings), 50000 + c.end.Prize);
    }
}

}
}
