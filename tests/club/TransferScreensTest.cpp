/*
 * Plays the buy and sell lists of the transfer market as a user would: it taps and types at
 * interface elements named by path, then reads back texts, opacities, card lists, coins and
 * counters. A test sets coins, hour or owned cards on the world, then opens a list, and a tap may
 * open a panel over it whose button carries out the trade. A panel covers what lies beneath, so it
 * has to be closed or confirmed before the list can be tapped again. The balance is 50,000 coins
 * unless a test sets another.
 */
#include "TransferScreenWorld.h"
#include "club/MinMaxPanel.h"
#include "club/TransferMarket.h"
#include "data/SettingsKeys.h"
#include "engine/Box.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

class TransferScreensTest : public ::testing::Test {
protected:
    TransferScreenWorld world;

    // Entries are addressed by position, not by card: Entry("BuyPlayersView", 0, "price") gives
    // "BuyPlayersView/_playersScroll/[0]/_button/price". After a trade or a filter the same index
    // may stand for another card.
    static std::string Entry(const std::string& view, int index, const std::string& part)
    {
        return view + "/_playersScroll/[" + std::to_string(index) + "]/_button/" + part;
    }
    std::string Price(const std::string& view, int index) { return world.TextAt(Entry(view, index, "price/_buttonText")); }
    std::string Badge(const std::string& view, int index) { return world.TextAt(Entry(view, index, "card/rest/badge/count")); }
    float PriceOpacity(int index) { return world.At(Entry("BuyPlayersView", index, "price")).Opacity(); }
};

TEST_F(TransferScreensTest, TheBuyListShowsPricesAndTheHoursLeft)
{
    // At hour 23 one hour of the day is left, 24 - 23 = 1, which gives the "1h" below.
    Set(*world.Data.Settings, SettingsKeys::CURRENT_HOUR, 23);
    world.OpenBuyList();
    EXPECT_EQ(world.Title(), BuyPlayersView::TITLE);
    EXPECT_EQ(world.TextAt("BuyPlayersView/countdown/_newPlayersText"), "New players in: 1h");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()).front(), "1:gold");
    EXPECT_EQ(Price("BuyPlayersView", 0), "1,234 <sprite=0>");
    EXPECT_EQ(Badge("BuyPlayersView", 0), "new");
    EXPECT_EQ(world.KeyAt("BuyPlayersView/_costButton/icon"), "Cost/Default");
}

TEST_F(TransferScreensTest, ACardTheBalanceDoesNotReachIsRefusedAtTheTap)
{
    // 1,000 coins fall between the two cases: entry 0 costs 1,234 and is out of reach, entry 1
    // costs exactly 1,000 and must still count as affordable.
    world.SetCoins(1000);
    world.OpenBuyList();
    EXPECT_FLOAT_EQ(PriceOpacity(0), TransferButtonController::DISABLED_OPACITY) << "1,234 is dimmed";
    EXPECT_FLOAT_EQ(PriceOpacity(1), 1.0f) << "1,000 is not";

    // The dimmed entry still takes the tap; the refusal comes as a warning in place of the
    // purchase panel.
    world.TapAndWait("BuyPlayersView/_playersScroll/[0]");
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
    EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), TransferBuyList::NOT_ENOUGH_COINS);
    // The warning covers the list: an entry cannot be reached behind it.
    EXPECT_FALSE(world.Tap("BuyPlayersView/_playersScroll/[1]"));
    world.Wait(0.5);
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
}

TEST_F(TransferScreensTest, BuyingThroughThePanelAddsACopyAndRedrawsTheList)
{
    world.OpenBuyList();
    world.TapAndWait("BuyPlayersView/_playersScroll/[0]");
    ASSERT_EQ(world.Panels(), Strings { "TransferPlayerPanel" });
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_titleText"), "BUY");
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_actionButton/_actionText"), "1,234 <sprite=0>");
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_playerController/rest/badge/count"), "1");

    world.TapAndWait("TransferPlayerPanel/_actionButton");
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS - 1234);
    EXPECT_EQ(world.TextAt("TopMenu/CoinsText"), "48,766 <sprite=0>");
    EXPECT_EQ(world.Card("1:gold").SavedCount, 1);
    EXPECT_EQ(world.Counter(TransferMarket::BUY_COUNTER), 1);
    // The list is not reopened before this read, so the purchase itself has to redraw the entry.
    EXPECT_EQ(Badge("BuyPlayersView", 0), "1") << "the entry shows the copy owned";
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_actionButton/_actionText"), "") << "emptied when hidden";

    world.TapAndWait("BuyPlayersView/_playersScroll/[0]");
    world.TapAndWait("TransferPlayerPanel/_actionButton");
    EXPECT_EQ(Badge("BuyPlayersView", 0), "2");
}

