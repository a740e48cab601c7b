/*
 * Checks the daily reward screen from a stored run to the drawn days and the collect button. Each
 * world is started with three settings, the last gift day, the gifts collected so far and today's
 * day of the year, and the screen must derive from them which day is today's and whether its gift
 * is still open. Collecting then has to change the player's goods, the settings and the drawn day
 * together.
 */
#include "ProgressScreenWorld.h"
#include "engine/Box.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvel {
namespace {

// A player's daily run as the settings store keeps it when the game starts.
struct GiftRun {
    int giftDay; // the day of the year of the last collection, -1: never
    int currentGiftDay; // gifts collected in the current run
    int dayOfYear; // today
};

// The settings are written through the world's start hook, because the run is read when the
// interface starts. Changing them after construction would come too late for that reading.
std::unique_ptr<ProgressScreenWorld> StartOn(const GiftRun& run)
{
    return std::make_unique<ProgressScreenWorld>([run](SettingsStore& settings) {
        Set(settings, SettingsKeys::GIFT_DAY, run.giftDay);
        Set(settings, SettingsKeys::CURRENT_GIFT_DAY, run.currentGiftDay);
        Set(settings, SettingsKeys::DAY_OF_YEAR, run.dayOfYear);
    });
}

void OpenDailyRewards(ProgressScreenWorld& world)
{
    world.UI.ShowView<DailyRewardView>(true);
    world.Wait(0.5);
}

// Turns a zero-based index into the one-based widget name: Day(0) is "DailyRewardView/day1".
std::string Day(int index)
{
    return "DailyRewardView/day" + std::to_string(index + 1);
}

Color Border(ProgressScreenWorld& world, int index)
{
    return world.As<Box>(Day(index) + "/border").Look().Outline;
}

TEST(DailyRewardViewTest, TheRunShowsTodaysGiftAfterCollectedMissedAndEndedDays)
{
    struct Case {
        const char* what;
        GiftRun run;
        int today;
        bool collectable;
    };
    for (const Case& c : {
             // The index of today's gift equals the gifts already collected while the run holds: 1
             // collected on day 100 gives index 1 on day 101. Skipping to day 102, or having all
             // seven, starts again at 0. Day 1 counts as following day 365. When today's gift is
             // already taken, 2 collected means index 1, not 2.
             Case { "first start", { -1, 0, 50 }, 0, true },
             Case { "the day after a collection", { 100, 1, 101 }, 1, true },
             Case { "a day missed", { 100, 1, 102 }, 0, true },
             Case { "after the seventh gift", { 100, 7, 101 }, 0, true },
             Case { "across the new year", { 365, 3, 1 }, 3, true },
             Case { "collected today", { 100, 2, 100 }, 1, false },
         }) {
        auto world = StartOn(c.run);
        OpenDailyRewards(*world);
        EXPECT_EQ(world->Title(), DailyRewardView::TITLE) << c.what;
        for (int i = 0; i < DailyGifts::DAYS; ++i) {
            EXPECT_EQ(world->TextAt(Day(i) + "/label"), i == c.today ? "TODAY" : "Day " + std::to_string(i + 1))
                << c.what << " day " << i;
            // Days before today's are green and later ones red. Today's is white while its gift
            // can be taken and green afterwards.
            const Color expected = i < c.today ? UIManager::GreenColor
                : i > c.today                  ? UIManager::RedColor
                : c.collectable                ? UIManager::WhiteColor
                                               : UIManager::GreenColor;
            EXPECT_EQ(Border(*world, i), expected) << c.what << " day " << i;
        }
        auto& collect = world->At("DailyRewardView/_collectButton");
        EXPECT_EQ(collect.TakesTouchesSelf(), c.collectable) << c.what;
        EXPECT_FLOAT_EQ(collect.Opacity(), c.collectable ? 1.0f : DailyRewardView::DISABLED_OPACITY) << c.what;
    }
}

TEST(DailyRewardViewTest, CollectingGivesTodaysGiftOnceAndMarksTheDay)
{
    auto world = StartOn({ -1, 0, 50 });
    OpenDailyRewards(*world);
    EXPECT_EQ(world->KeyAt(Day(0) + "/reward/pack/_button/_canvasGroup/_packImage"), "Packs/pack2");
    EXPECT_EQ(world->TextAt(Day(0) + "/reward/count"), "x1");
    const int packs = world->OwnedPacks("2");

    ASSERT_TRUE(world->Tap("DailyRewardView/_collectButton"));
    // A short wait lands in the middle of the animation. The full punch time added to it is then
    // sure to pass the end, where the scale must be exactly back at 1.
    world->Wait(0.1);
    // The day swells and settles back.
    EXPECT_NE(world->At(Day(0)).Scale().X, 1.0f);
    world->Wait(DayObjectController::PUNCH_SECONDS);
    EXPECT_FLOAT_EQ(world->At(Day(0)).Scale().X, 1.0f);

    EXPECT_EQ(world->OwnedPacks("2"), packs + 1);
    EXPECT_EQ(Get(*world->Data.Settings, SettingsKeys::GIFT_DAY), 50);
    EXPECT_EQ(Get(*world->Data.Settings, SettingsKeys::CURRENT_GIFT_DAY), 1);
    // The stored count is now 1, but the label must not move on to the second day until the date
    // changes.
    EXPECT_EQ(world->TextAt(Day(0) + "/label"), "TODAY");
    EXPECT_EQ(Border(*world, 0), UIManager::GreenColor);
    EXPECT_FALSE(world->Tap("DailyRewardView/_collectButton"));
    EXPECT_EQ(world->OwnedPacks("2"), packs + 1);

    // Back on the screen the same day: still collected.
    world->TapAndWait("TopMenu/LeftButton/Button");
    OpenDailyRewards(*world);
    EXPECT_EQ(Border(*world, 0), UIManager::GreenColor);
    EXPECT_FALSE(world->Tap("DailyRewardView/_collectButton"));
}

TEST(DailyRewardViewTest, TheSecondDayGivesItsCoins)
{
    // One gift collected on day 50 and today being 51 puts the run at index 1, whose gift is
    // coins, so the coin picture shows and the pack picture is hidden.
    auto world = StartOn({ 50, 1, 51 });
    OpenDailyRewards(*world);
    EXPECT_TRUE(world->Shown(Day(1) + "/reward/coin"));
    EXPECT_FALSE(world->Shown(Day(1) + "/reward/pack"));
    EXPECT_EQ(world->TextAt(Day(1) + "/reward/count"), "x50,000");
    const int coins = world->Game.Coins();
    world->TapAndWait("DailyRewardView/_collectButton");
    EXPECT_EQ(world->Game.Coins(), coins + 50000);
    EXPECT_EQ(Get(*world->Data.Settings, SettingsKeys::CURRENT_GIFT_DAY), 2);
}

}
}
