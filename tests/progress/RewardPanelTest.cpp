/*
 * Shows the reward panel in a running interface and compares what it draws with what the player
 * receives. Achievements, a challenge and mode texts all go through ShowPanel, which grants by
 * default as it shows. The tests read coins or packs before a show and compare afterwards, because
 * closing the panel or showing it again without content must not change them. Waits of half a
 * second separate opening and closing steps, except where an overlap is the point.
 */
#include "ProgressScreenWorld.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

TEST(RewardPanelTest, RewardsAreGivenAsThePanelIsShownOncePerShow)
{
    ProgressScreenWorld world;
    RewardPanel& panel = world.Rewards();
    const int coins = world.Game.Coins();

    world.UI.ShowPanel(panel, world.Find("squad1"));
    // Read without a wait, so the coins must be there as soon as ShowPanel returns.
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
    world.Wait(0.5);
    // Shown again without new rewards, and closed: nothing more.
    world.UI.ShowPanel<RewardPanel>();
    world.TapAndWait("RewardPanel/_collectButton");
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.Game.Coins(), coins + 5000);

    // Each show with rewards gives them, also one that comes while the last is still closing.
    world.UI.ShowPanel(panel, world.Find("squad1"));
    world.Wait(0.5);
    ASSERT_TRUE(world.Tap("RewardPanel/_collectButton"));
    // There is no wait after the tap, so this show overlaps the closing one. The total is three
    // grants of 5,000: squad1 twice and sell10 once.
    world.UI.ShowPanel(panel, world.Find("sell10"));
    EXPECT_EQ(world.Game.Coins(), coins + 15000);
    world.Wait(0.5);
    // Half a second later the panel must still be open, which means the earlier close did not take
    // the new show away with it.
    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
}

TEST(RewardPanelTest, TheBackKeyAndTheBackgroundCloseItLikeCollect)
{
    // Each way of closing runs in its own world, so the coins of one cannot hide a second grant in
    // the other.
    const std::vector<std::pair<const char*, std::function<void(ProgressScreenWorld&)>>> closes {
        { "background", [](ProgressScreenWorld& world) { world.TapAndWait("RewardPanel/_backgroundButton"); } },
        { "back key",
          [](ProgressScreenWorld& world) {
              // The key goes into the engine's input, and time has to pass before the interface
              // has handled it and closed the panel.
              world.Engine.GetInput().PressKey(InputKey::Back);
              world.Wait(0.5);
          } },
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        ProgressScreenWorld world;
        const int coins = world.Game.Coins();
        world.UI.ShowPanel(world.Rewards(), world.Find("squad1"));
        world.Wait(0.5);
        close(world);
        EXPECT_TRUE(world.Panels().empty());
        EXPECT_EQ(world.Game.Coins(), coins + 5000) << "given once, when shown";
    }
}

// The challenge, match and draft modes grant within their own change and only show the panel.
TEST(RewardPanelTest, AlreadyGrantedRewardsAreShownAndGivenNoMore)
{
    ProgressScreenWorld world;
    RewardPanel& panel = world.Rewards();
    const int coins = world.Game.Coins();
    const int packs = world.OwnedPacks("20");

    // The content is drawn in full, but the pack and the 5,000 coins of sell10 must not reach the
    // player.
    world.UI.ShowPanel(panel, world.Find("sell10"), RewardPanel::Grant::AlreadyGranted);
    world.Wait(0.5);
    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "achievement done");
    EXPECT_EQ(world.KeyAt("RewardPanel/reward0/pack/_button/_canvasGroup/_packImage"), "Packs/pack20");
    EXPECT_EQ(world.TextAt("RewardPanel/reward1/count"), "x5,000");
    // Shown again without new rewards, and closed: still nothing.
    world.UI.ShowPanel<RewardPanel>();
    world.TapAndWait("RewardPanel/_collectButton");
    world.UI.ShowPanel(panel, std::string("higherorlower:7:co#300"), RewardPanel::Grant::AlreadyGranted);
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "higher or lower");
    EXPECT_EQ(world.TextAt("RewardPanel/reward0/count"), "x300");
    world.TapAndWait("RewardPanel/_collectButton");
    // Compared only after both shows, the repeat without content and the closes, so a grant at any
    // of these steps would be noticed.
    EXPECT_EQ(world.Game.Coins(), coins);
    EXPECT_EQ(world.OwnedPacks("20"), packs);

    // The next show that grants on showing gives its rewards as before.
    world.UI.ShowPanel(panel, world.Find("squad1"));
    // The mode holds for one show. This call names none, so it grants again.
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
}

