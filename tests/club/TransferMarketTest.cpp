/*
 * Checks the transfer market's money rules and the two lists that feed it. TransferPrices works
 * out what copies are worth, and TransferMarket carries out a trade by changing the coins, the
 * card's SavedCount and a counter together. The tests therefore look at these after a trade, and
 * again after a refusal, when they must be unchanged. The buy list filters by balance; the sell
 * list filters by spare copies, rating and nation.
 */
#include "TransferScreenWorld.h"
#include "club/TransferBuyList.h"
#include "club/TransferMarket.h"
#include "club/TransferPrices.h"
#include "club/TransferSellList.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

// The prices tested here depend on the value and the number of copies, so the other fields keep
// their defaults.
Player Card(int value, int copies)
{
    Player card;
    card.Value = value;
    card.SavedCount = copies;
    return card;
}

// A tenth of the value in single precision, rounded down where the coins are paid.
TEST(TransferPricesTest, QuickSellPricesRoundDownOncePerUse)
{
    struct Case {
        int Value;
        int Copies;
        int OneCopy;
        int SpareCopies;
    };
    // Spare copies are one less than the copies owned, and they are multiplied before rounding.
    // Value 15 owned three times gives 2 * 1.5 = 3, though one copy pays 1; value 9 owned five
    // times gives 4 * 0.9 = 3.6, so 3.
    const Case cases[] = {
        { 1234, 2, 123, 123 }, { 19, 2, 1, 1 }, { 1000, 4, 100, 300 }, { 15, 2, 1, 1 }, { 15, 3, 1, 3 }, { 9, 5, 0, 3 },
    };
    for (const Case& c : cases) {
        const Player card = Card(c.Value, c.Copies);
        EXPECT_EQ(TransferPrices::SellPrice(card), c.OneCopy) << c.Value;
        EXPECT_EQ(TransferPrices::SpareCopiesPrice(card), c.SpareCopies) << c.Value << " x" << c.Copies;
    }
}

TEST(TransferPricesTest, SellingAllRoundsTheSumOnce)
{
    Player first = Card(15, 2), second = Card(15, 2);
    EXPECT_EQ(TransferPrices::SellAllSum({ &first, &second }), 3) << "1.5 + 1.5";
    EXPECT_EQ(TransferPrices::SellAllSum({ &first }), 1);
    EXPECT_EQ(TransferPrices::SellAllSum({}), 0);
    // An entry's price is padded to two digits. AmountText adds no padding but groups the
    // thousands.
    EXPECT_EQ(TransferPrices::EntryPriceText(5), "05 <sprite=0>");
    EXPECT_EQ(TransferPrices::AmountText(5), "5 <sprite=0>");
    EXPECT_EQ(TransferPrices::AmountText(1234), "1,234 <sprite=0>");
}

TEST(TransferBuyListTest, TheCountdownRunsToTheNextDay)
{
    // The argument is the hour of the day and the text shows 24 minus it, so the countdown never
    // reads 0h.
    EXPECT_EQ(TransferBuyList::CountdownText(0), "New players in: 24h");
    EXPECT_EQ(TransferBuyList::CountdownText(12), "New players in: 12h");
    EXPECT_EQ(TransferBuyList::CountdownText(23), "New players in: 1h");
}

class TransferMarketTest : public ::testing::Test {
protected:
    TransferScreenWorld world;
    DatabaseManager& database = *world.Data.Database;
    // Built from the two members above, so it has to stay below them.
    TransferMarket market { database, world.Game, world.Achievements };

    // Inside the fixture's tests this name hides the free Card(value, copies) above, so
    // Card("1:gold") is the database's own card and not a copy.
    Player& Card(const std::string& key) { return world.Card(key); }
    std::vector<Player*> Catalogue()
    {
        std::vector<Player*> cards;
        for (Player& card : database.AllPlayers())
            cards.push_back(&card);
        return cards;
    }
};

