/*
 * Checks what the main menu displays and how its mode buttons respond, running the game inside the
 * test process through HomeRun. The tests start from a fresh HomeWorld, run to the main menu and,
 * in most cases, first close the club-name panel that a new club is greeted with. WarningAfterTap
 * presses a button and returns the warning it raised, or an empty string, while Opening works out
 * the expected text from MODES and the registered screens. The expectations therefore hold whether
 * or not a mode's screen exists yet. Where a test changes the database or the settings, it shows
 * the menu again and advances the clock before it looks at the result.
 */
#include "home/HomeWorld.h"

#include "club/NewPlayersView.h"
#include "home/MainMenuView.h"
#include "online/NetworkingManager.h"
#include "progress/AchievementRows.h"
#include "ui/FillBar.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

// What a tap on a menu button leaves on screen: the warning's message, or nothing. A mode that
// opens its view is left again, back to the menu.
std::string WarningAfterTap(HomeRun& run, const std::string& button)
{
    run.Script("tap MainMenuView/" + button + "\nwait 0.3\n");
    std::string message;
    const auto panels = run.UI()->OpenPanelNames();
    // Only the topmost panel counts, and that is the last name in the list. A warning has to be
    // closed here, or it would still lie over the menu at the next tap.
    if (!panels.empty() && panels.back() == "WarningPanel") {
        message = run.Find<RichText>("WarningPanel/_messageText").Text();
        run.Script("tap WarningPanel/_closeButton\nwait 0.3\n");
        EXPECT_EQ(run.UI()->CurrentViewName(), "MainMenuView") << button << ": a refusal stays on the menu";
    }
    // Reached with another view when the mode let the player in. Going back here lets callers tap
    // one button after another in a loop.
    if (run.UI()->CurrentViewName() != "MainMenuView") {
        run.UI()->ShowPreviousView();
        run.Engine.Advance(0.3);
    }
    // Both checks hold for each call, so a panel left open beforehand fails them as well. That is
    // why callers close ChangeClubNamePanel first.
    EXPECT_TRUE(run.UI()->OpenPanelNames().empty()) << button;
    EXPECT_EQ(run.UI()->CurrentViewName(), "MainMenuView") << button;
    return message;
}

// Adds one copy of each of the first `count` cards, so a second call would create duplicates.
// `count` must not exceed the number of cards, as the index is not checked.
void OwnCards(HomeRun& run, int count)
{
    auto& cards = run.Database.AllPlayers();
    for (int i = 0; i < count; ++i)
        run.Database.InsertIntoPlayerSave(cards[static_cast<std::size_t>(i)]);
}

// Each mode button and the first screen it opens.
struct ModeButton {
    // The node's name below MainMenuView, without the view's own prefix.
    const char* Button;
    // The name under which UIManager is asked for the screen, see HasScreen in Opening.
    const char* FirstScreen;
};
// The first entry has to stay a mode whose screen is registered: the coming-soon test uses
// MODES[0] as its example of one.
const std::vector<ModeButton> MODES {
    { "_packStoreButton", "PackStoreView" },
    { "_collectionsCategoryButton", "CollectionsCategoryView" },
    { "_squadsButton", "SquadsView" },
    { "_achievementsButton", "AchievementsView" },
    { "_newPlayersButton", "NewPlayersView" },
    { "_dailyRewardsButton", "DailyRewardView" },
    { "_draftOfflineButton", "DraftView" },
    { "_sbcButton", "SbcCategoryView" },
    { "_buyPlayersButton", "BuyPlayersView" },
    { "_sellPlayersButton", "SellPlayersView" },
    { "_matchSelectionButton", "MatchSelectionView" },
    { "_minigamesButton", "MinigamesView" },
    { "_playerPickerButton", "PlayerPickerOnlineView" },
};

// What a tap on a mode that passes its checks leaves: nothing once its screen is there, the
// coming-soon message until then.
std::string Opening(HomeRun& run, const char* button)
{
    // The names are compared as strings, since comparing two `const char*` values would compare
    // addresses.
    for (const ModeButton& mode : MODES)
        if (std::string(mode.Button) == button)
            return run.UI()->HasScreen(mode.FirstScreen) ? "" : MainMenuView::COMING_SOON;
    // A misspelt button name stops the test here instead of passing as a mode that opens without a
    // message.
    throw std::runtime_error(std::string("no mode button ") + button);
}

