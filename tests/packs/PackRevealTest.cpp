/*
 * Follows the reveal of a pack's best card: the light chosen for it, the times of its walkout, the
 * shortcut of quick reveal, and what is saved in the end. The screen tests drive the real views by
 * taps on node paths and let the world's clock run, so they check the state at chosen moments.
 * ShowPack, TapPack and At belong together in that order, because At counts from the moment
 * TapPack noted. The last test plays the same packs with quick reveal off and on and compares
 * snapshots of the saved figures.
 */
#include "PackScreenWorld.h"

#include "data/PlayerQuality.h"
#include "engine/ParticleEmitter.h"
#include "packs/RevealLight.h"
#include "packs/RevealStage.h"
#include "ui/UiLook.h"
#include "engine/Box.h"

#include <gtest/gtest.h>

#include <map>

namespace korvel {
namespace {

using Kind = Walkout::Kind;

PlayerQuality QualityOf(int tier, std::string lines)
{
    PlayerQuality quality;
    quality.Id = "q";
    quality.SortQuality = tier;
    quality.LinesColor = std::move(lines);
    return quality;
}

TEST(RevealLightTest, TheLightTakesTheTiersAccentAndGrowsWithTheWalkout)
{
    struct Case {
        int tier;
        const char* lines;
        int rating;
        Color colour;
        Kind moment;
    };
    const Color blue = *Color::FromHtml("#3F7FFF");
    // The pairs sit on both sides of a limit: tier 4 goes from two effects at 84 to the full
    // walkout at 85, tier 2 from plain at 79 to two effects at 80. The last two rows have lines
    // that are no colour and fall back to gold; the one rated 90 still gets its full walkout at
    // tier 1.
    const std::vector<Case> cases {
        { 4, "#3F7FFF", 84, blue, Kind::TwoEffects },
        { 4, "#3F7FFF", 85, blue, Kind::Full },
        { 2, "#3F7FFF", 79, blue, Kind::Plain },
        { 2, "#3F7FFF", 80, blue, Kind::TwoEffects },
        { 1, "not a colour", 90, UiLook::GOLD, Kind::Full },
        { 1, "", 60, UiLook::GOLD, Kind::Plain },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " " + std::to_string(c.rating));
        const PlayerQuality quality = QualityOf(c.tier, c.lines);
        const RevealLight light = RevealLight::For(&quality, c.rating);
        EXPECT_EQ(light.Colour, c.colour);
        EXPECT_EQ(light.Moment, c.moment);
    }
    // A card without a quality must not fail: it gets the gold light and, at 70, the plain moment.
    const RevealLight none = RevealLight::For(nullptr, 70);
    EXPECT_EQ(none.Colour, UiLook::GOLD);
    EXPECT_EQ(none.Moment, Kind::Plain);

    // The rarer the card, the darker the stage and the brighter its light.
    const RevealLight plain { blue, Kind::Plain }, two { blue, Kind::TwoEffects }, full { blue, Kind::Full };
    // The three lights share one colour, so a difference in shade or brightness can only come from
    // the moment.
    EXPECT_LT(plain.Shade(), two.Shade());
    EXPECT_LT(two.Shade(), full.Shade());
    EXPECT_LT(plain.Brightness(), two.Brightness());
    EXPECT_LT(two.Brightness(), full.Brightness());
}

// The opening of an owned pack, up to the tap on it, with the clock counted from that tap.
class PackRevealScreenTest : public testing::Test {
protected:
    // Has to start at the store, where the pack's entry is tapped. The saved row is written before
    // UpdatePacks, so that the store takes up the new count.
    void ShowPack(const std::string& packId, bool quickReveal = false)
    {
        Set(*world.Data.Settings, SettingsKeys::QUICK_REVEAL, quickReveal);
        world.Data.Database->InsertOrUpdateSavedStorePack(packId, 3);
        world.Store().UpdatePacks();
        world.Tap(world.Entry("_myPacksScroll", packId) + "/_button");
        world.Wait(0.3);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
        ASSERT_EQ(world.View(), "PackOpeningView");
    }
    void TapPack()
    {
        world.Tap("PackOpeningView/_packController");
        _tapped = world.Engine.GetClock().Now();
    }
    // Waits for what is left until that time: At(0.5) after At(0.1) waits 0.4 seconds. Within one
    // opening the times must rise, or the wait would be negative.
    void At(double seconds) { world.Wait(_tapped + seconds - world.Engine.GetClock().Now()); }
    PlayerController& Card() { return world.Opening().Card(); }
    float Opacity(const char* part) { return Card().Find(part)->Opacity(); }