TEST_F(TransferMarketTest, BuyingTakesTheValueAndAddsOneCopy)
{
    Player& card = Card("1:gold");
    ASSERT_EQ(world.Game.Coins(), GameManager::STARTING_COINS);
    EXPECT_EQ(market.Buy(card), TransferMarket::Outcome::Done);
    EXPECT_EQ(market.Buy(card), TransferMarket::Outcome::Done) << "a card already owned gets a second copy";
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS - 2 * 1234);
    EXPECT_EQ(card.SavedCount, 2);
    EXPECT_EQ(world.Counter(TransferMarket::BUY_COUNTER), 2);
    EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), 0);
}

// The list checks the balance when a card is tapped; the purchase still never takes the
// balance below zero.
TEST_F(TransferMarketTest, BuyingBeyondTheBalanceChangesNothing)
{
    // One coin short of 7:gold, which costs 501, and exactly the price of 8:gold.
    world.SetCoins(500);
    EXPECT_EQ(market.Buy(Card("7:gold")), TransferMarket::Outcome::NotEnoughCoins);
    EXPECT_EQ(world.Game.Coins(), 500);
    EXPECT_EQ(Card("7:gold").SavedCount, 0);
    EXPECT_EQ(world.Counter(TransferMarket::BUY_COUNTER), 0);

    EXPECT_EQ(market.Buy(Card("8:gold")), TransferMarket::Outcome::Done) << "exactly the balance";
    EXPECT_EQ(world.Game.Coins(), 0);
}

TEST_F(TransferMarketTest, TheFourCopyCardSellsOneCopyAtATime)
{
    Player& card = Card("3:gold");
    world.Own("3:gold", 4);
    // Four copies leave three spare at 100 each. One sale pays 100 and lowers the price of the
    // rest to 200.
    EXPECT_EQ(TransferPrices::SpareCopiesPrice(card), 300);
    EXPECT_EQ(market.SellOne(card), TransferMarket::Outcome::Done);
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS + 100);
    EXPECT_EQ(card.SavedCount, 3);
    EXPECT_EQ(TransferPrices::SpareCopiesPrice(card), 200);
    EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), 1);
}

TEST_F(TransferMarketTest, TheLastCopyIsNeverSold)
{
    world.Own("3:gold");
    EXPECT_EQ(market.SellOne(Card("3:gold")), TransferMarket::Outcome::NoSpareCopy);
    // Mixes a card owned once with one not owned at all. Neither has a spare copy, so the whole
    // sale is refused and nothing is counted.
    EXPECT_EQ(market.SellAll({ &Card("3:gold"), &Card("1:gold") }), TransferMarket::Outcome::NoSpareCopy);
    EXPECT_EQ(Card("3:gold").SavedCount, 1);
    EXPECT_EQ(Card("1:gold").SavedCount, 0) << "keeping one copy must not give one";
    EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS);
    EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), 0);
}

// Two cards worth 15: 1.5 coins a spare copy.
TEST(TransferSellAllTest, AllAtOncePaysTheSumRoundedOnceAndCountsCardsNotCopies)
{
    struct Case {
        bool AllAtOnce;
        int SecondCopies;
        int Coins;
        int Counted;
    };
    // Selling together keeps the half coins until the end: 1.5 + 3.0 = 4.5 pays 4. Selling one by
    // one rounds each 1.5 down to 1, so three copies pay 3, and the counter goes up per copy
    // instead of per card.
    const Case cases[] = {
        { true, 2, 3, 2 }, // 1.5 + 1.5
        { false, 2, 2, 2 }, // 1 + 1
        { true, 3, 4, 2 }, // 1.5 + 3.0, three copies sold
        { false, 3, 3, 3 }, // 1 + 1 + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.AllAtOnce ? "all at once" : "one by one") + ", second card owned "
                     + std::to_string(c.SecondCopies) + " times");
        // Each case gets its own world, since coins, copies and counters would otherwise carry
        // over.
        TransferScreenWorld world;
        TransferMarket market(*world.Data.Database, world.Game, world.Achievements);
        world.Own("4:gold", 2);
        world.Own("5:gold", c.SecondCopies);
        Player& first = world.Card("4:gold");
        Player& second = world.Card("5:gold");
        if (c.AllAtOnce) {
            EXPECT_EQ(market.SellAll({ &first, &second }), TransferMarket::Outcome::Done);
        } else {
            // Stops at one copy because SellOne refuses to sell the last.
            while (first.SavedCount > 1)
                market.SellOne(first);
            while (second.SavedCount > 1)
                market.SellOne(second);
        }
        EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS + c.Coins);
        EXPECT_EQ(first.SavedCount, 1);
        EXPECT_EQ(second.SavedCount, 1);
        EXPECT_EQ(world.Counter(TransferMarket::SELL_COUNTER), c.Counted);
    }
}