TEST(MainMenuTest, WithoutTheDaysValuesTheOnlineModesRefuse)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    // The refusals below depend on this: without a content server the day's values never arrive.
    ASSERT_FALSE(run.Game.InternetUpdateDone());

    // A refusal comes before the coming-soon message: it is the mode's own answer.
    const std::vector<std::pair<const char*, const char*>> refusals {
        { "_buyPlayersButton", MainMenuView::NO_INTERNET },        { "_matchSelectionButton", MainMenuView::NO_INTERNET },
        { "_dailyRewardsButton", MainMenuView::NO_INTERNET },      { "_sellPlayersButton", MainMenuView::NO_DUPLICATES },
        { "_playerPickerButton", NetworkingManager::NO_INTERNET },
    };
    for (const auto& [button, warning] : refusals)
        EXPECT_EQ(WarningAfterTap(run, button), warning) << button;
    // These eight and the five refusals above cover all thirteen entries of MODES. A mode added
    // there needs a place in one of the two lists to be tested offline.
    for (const char* button : { "_packStoreButton", "_collectionsCategoryButton", "_minigamesButton", "_squadsButton",
                                "_achievementsButton", "_newPlayersButton", "_draftOfflineButton", "_sbcButton" })
        EXPECT_EQ(WarningAfterTap(run, button), Opening(run, button)) << button;
}

TEST(MainMenuTest, WithTheDaysValuesTheOnlineModesDoNotRefuse)
{
    HomeWorld world(HomeContentServer().BaseUrl());
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    ASSERT_TRUE(run.Game.InternetUpdateDone());
    // The sell button is not in this list because its refusal depends on duplicates, which a new
    // club lacks with or without a server.
    for (const char* button : { "_buyPlayersButton", "_matchSelectionButton", "_dailyRewardsButton" })
        EXPECT_EQ(WarningAfterTap(run, button), Opening(run, button)) << button;
}

TEST(MainMenuTest, TheGiftAndTheAchievementsCarryADotWhileSomethingWaits)
{
    // The gift dot needs both the day's values and a gift not yet taken, so the offline case
    // expects none although its gift is untaken. The achievement dot follows the saved squads
    // alone and appears offline too.
    struct Case {
        bool Online;
        bool GiftTaken;
        int SquadsSaved;
        bool GiftDot;
        bool AchievementDot;
    };
    // The first achievement asks for one saved squad.
    for (const Case& c : { Case { true, false, 0, true, false }, Case { true, true, 1, false, true },
                           Case { false, false, 1, false, true }, Case { true, true, 0, false, false } }) {
        HomeWorld world(c.Online ? HomeContentServer().BaseUrl() : OnlineSync::NO_SERVER);
        HomeRun& run = world.Run();
        ASSERT_TRUE(run.RunToMainMenu());
        run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
        // The gift counts as taken when its stored day equals the current one. Copying the stored
        // day of the year, 100 from the test's content server, avoids repeating that number here.
        if (c.GiftTaken)
            Set(run.Settings, SettingsKeys::GIFT_DAY, Get(run.Settings, SettingsKeys::DAY_OF_YEAR));
        // Writes the counter directly, which stands in for saving a real squad.
        run.Settings.SetInt("SquadSavedNum", c.SquadsSaved);
        // The menu was already on screen when the settings changed, so it has to be shown again
        // before its dots can be expected to follow.
        run.UI()->ShowView<MainMenuView>(false);
        run.Engine.Advance(0.3);
        const std::string what = std::string(c.Online ? "online" : "offline") + (c.GiftTaken ? ", gift taken" : "")
            + ", squads saved " + std::to_string(c.SquadsSaved);
        EXPECT_EQ(run.Find("MainMenuView/_dailyRewardsButton/dot").ActiveSelf(), c.GiftDot) << what;
        EXPECT_EQ(run.Find("MainMenuView/_achievementsButton/dot").ActiveSelf(), c.AchievementDot) << what;
        if (!c.AchievementDot)
            continue;
        // Collected, it waits no more.
        AchievementRows rows(run.Database, run.Game, run.World.Achievements());
        // The rows work on the same database, game and achievements as the running world, so the
        // menu sees what is collected here. The front row is the achievement that one saved squad
        // completes.
        ASSERT_TRUE(rows.Collect(rows.All().front())) << what;
        run.UI()->ShowView<MainMenuView>(false);
        run.Engine.Advance(0.3);
        EXPECT_FALSE(run.Find("MainMenuView/_achievementsButton/dot").ActiveSelf()) << what;
    }
}

