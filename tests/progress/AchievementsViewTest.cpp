/*
 * Runs the achievements screen inside a complete interface world and reads its rows back by widget
 * path. A test first writes counters to the settings store or inserts a saved achievement, then
 * opens the view, because the rows take their state from that data when the view is shown. Row
 * order follows the progress content: sell10, squad1, buy50, win1. Taps go through the world like
 * a player's, so rows, reward panel, coins and packs are checked together.
 */
#include "ProgressScreenWorld.h"
#include "engine/Box.h"
#include "ui/FillBar.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

class AchievementsViewTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so counters and coins start afresh, while the
    // content package underneath is built once and shared.
    ProgressScreenWorld world;

    void Open()
    {
        world.UI.ShowView<AchievementsView>(true);
        world.Wait(0.5);
    }
    std::string Row(int index) { return "AchievementsView/_achievementsScroll/[" + std::to_string(index) + "]"; }
    AchievementController& RowAt(int index) { return world.As<AchievementController>(Row(index)); }
    Color Outline(int index) { return world.As<Box>(Row(index) + "/outline").Look().Outline; }
};

TEST_F(AchievementsViewTest, EachRowShowsItsProgressOrItsRewardOrThatItIsSolved)
{
    world.Data.Settings->SetInt("SellPlayerNum", 3);
    world.Data.Settings->SetInt("SquadSavedNum", 12);
    // The counter of win1 stays unset. The saved record alone must make its row solved.
    world.Data.Database->InsertSavedAchievement(world.Find("win1"));
    Open();
    EXPECT_EQ(world.Title(), AchievementsView::TITLE);

    struct Case {
        int row;
        const char* progress; // empty: hidden
        const char* rewards; // empty: hidden
        Color outline;
        float opacity;
        bool tappable;
        bool solved;
        bool bar;
    };
    for (const Case& c : {
             // A count of 3 against 10 is unfinished: plain text, red outline, dimmed, no taps,
             // bar visible. The next row has 12 against a target of 1, so the count is capped to
             // 1/1, the bar gives way to the reward and the row can be tapped.
             Case { 0, "3/10", "", UIManager::RedColor, 0.7f, false, false, true },
             Case { 1, "<b>1/1</b>", "<color=#FFDB57>REWARDS</color>: 5,000 <sprite=0>", UIManager::WhiteColor, 1.0f, true, false,
                    false },
             Case { 2, "0/50", "", UIManager::RedColor, 0.7f, false, false, true },
             Case { 3, "", "", UIManager::GreenColor, 0.7f, false, true, false },
         }) {
        const std::string row = Row(c.row);
        EXPECT_EQ(world.Shown(row + "/_progressText"), *c.progress != '\0') << row;
        if (*c.progress) {
            EXPECT_EQ(world.TextAt(row + "/_progressText"), c.progress);
        }
        EXPECT_EQ(world.Shown(row + "/_rewardsText"), *c.rewards != '\0') << row;
        if (*c.rewards) {
            EXPECT_EQ(world.TextAt(row + "/_rewardsText"), c.rewards);
        }
        EXPECT_EQ(Outline(c.row), c.outline) << row;
        EXPECT_FLOAT_EQ(RowAt(c.row).Opacity(), c.opacity) << row;
        EXPECT_EQ(RowAt(c.row).TakesTouchesSelf(), c.tappable) << row;
        EXPECT_EQ(world.Shown(row + "/_solvedMark"), c.solved) << row;
        EXPECT_EQ(world.Shown(row + "/progressBar"), c.bar) << row;
    }
    EXPECT_FLOAT_EQ(world.As<FillBar>(Row(0) + "/progressBar").FillAmount(), 0.3f);
    EXPECT_EQ(world.TextAt(Row(3) + "/_titleText"), "Achievement win1");
    EXPECT_EQ(world.KeyAt(Row(3) + "/image"), "Achievement/21");
}

TEST_F(AchievementsViewTest, CollectingShowsTheRewardPanelGivesTheRewardOnceAndSolvesTheRow)
{
    world.Data.Settings->SetInt("SellPlayerNum", 12);
    Open();
    const int coins = world.Game.Coins();
    const int packs = world.OwnedPacks("20");
    world.TapAndWait(Row(0));

    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "achievement done");
    // The reward is checked while the panel is still open, so it comes with the tap on the row and
    // not with the collect button.
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
    EXPECT_EQ(world.OwnedPacks("20"), packs + 1);
    EXPECT_NE(world.Data.Database->GetSavedAchievement(world.Find("sell10")), nullptr);
    EXPECT_TRUE(world.Shown(Row(0) + "/_solvedMark"));
    EXPECT_EQ(Outline(0), UIManager::GreenColor);
    // Only sell10 has been saved out of the four achievements.
    EXPECT_EQ(world.UI.TopMenu().Middle().Text2().Text(), "1 / 4 collected");

    world.TapAndWait("RewardPanel/_collectButton");
    EXPECT_TRUE(world.Panels().empty());
    // A solved row takes no taps: the reward is never given twice.
    EXPECT_FALSE(world.Tap(Row(0)));
    world.Wait(0.5);
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
    EXPECT_EQ(world.OwnedPacks("20"), packs + 1);
}

TEST_F(AchievementsViewTest, EveryShowDrawsTheRowsAgainFromTheTop)
{
    world.Data.Settings->SetInt("SellPlayerNum", 3);
    Open();
    EXPECT_EQ(world.TextAt(Row(0) + "/_progressText"), "3/10");
    world.TapAndWait("TopMenu/LeftButton/Button");
    ASSERT_EQ(world.View(), "HomeView");

    world.Achievements.SetAchievementCounter("SellPlayerNum", 9);
    Open();
    EXPECT_EQ(world.UI.GetView<AchievementsView>()->Listed().size(), 4u);
    EXPECT_FLOAT_EQ(world.As<RecyclingGrid>("AchievementsView/_achievementsScroll").Offset(), 0.0f);
    // Replacing the stored 3 with 9 would read 9/10. The full count fits adding them: 3 + 9 = 12,
    // capped at the target of 10.
    EXPECT_EQ(world.TextAt(Row(0) + "/_progressText"), "<b>10/10</b>");
    EXPECT_TRUE(RowAt(0).TakesTouchesSelf());
}

}
}
