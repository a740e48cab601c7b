/*
 * Drives the pack store, the buying panel, the opening, the results and the odds through taps and
 * key presses, and reads the outcome back from node texts, panel names, settings and saved packs.
 * Each test builds its own PackScreenWorld, so coins, owned packs and counters start afresh. Packs
 * added straight to the database are listed once UpdatePacks has run. The clock is moved by Wait,
 * so a check straight after a tap sees an animation's start and a check after a wait sees its
 * result. An opening leads from the store through the walkout to the results, and Next goes on
 * from there.
 */
#include "PackScreenWorld.h"
#include "engine/InputKey.h"
#include "core/NumberFormat.h"
#include "engine/ParticleEmitter.h"
#include "engine/Rect.h"
#include "engine/Canvas.h"
#include "engine/ScrollArea.h"
#include "packs/PackOddsPanel.h"
#include "ui/EllipsisText.h"
#include "ui/PlayerController.h"
#include "ui/ScrollHint.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectLeft.h"

#include "packs/StorePackButton.h"

#include <gtest/gtest.h>

#include <numeric>

namespace korvel {
namespace {

using Network = PackScreenWorld::Network;
using Strings = std::vector<std::string>;

// Node names of the store's three lists. They are parts of script paths, so they must match the
// nodes' names; FOR_SALE with "Hint" added also names the scroll hint of that list.
const char* const MY_PACKS = "_myPacksScroll";
const char* const FOR_SALE = "_storePacksScroll";
const char* const PROMO = "_promoPacksScroll";

// The badge of a card widget: its text when shown, empty when hidden.
std::string Badge(const PlayerController& card)
{
    // Visibility is asked first, so a text still held by a hidden badge does not count as shown.
    // The text is dereferenced unchecked, so "count" has to be a node that carries text.
    const Node& badge = *card.Find("rest/badge");
    return badge.VisibleSelf() ? *badge.FindChild("count")->RawText() : std::string();
}

// A node's rectangle on the canvas, in design units.
Rect OnCanvas(const Node& node)
{
    // The two points are opposite corners given as fractions of the node, and their difference is
    // the size: corners (20, 100) and (220, 400) give a rectangle at 20, 100 of 200 by 300. The
    // layout must be up to date before this is called.
    const Vec2 min = node.WorldPoint({ 0.0f, 0.0f }), max = node.WorldPoint({ 1.0f, 1.0f });
    return { min.X, min.Y, max.X - min.X, max.Y - min.Y };
}

TEST(PackStoreScreenTest, TheListsInCostOrderWithTheirBadgesAndPrices)
{
    // The store has already been started by the constructor, so the packs inserted next show up
    // only after UpdatePacks. Pack 3 gets two copies, which tells a real count from a constant 1;
    // std::string makes the comparison one of text, not of pointers.
    PackScreenWorld world;
    for (const char* id : { "4", "2", "3" })
        world.Data.Database->InsertOrUpdateSavedStorePack(std::string(id), id == std::string("3") ? 2 : 1);
    world.Store().UpdatePacks();

    // Owned packs run from the highest cost down and packs for sale from the lowest up, so pack 3
    // at 5,000 stands first in one list and fourth in the other. Packs 1 and 70 are listed as
    // owned without having been inserted.
    EXPECT_EQ(world.EntryIds(MY_PACKS), (Strings { "3", "2", "4", "1", "70" }));
    EXPECT_EQ(world.EntryIds(FOR_SALE), (Strings { "5", "2", "4", "3", "6" }));
    EXPECT_TRUE(world.EntryIds(PROMO).empty()) << "no promo packs without the day's values";
    EXPECT_EQ(world.TextAt("PackStoreView/_newPlayersText"), "No internet connection!");

    // Owned entries show their count (the advertisement pack: those left today), never a price.
    struct Case {
        const char* list;
        const char* pack;
        const char* count; // empty: no badge
        const char* price; // empty: no price tag
    };
    // An empty string in a case means that the badge or the price tag must be hidden. Pack 1 is
    // the owned entry without a badge, and pack 70 shows its 3 even offline.
    for (const Case& c : { Case { MY_PACKS, "3", "2", "" }, Case { MY_PACKS, "1", "", "" }, Case { MY_PACKS, "70", "3", "" },
                           Case { FOR_SALE, "5", "", "300 <sprite=0>" }, Case { FOR_SALE, "3", "", "5,000 <sprite=0>" } }) {
        const std::string entry = world.Entry(c.list, c.pack) + "/_button/";
        EXPECT_EQ(world.Shown(entry + "_packCount"), *c.count != '\0') << c.list << " " << c.pack;
        EXPECT_EQ(world.Shown(entry + "_packCost"), *c.price != '\0') << c.list << " " << c.pack;
        // The text is compared only where a badge is expected; for the other entries the check of
        // Shown above is the whole requirement.
        if (*c.count) {
            EXPECT_EQ(world.TextAt(entry + "_packCount/_packCountText"), c.count);
        }
        if (*c.price) {
            EXPECT_EQ(world.TextAt(entry + "_packCost/_packCostText"), c.price);
        }
    }
    // The script's way to an entry: by its place in the list.
    EXPECT_EQ(&world.At("PackStoreView/_myPacksScroll/[1]"), &world.At(world.Entry(MY_PACKS, "2")));
}

TEST(PackStoreScreenTest, OnEveryScreenAnEntryIsWholeOrVisiblyScrollsAndDescriptionsStayReadable)
{
    PackScreenWorld world;
    // A reference to the pack in the world's own data, so the new description reaches the entries
    // when UpdatePacks runs for each screen size below.
    StorePack& pack = world.Data.Pack("2");
    pack.Description = "Five players of every tier, a gold one guaranteed, and a good chance of a special card as well";
    // The font size of the top menu's second text serves as the smallest size that counts as
    // readable.
    const float readable = world.UI.TopMenu().Middle().Text2().FontSize();
    // The first two sizes share the ratio 9:16 and differ only in pixels; the other two are
    // taller. Positions are compared in design units, so the same limits hold for all four.
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>> { { 540, 960 }, { 720, 1280 }, { 1080, 2340 }, { 1440, 3200 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The renderer and the root are both told the new size. Only then are the entries rebuilt
        // and laid out, since the rectangles measured below come from that layout.
        world.Engine.GetRenderer().Resize(width, height);
        world.Engine.Root().SetOutputSize(width, height);
        world.Store().UpdatePacks();
        world.Wait(0.1);
        world.Engine.Root().UpdateLayout();
        auto& list = static_cast<ScrollArea&>(world.At(std::string("PackStoreView/") + FOR_SALE));
        const auto& hint = static_cast<const ScrollHint&>(world.At(std::string("PackStoreView/") + FOR_SALE + "Hint"));
        const float screen = Canvas::DESIGN_WIDTH;

        // Whole entries, then one partly shown under the fade, the rest beyond the edge.
        ASSERT_EQ(world.EntryIds(FOR_SALE).size(), 5u);
        std::vector<Rect> entries;
        for (const std::string& id : world.EntryIds(FOR_SALE))
            entries.push_back(OnCanvas(world.At(world.Entry(FOR_SALE, id))));
        // Counts entries from the left until one's right edge passes the screen, so the result is
        // also the index of the entry that is cut off. With four entries fitting, whole is 4 and
        // entries[4] is the cut one; the assertion that whole is below the size keeps that index
        // valid.
        std::size_t whole = 0;
        while (whole < entries.size() && entries[whole].X + entries[whole].Width <= screen)
            ++whole;
        ASSERT_GE(whole, 3u);
        ASSERT_LT(whole, entries.size()) << "the test needs a list longer than the screen";
        // At least a fifth of the cut entry has to be visible: one 200 units wide must start 40
        // units or more before the right edge.
        EXPECT_GE(screen - entries[whole].X, 0.2f * entries[whole].Width) << "the next entry shows enough to be seen";
        EXPECT_TRUE(hint.EndShown()) << "more lies beyond the right edge";
        EXPECT_FALSE(hint.StartShown());
        EXPECT_GE(entries[0].X, 20.0f);

        // The list runs sideways, so its "bottom" is the right end. The wait and the new layout
        // come before measuring, as the hint and the positions have to follow the scrolling.
        list.ScrollToBottom();
        world.Wait(0.05);
        world.Engine.Root().UpdateLayout();
        const Rect last = OnCanvas(world.At(world.Entry(FOR_SALE, world.EntryIds(FOR_SALE).back())));
        EXPECT_LE(last.X + last.Width, screen - 20.0f) << "at the end the last entry stands whole, clear of the edge";
        EXPECT_FALSE(hint.EndShown());
        EXPECT_TRUE(hint.StartShown());
        // Back to the left end before the next screen size is tried. The description checks below
        // compare heights and vertical positions, so they do not depend on how far the list is
        // scrolled.
        list.ScrollToTop();

        // A long description keeps its size, is cut with an ellipsis and stays clear of the price.
        const std::string entry = world.Entry(FOR_SALE, "2") + "/_button/";
        auto& description = static_cast<EllipsisText&>(world.At(entry + "_packDescriptionText"));
        EXPECT_GE(description.UsedFontSize(), readable);
        EXPECT_EQ(world.TextAt(entry + "_packDescriptionText"), pack.Description) << "scripts see it whole";
        const std::string& shown = description.ShownText();
        // Compares the last bytes of the shown text with the ellipsis, whose length is taken in
        // bytes because it may take more than one. The shown text must be at least that long, or
        // substr throws.
        EXPECT_EQ(shown.substr(shown.size() - std::string(EllipsisText::ELLIPSIS).size()), EllipsisText::ELLIPSIS);
        // Half a unit of tolerance allows for rounding in the text layout. The line after it
        // requires the lower edge of the description to lie at or above the top of the price tag.
        EXPECT_LE(description.CurrentLayout().Size().Y, description.LayoutRect().Height + 0.5f);
        EXPECT_LE(OnCanvas(description).Y + OnCanvas(description).Height, OnCanvas(world.At(entry + "_packCost")).Y);
    }
}

TEST(PackStoreScreenTest, ABalanceOneCoinShortIsRefused)
{
    PackScreenWorld world;
    // Pack 2 costs 1,000, so 999 and 1,000 are the two sides of the limit: one coin short is
    // refused, the exact price is accepted.
    world.Data.SetCoins(999);
    world.Tap(world.Entry(FOR_SALE, "2") + "/_button");
    world.Wait(0.3);
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
    EXPECT_EQ(world.Warning(), "You don't have enough coins!");
    // The warning has to go before the second attempt, because the list of open panels is compared
    // as a whole and must then hold the buying panel alone.
    world.CloseWarning();

    world.Data.SetCoins(1000);
    world.Tap(world.Entry(FOR_SALE, "2") + "/_button");
    world.Wait(0.3);
    EXPECT_EQ(world.Panels(), Strings { "PackBuyPanel" });
    EXPECT_EQ(world.TextAt("PackBuyPanel/_packCountText"), "1");
    EXPECT_EQ(world.TextAt("PackBuyPanel/_buyButton/_buyText"), "1,000 <sprite=0>");
    EXPECT_EQ(world.Data.Game->Coins(), 1000) << "opening the panel takes nothing";
}

TEST(PackBuyPanelTest, TheCountStopsAtWhatTheBalanceAllowsAndThePacksArriveAtOnce)
{
    PackScreenWorld world;
    // At 1,000 a pack, 2,500 coins pay for two and leave 500; a third would bring the cost to
    // 3,000. The balance is therefore what stops the count here.
    world.Data.SetCoins(2500);
    world.Tap(world.Entry(FOR_SALE, "2") + "/_button");
    world.Wait(0.3);
    ASSERT_EQ(world.Panels(), Strings { "PackBuyPanel" });
    // The same node is watched through the whole animation, which gives its scale as well as its
    // text. The cast is unchecked and relies on this path leading to a RichText.
    auto& count = static_cast<RichText&>(world.At("PackBuyPanel/_packCountText"));

    // The count folds away and comes back with the new number.
    world.Tap("PackBuyPanel/_plusButton");
    // After 0.05 seconds the text is already shrinking but still reads 1. At 0.3 seconds in all it
    // has the new number and its full height, so the number changes while the text is folded.
    world.Wait(0.05);
    EXPECT_LT(count.Scale().Y, 1.0f);
    EXPECT_EQ(count.Text(), "1");
    world.Wait(0.25);
    EXPECT_EQ(count.Text(), "2");
    EXPECT_FLOAT_EQ(count.Scale().Y, 1.0f);
    EXPECT_EQ(world.TextAt("PackBuyPanel/_buyButton/_buyText"), "2,000 <sprite=0>");

    // A button that cannot move the count looks disabled and, tapped, says why.
    struct Case {
        const char* button;
        const char* count;
        const char* hint;
        bool minusEnabled, plusEnabled;
    };
    const float off = PackBuyPanel::DISABLED_OPACITY;
    // The cases share one panel and start at a count of 2, so their order matters. Plus is refused
    // at 2, minus goes to 1 and brings back the usual question, minus is refused at 1, and plus
    // returns to 2, which is the count bought afterwards.
    for (const Case& c : { Case { "_plusButton", "2", PackBuyPanel::NO_COINS_FOR_MORE, true, false },
                           Case { "_minusButton", "1", PackBuyPanel::HOW_MANY, false, true },
                           Case { "_minusButton", "1", PackBuyPanel::AT_LEAST_ONE, false, true },
                           Case { "_plusButton", "2", PackBuyPanel::HOW_MANY, true, false } }) {
        world.Tap(std::string("PackBuyPanel/") + c.button);
        world.Wait(0.3);
        EXPECT_EQ(count.Text(), c.count) << "after " << c.button;
        EXPECT_EQ(world.TextAt("PackBuyPanel/howMany"), c.hint) << "after " << c.button;
        EXPECT_FLOAT_EQ(world.At("PackBuyPanel/_minusButton").Opacity(), c.minusEnabled ? 1.0f : off) << "after " << c.button;
        EXPECT_FLOAT_EQ(world.At("PackBuyPanel/_plusButton").Opacity(), c.plusEnabled ? 1.0f : off) << "after " << c.button;
    }

    world.Tap("PackBuyPanel/_buyButton");
    world.Wait(0.3);
    EXPECT_TRUE(world.Panels().empty());
    // Two packs at 1,000 were paid from 2,500. The stored balance, the top menu, the pack's count
    // and the list of owned packs are all checked, with no call of UpdatePacks in between.
    EXPECT_EQ(world.Data.Game->Coins(), 500);
    EXPECT_EQ(world.TextAt("TopMenu/CoinsText"), "500 <sprite=0>");
    EXPECT_EQ(world.Data.Pack("2").Count, 2);
    EXPECT_EQ(world.EntryIds(MY_PACKS), (Strings { "2", "1", "70" })) << "the bought packs are listed at once";
    EXPECT_EQ(world.TextAt(world.Entry(MY_PACKS, "2") + "/_button/_packCount/_packCountText"), "2");
    EXPECT_EQ(world.TextAt("PackBuyPanel/_packCountText"), "1") << "a closed panel starts again from 1";
}

TEST(PackStoreScreenTest, PromoPacksShowWhatIsLeftTodayAndStopThere)
{
    PackScreenWorld world(Network::Online);
    // Far more coins than the promo packs cost, so that the daily number and not the balance is
    // the limit that is met.
    world.Data.SetCoins(100000);
    EXPECT_EQ(world.EntryIds(PROMO), (Strings { "22", "21", "20" }));
    // The content server says hour 15, and 24 - 15 leaves 9 hours until the next day's packs.
    EXPECT_EQ(world.TextAt("PackStoreView/_newPlayersText"), "New promo packs in: 9h");
    for (const auto& [pack, left] : { std::pair { "22", "1" }, std::pair { "21", "2" }, std::pair { "20", "3" } }) {
        EXPECT_EQ(world.TextAt(world.Entry(PROMO, pack) + "/_button/_packCount/_packCountText"), left) << pack;
        EXPECT_FALSE(world.Shown(world.Entry(PROMO, pack) + "/_button/soldOut")) << pack;
    }

    world.Tap(world.Entry(PROMO, "21") + "/_button");
    world.Wait(0.3);
    // Only the first of the three taps moves the count, from 1 to 2. The other two are refused and
    // leave the reason in the hint, with the plus button faded.
    for (int i = 0; i < 3; ++i) {
        world.Tap("PackBuyPanel/_plusButton");
        world.Wait(0.3);
    }
    EXPECT_EQ(world.TextAt("PackBuyPanel/_packCountText"), "2") << "two of this promo pack a day";
    EXPECT_EQ(world.TextAt("PackBuyPanel/howMany"), PackBuyPanel::NO_PROMO_LEFT);
    EXPECT_FLOAT_EQ(world.At("PackBuyPanel/_plusButton").Opacity(), PackBuyPanel::DISABLED_OPACITY);
    world.Tap("PackBuyPanel/_buyButton");
    world.Wait(0.3);
    // The same pack shows two different numbers: the promo entry counts what may still be bought
    // today, 2 - 2 = 0, while the owned entry counts the two packs just bought.
    EXPECT_EQ(world.TextAt(world.Entry(PROMO, "21") + "/_button/_packCount/_packCountText"), "0");
    EXPECT_EQ(world.TextAt(world.Entry(MY_PACKS, "21") + "/_button/_packCount/_packCountText"), "2");
    // None left today, and the entry says so beside its badge; the packs bought are not sold out.
    EXPECT_TRUE(world.Shown(world.Entry(PROMO, "21") + "/_button/soldOut"));
    EXPECT_EQ(world.TextAt(world.Entry(PROMO, "21") + "/_button/soldOut/Text"), StorePackButton::SOLD_OUT);
    EXPECT_FALSE(world.Shown(world.Entry(PROMO, "20") + "/_button/soldOut"));
    EXPECT_FALSE(world.Shown(world.Entry(MY_PACKS, "21") + "/_button/soldOut"));

    // A sold out entry stays in the list and still takes taps, but it answers with a warning
    // instead of the buying panel.
    world.Tap(world.Entry(PROMO, "21") + "/_button");
    world.Wait(0.3);
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
    EXPECT_EQ(world.Warning(), "No more selected promo pack available!");
}

TEST(PackStoreScreenTest, TheAdvertisementPackOpensAfterAnAdvertisementWatchedToTheEnd)
{
    // Online, because without the day's values the advertisement pack is refused before any
    // advertisement is shown.
    PackScreenWorld world(Network::Online);
    // Kept as a path, not as a node: it is looked up again at each use, so it still works after
    // the store has been left and shown again.
    const std::string adPack = world.Entry(MY_PACKS, "70") + "/_button";

    // Closed early: no pack.
    world.Tap(adPack);
    ASSERT_TRUE(world.Ads.FullScreenShown());
    // The advertisement is looked up from the engine's root, as it is not reached through the
    // paths of the views and panels.
    world.Tap(*world.Engine.Root().Find("AdRewarded/_closeButton"));
    world.Wait(0.3);
    EXPECT_EQ(world.View(), "PackStoreView");

    world.Tap(adPack);
    // Waiting out the countdown is the one difference from the first try. The same close button
    // now leads to the opening instead of back to the store.
    world.Wait(HouseAdvertising::COUNTDOWN_SECONDS);
    world.Tap(*world.Engine.Root().Find("AdRewarded/_closeButton"));
    world.Wait(0.3);
    ASSERT_EQ(world.View(), "PackOpeningView");
    EXPECT_EQ(world.Opening().Opening().Pack()->Id, "70");
    // The pack is already waiting in the opening view, so OpenShownPack is used; OpenOwnedPack
    // would begin with a tap on a store entry.
    world.OpenShownPack();
    world.Next();
    EXPECT_EQ(world.View(), "PackStoreView") << "an advertisement pack is never a stack";
    // 3 - 1 = 2: the advertisement closed early cost none of the day's packs. Opening this pack
    // leaves TIMES_PLAYED at 0, so it does not bring the next interstitial closer.
    EXPECT_EQ(world.TextAt(adPack + "/_packCount/_packCountText"), "2");
    EXPECT_EQ(world.Data.Setting(SettingsKeys::KORVEL_PACK_OPEN_NUM), 1);
    EXPECT_EQ(world.Data.Setting(SettingsKeys::TIMES_PLAYED), 0);
}

TEST(PackStoreScreenTest, TheAdvertisementPacksRefusals)
{
    struct Case {
        Network network;
        bool rewardedReady;
        int openedToday;
        const char* warning;
    };
    // Each case breaks one condition and keeps the others met, so the warning can have only one
    // cause. In the last one, 3 packs opened today are the whole daily number.
    for (const Case& c : { Case { Network::Offline, true, 0, "No internet!" },
                           Case { Network::Online, false, 0, "Ad not ready, try a bit later!" },
                           Case { Network::Online, true, 3, "Come back tomorrow!" } }) {
        // The options go into the world's constructor, so readiness has to be decided before the
        // world is built.
        HouseAdvertising::Options ads;
        ads.RewardedReady = c.rewardedReady;
        PackScreenWorld world(c.network, ads);
        Set(*world.Data.Settings, SettingsKeys::KORVEL_PACK_OPEN_NUM, c.openedToday);
        world.Store().UpdatePacks();
        world.Tap(world.Entry(MY_PACKS, "70") + "/_button");
        world.Wait(0.3);
        EXPECT_FALSE(world.Ads.FullScreenShown()) << c.warning;
        EXPECT_EQ(world.Panels(), Strings { "WarningPanel" }) << c.warning;
        EXPECT_EQ(world.Warning(), c.warning);
    }
}

TEST(PackOpeningScreenTest, AStackOfOwnedPacksComesBackToTheOpeningUntilTheLastOne)
{
    PackScreenWorld world;
    world.Data.Database->InsertOrUpdateSavedStorePack(std::string("2"), 2);
    world.Store().UpdatePacks();

    // Returns with the results on screen and every card entered. One of the two packs is used up
    // by then, and the one left is why the button offers the next pack.
    world.OpenOwnedPack("2");
    EXPECT_EQ(world.Data.Pack("2").Count, 1);
    EXPECT_EQ(world.TextAt("PackPlayersView/_nextCanvasGroup/_nextButton/Text"), "NEXT PACK");
    world.Next();
    ASSERT_EQ(world.View(), "PackOpeningView");
    EXPECT_FALSE(world.Opening().Opening().Opened()) << "a new draw waits to be opened";
    EXPECT_EQ(world.Opening().Opening().PlayersInPack().size(), 5u);

    world.OpenShownPack();
    EXPECT_EQ(world.Data.Pack("2").Count, 0);
    EXPECT_EQ(world.TextAt("PackPlayersView/_nextCanvasGroup/_nextButton/Text"), "BACK TO STORE");
    world.Next();
    EXPECT_EQ(world.View(), "PackStoreView");
    // A pack whose last copy was opened loses its entry altogether; a count of 0 is not listed
    // here.
    EXPECT_EQ(world.EntryIds(MY_PACKS), (Strings { "1", "70" }));
    // Sums the saved copies, not the different cards, so a card drawn twice counts twice: two
    // packs of five give 10.
    int copies = 0;
    for (const Player& card : world.Data.Database->AllPlayers())
        copies += card.SavedCount;
    EXPECT_EQ(copies, 10);
}

TEST(PackOpeningScreenTest, BackLeavesOnlyBeforeThePackIsOpenedAndAfterEveryCardEnteredAsTheMenuDoes)
{
    PackScreenWorld world;
    world.Data.Database->InsertOrUpdateSavedStorePack(std::string("4"), 1);
    world.Store().UpdatePacks();
    Input& input = world.Engine.GetInput();

    // Before the tap the drawn cards are thrown away.
    world.Tap(world.Entry(MY_PACKS, "4") + "/_button");
    world.Wait(0.3);
    // The pack is shown but not yet tapped, so leaving is allowed and its count stays 1. The same
    // pack can therefore be chosen again below.
    input.PressKey(InputKey::Back);
    world.Wait(0.3);
    EXPECT_EQ(world.View(), "PackStoreView");
    EXPECT_EQ(world.Data.Pack("4").Count, 1);

    world.Tap(world.Entry(MY_PACKS, "4") + "/_button");
    world.Wait(0.3);
    world.Tap("PackOpeningView/_packController");
    EXPECT_FALSE(world.Shown("TopMenu/LeftButton")) << "no way back once the cards are saved";
    // Pressed at the very start of the walkout, when the cards are already saved. The view is
    // checked after the whole walkout, so a late reaction to the key would be noticed too.
    input.PressKey(InputKey::Back);
    world.Wait(PackScreenWorld::WALKOUT_SECONDS);
    EXPECT_EQ(world.View(), "PackOpeningView");

    world.Tap("PackOpeningView/_playerController");
    // Long enough for the results to be on screen, but short of EntranceSeconds, so the buttons
    // and the Back key are tried while cards are still entering.
    world.Wait(0.5);
    for (const char* button : { "TopMenu/LeftButton/Button", "TopMenu/RightButton/Button" })
        EXPECT_FALSE(world.At(button).TakesTouches()) << button << " is locked while the cards enter";
    input.PressKey(InputKey::Back);
    EXPECT_EQ(world.View(), "PackPlayersView");
    world.Wait(world.EntranceSeconds());
    // Once the entrance is over the menu answers again. MenusShown is raised by the callback the
    // world handed to the screens, so it counts requests for the menu, not a visible panel.
    world.Tap("TopMenu/RightButton");
    EXPECT_EQ(world.MenusShown, 1) << "the right button opens the drop-down menu";
    input.PressKey(InputKey::Back);
    world.Wait(0.3);
    EXPECT_EQ(world.View(), "PackStoreView");
    EXPECT_TRUE(world.At("TopMenu/LeftButton/Button").TakesTouches());
}

TEST(PackOpeningScreenTest, TheFreePackPaysEveryTimeAndAlwaysComesBack)
{
    PackScreenWorld world;
    // The numbers are copied out, because the packs themselves go on changing. Comparing them at
    // the end shows that opening the free pack alters no pack's count, its own included.
    std::vector<int> counts;
    for (const StorePack& pack : world.Data.Database->StorePacks())
        counts.push_back(pack.Count);

    world.Tap(world.Entry(MY_PACKS, "1") + "/_button");
    world.Wait(0.3);
    // The store entry is tapped once, before the loop. After the first round Next leads straight
    // to the opening again, which is what the assertion at the top of the second round relies on.
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_EQ(world.View(), "PackOpeningView");
        world.Tap("PackOpeningView/_packController");
        auto& banner = world.At("PackOpeningView/_gotCoinsNotification");
        EXPECT_EQ(world.TextAt("PackOpeningView/_gotCoinsNotification/_gotCoinsText"), "+2,500 <sprite=0>");
        // The banner is fully unfolded 0.35 seconds after the tap and folded again after 1.7
        // seconds in all, well before the walkout has to be over.
        world.Wait(0.35);
        EXPECT_FLOAT_EQ(banner.Scale().Y, 1.0f) << "the banner unfolds";
        world.Wait(1.35);
        EXPECT_FLOAT_EQ(banner.Scale().Y, 0.0f) << "and folds again after a pause";
        // The reward is paid at each opening: 52,500 coins after the first and 55,000 after the
        // second.
        EXPECT_EQ(world.Data.Game->Coins(), 50000 + 2500 * opening);
        world.Wait(PackScreenWorld::WALKOUT_SECONDS);
        world.Tap("PackOpeningView/_playerController");
        world.Wait(0.3 + world.EntranceSeconds());
        world.Next();
    }
    EXPECT_EQ(world.View(), "PackOpeningView") << "the free pack leads back to its opening";
    std::vector<int> after;
    for (const StorePack& pack : world.Data.Database->StorePacks())
        after.push_back(pack.Count);
    EXPECT_EQ(after, counts);
    EXPECT_EQ(world.Data.Achievements->GetAchievementCounter("FreePackOpenNum"), 2);
}

TEST(PackResultsScreenTest, TheGridOfEachPackSizeOnScreenAndItsValueCountingUp)
{
    struct Case {
        const char* pack;
        std::size_t cards;
        int columns;
        float heightDivisor;
    };
    // All three sizes use three columns. Three and five cards take rows a fifth of the grid high;
    // twelve cards fill 12 / 3 = 4 rows, so each row gets a quarter.
    for (const Case& c : { Case { "5", 3, 3, 5.0f }, Case { "2", 5, 3, 5.0f }, Case { "3", 12, 3, 4.0f } }) {
        SCOPED_TRACE(std::string("pack ") + c.pack);
        PackScreenWorld world;
        world.Data.Database->InsertOrUpdateSavedStorePack(std::string(c.pack), 1);
        world.Store().UpdatePacks();
        world.Tap(world.Entry(MY_PACKS, c.pack) + "/_button");
        world.Wait(0.3);
        world.Tap("PackOpeningView/_packController");
        world.Wait(PackScreenWorld::WALKOUT_SECONDS);
        world.Tap("PackOpeningView/_playerController");
        // Read without a wait after the tap on the card: the results hold their players at once,
        // while the value in the top menu still stands at 0 because no card has entered.
        const auto& players = world.Results().Results().SelectedPlayers();
        ASSERT_EQ(players.size(), c.cards);
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text"), "0");
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text2"), "Pack value");

        // The first card has entered, the second not yet.
        world.Wait(0.65);
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text"), GetFormatedInt(players[0]->Value));
        EXPECT_FALSE(world.Results().EntranceDone());
        EXPECT_FALSE(world.At("PackPlayersView/_nextCanvasGroup").TakesTouchesSelf());

        world.Wait(world.EntranceSeconds());
        ASSERT_TRUE(world.Results().EntranceDone());
        // The value ends as the sum over all cards of the pack, in the same number format as the
        // partial value after the first card.
        const int worth = std::accumulate(players.begin(), players.end(), 0,
                                          [](int sum, const Player* p) { return sum + p->Value; });
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text"), GetFormatedInt(worth));
        EXPECT_FLOAT_EQ(world.At("PackPlayersView/_nextCanvasGroup").Opacity(), 1.0f);

        world.Engine.Root().UpdateLayout();
        const Rect screen = world.Engine.Root().DesignRect();
        const Vec2 cell { PackPlayersView::GRID_RECT.Width / static_cast<float>(c.columns),
                          PackPlayersView::GRID_RECT.Height / c.heightDivisor };
        std::vector<Rect> cells;
        // Looks at no more than the first 20 cells of the grid. Cells beyond the pack's size must
        // be switched off and are skipped, so only cells with a card are measured and compared.
        for (std::size_t i = 0; i < 20 && i < world.At("PackPlayersView/_playersGrid").ChildCount(); ++i) {
            const Node& shown = world.Results().Cell(i);
            if (i >= c.cards) {
                EXPECT_FALSE(shown.ActiveSelf()) << "cell " << i;
                continue;
            }
            EXPECT_TRUE(world.Results().CellCard(i).VisibleInHierarchy());
            const Rect rect = OnCanvas(shown);
            EXPECT_NEAR(rect.Width, cell.X, 0.5f) << "cell " << i;
            EXPECT_NEAR(rect.Height, cell.Y, 0.5f) << "cell " << i;
            EXPECT_TRUE(rect.X >= screen.X && rect.Y >= TopMenuController::HEIGHT && rect.X + rect.Width <= screen.Width
                        && rect.Y + rect.Height <= screen.Height)
                << "cell " << i << " is on screen below the top menu";
            // Two cells overlap when each starts before the other ends on both axes. The 0.5 lets
            // neighbours touch: a cell starting at 99.8 beside one ending at 100 passes, since
            // 100.3 is not below 100.
            for (const Rect& other : cells)
                EXPECT_FALSE(rect.X + 0.5f < other.X + other.Width && other.X + 0.5f < rect.X + rect.Width
                             && rect.Y + 0.5f < other.Y + other.Height && other.Y + 0.5f < rect.Y + rect.Height)
                    << "cell " << i << " overlaps another";
            cells.push_back(rect);
        }

        // An entered card opens the full card.
        world.Tap(world.Results().CellCard(0));
        EXPECT_EQ(world.FullCards, (std::vector<Player*> { players[0] }));
    }
}

TEST(PackResultsScreenTest, AnInterstitialFollowsTheTenthPackNotTheNinth)
{
    struct Case {
        int timesPlayedBefore; // the opening adds one
        bool shown;
        int after;
    };
    // The opening itself adds one, so 8 becomes 9 and nothing is shown, while 9 becomes 10, which
    // shows the interstitial and puts the counter back to 0.
    for (const Case& c : { Case { 8, false, 9 }, Case { 9, true, 0 } }) {
        PackScreenWorld world;
        world.Data.Database->InsertOrUpdateSavedStorePack(std::string("5"), 1);
        world.Store().UpdatePacks();
        Set(*world.Data.Settings, SettingsKeys::TIMES_PLAYED, c.timesPlayedBefore);
        world.OpenOwnedPack("5");
        // Reaching the tenth pack is not enough by itself: the interstitial comes when Next leaves
        // the results, with the store already the current view behind it.
        EXPECT_FALSE(world.Ads.FullScreenShown());
        world.Next();
        EXPECT_EQ(world.Ads.FullScreenShown(), c.shown) << c.timesPlayedBefore + 1 << " packs";
        EXPECT_EQ(world.Data.Setting(SettingsKeys::TIMES_PLAYED), c.after);
        EXPECT_EQ(world.View(), "PackStoreView");
    }
}

TEST(PackOpeningScreenTest, TheBestCardsParticleColoursStayUntilACardBringsItsOwn)
{
    PackScreenWorld world;
    // Two copies of pack 6 allow the same cards to be drawn first as new and then as owned. Pack 5
    // follows with a plain card that must not reset the colours.
    world.Data.Database->InsertOrUpdateSavedStorePack(std::string("6"), 2);
    world.Data.Database->InsertOrUpdateSavedStorePack(std::string("5"), 1);
    world.Store().UpdatePacks();
    const std::vector<ParticleEmitter::GradientStep> goldSparks { { 0.5f, Color { 1, 0, 0, 1 } },
                                                                  { 1.0f, Color { 0, 1, 0, 1 } } };
    // Returns a copy of the emitter's start colours, so each call shows what is configured at that
    // moment.
    auto colours = [&world](std::size_t emitter) { return world.Opening().Particles()[emitter]->Configured().StartColors; };
    // Gradients are equal when they have the same number of steps with the same times and tints in
    // the same order. The sizes are compared first, which keeps b[i] within range.
    auto sameColours = [](const std::vector<ParticleEmitter::GradientStep>& a,
                          const std::vector<ParticleEmitter::GradientStep>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].Time != b[i].Time || !(a[i].Tint == b[i].Tint))
                return false;
        return true;
    };