TEST(MainMenuTest, QuickSellNeedsADuplicate)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    OwnCards(run, 5);
    EXPECT_EQ(WarningAfterTap(run, "_sellPlayersButton"), MainMenuView::NO_DUPLICATES) << "one copy of each";
    // Index 3 is among the five cards added above (0 to 4), so this makes a second copy rather
    // than a sixth card.
    run.Database.InsertIntoPlayerSave(run.Database.AllPlayers()[3]);
    EXPECT_EQ(WarningAfterTap(run, "_sellPlayersButton"), Opening(run, "_sellPlayersButton")) << "a second copy can be sold";
}

// A screen registered under a name, standing in for a mode's first screen.
class StandInView : public View {
public:
    static constexpr const char* NAME = "StandInView";
    StandInView(std::string name, UIManager& ui) : View(std::move(name), ui, {}) { }
};

TEST(MainMenuTest, AModeWithoutItsFirstScreenIsComingSoonUntilTheScreenIsRegistered)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    UIManager& ui = *run.UI();
    // Returns whether the tile is dimmed, and on the way checks that dimming matches the absence
    // of the screen. The opacity is compared exactly, which works as long as the menu sets that
    // very constant. A tile may lack a "soon" tag; then only the dimming is checked.
    auto comingSoon = [&](const ModeButton& mode) {
        Node& tile = run.Find("MainMenuView/" + std::string(mode.Button));
        const Node* tag = tile.FindChild("soon");
        const bool dimmed = tile.FindChild("Text")->Opacity() == MainMenuView::COMING_SOON_OPACITY;
        EXPECT_EQ(dimmed, !ui.HasScreen(mode.FirstScreen)) << mode.Button;
        if (tag) {
            EXPECT_EQ(tag->ActiveSelf(), dimmed) << mode.Button << ": the tag goes with the dimming";
        }
        return dimmed;
    };
    // A missing mode that this offline player with no duplicates is not refused first.
    const std::set<std::string> refused { "_buyPlayersButton", "_matchSelectionButton", "_dailyRewardsButton",
                                          "_sellPlayersButton" };
    const ModeButton* missing = nullptr;
    // `comingSoon` stands first in the condition so that its checks run for every mode, even after
    // a missing one has been found. Only the first suitable mode is kept, as a pointer into MODES,
    // which outlives the test.
    for (const ModeButton& mode : MODES)
        if (comingSoon(mode) && !missing && !refused.count(mode.Button))
            missing = &mode;
    EXPECT_FALSE(comingSoon(MODES[0])) << "the pack store is there";
    if (!missing)
        GTEST_SKIP() << "every mode has its screens";

    // Its screen arrives: the state goes by itself the next time the menu is shown.
    ui.AddView<StandInView>().SetName(missing->FirstScreen);
    // Registering the screen is not enough for the tile: its state is looked at only after the
    // menu has been shown anew.
    ui.ShowView<MainMenuView>(false);
    run.Engine.Advance(0.3);
    EXPECT_FALSE(comingSoon(*missing)) << missing->Button;
    EXPECT_EQ(WarningAfterTap(run, missing->Button), "") << "no coming-soon message any more";
}

TEST(MainMenuTest, CollectionProgressIsWholePerCentRoundedDown)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    const int total = static_cast<int>(run.Database.AllPlayers().size());
    // The percentages below are worked out for 64 cards, so a changed fixture stops the test here
    // rather than in a confusing text mismatch.
    ASSERT_EQ(total, 64);

    // One card tells rounding down from rounding to nearest: 1.56% must give "1%", where the
    // nearest whole number would be 2.
    struct Case {
        int Owned;
        const char* Text;
    };
    // Carried over from case to case, so the Owned values must rise: going from 16 to 43 adds 27
    // cards.
    int owned = 0;
    // 0 of 64, 1 (1.56%), 16 (25%), 43 (67.2%), all.
    for (const Case& c : { Case { 0, "0%" }, Case { 1, "1%" }, Case { 16, "25%" }, Case { 43, "67%" }, Case { 64, "100%" } }) {
        // Taking only cards with no saved copy keeps each insertion a new card, as a duplicate
        // would raise `owned` without adding to the collection. Once the target is reached, the
        // rest of the pass does nothing.
        for (auto& card : run.Database.AllPlayers())
            if (owned < c.Owned && card.SavedCount == 0) {
                run.Database.InsertIntoPlayerSave(card);
                ++owned;
            }
        // Each showing recomputes it: open the settings and go back to the menu through them.
        run.UI()->ShowView<MainMenuView>(false);
        run.Engine.Advance(0.3);
        EXPECT_EQ(run.Find<RichText>("MainMenuView/_collectionsText").Text(), c.Text) << c.Owned;
        // The bar shows the exact share, not the rounded text: 43 of 64 is 0.671875, not 0.67. The
        // cast comes before the division, which would otherwise be done in integers and give 0 for
        // anything below 64.
        EXPECT_FLOAT_EQ(run.Find<FillBar>("MainMenuView/_collectionsImage").FillAmount(), static_cast<float>(c.Owned) / total);
    }
}