    PackScreenWorld world;

private:
    double _tapped = 0.0;
};

TEST_F(PackRevealScreenTest, TheWalkoutKeepsItsOwnTimesInsideTheReveal)
{
    struct Case {
        const char* pack;
        // Set on the best card before the tap; 0 keeps its own.
        int rating;
        Kind moment;
        // When the walkout's last fade ends and the card takes touches.
        double end;
    };
    // Gold is tier 3 (any gold card walks out with at least two effects), bronze tier 1.
    for (const Case& c :
         { Case { "6", 0, Kind::Full, 5.2 }, Case { "6", 84, Kind::TwoEffects, 1.8 }, Case { "5", 0, Kind::Plain, 1.2 } }) {
        SCOPED_TRACE(std::string("pack ") + c.pack + " rating " + std::to_string(c.rating));
        ShowPack(c.pack);
        // Changed before the tap, so that the walkout is chosen by the new rating: at 84 the gold
        // card of pack 6 gets two effects instead of the full walkout.
        if (c.rating)
            Card().CurrentPlayer()->Rating = c.rating;
        EXPECT_EQ(RevealLight::For(Card().CurrentQuality(), Card().CurrentPlayer()->Rating).Moment, c.moment);
        const RevealStage& stage = world.Opening().Stage();
        EXPECT_EQ(stage.Coming().Colour, Color::White()) << "the test qualities' accent";
        EXPECT_LT(stage.Light().Opacity(), 0.01f) << "a soft gold light waits behind the pack";
        EXPECT_EQ(stage.Backdrop().Tint(), Color::White()) << "and the stage has its own colour";
        const Node& packPicture = world.At("PackOpeningView/_packController/_button/_canvasGroup");
        TapPack();

        At(0.1);
        EXPECT_FALSE(Card().VisibleSelf()) << "the card waits for the pack to burst";
        // The card appears at BUILD_SECONDS; the 0.05 seconds on top keep the check clear of the
        // exact frame.
        At(RevealStage::BUILD_SECONDS + 0.05);
        EXPECT_TRUE(Card().VisibleSelf());
        At(0.5);
        // The pack's own opening: it fades and grows over a second, then is hidden.
        EXPECT_NEAR(packPicture.Opacity(), 0.25f, 0.02f);
        // Halfway through the second, three quarters of the growth is done: 1.4 + 0.4 x 0.75 =
        // 1.7. The opacity has one quarter left at the same moment.
        EXPECT_NEAR(packPicture.Scale().X, 1.4f + 0.4f * 0.75f, 0.02f);
        EXPECT_EQ(stage.Light().Opacity(), stage.Coming().Brightness()) << "the tier's light is up";
        EXPECT_NEAR(stage.Backdrop().Tint().B, RevealStage::StageTint(stage.Coming().Shade()).B, 0.01f)
            << "the stage darkens, the more the rarer the card";
        At(1.05);
        EXPECT_FALSE(packPicture.VisibleSelf());

        // The end is pinned from both sides. For the full walkout the card must refuse touches at
        // 5.15 seconds and take them at 5.25.
        At(c.end - 0.05);
        EXPECT_FALSE(Card().TakesTouches());
        EXPECT_FALSE(Card().WalkoutFinished());
        At(c.end + 0.05);
        EXPECT_TRUE(Card().TakesTouches());
        EXPECT_EQ(Opacity("rest"), 1.0f);
        world.Tap("PackOpeningView/_playerController");
        world.Wait(0.3 + world.EntranceSeconds());
        EXPECT_EQ(world.View(), "PackPlayersView");
        // ShowPack taps an entry of the store, so each case has to find its way back there before
        // the next one begins.
        world.Next();
        world.Tap("TopMenu/LeftButton");
        world.Wait(0.3);
        // The world is shared by the cases, so the changed rating would otherwise stay on the card
        // for whatever opens it next.
        if (c.rating)
            world.Opening().Opening().BestPlayer()->Rating = 85;
    }
}

TEST_F(PackRevealScreenTest, WithQuickRevealOffATapOnTheScreenLeavesTheWalkoutAlone)
{
    ShowPack("6");
    EXPECT_FALSE(world.At("PackOpeningView/_skipArea").ActiveSelf());
    TapPack();
    At(2.0);
    // Sent to the middle of the card as a point on the screen. Two seconds in, the full walkout of
    // 5.2 seconds is still running, so the tap has to pass without effect.
    world.Engine.GetInput().TapAt(world.At("PackOpeningView/_playerController").WorldPoint({ 0.5f, 0.5f }));
    At(2.1);
    EXPECT_FALSE(Card().WalkoutFinished());
    EXPECT_EQ(Opacity("rest"), 0.0f);
    EXPECT_EQ(world.View(), "PackOpeningView");
}

TEST_F(PackRevealScreenTest, WithQuickRevealOnATapJumpsToTheEndAndCommonCardsShowAtOnce)
{
    ShowPack("6", true);
    TapPack();
    At(1.5);
    EXPECT_FALSE(Card().WalkoutFinished()) << "a card of 85 and more still walks out";
    // No wait stands between this tap and the checks below, so the jump to the end must be
    // complete with the tap itself.
    world.Tap("PackOpeningView/_skipArea");
    EXPECT_TRUE(Card().WalkoutFinished());
    EXPECT_TRUE(Card().TakesTouches());
    // Being opaque is not enough: the label must also hold the card's final rating.
    EXPECT_EQ(*Card().Find("rating")->RawText(), std::to_string(Card().CurrentPlayer()->Rating));
    for (const char* part : { "face", "rating", "position", "nation", "club", "rest" })
        EXPECT_EQ(Opacity(part), 1.0f) << part;
    EXPECT_EQ(Card().Scale(), Vec2(1.5f, 1.5f));
    for (const char* group : { "_walkoutNationGroup", "_walkoutPositionGroup", "_walkoutClubGroup" })
        EXPECT_EQ(world.At(std::string("PackOpeningView/") + group).Opacity(), 0.0f) << group;
    for (const ParticleEmitter* particles : world.Opening().Particles())
        EXPECT_FALSE(particles->Playing());
    // Long before the 5.2 seconds of the full walkout, the card already has to lead on to the
    // results.
    At(1.6);
    world.Tap("PackOpeningView/_playerController");
    world.Wait(0.3 + world.EntranceSeconds());
    EXPECT_EQ(world.View(), "PackPlayersView");
    world.Next();
    world.Tap("TopMenu/LeftButton");
    world.Wait(0.3);

    // A bronze card has no walkout at all: whole as the pack bursts.
    ShowPack("5", true);
    TapPack();
    // True straight after the tap and without touching the skip area; the parts are checked only
    // once the pack has burst.
    EXPECT_TRUE(Card().WalkoutFinished());
    At(RevealStage::BUILD_SECONDS + 0.05);
    for (const char* part : { "face", "rating", "position", "nation", "club", "rest" })
        EXPECT_EQ(Opacity(part), 1.0f) << part;
    world.Tap("PackOpeningView/_playerController");
    world.Wait(0.3);
    EXPECT_EQ(world.View(), "PackPlayersView");
}

// Everything an opening saves: every card's copies, every pack's count, the coins and the
// counters.
struct Saved {
    std::map<std::string, int> copies;
    std::map<std::string, int> packs;
    int coins = 0;
    int timesPlayed = 0;
    int specialPacks = 0;
    int freePacks = 0;
    // The defaulted comparison covers each member, so a field added here is compared without
    // further code, but SavedBy must fill it.
    bool operator==(const Saved&) const = default;
};

Saved SavedBy(PackWorld& data)
{
    Saved saved;
    // Cards without copies are entered too, with 0, so both runs have the same keys. The key looks
    // like 51:gold, which keeps equal Ids of different classes apart.
    for (const Player& card : data.Database->AllPlayers())
        saved.copies[card.Id + ":" + card.ClassId] = card.SavedCount;
    for (const StorePack& pack : data.Database->StorePacks())
        saved.packs[pack.Id] = pack.Count;
    saved.coins = data.Game->Coins();
    saved.timesPlayed = data.Setting(SettingsKeys::TIMES_PLAYED);
    saved.specialPacks = data.Achievements->GetAchievementCounter("SpecialPackOpenNum");
    saved.freePacks = data.Achievements->GetAchievementCounter("FreePackOpenNum");
    return saved;
}

TEST(PackRevealSaveTest, TheSameDrawSavesTheSameWithQuickRevealOnAndOff)
{
    std::vector<Saved> results;
    for (const bool quick : { false, true }) {
        SCOPED_TRACE(quick ? "quick reveal" : "full walkouts");
        // A new world for each pass: the comparison only means something when both start from the
        // same state and open the same packs in the same order.
        PackScreenWorld world;
        Set(*world.Data.Settings, SettingsKeys::QUICK_REVEAL, quick);
        world.Data.Database->InsertOrUpdateSavedStorePack(std::string("6"), 2);
        world.Data.Database->InsertOrUpdateSavedStorePack(std::string("2"), 1);
        world.Store().UpdatePacks();
        // Two gold packs (full walkouts), a pack of bronze and silver, and the free pack.
        for (const char* pack : { "6", "6", "2", "1" }) {
            world.Tap(world.Entry("_myPacksScroll", pack) + "/_button");
            world.Wait(0.3);
            ASSERT_EQ(world.View(), "PackOpeningView");
            world.Tap("PackOpeningView/_packController");
            world.Wait(0.5);
            // The skip area is tapped only while a walkout is running; with quick reveal a common
            // card is already finished by now.
            if (quick && !world.Opening().Card().WalkoutFinished())
                world.Tap("PackOpeningView/_skipArea");
            world.Wait(quick ? 0.1 : PackScreenWorld::WALKOUT_SECONDS);
            world.Tap("PackOpeningView/_playerController");
            world.Wait(0.3 + world.EntranceSeconds());
            ASSERT_EQ(world.View(), "PackPlayersView");
            world.Tap("TopMenu/LeftButton");
            world.Wait(0.3);
            // The results lead back to the opening view after the first pack 6, with one left, and
            // after the free pack. The second pack 6 and pack 2 were the last of their kind and
            // lead to the store, so the extra step back is taken only where needed.
            if (world.View() == "PackOpeningView") {
                world.Tap("TopMenu/LeftButton");
                world.Wait(0.3);
            }
            ASSERT_EQ(world.View(), "PackStoreView");
        }
        results.push_back(SavedBy(world.Data));
    }
    // Entry 0 is the run with full walkouts, entry 1 the quick one. A failed ASSERT in the loop
    // ends the test, so both exist here, and counting the copies of one run below is enough.
    EXPECT_EQ(results[0], results[1]);
    int copies = 0;
    for (const auto& [card, count] : results[0].copies)
        copies += count;
    EXPECT_EQ(copies, 2 + 2 + 5 + 3) << "every card of the four packs is saved";
}

}
}