TEST(RewardPanelTest, EachRewardIsShownByItsKind)
{
    ProgressScreenWorld world;
    RewardPanel& panel = world.Rewards();
    world.UI.ShowPanel(panel, world.Find("sell10"));
    world.Wait(0.5);

    EXPECT_EQ(world.TextAt("RewardPanel/_descriptionText"),
              "you completed\n<color=#ffff00ff>Achievement sell10</color>\nAchievement!");
    // Widgets follow the order of the reward text: "pa#20:1/co#5000" puts the pack in reward0 and
    // the coins in reward1, and reward2 stays hidden.
    EXPECT_TRUE(world.Shown("RewardPanel/reward0/pack"));
    EXPECT_EQ(world.KeyAt("RewardPanel/reward0/pack/_button/_canvasGroup/_packImage"), "Packs/pack20");
    EXPECT_EQ(world.TextAt("RewardPanel/reward0/count"), "x1");
    EXPECT_TRUE(world.Shown("RewardPanel/reward1/coin"));
    EXPECT_FALSE(world.Shown("RewardPanel/reward1/pack"));
    EXPECT_EQ(world.TextAt("RewardPanel/reward1/count"), "x5,000");
    EXPECT_FALSE(world.Shown("RewardPanel/reward2"));

    world.TapAndWait("RewardPanel/_collectButton");
    // The same widgets are used again for a single card, so the picture of the earlier kind and
    // the second widget must be gone.
    world.UI.ShowPanel(panel, world.Find("buy50"));
    world.Wait(0.5);
    EXPECT_TRUE(world.Shown("RewardPanel/reward0/card"));
    // Compares addresses: the widget must hold the world's own card object, not a copy of it.
    EXPECT_EQ(panel.RewardWidget(0).Card().CurrentPlayer(), &world.Card("8:gold"));
    EXPECT_EQ(world.TextAt("RewardPanel/reward0/count"), "x1");
    EXPECT_FALSE(world.Shown("RewardPanel/reward0/coin"));
    EXPECT_FALSE(world.Shown("RewardPanel/reward1"));
    EXPECT_EQ(world.Card("8:gold").SavedCount, 1);

    world.TapAndWait("RewardPanel/_collectButton");
    // Closing clears the widget as well, so neither the card nor its count is left for the next
    // show.
    EXPECT_FALSE(panel.RewardWidget(0).Card().ActiveSelf());
    EXPECT_EQ(panel.RewardWidget(0).CountText().Text(), "");
}

TEST(RewardPanelTest, APackIsDrawnWithItsFiltersBadge)
{
    ProgressScreenWorld world;
    Sbc challenge;
    challenge.Name = "Front three";
    // Pack 6 filters on "ST,CF,LW,RW" and its badge shows the first position, ST. Pack 8 filters
    // on league 13. Pack 20 has no filter, so its badge must be hidden, which the null entry below
    // stands for.
    challenge.Rewards = "pa#6:1/pa#8:2/pa#20:1";
    world.UI.ShowPanel(world.Rewards(), challenge);
    world.Wait(0.5);
    const std::vector<std::pair<const char*, const char*>> badges { { "reward0", "Positions/ST" },
                                                                    { "reward1", "Leagues/13" },
                                                                    { "reward2", nullptr } };
    for (const auto& [widget, badge] : badges) {
        const std::string pack = std::string("RewardPanel/") + widget + "/pack/_button/_canvasGroup/";
        EXPECT_TRUE(world.Shown(pack + "_packImage")) << widget;
        EXPECT_EQ(world.Shown(pack + "_specialImage"), badge != nullptr) << widget;
        if (badge) {
            EXPECT_EQ(world.KeyAt(pack + "_specialImage"), badge) << widget;
        }
    }
    EXPECT_EQ(world.TextAt("RewardPanel/reward1/count"), "x2");
}

TEST(RewardPanelTest, AModesTextNamesItsRewardsAndAnUnknownOneGivesNothingAgain)
{
    // The empty first argument skips the settings hook. The second supplies draft rewards for 3
    // wins and an empty text for any other number.
    ProgressScreenWorld world({}, [](int wins) { return wins == 3 ? std::string("co#700/pa#21:2") : std::string(); });
    RewardPanel& panel = world.Rewards();
    const int coins = world.Game.Coins();

    world.UI.ShowPanel(panel, std::string("higherorlower:7:co#300"));
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "higher or lower");
    EXPECT_EQ(world.Game.Coins(), coins + 300);

    world.UI.ShowPanel(panel, std::string("nonsense:1"));
    world.Wait(0.5);
    // An unknown text leaves the previous content standing, and the 300 coins that belong to it
    // must not be given a second time.
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "higher or lower");
    EXPECT_EQ(world.Game.Coins(), coins + 300);

    world.TapAndWait("RewardPanel/_collectButton");
    world.UI.ShowPanel(panel, std::string("draft:3"));
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "draft done");
    // The 300 coins from before plus 700 for the draft. Its text also names pack 21 twice, and
    // none was owned at the start.
    EXPECT_EQ(world.Game.Coins(), coins + 1000);
    EXPECT_EQ(world.OwnedPacks("21"), 2);
    EXPECT_EQ(world.TextAt("RewardPanel/reward1/count"), "x2");
}

}
}