TEST(MainMenuTest, TheShowcaseShowsTheBestNewCardsOncePerRun)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    auto& first = run.Find<PlayerController>("MainMenuView/_bestPlayer");
    auto& second = run.Find<PlayerController>("MainMenuView/_bestPlayer2");
    // Stops the test before the null pointer would be followed below.
    ASSERT_NE(first.CurrentPlayer(), nullptr);
    ASSERT_NE(second.CurrentPlayer(), nullptr);
    // The new cards of the fixture: 2001 (85), 2002 in its team-of-the-week card (87), 7001 (95).
    EXPECT_EQ(first.CurrentPlayer()->GetSaveId(), "7001:icon");
    EXPECT_EQ(second.CurrentPlayer()->GetSaveId(), "2002:totw");
    EXPECT_EQ(run.Script("text MainMenuView/_bestPlayer/rating\n"), "MainMenuView/_bestPlayer/rating = \"95\"\n");

    // A better new card later in the run does not change the showcase.
    Player* promoted = run.Database.SelectSinglePlayer("2001:gold");
    // 99 is above the 95 of the leading card, so a showcase chosen afresh at the next showing
    // would put this card first.
    promoted->Rating = 99;
    run.UI()->ShowView<MainMenuView>(false);
    EXPECT_EQ(first.CurrentPlayer()->GetSaveId(), "7001:icon");
}

TEST(MainMenuTest, TheWordsAgreeWithTheNewPlayersScreen)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    EXPECT_EQ(run.Find<RichText>("MainMenuView/_newPlayersButton/Text").Text(), NewPlayersView::TITLE);
    run.Script("tap MainMenuView/_newPlayersButton\nwait 0.3\n");
    EXPECT_EQ(run.Find<RichText>("TopMenu/MiddleButton/Text").Text(), NewPlayersView::TITLE);
    // The showcase and the list speak of the same new players: this season's.
    EXPECT_NE(run.Find<RichText>("TopMenu/MiddleButton/Text2").Text().find("this season"), std::string::npos);
    // The menu's nodes can still be found while the new players screen is the current view.
    EXPECT_EQ(run.Find<RichText>("MainMenuView/showcase/title").Text(), "NEW THIS SEASON");
}

TEST(MainMenuTest, TheTopMenuShowsTheBalanceAndTheClubAndOpensThePanels)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\n");
    EXPECT_EQ(run.Find<RichText>("TopMenu/CoinsText").Text(), "50,000 <sprite=0>");
    EXPECT_EQ(run.Find<RichText>("TopMenu/ClubName").Text(), "korvel fc") << "the default club name";
    EXPECT_FALSE(run.Find("TopMenu/LeftButton").ActiveSelf()) << "the menu has no back button";

    EXPECT_EQ(run.Script("tap TopMenu/MiddleButton\nwait 0.3\nview\n"),
              "tap TopMenu/MiddleButton -> TopMenu/MiddleButton/Button\nview MainMenuView\npanel ChangeClubNamePanel\n");
    // The back key closes the name panel; the next answer must list SettingsPanel alone.
    run.Script("key back\nwait 0.3\n");
    EXPECT_EQ(run.Script("tap TopMenu/RightButton\nwait 0.3\nview\n"),
              "tap TopMenu/RightButton -> TopMenu/RightButton/Button\nview MainMenuView\npanel SettingsPanel\n");
    // A warning raised while another panel is open is shown over it.
    run.UI()->ShowPanel(*run.UI()->GetPanel<WarningPanel>(), std::string("No saved squads found!"));
    // The names come in the order of opening, with the topmost last, which WarningAfterTap relies
    // on.
    EXPECT_EQ(run.UI()->OpenPanelNames(), (std::vector<std::string> { "SettingsPanel", "WarningPanel" }));
}

}
}
