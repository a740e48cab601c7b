/*
 * Checks the rules behind the pack screens without any user interface. PackStore builds the lists
 * and turns a tap on a pack into an action for the caller, PackPurchase limits the count and pays,
 * and PackOpening uses a pack up. They all work on the database, game and settings of one
 * PackWorld, so what one of them changes shows in the others, for the lists after UpdatePacks.
 * StartRun begins another run on the saved data, which tests what lasts and what a new day resets.
 * The pictures of a pack are tested apart from this.
 */
#include "packs/PackOpening.h"
#include "ui/PackPicture.h"
#include "packs/PackPurchase.h"
#include "packs/PackStore.h"
#include "PackWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Kind = PackStoreAction::Kind;

std::vector<std::string> Ids(const std::vector<StorePackEntry>& entries)
{
    std::vector<std::string> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.Pack->Id);
    return ids;
}

// Returns a reference into the given list, so the list must outlive its use; the calls below read
// the entry within the same expression. A pack that is missing throws, which fails the test with
// the pack's id instead of reading a wrong entry.
const StorePackEntry& EntryOf(const std::vector<StorePackEntry>& entries, const std::string& id)
{
    for (const auto& entry : entries)
        if (entry.Pack->Id == id)
            return entry;
    throw std::runtime_error("no entry for pack " + id);
}

// Google Test builds a new fixture for each test, so every test starts with its own world, and
// changes last only within one test, across its calls of StartRun.
class PackStoreTest : public testing::Test {
protected:
    // Builds a new store over the world's current objects at each call. Its lists need
    // UpdatePacks, and after StartRun the tests ask for a new store instead of keeping the old
    // one.
    PackStore Store() { return PackStore(*_world.Database, *_world.Game, *_world.Settings); }
    void OpenPack(const char* id)
    {
        // Show prepares the pack and PackClick opens it, in that order. No advertisement is
        // involved, so the daily number can be used up directly. A failed assertion leaves this
        // helper only, not the test that called it.
        PackOpening opening(*_world.Database, *_world.Achievements, *_world.Settings);
        opening.Show(_world.Pack(id));
        ASSERT_TRUE(opening.PackClick());
    }

    PackWorld _world;
};

TEST_F(PackStoreTest, OwnedPacksByCostHighestFirstAndSalePacksLowestFirst)
{
    // Inserted in an order that is neither the one by cost nor the catalogue's, so the expected
    // lists can come only from sorting.
    for (const char* id : { "4", "2", "3" })
        _world.Database->InsertOrUpdateSavedStorePack(std::string(id), 1);
    auto store = Store();
    store.UpdatePacks();
    // Equal costs keep the catalogue order: "2" before "4", the free pack before the ad pack.
    EXPECT_EQ(Ids(store.SavedStorePacks()), (std::vector<std::string> { "3", "2", "4", "1", "70" }));
    EXPECT_EQ(Ids(store.StorePacks()), (std::vector<std::string> { "5", "2", "4", "3", "6" }));
    // An owned entry has no price and an entry for sale has no count. Both texts are optional, and
    // a missing one is different from an empty one.
    for (const auto& entry : store.SavedStorePacks())
        EXPECT_TRUE(entry.MyPack && !entry.CostText);
    for (const auto& entry : store.StorePacks())
        EXPECT_FALSE(entry.MyPack || entry.CountText);

    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "3").CountText, "1");
    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "1").CountText, std::nullopt) << "the free pack has no badge";
    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "70").CountText, "3") << "three advertisement packs a day";
    EXPECT_EQ(EntryOf(store.StorePacks(), "5").CostText, "300 <sprite=0>");
    EXPECT_EQ(EntryOf(store.StorePacks(), "3").CostText, "5,000 <sprite=0>");

    // A tap on an owned pack opens it; the tapped pack is remembered.
    const auto action = store.OnSavedStorePackClick(_world.Pack("3"));
    EXPECT_EQ(action.What, Kind::OpenPack);
    EXPECT_EQ(store.ClickedPack(), &_world.Pack("3"));
}

TEST_F(PackStoreTest, WithoutTheDaysValuesNoPromoPacksAndNoAdvertisementPack)
{
    // No content server was given to this run, so the promo list stays empty and the advertisement
    // pack is refused, even though none was opened today.
    auto store = Store();
    store.UpdatePacks();
    EXPECT_TRUE(store.PromoPacks().empty());
    EXPECT_EQ(store.NewPlayersText(), "No internet connection!");
    const auto action = store.OnSavedStorePackClick(_world.Pack("70"));
    EXPECT_EQ(action.What, Kind::Warn);
    EXPECT_EQ(action.Warning, "No internet!");
}