    // Two gold cards never owned: the 86 walks out with three effects and "new".
    world.Tap(world.Entry(MY_PACKS, "6") + "/_button");
    world.Wait(0.3);
    world.Tap("PackOpeningView/_packController");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(world.Opening().Particles()[i]->Playing()) << "effect " << i;
        EXPECT_TRUE(sameColours(colours(i), goldSparks)) << "effect " << i;
    }
    // The effects and the cheer are checked right after the tap, without a wait, as they start
    // with the walkout.
    EXPECT_EQ(world.Cheers(), 1);
    EXPECT_EQ(world.Opening().Card().CurrentPlayer()->Rating, 86);
    EXPECT_EQ(Badge(world.Opening().Card()), "new");
    world.Wait(PackScreenWorld::WALKOUT_SECONDS);
    world.Tap("PackOpeningView/_playerController");
    world.Wait(0.3 + world.EntranceSeconds());
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Badge(world.Results().CellCard(i)), "new") << "cell " << i;

    // The same two again: owned, so "new" on neither.
    world.Next();
    world.OpenShownPack();
    // The opening view still holds the card it last walked out, so its badge can be read although
    // the results are now shown.
    EXPECT_EQ(Badge(world.Opening().Card()), "");
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Badge(world.Results().CellCard(i)), "") << "cell " << i;
    world.Next();

    // A bronze best card has no colours of its own ("0"): the gold ones stay.
    world.OpenOwnedPack("5");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(sameColours(colours(i), goldSparks)) << "effect " << i;
        EXPECT_FALSE(world.Opening().Particles()[i]->Playing()) << "a plain walkout has no effects";
    }
}