TEST_F(TransferScreensTest, TheCostButtonKeepsWhatTheBalancePaysFor)
{
    // With 1,001 coins just the 1,234 card drops out, leaving seven of the eight.
    world.SetCoins(1001);
    world.OpenBuyList();
    world.TapAndWait("BuyPlayersView/_costButton");
    EXPECT_EQ(world.KeyAt("BuyPlayersView/_costButton/icon"), "Cost/Coins");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()),
              (Strings { "3:gold", "7:gold", "8:gold", "4:gold", "5:gold", "2:bronze", "6:bronze" }));

    // Entry 1 is now 7:gold, at 501 coins: 1,001 - 501 leaves 500. The list is filtered again at
    // once, which drops 3:gold too, as it costs more than what is left.
    world.TapAndWait("BuyPlayersView/_playersScroll/[1]");
    world.TapAndWait("TransferPlayerPanel/_actionButton");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()), (Strings { "8:gold", "4:gold", "5:gold", "2:bronze", "6:bronze" }))
        << "500 coins left";

    world.SetCoins(10);
    // The first tap leaves the balance filter and the second enters it again, so the list is
    // worked out for the 10 coins.
    world.TapAndWait("BuyPlayersView/_costButton");
    world.TapAndWait("BuyPlayersView/_costButton");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()), (Strings {}));
    EXPECT_TRUE(world.Shown("BuyPlayersView/emptyText"));
    EXPECT_EQ(world.TextAt("BuyPlayersView/emptyText"), BuyPlayersView::NOTHING_AFFORDABLE);
}

TEST_F(TransferScreensTest, TheFilterRowNarrowsTheBuyList)
{
    world.OpenBuyList();
    world.TapAndWait("BuyPlayersView/filters/_nationButton");
    ASSERT_EQ(world.Panels(), Strings { "FilterPanel" });
    world.TapAndWait("FilterPanel/_filterScroll/[1]");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()), (Strings { "7:gold", "2:bronze", "6:bronze" }));
    // A club can be chosen only after a league, so this tap raises a warning even though a nation
    // is set.
    world.TapAndWait("BuyPlayersView/filters/_clubButton");
    EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), PlayerFilters::SET_LEAGUE_FIRST);
    world.TapAndWait("WarningPanel/_closeButton");
    // With a nation set, one more tap on its button takes the filter off, and all eight cards
    // return without a choice in the panel. The warning had to be closed first, as it covers the
    // filter row.
    world.TapAndWait("BuyPlayersView/filters/_nationButton");
    EXPECT_EQ(world.Buy().ShownPlayers().size(), 8u);
}

TEST_F(TransferScreensTest, TheSearchNarrowsBothListsAndSellAllSellsWhatItFinds)
{
    world.OpenBuyList();
    // The buy search is typed in lower case and the sell search in upper case; both find their
    // card, so case must not matter.
    world.Type("BuyPlayersView/search/input", "player 7");
    EXPECT_EQ(CardKeys(world.Buy().ShownPlayers()), Strings { "7:gold" });

    world.Own("4:gold", 2);
    world.Own("5:gold", 2);
    world.OpenSellList();
    world.Type("SellPlayersView/search/input", "PLAYER 5");
    EXPECT_EQ(CardKeys(world.Sell().ShownPlayers()), Strings { "5:gold" });
    world.TapAndWait("SellPlayersView/_sellAllButton");
    EXPECT_EQ(world.Card("5:gold").SavedCount, 1);
    EXPECT_EQ(world.Card("4:gold").SavedCount, 2) << "a card the search hides is not sold";
}

