// The advertising stand-in the screens run against (its banner's room is in UIManagerTest).
#include "ui/NavigationWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Counts the two signals separately, so a test can tell a closed advertisement from a rewarded
// one. The handlers capture this, so an object must stay where it was built and not be copied or
// moved.
struct Reports {
    explicit Reports(Advertising& ads)
    {
        subscriptions += ads.RewardedCompleted.Subscribe([this] { ++Completed; });
        subscriptions += ads.FullScreenClosed.Subscribe([this] { ++Closed; });
    }
    int Completed = 0;
    int Closed = 0;
    SubscriptionSet subscriptions;
};

// Looks the overlay up by name among the nodes under the root. Gives null when the overlay is not
// there, so callers that dereference the result at once rely on the advertisement being shown.
Button* CloseButton(NavigationWorld& world, const char* overlay)
{
    Node* node = world.Engine.Root().FindChild(overlay);
    return node ? node->FindAs<Button>("_closeButton") : nullptr;
}

TEST(HouseAdvertisingTest, ARewardedAdvertisementRewardsOnlyWhenWatchedToTheEnd)
{
    NavigationWorld world;
    Reports reports(world.Ads);
    world.Ads.LoadRewarded();
    ASSERT_TRUE(world.Ads.IsRewardedReady());
    world.Ads.ShowRewarded();
    EXPECT_TRUE(world.Ads.FullScreenShown());
    EXPECT_FALSE(world.Ads.IsRewardedReady()) << "one load, one showing";
    // Two seconds end before the countdown does, so the close below counts as leaving early.
    world.Wait(2.0);
    Button* close = CloseButton(world, "AdRewarded");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(world.Tap(*close)) << "a rewarded advertisement can be left early";
    world.Engine.StepFrame();
    EXPECT_EQ(reports.Completed, 0);
    EXPECT_EQ(reports.Closed, 1);
    EXPECT_FALSE(world.Ads.FullScreenShown());

    // The first showing used up its load, so another is needed. The reports run on across both
    // showings: Closed goes from 1 to 2, Completed from 0 to 1.
    world.Ads.LoadRewarded();
    world.Ads.ShowRewarded();
    world.Wait(HouseAdvertising::COUNTDOWN_SECONDS + 0.1);
    EXPECT_EQ(reports.Completed, 0) << "the reward comes when the player closes it";
    EXPECT_TRUE(world.Tap(*CloseButton(world, "AdRewarded")));
    EXPECT_EQ(reports.Completed, 1);
    EXPECT_EQ(reports.Closed, 2);
}

TEST(HouseAdvertisingTest, AnInterstitialClosesOnlyAfterItsCountdownAndCoversTheScreen)
{
    NavigationWorld world;
    Reports reports(world.Ads);
    auto& behind = world.Engine.Root().Add<Button>("behind");
    // Stretched over the whole root, it would take the tap below if the advertisement left it
    // uncovered.
    behind.Stretch();
    ASSERT_TRUE(world.Ads.IsInterstitialReady());
    world.Ads.ShowInterstitial();
    world.Wait(1.0);
    // The button exists from the start but is inactive, unlike the rewarded advertisement's, which
    // can be tapped during the countdown.
    EXPECT_FALSE(CloseButton(world, "AdInterstitial")->ActiveSelf());
    EXPECT_FALSE(world.Tap(behind)) << "the advertisement covers the game";
    // Comes on top of the second already waited, so the clock now stands one second past the
    // countdown.
    world.Wait(HouseAdvertising::COUNTDOWN_SECONDS);
    Button* close = CloseButton(world, "AdInterstitial");
    ASSERT_TRUE(close->ActiveSelf());
    EXPECT_TRUE(world.Tap(*close));
    EXPECT_EQ(reports.Completed, 0);
    EXPECT_EQ(reports.Closed, 1);
}

TEST(HouseAdvertisingTest, AdvertisementsSwitchedOffAreNeverReady)
{
    NavigationWorld world(HouseAdvertising::Options { .BannerReady = false, .InterstitialReady = false, .RewardedReady = false });
    Reports reports(world.Ads);
    // Loading first shows that the option, and not a missing load, keeps the advertisement from
    // being ready.
    world.Ads.LoadRewarded();
    EXPECT_FALSE(world.Ads.IsRewardedReady());
    EXPECT_FALSE(world.Ads.IsInterstitialReady());
    world.Ads.ShowRewarded();
    world.Ads.ShowInterstitial();
    EXPECT_FALSE(world.Ads.FullScreenShown()) << "showing what is not ready does nothing";
    EXPECT_EQ(reports.Closed, 0);
}

}
}
