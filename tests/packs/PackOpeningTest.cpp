/*
 * Opens packs in a small test world and reads back what each opening changed: copies of cards,
 * pack counts, coins, counters and badges. The fixture tests follow one order: a saved store pack
 * row is written where the pack has to be owned, Show draws the cards, PackClick saves them, and
 * RememberOpeningView tells which view comes next. Since every opening works on the world's shared
 * database, settings and achievements, a later opening builds on what an earlier one saved. The
 * plain tests cover the choice of the best card, the particle gradient and the grid layout without
 * a world.
 */
#include "club/TransferPrices.h"
#include "core/NumberFormat.h"
#include "packs/PackOpening.h"
#include "packs/PackResults.h"
#include "packs/ParticleGradient.h"
#include "PackWorld.h"

#include <gtest/gtest.h>

#include <numeric>

namespace korvel {
namespace {

class PackOpeningTest : public testing::Test {
protected:
    // Each call builds a new PackOpening over the same world, so only what was saved carries over
    // from one to the next.
    PackOpening Opening() { return PackOpening(*_world.Database, *_world.Achievements, *_world.Settings); }
    // Adds up copies rather than different cards: a card drawn twice counts as two, so the sum
    // grows by the pack's size whatever was owned before.
    int OwnedCopies()
    {
        int copies = 0;
        for (const auto& card : _world.Database->AllPlayers())
            copies += card.SavedCount;
        return copies;
    }
    int Counter(const char* category) { return _world.Achievements->GetAchievementCounter(category); }
    // The counts stand in the order of StorePacks, so two results are equal only when no pack's
    // count has changed.
    std::vector<int> PackCounts()
    {
        std::vector<int> counts;
        for (const auto& pack : _world.Database->StorePacks())
            counts.push_back(pack.Count);
        return counts;
    }