TEST_F(TransferMarketTest, TheCostFilterKeepsWhatTheBalancePaysFor)
{
    TransferBuyList list(world.Game);
    list.SetCandidates(database.TransferPlayers());
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()),
              (Strings { "1:gold", "3:gold", "7:gold", "8:gold", "4:gold", "5:gold", "2:bronze", "6:bronze" }))
        << "every card rated 90 or less, by Classworth";

    // The filter keeps values up to the balance, so 500 leaves out the cards worth 1234, 1000 and
    // 501.
    world.SetCoins(500);
    list.ToggleCostFilter();
    EXPECT_EQ(list.CostIcon(), "Cost/Coins");
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()), (Strings { "8:gold", "4:gold", "5:gold", "2:bronze", "6:bronze" }))
        << "501 is one coin too many";

    // The filter stays on and reads the balance on each call. 1001 coins pay for everything but
    // the 1234 card; buying the 501 card then leaves 500 and shortens the list again without a
    // toggle.
    world.SetCoins(1001);
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()).size(), 7u);
    ASSERT_EQ(market.Buy(Card("7:gold")), TransferMarket::Outcome::Done);
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()), (Strings { "8:gold", "4:gold", "5:gold", "2:bronze", "6:bronze" }))
        << "500 left after the purchase";

    list.ToggleCostFilter();
    EXPECT_EQ(list.CostIcon(), "Cost/Default");
    // The balance is still 500, so the return to eight cards comes from switching the filter off.
    EXPECT_EQ(list.GetFilteredPlayerList().size(), 8u);
}

TEST_F(TransferMarketTest, TheDaysTransferListStaysTheSameWhateverIsTraded)
{
    const Strings before = CardKeys(database.TransferPlayers());
    EXPECT_EQ(before.size(), 8u) << "the card rated 92 is never offered";
    // Bought twice because a sale needs a spare copy; after one purchase SellOne would be refused
    // and the list would be tested against buying alone.
    market.Buy(Card("1:gold"));
    market.Buy(Card("1:gold"));
    market.SellOne(Card("1:gold"));
    EXPECT_EQ(CardKeys(database.TransferPlayers()), before);
}

TEST_F(TransferMarketTest, TheSellListOffersSpareCopiesRatedWithinTheRange)
{
    world.Own("6:bronze", 3); // rated 74
    world.Own("2:bronze", 2); // 76
    world.Own("1:gold", 2); // 88
    world.Own("3:gold", 1); // 85, no spare copy
    world.Own("7:gold", 4); // 84
    TransferSellList list;
    // The whole catalogue goes in, so the list itself has to drop cards without a spare copy.
    // 6:bronze has two spare but is rated 74, below the default range.
    list.SetCandidates(Catalogue());
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()), (Strings { "1:gold", "7:gold", "2:bronze" }));
    // One spare of 1234 gives 123.4, three of 501 give 150.3 and one of 19 gives 1.9. The sum of
    // 275.6 is rounded down once.
    EXPECT_EQ(TransferSellList::SellAllText(TransferPrices::SellAllSum(list.GetFilteredPlayerList())), "sell all: 275 <sprite=0>")
        << "123.4 + 150.3 + 1.9";

    list.SetMinMaxFilter(80, 87);
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()), (Strings { "7:gold" }));
    // Widens the range again so that the nation is what narrows the next list; the lower bound
    // still applies along with it.
    list.SetMinMaxFilter(MinMaxRange::LOWEST_RATING, MinMaxRange::HIGHEST_RATING);
    list.Filters().SetFilter(database.GetNation("2"));
    EXPECT_EQ(CardKeys(list.GetFilteredPlayerList()), (Strings { "7:gold", "2:bronze" })) << "the 74 stays out";
}

}
}