TEST(PackOddsPanelTest, TheOddsOpenOverTheBuyPanelWithExactAndMeasuredFigures)
{
    PackScreenWorld world;
    // The odds are reached through the buying panel, so the balance must cover at least one pack 2
    // for that panel to open at all.
    world.Data.SetCoins(10000);
    // Pack 2 rolls tier 1 for every card: bronze cards rated 60 to 71.
    world.Tap(world.Entry(FOR_SALE, "2") + "/_button");
    world.Wait(0.3);
    world.Tap("PackBuyPanel/_oddsButton");
    world.Wait(0.3);
    ASSERT_EQ(world.Panels(), (Strings { "PackBuyPanel", "PackOddsPanel" }));
    // Figures with "~" are measured over many drawn packs, those without are exact. With each card
    // from tier 1 and no rating above 71, the share of packs with a card of 84 comes out as 0.
    const struct {
        const char* Path;
        const char* Text;
    } shown[] = {
        { "_packName", "Pack 2" },       { "tier1/perCard", "100%" }, { "tier1/perPack", "~100%" },
        { "tier1/qualities", "bronze" }, { "tier3/perCard", "0%" },   { "tier3/perPack", "~0%" },
        { "tier3/qualities", "gold" },   { "tier5/qualities", "" },   { "guarantee/value", PackOddsPanel::NO_GUARANTEE },
        { "rated84/value", "~0%" },
    };
    for (const auto& part : shown)
        EXPECT_EQ(world.TextAt(std::string("PackOddsPanel/") + part.Path), part.Text) << part.Path;
    EXPECT_NE(world.TextAt("PackOddsPanel/_descriptionText").find("2,000 packs"), std::string::npos)
        << "the test content is measured over fewer packs than the game's";

    world.Tap("PackOddsPanel/_closeButton");
    world.Wait(0.3);
    EXPECT_EQ(world.Panels(), Strings { "PackBuyPanel" }) << "closing the odds leaves the purchase open";
    EXPECT_EQ(world.TextAt("PackBuyPanel/_packCountText"), "1");
}

}
}