TEST_F(PackStoreTest, RefusesWhatTheBalanceCannotPay)
{
    struct Case {
        int coins;
        Kind what;
        const char* warning;
    };
    // The price of pack 2 is 1,000, so the two balances lie directly on either side of it. The
    // purchase is built only in the accepted case, where the action is expected to carry the pack.
    for (const Case& c : { Case { 999, Kind::Warn, "You don't have enough coins!" }, Case { 1000, Kind::OpenBuyPanel, "" } }) {
        SCOPED_TRACE(c.coins);
        _world.SetCoins(c.coins);
        const auto action = Store().OnStorePackClick(_world.Pack("2"));
        EXPECT_EQ(action.What, c.what);
        EXPECT_EQ(action.Warning, c.warning);
        if (c.what == Kind::OpenBuyPanel) {
            const PackPurchase purchase(*_world.Database, *_world.Game, *action.Pack);
            EXPECT_EQ(purchase.Count(), 1);
            EXPECT_EQ(purchase.CountText(), "1");
            EXPECT_EQ(purchase.BuyText(), "1,000 <sprite=0>");
        }
    }
    // The balance is still 1,000 from the last case, yet the free pack is refused with the same
    // warning as a pack that is too dear.
    EXPECT_EQ(Store().OnStorePackClick(_world.Pack("1")).Warning, "You don't have enough coins!") << "not for sale";
}

TEST_F(PackStoreTest, TheCountStopsAtWhatTheBalanceAllows)
{
    _world.SetCoins(2500);
    PackPurchase purchase(*_world.Database, *_world.Game, _world.Pack("2"));
    using Limit = PackPurchase::CountLimit;
    // LimitFor gives the reason why a step is impossible without taking it, while ChangeCount
    // takes the step or returns false and leaves the count alone. At 1 the lower limit applies; at
    // 2 the next pack would exceed the coins.
    EXPECT_EQ(purchase.LimitFor(-1), Limit::AtLeastOne);
    EXPECT_FALSE(purchase.ChangeCount(-1)) << "minus at 1 does nothing";
    EXPECT_EQ(purchase.LimitFor(+1), Limit::None);
    EXPECT_TRUE(purchase.ChangeCount(+1));
    EXPECT_EQ(purchase.LimitFor(+1), Limit::Coins);
    EXPECT_FALSE(purchase.ChangeCount(+1)) << "3000 coins are more than 2500";
    EXPECT_EQ(purchase.LimitFor(-1), Limit::None);
    EXPECT_EQ(purchase.Count(), 2);
    EXPECT_EQ(purchase.Cost(), 2000);
    EXPECT_EQ(purchase.BuyText(), "2,000 <sprite=0>");

    ASSERT_TRUE(purchase.Buy());
    EXPECT_EQ(_world.Game->Coins(), 500);
    EXPECT_EQ(_world.Pack("2").Count, 2);
    auto store = Store();
    store.UpdatePacks();
    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "2").CountText, "2") << "bought packs are owned at once";

    // A second run on the same files: the coins paid and the packs received must both be found
    // there, 2,500 - 2,000 = 500 and two packs.
    _world.StartRun();
    EXPECT_EQ(_world.Game->Coins(), 500) << "both writes are in the files";
    EXPECT_EQ(_world.Pack("2").Count, 2);
}