TEST_F(TransferScreensTest, SellingOneCopyThroughThePanel)
{
    // Only spare copies are for sale: of 4 copies 3 can go, at 100 each, so the entry and the
    // sell-all button show 300. The badge still counts all 4.
    world.Own("3:gold", 4);
    world.OpenSellList();
    EXPECT_EQ(world.Title(), SellPlayersView::TITLE);
    EXPECT_EQ(Price("SellPlayersView", 0), "300 <sprite=0>");
    EXPECT_EQ(Badge("SellPlayersView", 0), "4");
    EXPECT_EQ(world.TextAt("SellPlayersView/_sellAllButton/_sellAllText"), "sell all: 300 <sprite=0>");

    world.TapAndWait("SellPlayersView/_playersScroll/[0]");
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_titleText"), "SELL");
    EXPECT_EQ(world.TextAt("TransferPlayerPanel/_actionButton/_actionText"), "100 <sprite=0>");
    world.TapAndWait("TransferPlayerPanel/_actionButton");
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS + 100);
    EXPECT_EQ(Price("SellPlayersView", 0), "200 <sprite=0>");
    EXPECT_EQ(Badge("SellPlayersView", 0), "3");
    EXPECT_EQ(world.TextAt("SellPlayersView/_sellAllButton/_sellAllText"), "sell all: 200 <sprite=0>");

    // Two more sales bring the card from 3 copies to 1. The last copy stays with the player, so
    // the entry disappears while the card is still owned.
    world.TapAndWait("SellPlayersView/_playersScroll/[0]");
    world.TapAndWait("TransferPlayerPanel/_actionButton");
    world.TapAndWait("SellPlayersView/_playersScroll/[0]");
    world.TapAndWait("TransferPlayerPanel/_actionButton");
    EXPECT_TRUE(world.Sell().ShownPlayers().empty()) << "the card leaves once it has no spare copy";
    EXPECT_EQ(world.Card("3:gold").SavedCount, 1);
    EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), 3);
}

TEST_F(TransferScreensTest, SellAllEmptiesTheListAndThenSaysThereIsNothingToSell)
{
    world.Own("4:gold", 2);
    world.Own("5:gold", 2);
    world.Own("6:bronze", 2); // rated 74: never listed, never sold
    world.OpenSellList();
    EXPECT_EQ(CardKeys(world.Sell().ShownPlayers()), (Strings { "4:gold", "5:gold" }));
    // Entry prices are padded to two digits, so 1 coin reads "01", while the sell-all total prints
    // a plain 3. The total is 1 for 4:gold and 2 for 5:gold.
    EXPECT_EQ(Price("SellPlayersView", 0), "01 <sprite=0>");
    EXPECT_EQ(world.TextAt("SellPlayersView/_sellAllButton/_sellAllText"), "sell all: 3 <sprite=0>");

    world.TapAndWait("SellPlayersView/_sellAllButton");
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS + 3);
    // The counter goes up by the copies sold, here two, and not by one for the press.
    EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), 2);
    EXPECT_EQ(world.Card("6:bronze").SavedCount, 2);
    EXPECT_TRUE(world.Sell().ShownPlayers().empty());
    EXPECT_TRUE(world.Shown("SellPlayersView/emptyText"));
    EXPECT_EQ(world.TextAt("SellPlayersView/_sellAllButton/_sellAllText"), "sell all: 0 <sprite=0>");
    EXPECT_FLOAT_EQ(world.At("SellPlayersView/_sellAllButton").Opacity(), SellPlayersView::DISABLED_OPACITY);

    world.TapAndWait("SellPlayersView/_sellAllButton");
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
    EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), SellPlayersView::NO_DUPLICATES);
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS + 3);
}

TEST_F(TransferScreensTest, TheRatingRangeNarrowsTheSellList)
{
    for (const char* card : { "1:gold", "3:gold", "7:gold", "2:bronze" })
        world.Own(card, 2);
    world.OpenSellList();
    EXPECT_EQ(world.Sell().ShownPlayers().size(), 4u);
    world.TapAndWait("SellPlayersView/_minMaxButton");
    ASSERT_EQ(world.Panels(), Strings { "MinMaxPanel" });
    world.Type("MinMaxPanel/_minInput", "80");
    world.Type("MinMaxPanel/_maxInput", "86");
    world.TapAndWait("MinMaxPanel/_confirmButton");
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.TextAt("SellPlayersView/_minMaxButton/_minText"), "80");
    EXPECT_EQ(world.TextAt("SellPlayersView/_minMaxButton/_maxText"), "86");
    EXPECT_EQ(CardKeys(world.Sell().ShownPlayers()), (Strings { "3:gold", "7:gold" }));

    // Closing the panel keeps the range.
    world.TapAndWait("SellPlayersView/_minMaxButton");
    // 75 would widen the range, but it is typed and not confirmed, so closing must throw it away.
    world.Type("MinMaxPanel/_minInput", "75");
    world.TapAndWait("MinMaxPanel/_closeButton");
    EXPECT_EQ(CardKeys(world.Sell().ShownPlayers()), (Strings { "3:gold", "7:gold" }));
}

}
}