    // GoogleTest builds a new fixture object for each test, so every test begins with its own
    // world and no copies left from another.
    PackWorld _world;
};

TEST_F(PackOpeningTest, TappingSavesTheDrawnCardsAndUsesThePackUp)
{
    // Two packs, so that one test meets both answers of RememberOpeningView: true with one left,
    // false with none.
    _world.Database->InsertOrUpdateSavedStorePack(std::string("2"), 2);
    auto opening = Opening();
    opening.Show(_world.Pack("2"));
    ASSERT_EQ(opening.PlayersInPack().size(), 5u);
    EXPECT_EQ(OwnedCopies(), 0) << "nothing is saved before the tap";

    ASSERT_TRUE(opening.PackClick());
    EXPECT_FALSE(opening.PackClick()) << "a second tap opens nothing";
    // Five and not ten: the refused second tap has saved nothing more. With one copy on each of
    // the five, the cards must also be different ones.
    EXPECT_EQ(OwnedCopies(), 5);
    for (const Player* card : opening.PlayersInPack())
        EXPECT_EQ(card->SavedCount, 1);
    EXPECT_EQ(_world.Pack("2").Count, 1);
    EXPECT_TRUE(opening.RememberOpeningView()) << "one of two: back to the opening view";
    EXPECT_EQ(_world.Setting(SettingsKeys::TIMES_PLAYED), 1);
    EXPECT_EQ(Counter("SpecialPackOpenNum"), 1);

    opening.Show(_world.Pack("2"));
    ASSERT_TRUE(opening.PackClick());
    EXPECT_EQ(_world.Pack("2").Count, 0);
    EXPECT_FALSE(opening.RememberOpeningView()) << "the last pack of the kind: back to the store";
    EXPECT_EQ(_world.Setting(SettingsKeys::TIMES_PLAYED), 2);

    _world.StartRun();
    EXPECT_EQ(_world.Pack("2").Count, 0);
    // Two openings of five cards give ten copies, also when the second draw repeats a card of the
    // first.
    EXPECT_EQ(OwnedCopies(), 10);
}

TEST_F(PackOpeningTest, LeavingBeforeTheTapSavesNothing)
{
    _world.Database->InsertOrUpdateSavedStorePack(std::string("3"), 1);
    auto opening = Opening();
    opening.Show(_world.Pack("3"));
    // A copy of the list, because the next Show replaces the cards held by the opening and both
    // draws are compared below.
    const auto first = opening.PlayersInPack();
    opening.Show(_world.Pack("3"));
    EXPECT_EQ(OwnedCopies(), 0);
    EXPECT_EQ(_world.Pack("3").Count, 1);
    EXPECT_EQ(opening.PlayersInPack().size(), 12u);
    EXPECT_NE(opening.PlayersInPack(), first) << "each show draws anew";
}

TEST_F(PackOpeningTest, TheFreePackGivesCoinsEveryTimeAndStays)
{
    const auto counts = PackCounts();
    for (int time = 1; time <= 2; ++time) {
        auto opening = Opening();
        opening.Show(_world.Pack("1"));
        ASSERT_TRUE(opening.PackClick());
        // The coins live in the world, not in the opening, so they grow over both passes: 52,500
        // after the first and 55,000 after the second.
        EXPECT_EQ(_world.Game->Coins(), 50000 + 2500 * time);
        EXPECT_TRUE(opening.RememberOpeningView()) << "the free pack leads back to the opening view";
        EXPECT_EQ(Counter("FreePackOpenNum"), time);
    }
    EXPECT_EQ(PackCounts(), counts);
    EXPECT_EQ(Counter("SpecialPackOpenNum"), 0);
    EXPECT_EQ(_world.Setting(SettingsKeys::TIMES_PLAYED), 2);
    EXPECT_EQ(OwnedCopies(), 6);
    EXPECT_EQ(PackOpening::CoinsBannerText(), "+2,500 <sprite=0>");

    _world.StartRun();
    EXPECT_EQ(_world.Game->Coins(), 55000) << "the coins are stored once per opening";
}

TEST_F(PackOpeningTest, TheAdvertisementPackRaisesTheDaysCountOnly)
{
    // The day set here is the one the opening has to record beside its count, which is why 6 is
    // expected again below.
    Set(*_world.Settings, SettingsKeys::DATE_OF_WEEK, 6);
    const auto counts = PackCounts();
    auto opening = Opening();
    opening.Show(_world.Pack("70"));
    ASSERT_TRUE(opening.PackClick());
    EXPECT_EQ(_world.Setting(SettingsKeys::KORVEL_PACK_OPEN_NUM), 1);
    EXPECT_EQ(_world.Setting(SettingsKeys::KORVEL_PACK_OPEN_DAY), 6);
    EXPECT_EQ(_world.Setting(SettingsKeys::TIMES_PLAYED), 0);
    EXPECT_EQ(PackCounts(), counts);
    EXPECT_EQ(OwnedCopies(), 3);
    EXPECT_EQ(Counter("SpecialPackOpenNum"), 1);
    EXPECT_EQ(_world.Game->Coins(), 50000);
    EXPECT_FALSE(opening.RememberOpeningView());
}

TEST_F(PackOpeningTest, NewBadgesOnTheWalkoutAndInTheGrid)
{
    _world.Database->InsertOrUpdateSavedStorePack(std::string("6"), 2);
    auto opening = Opening();
    opening.Show(_world.Pack("6"));
    ASSERT_EQ(opening.BestPlayer()->GetSaveId(), "51:gold") << "the higher Classworth is revealed";
    // Asked before the tap, while no copy is saved. The grid's badge is asked after it, when the
    // card already has its first copy, and must still call the card new.
    EXPECT_TRUE(opening.BestPlayerIsNew());
    EXPECT_EQ(opening.ParticleVersion(), "#FF0000,0.5:#00FF00,1");
    opening.PackClick();
    for (const Player* card : opening.PlayersInPack()) {
        EXPECT_TRUE(PackResults::ShowsNewBadge(*card)) << card->GetSaveId();
        EXPECT_EQ(PackResults::DuplicateMark(*card), "") << card->GetSaveId();
    }

    // The same two cards again: owned before, so "new" on neither; each is a duplicate worth
    // what quick-selling a copy pays.
    opening.Show(_world.Pack("6"));
    EXPECT_FALSE(opening.BestPlayerIsNew());
    opening.PackClick();
    for (const Player* card : opening.PlayersInPack()) {
        EXPECT_FALSE(PackResults::ShowsNewBadge(*card)) << card->GetSaveId();
        EXPECT_EQ(PackResults::DuplicateMark(*card), "DUPLICATE\n" + TransferPrices::AmountText(TransferPrices::SellPrice(*card)))
            << card->GetSaveId();
    }
}

TEST(PackOpeningBestPlayer, HighestClassworthThenRatingThenTheEarlierCard)
{
    auto card = [](std::string id, float classworth, int rating) {
        Player player;
        player.Id = std::move(id);
        player.Classworth = classworth;
        player.Rating = rating;
        return player;
    };
    // b beats a on Classworth, 90 to 80, despite the lower rating of 70 to 80. c beats b on
    // rating, 75 to 70. c and d tie on both, so whichever comes first in the list wins, which the
    // cases check in both orders.
    Player a = card("a", 80, 80), b = card("b", 90, 70), c = card("c", 90, 75), d = card("d", 90, 75);
    struct Case {
        std::vector<Player*> players;
        const char* best;
    };
    for (const Case& test : { Case { { &a, &b }, "b" }, Case { { &b, &c }, "c" }, Case { { &a, &c, &d }, "c" },
                              Case { { &d, &c }, "d" }, Case { { &a }, "a" } })
        EXPECT_EQ(PackOpening::SelectBestPlayer(test.players)->Id, test.best);
    EXPECT_EQ(PackOpening::SelectBestPlayer({}), nullptr);
}

TEST(ParticleGradientTest, SteppedKeysAndTheKeepColoursValue)
{
    EXPECT_FALSE(ParticleGradient::Parse("0")) << "\"0\" keeps the colours of the previous opening";
    EXPECT_FALSE(ParticleGradient::Parse("purple-ish"));

    // The keys are out of order on purpose, and red carries an alpha of 80 that must be dropped.
    // Sorted by position they are red at 0.25, blue at 0.6 and green at 1.
    const auto gradient = ParticleGradient::Parse("#00FF00,1:#FF000080,0.25:#0000FF,0.6");
    ASSERT_TRUE(gradient);
    const Color red { 1, 0, 0, 1 }, blue { 0, 0, 1, 1 }, green { 0, 1, 0, 1 };
    struct Case {
        float position;
        Color colour;
    };
    // A key's colour holds up to and including its own position: 0.25 is still red and 0.26 is
    // already blue.
    for (const Case& c : { Case { 0.0f, red }, Case { 0.25f, red }, Case { 0.26f, blue }, Case { 0.6f, blue },
                           Case { 0.61f, green }, Case { 1.0f, green } })
        EXPECT_EQ(gradient->ColorAt(c.position), c.colour) << c.position << " (keys are fully opaque, no blending)";
}

TEST(PackGridLayoutTest, ColumnsAndCellsByCardCount)
{
    struct Case {
        std::size_t cards;
        int columns;
        float heightDivisor;
    };
    // Three columns with a divisor of 5 is the usual answer here; only 4, 6, 9 and 12 cards have a
    // layout of their own.
    for (const Case& c :
         { Case { 3, 3, 5 }, Case { 4, 2, 2 }, Case { 5, 3, 5 }, Case { 6, 2, 3 }, Case { 7, 3, 5 }, Case { 8, 3, 5 },
           Case { 9, 3, 3 }, Case { 10, 3, 5 }, Case { 11, 3, 5 }, Case { 12, 3, 4 }, Case { 13, 3, 5 } }) {
        EXPECT_EQ(PackGridLayout::For(c.cards), (PackGridLayout { c.columns, c.heightDivisor })) << c.cards << " cards";
    }
    // The width is divided by the columns and the height by the divisor: 900 / 3 = 300 and 1500 /
    // 5 = 300. For twelve cards the height is 1600 / 4 = 400.
    EXPECT_EQ(PackGridLayout::For(5).CellSize({ 900, 1500 }), Vec2(300, 300));
    EXPECT_EQ(PackGridLayout::For(12).CellSize({ 900, 1600 }), Vec2(300, 400));
    EXPECT_EQ(PackGridLayout::For(3).CellSize({ 900, 1500 }), Vec2(300, 300));
}

TEST_F(PackOpeningTest, ThePackValueAddsUpCardByCard)
{
    _world.Database->InsertOrUpdateSavedStorePack(std::string("3"), 1);
    auto opening = Opening();
    opening.Show(_world.Pack("3"));
    opening.PackClick();
    PackResults results(*_world.Settings);
    results.Show(opening.PlayersInPack());
    EXPECT_EQ(results.PackWorthText(), "0");
    EXPECT_EQ(results.Layout(), (PackGridLayout { 3, 4 }));
    int sum = 0;
    // CardEntered adds the card's value and returns the new total as text, so it must be called
    // once for each card. The values 100 to 1200 add up to 100 x 78 = 7,800.
    for (const Player* card : results.SelectedPlayers()) {
        sum += card->Value;
        EXPECT_EQ(results.CardEntered(*card), GetFormatedInt(sum));
    }
    // Twelve bronze cards worth 100 to 1200.
    EXPECT_EQ(results.PackWorth(), 7800);
    EXPECT_EQ(results.PackWorthText(), "7,800");
    results.Show(opening.PlayersInPack());
    EXPECT_EQ(results.PackWorth(), 0) << "every show counts again from 0";
}

TEST_F(PackOpeningTest, AnInterstitialAfterTenPacks)
{
    PackResults results(*_world.Settings);
    struct Case {
        int timesPlayed;
        bool ready;
        bool shown;
        int after;
    };
    // Each row sets the counter itself, as the row before may have reset it. With ten packs and no
    // advertisement ready the count stays at 10, so the chance is kept for later; once one is
    // shown it goes to 0, from 14 as well as from 10.
    for (const Case& c :
         { Case { 9, true, false, 9 }, Case { 10, false, false, 10 }, Case { 10, true, true, 0 }, Case { 14, true, true, 0 } }) {
        Set(*_world.Settings, SettingsKeys::TIMES_PLAYED, c.timesPlayed);
        EXPECT_EQ(results.PackDoneGoBack(c.ready), c.shown) << c.timesPlayed << (c.ready ? " ready" : " not ready");
        EXPECT_EQ(_world.Setting(SettingsKeys::TIMES_PLAYED), c.after);
    }
}

}
}