TEST_F(PackStoreTest, PromoPacksAcrossANewDay)
{
    // The run uses the server through a plain pointer, so the test keeps it alive. Hour 15 leaves
    // the 9 hours in the text below.
    auto server = PackWorld::Server(3, 15);
    _world.StartRun(server.get());
    auto store = Store();
    store.UpdatePacks();
    EXPECT_EQ(Ids(store.PromoPacks()), (std::vector<std::string> { "22", "21", "20" }));
    EXPECT_EQ(store.NewPlayersText(), "New promo packs in: 9h");
    EXPECT_EQ(EntryOf(store.PromoPacks(), "20").CountText, "3");
    EXPECT_EQ(EntryOf(store.PromoPacks(), "20").CostText, "2,000 <sprite=0>");

    PackPurchase first(*_world.Database, *_world.Game, _world.Pack("20"));
    ASSERT_TRUE(first.Buy());
    store.UpdatePacks();
    EXPECT_EQ(EntryOf(store.PromoPacks(), "20").CountText, "2");

    // One of the three was bought above, so 3 - 1 = 2 remain. The count may go from 1 to 2, and
    // the next step is refused because of the day's number, not the coins.
    PackPurchase second(*_world.Database, *_world.Game, _world.Pack("20"));
    EXPECT_TRUE(second.ChangeCount(+1));
    EXPECT_EQ(second.LimitFor(+1), PackPurchase::CountLimit::PromoLeftToday);
    EXPECT_FALSE(second.ChangeCount(+1)) << "only two left today";
    ASSERT_TRUE(second.Buy());
    const auto refused = store.OnStorePackClick(_world.Pack("20"));
    EXPECT_EQ(refused.What, Kind::Warn);
    EXPECT_EQ(refused.Warning, "No more selected promo pack available!");

    // The same server means the same day: starting again must not give the promo packs back.
    _world.StartRun(server.get());
    EXPECT_EQ(Store().OnStorePackClick(_world.Pack("20")).Warning, "No more selected promo pack available!")
        << "the same day again";

    auto nextDay = PackWorld::Server(4, 15);
    _world.StartRun(nextDay.get());
    auto nextDayStore = Store();
    nextDayStore.UpdatePacks();
    EXPECT_EQ(nextDayStore.OnStorePackClick(_world.Pack("20")).What, Kind::OpenBuyPanel);
    // The two threes have different sources: the promo entry is back at its full number for the
    // new day, while the owned entry adds up yesterday's purchases, 1 + 2.
    EXPECT_EQ(EntryOf(nextDayStore.PromoPacks(), "20").CountText, "3");
    EXPECT_EQ(EntryOf(nextDayStore.SavedStorePacks(), "20").CountText, "3") << "the packs bought stay owned";
}

TEST_F(PackStoreTest, ThreeAdvertisementPacksADay)
{
    auto server = PackWorld::Server(3);
    _world.StartRun(server.get());
    auto store = Store();
    // The tap only asks for an advertisement and uses nothing up. After the two openings that
    // follow, 3 - 2 = 1 is left.
    EXPECT_EQ(store.OnSavedStorePackClick(_world.Pack("70")).What, Kind::ShowRewardedAd);
    OpenPack("70");
    OpenPack("70");
    store.UpdatePacks();
    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "70").CountText, "1");
    EXPECT_EQ(store.OnSavedStorePackClick(_world.Pack("70")).What, Kind::ShowRewardedAd);
    OpenPack("70");
    store.UpdatePacks();
    EXPECT_EQ(EntryOf(store.SavedStorePacks(), "70").CountText, "0");
    const auto refused = store.OnSavedStorePackClick(_world.Pack("70"));
    EXPECT_EQ(refused.What, Kind::Warn);
    EXPECT_EQ(refused.Warning, "Come back tomorrow!");
    // A refused tap is remembered as the clicked pack as well.
    EXPECT_EQ(store.ClickedPack(), &_world.Pack("70"));

    _world.StartRun(server.get());
    EXPECT_EQ(Store().OnSavedStorePackClick(_world.Pack("70")).Warning, "Come back tomorrow!") << "the same day again";

    // A later day from another server gives the full three again, whereas the restart on the same
    // day above kept the refusal.
    auto nextDay = PackWorld::Server(4);
    _world.StartRun(nextDay.get());
    auto nextDayStore = Store();
    nextDayStore.UpdatePacks();
    EXPECT_EQ(EntryOf(nextDayStore.SavedStorePacks(), "70").CountText, "3");
    EXPECT_EQ(nextDayStore.OnSavedStorePackClick(_world.Pack("70")).What, Kind::ShowRewardedAd);
}

TEST(PackPictureTest, ThePicturesOfAPackAndItsFilter)
{
    struct Case {
        const char* nation;
        const char* league;
        const char* positions;
        std::optional<std::string> special;
    };
    // A nation wins over a league and a league over positions: 14, 13 and ST together give the
    // nation's picture. With positions alone one picture stands for the whole list, and it need
    // not be the first named: "LW,ST,CF" gives ST and "GK,CB" gives CB. Without any filter there
    // is no special picture.
    for (const Case& c : { Case { "", "", "", std::nullopt }, Case { "14", "13", "ST", "Nations/14" },
                           Case { "", "13", "CM", "Leagues/13" }, Case { "", "", "LW,ST,CF", "Positions/ST" },
                           Case { "", "", "CDM,CM", "Positions/CM" }, Case { "", "", "GK,CB", "Positions/CB" } }) {
        StorePack pack;
        pack.Name = "Gold";
        pack.PackImg = "7";
        pack.AllNation = c.nation;
        pack.AllLeague = c.league;
        pack.AllPosition = c.positions;
        const auto picture = PackPicture::For(pack);
        EXPECT_EQ(picture.PackImage, "Packs/pack7");
        EXPECT_EQ(picture.Name, "Gold");
        EXPECT_EQ(picture.SpecialImage, c.special) << c.nation << "|" << c.league << "|" << c.positions;
    }
}

}
}
