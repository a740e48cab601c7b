/*
 * Plays matches through the real screens, tapping nodes by their path and then reading texts,
 * panels, coins and saved records. The MatchScreens fixture registers the club, progress and match
 * screens in one ScreenWorld, over a package that is built once from MatchContent. Most tests save
 * squads first and then go from the daily list to the opponent, the squad choice and the match,
 * where PlayToTheEnd answers chances and presses continue. A draft enters at the opponent screen,
 * and its result goes to a callback that the fixture records.
 */
#include "MatchContent.h"
#include "club/ClubScreens.h"
#include "club/FilterPanel.h"
#include "club/FullCardPanel.h"
#include "matches/MatchChooseSquadView.h"
#include "matches/MatchOpponentView.h"
#include "matches/MatchSquadController.h"
#include "squads/SquadSlotController.h"
#include "ui/PlayerController.h"
#include "matches/DailyMatchResult.h"
#include "matches/MatchChancePanel.h"
#include "matches/MatchScreens.h"
#include "matches/MatchSelectionButton.h"
#include "matches/MatchSelectionView.h"
#include "matches/MatchView.h"
#include "progress/ProgressScreens.h"
#include "ui/PackController.h"
#include "progress/RewardObjectController.h"
#include "progress/RewardPanel.h"
#include "support/ScreenWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

// The package is built on the first call and reused by later ones. The folder is declared first so
// that it exists before the build and is destroyed after the path that points into it. The Overall
// values are set afterwards because they are written into the database the build has made.
const std::filesystem::path& Package()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        auto built = BuildScreenPackage(MatchContent::Content(), folder.Path());
        MatchContent::SetOveralls(built);
        return built;
    }();
    return package;
}

// Which zone a chance is answered with: one that succeeds for the player's side (a goal when
// shooting, a save when keeping) or one that fails.
using ZonePick = std::function<bool(const MatchChance&)>;
// Success is seen from the player's side. Picking it each time scores the player's shots and saves
// the opponent's, for a score like 3-0, while FAIL misses the one and lets in the other, for 0-3.
const ZonePick SUCCEED = [](const MatchChance&) { return true; };
const ZonePick FAIL = [](const MatchChance&) { return false; };
// The player's shots miss and the opponent's are saved.
const ZonePick NOBODY_SCORES = [](const MatchChance& chance) { return !chance.MyShot(); };

// The match screens over the matches' content, the daily match list first, with the reward
// panel; the day's hour is 0.
class MatchScreens : public testing::Test {
protected:
    MatchScreens() : World(Package())
    {
        RegisterClubScreens(World.UI, { *World.Data.Database, World.Cards, World.Engine, World.Shares });
        RegisterProgressScreens(World.UI,
                                { *World.Data.Database, World.Game, World.Achievements, *World.Data.Settings, World.Cards, {} });
        RegisterMatchScreens(World.UI,
                             { *World.Data.Database, World.Game, World.Achievements, *World.Data.Settings, World.Ads, World.Cards,
                               [this](int match, const std::string& opponent, int mine, int theirs) {
                                   // Records one line per finished draft match, such as "2 Easy
                                   // Rovers 5-0", which a test can compare as a whole.
                                   DraftResults.push_back(std::to_string(match) + " " + opponent + " " + std::to_string(mine)
                                                          + "-" + std::to_string(theirs));
                               } });
    }

    // Saved data that the list shows when it opens, such as beaten opponents or the current hour,
    // has to be in place before this call.
    void Start()
    {
        World.Start(*World.UI.GetView<MatchSelectionView>());
        World.Wait(0.5);
    }
    DatabaseManager& Database() { return *World.Data.Database; }
    MatchSelectionButton& Button(std::size_t index) { return World.UI.GetView<MatchSelectionView>()->Button(index); }
    MatchChancePanel& Chance() { return *World.UI.GetPanel<MatchChancePanel>(); }
    const MatchView& Match() { return *World.UI.GetView<MatchView>(); }

    // Opens the match against opponent `index` from the list, through its squad and the squad
    // choice.
    void OpenMatch(std::size_t index)
    {
        // Needs at least one saved squad, because the list otherwise answers with a warning and
        // stays. A failed ASSERT here leaves this helper but not the calling test, which then
        // fails at its own checks.
        World.TapAndWait("MatchSelectionView/match" + std::to_string(index));
        ASSERT_EQ(World.View(), "MatchOpponentView");
        World.TapAndWait("MatchOpponentView/_nextButton");
        ASSERT_EQ(World.View(), "MatchChooseSquadView");
        World.TapAndWait("MatchChooseSquadView/_nextButton");
        ASSERT_EQ(World.View(), "MatchView");
    }
    // The cards on a squad screen's pitch, in slot order.
    std::vector<Player*> PitchCards(const char* view)
    {
        // Collects the card pointers themselves, so comparing them with a squad's Players shows
        // that the pitch uses the same card objects in the same slots.
        std::vector<Player*> cards;
        for (int slot = 0; slot < 11; ++slot)
            cards.push_back(
                World.As<PlayerController>(std::string(view) + "/_matchSquadController/slot" + std::to_string(slot) + "/player")
                    .CurrentPlayer());
        return cards;
    }
    // Plays the match on the screen until it leaves: each chance answered by tapping a zone as
    // `pick` says, continue pressed at every pause. Returns the final score.
    std::string PlayToTheEnd(const ZonePick& pick, const std::function<bool()>& stopAtAPause = {})
    {
        // Holds the score read at the latest pause. The screen may be gone after the last
        // continue, so the score cannot be read once the loop has ended.
        std::string score;
        // Each pass waits a tenth of a second, and the limit of 600 seconds ends a match that
        // never leaves its screen.
        for (double played = 0.0; played < 600.0 && World.View() == "MatchView"; played += 0.1) {
            if (World.Ads.FullScreenShown()) {
                // The half-time interstitial, closed once it lets itself be.
                if (Node* close = World.Engine.Root().Find("AdInterstitial/_closeButton");
                    close && World.Engine.GetInput().Tap(*close))
                    ++Interstitials;
                // An interstitial covers the match, so this pass ends here without touching the
                // panel or the continue button.
                World.Wait(0.1);
                continue;
            }
            MatchChancePanel& panel = Chance();
            // The panel becomes active before its goal accepts taps, so both conditions are needed
            // or the tap below would be refused.
            if (panel.ActiveSelf() && panel.GoalTappable()) {
                const bool succeed = pick(panel.Chance());
                // Looks for the first zone with the wanted result. Percentages run from 10 to 90,
                // so at least one zone of each kind exists and the search ends.
                int zone = 0;
                while (panel.Chance().IsSuccessful(zone) != succeed)
                    ++zone;
                EXPECT_TRUE(World.Tap("MatchChancePanel/zone" + std::to_string(zone)));
            }
            if (World.Shown("MatchView/_continueButton")) {
                // Stops with the continue button still on screen and not pressed. The score
                // returned is then the one from the pause before.
                if (stopAtAPause && stopAtAPause())
                    break;
                // Read before the tap, because continuing from the final pause leaves the match.
                score = std::to_string(Match().Flow().MyScore()) + "-" + std::to_string(Match().Flow().OpponentScore());
                EXPECT_TRUE(World.Tap("MatchView/_continueButton"));
            }
            World.Wait(0.1);
        }
        return score;
    }

    ScreenWorld World;
    // Counts interstitials that were closed by a tap, not those that were merely shown.
    int Interstitials = 0;
    std::vector<std::string> DraftResults;
};

TEST_F(MatchScreens, TheListShowsTheDaysThreeOpponentsAndLocksABeatenOne)
{
    // A beaten opponent is stored under its index in the day's list, so "1" marks Middle Town. It
    // is inserted before the list opens.
    Database().InsertIntoDailyMatch("1");
    Start();
    EXPECT_EQ(World.Title(), "Daily matches");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(MatchContent::OPPONENTS[i]);
        MatchSelectionButton& button = Button(i);
        EXPECT_EQ(button.NameText().Text(), MatchContent::OPPONENTS[i]);
        EXPECT_EQ(button.OverallText().Text(), std::to_string(MatchContent::OVERALLS[i]));
        // The circle is full at an Overall of 200, so 175 fills 0.875 of it and 190 fills 0.95.
        EXPECT_FLOAT_EQ(button.OverallCircle().FillAmount(), static_cast<float>(MatchContent::OVERALLS[i]) / 200.0f);
        // One pack reward and one coin reward.
        EXPECT_TRUE(button.Reward(0).Pack().ActiveSelf());
        EXPECT_TRUE(button.Reward(1).CoinImage().ActiveSelf());
        // The pack count stands between the first colon and the first slash of the reward text.
        // With the colon at index 4 and the slash at 6, one character is taken, so a 2 there reads
        // "x2".
        const std::string reward = Database().MatchPreSavedSquadsRewards()[i];
        EXPECT_EQ(button.Reward(0).CountText().Text(),
                  "x" + reward.substr(reward.find(':') + 1, reward.find('/') - reward.find(':') - 1));
        const bool beaten = i == 1;
        EXPECT_FLOAT_EQ(button.Opacity(), beaten ? 0.5f : 1.0f);
        EXPECT_EQ(World.Shown("MatchSelectionView/match" + std::to_string(i) + "/_beatenStamp"), beaten);
    }
    // The stored hour is 0, so all 24 hours of the day remain.
    EXPECT_EQ(World.TextAt("MatchSelectionView/_refreshText"), "New matches in: 24h");
    EXPECT_FALSE(World.Tap("MatchSelectionView/match1")) << "a beaten opponent takes no taps";
    EXPECT_EQ(World.View(), "MatchSelectionView");
}

TEST_F(MatchScreens, WithoutSavedSquadsTheListWarns)
{
    // No squad is saved first, so tapping an opponent has to open the warning and leave the list
    // in place.
    Start();
    World.TapAndWait("MatchSelectionView/match0");
    EXPECT_EQ(World.View(), "MatchSelectionView");
    EXPECT_EQ(World.Panels(), std::vector<std::string> { "WarningPanel" });
    EXPECT_EQ(World.TextAt("WarningPanel/_messageText"), MatchSelectionView::NO_SAVED_SQUADS);
}

TEST_F(MatchScreens, TheOpponentAndTheChosenSquadAreShownOnThePitch)
{
    // The strongest squad is saved second, so finding "Best" below shows that the choice follows
    // the Overall and not the order of saving.
    MatchContent::SaveSquad(Database(), "Second best", 21, 190);
    MatchContent::SaveSquad(Database(), "Best", 21, 199);
    MatchContent::SaveSquad(Database(), "Weak", 1, 150);
    Start();
    World.TapAndWait("MatchSelectionView/match1");
    ASSERT_EQ(World.View(), "MatchOpponentView");
    const Squad& opponent = *Database().MatchPreSavedSquads()[1];
    EXPECT_EQ(PitchCards("MatchOpponentView"), opponent.Players);
    EXPECT_EQ(World.TextAt("MatchOpponentView/_nameObj/_nameText"), "Middle Town");
    auto& pitch = World.UI.GetView<MatchOpponentView>()->Controller();
    // The top menu is compared with the pitch controller's own values, so the expectation follows
    // the cards instead of fixed numbers.
    EXPECT_EQ(World.UI.TopMenu().Middle().RatingValue().Text(), std::to_string(pitch.SquadRating()));
    EXPECT_EQ(World.UI.TopMenu().Middle().ChemistryValue().Text(), std::to_string(pitch.SquadChemistry()));
    EXPECT_EQ(World.Title(), "4-4-2");
    // A card is only looked at.
    World.TapAndWait("MatchOpponentView/_matchSquadController/slot10");
    ASSERT_EQ(World.Panels(), std::vector<std::string> { "FullCardPanel" });
    // Slot 10 is the goalkeeper, and the panel has to show that very card object.
    EXPECT_EQ(World.UI.GetPanel<FullCardPanel>()->ShownPlayer(), opponent.Players[10]);
    World.TapAndWait("FullCardPanel/_backgroundButton");

    World.TapAndWait("MatchOpponentView/_nextButton");
    ASSERT_EQ(World.View(), "MatchChooseSquadView");
    EXPECT_EQ(World.TextAt("MatchChooseSquadView/_nameObj/_nameText"), "Best");
    EXPECT_TRUE(World.Shown("MatchChooseSquadView/_changeSquadButton"));
    World.TapAndWait("MatchChooseSquadView/_changeSquadButton");
    ASSERT_EQ(World.Panels(), std::vector<std::string> { "FilterPanel" });
    const auto& entries = World.UI.GetPanel<FilterPanel>()->Entries();
    // The entry is found by name and its distance from the start becomes the index in the path, so
    // the test does not depend on how the filter sorts the squads.
    const auto weak = std::find_if(entries.begin(), entries.end(), [](const BaseClass* entry) { return entry->Name == "Weak"; });
    ASSERT_NE(weak, entries.end());
    World.TapAndWait("FilterPanel/_filterScroll/[" + std::to_string(weak - entries.begin()) + "]");
    EXPECT_EQ(World.TextAt("MatchChooseSquadView/_nameObj/_nameText"), "Weak");
    // "Weak" was saved from card 1 on, so its first slot holds "1:gold", whereas "Best" begins
    // with card 21.
    EXPECT_EQ(PitchCards("MatchChooseSquadView")[0], &World.Card("1:gold"));

    // Back to the opponent, and on again: the choice is kept.
    World.TapAndWait("TopMenu/LeftButton");
    EXPECT_EQ(World.View(), "MatchOpponentView");
    // Opening the squad screen again selects the squad with the highest Overall, so the match
    // shows "Best" and not the "Weak" picked in the filter.
    World.TapAndWait("MatchOpponentView/_nextButton");
    World.TapAndWait("MatchChooseSquadView/_nextButton");
    ASSERT_EQ(World.View(), "MatchView");
    EXPECT_EQ(World.TextAt("MatchView/scoreBar/_myNameText"), "Best") << "the list's choice, shown again with its values";
}

TEST_F(MatchScreens, ADraftMatchPlaysOnToPenaltiesAndHandsItsResultToTheDraft)
{
    Start();
    Draft draft;
    draft.Name = draft.Id = "DRAFT";
    draft.Formation = "4-4-2";
    const auto keys = MatchContent::Keys(1);
    // The draft stores card keys by slot; SetPlayers then turns them into cards through the
    // database, so the keys have to be filled in first.
    for (std::size_t slot = 0; slot < keys.size(); ++slot)
        draft.Player[slot] = keys[slot];
    draft.SetPlayers([this](const std::string& key) { return Database().SelectSinglePlayer(key); });
    draft.Overall = 180;
    // Easy Rovers is the second entry, and the result handed back below carries match number 2.
    draft.Match = { "Hard United", "Easy Rovers", "Middle Town", "Hard United" };
    const Squad& opponent = *Database().MatchPreSavedSquads()[0];
    // Opens the opponent screen directly instead of through the daily list. The last argument
    // marks the match as a draft.
    World.UI.ShowView<MatchOpponentView>(opponent, draft, true);
    World.Wait(0.5);
    World.TapAndWait("MatchOpponentView/_nextButton");
    ASSERT_EQ(World.View(), "MatchChooseSquadView");
    EXPECT_FALSE(World.Shown("MatchChooseSquadView/_changeSquadButton")) << "a draft's squad is the draft";
    EXPECT_EQ(World.TextAt("MatchChooseSquadView/_nameObj/_nameText"), "DRAFT");
    World.TapAndWait("MatchChooseSquadView/_nextButton");
    ASSERT_EQ(World.View(), "MatchView");
    EXPECT_TRUE(Match().Flow().IsDraft());

    // Nobody scores in 120 minutes; the player wins every kick of the shoot-out.
    const std::string score = PlayToTheEnd(
        [this](const MatchChance& chance) { return Match().Flow().PenaltyShootout() || !chance.MyShot(); });
    // In open play the player's shots miss and the opponent's are saved, which leaves 0-0 after
    // overtime. In the shoot-out each pick succeeds: five kicks scored and five saved.
    EXPECT_EQ(score, "5-0");
    EXPECT_EQ(Match().Flow().PenaltyCounter(), 5);
    EXPECT_EQ(DraftResults, std::vector<std::string> { "2 Easy Rovers 5-0" });
    EXPECT_TRUE(Database().DailyMatches().empty()) << "a draft match is no daily match";
}

TEST_F(MatchScreens, AWinIsRecordedAndItsRewardShownWithoutPayingTwice)
{
    // Two squads share the highest Overall of 199, and the one saved first is expected to play.
    MatchContent::SaveSquad(Database(), "Second best", 21, 190);
    MatchContent::SaveSquad(Database(), "Best", 21, 199);
    MatchContent::SaveSquad(Database(), "Also best", 21, 199);
    // Set before the list opens, because the refresh text is worked out from it: 24 - 23 leaves
    // 1h.
    Set(*World.Data.Settings, SettingsKeys::CURRENT_HOUR, 23);
    Start();
    EXPECT_EQ(World.TextAt("MatchSelectionView/_refreshText"), "New matches in: 1h");
    const int coins = World.Game.Coins();
    OpenMatch(0);
    EXPECT_EQ(World.TextAt("MatchView/scoreBar/_myNameText"), "Best") << "the first of the best saved squads plays";
    EXPECT_EQ(World.TextAt("MatchView/scoreBar/_opponentNameText"), "Easy Rovers");
    World.Wait(1.2);
    EXPECT_EQ(World.TextAt("MatchView/feed/[0]/description"), "Kick-off");

    const std::string score = PlayToTheEnd(SUCCEED);
    EXPECT_EQ(World.View(), "MatchSelectionView");
    // A win without conceding ends in "-0", and the second test rules out 0-0.
    EXPECT_TRUE(score.ends_with("-0") && !score.starts_with("0")) << score;
    EXPECT_EQ(World.Panels(), std::vector<std::string> { "RewardPanel" });
    EXPECT_EQ(World.TextAt("RewardPanel/_titleText"), "daily squad");
    // The coins follow "co#", so reading starts three characters later, and std::stoi stops at the
    // first character that is not a digit.
    const std::string reward = Database().MatchPreSavedSquadsRewards()[0];
    // The coins are there while the reward panel is still open. The first win also meets the win1
    // achievement, but its 100 coins are not part of the sum.
    EXPECT_EQ(World.Game.Coins(), coins + std::stoi(reward.substr(reward.find("co#") + 3))) << "paid once, by the match's change";
    ASSERT_EQ(Database().DailyMatches().size(), 1U);
    // The record carries the opponent's index in the list, the same Id that locks it there.
    EXPECT_EQ(Database().DailyMatches()[0].Id, "0");
    EXPECT_EQ(World.Achievements.GetAchievementCounter(DailyMatchResult::WIN_COUNTER), 1);
    World.TapAndWait("RewardPanel/_collectButton");
    // Collecting closes the reward without adding coins; the sum is the same as before the tap.
    EXPECT_EQ(World.Game.Coins(), coins + std::stoi(reward.substr(reward.find("co#") + 3)));
    // The beaten opponent is faded at once, and the next one can still be played.
    EXPECT_FLOAT_EQ(Button(0).Opacity(), 0.5f);
    EXPECT_FLOAT_EQ(Button(1).Opacity(), 1.0f);
    EXPECT_EQ(Get(*World.Data.Settings, SettingsKeys::TIMES_MATCH_PLAYED), 1);
}

TEST_F(MatchScreens, AWinTheSaveRefusesCanBeStoredByContinuingAgain)
{
    MatchContent::SaveSquad(Database(), "Best", 21, 199);
    Start();
    const int coins = World.Game.Coins();
    OpenMatch(0);
    // Stops at the final pause with continue not yet pressed, because that press is what stores
    // the win.
    PlayToTheEnd(SUCCEED, [this] { return Match().Flow().MatchOver(); });
    ASSERT_TRUE(World.Shown("MatchView/_continueButton"));
    // This SQLite setting makes the connection refuse writes while reads still work, so the save
    // fails but the screens can go on reading.
    Database().SavedConnection().Execute("PRAGMA query_only = 1");
    World.TapAndWait("MatchView/_continueButton");
    EXPECT_EQ(World.View(), "MatchView");
    EXPECT_EQ(World.Panels(), std::vector<std::string> { "WarningPanel" });
    // The record and the coins belong together: when the write is refused, neither may appear.
    EXPECT_TRUE(Database().DailyMatches().empty());
    EXPECT_EQ(World.Game.Coins(), coins);
    World.TapAndWait("WarningPanel/_backgroundButton");
    ASSERT_TRUE(World.Shown("MatchView/_continueButton")) << "the player is not left on a match that cannot end";

    // Writes are allowed again, and a second press on the same button has to store the win and
    // show its reward.
    Database().SavedConnection().Execute("PRAGMA query_only = 0");
    World.TapAndWait("MatchView/_continueButton");
    EXPECT_EQ(World.View(), "MatchSelectionView");
    EXPECT_EQ(World.Panels(), std::vector<std::string> { "RewardPanel" });
    EXPECT_EQ(Database().DailyMatches().size(), 1U);
    EXPECT_GT(World.Game.Coins(), coins);
}

TEST_F(MatchScreens, ADrawOrALossRecordsAndGrantsNothing)
{
    MatchContent::SaveSquad(Database(), "Mine", 1, 180);
    Start();
    const int coins = World.Game.Coins();
    // The first pass ends 0-0, and the second misses each of the player's shots while the opponent
    // scores. Both play opponent 2, which works because an opponent that was not beaten stays
    // open.
    for (const auto& [pick, level] : { std::pair { NOBODY_SCORES, true }, std::pair { FAIL, false } }) {
        OpenMatch(2);
        const std::string score = PlayToTheEnd(pick);
        if (level)
            EXPECT_EQ(score, "0-0");
        else
            EXPECT_TRUE(score.starts_with("0-") && score != "0-0") << score;
        EXPECT_EQ(World.View(), "MatchSelectionView");
        EXPECT_TRUE(World.Panels().empty());
        EXPECT_FALSE(Match().Flow().Overtime()) << "a daily match never goes to overtime";
        EXPECT_EQ(World.Game.Coins(), coins);
        EXPECT_TRUE(Database().DailyMatches().empty());
        EXPECT_FLOAT_EQ(Button(2).Opacity(), 1.0f) << "it may be replayed";
    }
    // The first match raises the counter to 1, which is too low for an interstitial. The second
    // raises it to 2 and shows one.
    EXPECT_EQ(Interstitials, 1) << "at the second match's half-time";
}

TEST_F(MatchScreens, TheChancePanelRevealsItsZonesAfterOneTap)
{
    MatchContent::SaveSquad(Database(), "Mine", 21, 199);
    Start();
    OpenMatch(0);
    // The time of the first chance depends on the script, so the test looks every tenth of a
    // second for up to two minutes.
    for (double waited = 0.0; waited < 120.0 && !Chance().ActiveSelf(); waited += 0.1)
        World.Wait(0.1);
    ASSERT_TRUE(Chance().ActiveSelf());
    MatchChancePanel& panel = Chance();
    // At 0.6 seconds the panel already hides the feed but is still fading in. After one more
    // second the goal accepts taps.
    World.Wait(0.6);
    EXPECT_FALSE(World.Shown("MatchView/feed"));
    EXPECT_FALSE(panel.GoalTappable());
    EXPECT_FALSE(World.Tap("MatchChancePanel/zone3")) << "the goal takes no taps while it fades in";
    World.Wait(1.0);
    ASSERT_TRUE(panel.GoalTappable());
    const MatchChance& chance = panel.Chance();
    EXPECT_EQ(World.TextAt("MatchChancePanel/_percentText"), std::to_string(chance.Percent()) + "%");
    EXPECT_EQ(chance.SuccessfulZones().size(), static_cast<std::size_t>(MatchChance::SuccessfulZoneCount(chance.Percent())));

    int done = 0;
    bool scored = false;
    // Subscribed before the tap, so that a signal sent too early or twice is counted as well.
    Subscription heard = panel.MatchChancePanelDone.Subscribe([&](MatchAction&, bool goal) {
        ++done;
        scored = goal;
    });
    ASSERT_TRUE(World.Tap("MatchChancePanel/zone3"));
    EXPECT_FALSE(World.Tap("MatchChancePanel/zone4")) << "one tap decides";
    World.Wait(0.7);
    // Asks the same chance about the tapped zone again, which gives the expected text and score
    // whatever zones were drawn and whichever side is shooting.
    const MatchChance::Outcome outcome = chance.Tap(3);
    EXPECT_EQ(World.TextAt("MatchChancePanel/_resultText"), outcome.Text);
    // After the tap all zones show their colour, not just the chosen one.
    for (int zone = 0; zone < MatchChance::ZONE_COUNT; ++zone)
        EXPECT_EQ(World.As<Box>("MatchChancePanel/zone" + std::to_string(zone) + "/image/inner").Tint(),
                  chance.IsSuccessful(zone) ? MatchChancePanel::ZONE_GREEN : MatchChancePanel::ZONE_RED)
            << zone;
    // The result is on show before the match hears of it: the signal has not come 0.7 seconds
    // after the tap, but it has by 1.2 seconds, and by 1.7 the panel is gone.
    EXPECT_EQ(done, 0);
    World.Wait(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scored, outcome.Scored);
    World.Wait(0.5);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(World.Shown("MatchView/feed")) << "the feed comes back from under the panel";
    // The chance adds its result as the last line of the feed, so the index is one less than the
    // count.
    const std::size_t last = Match().FeedLineCount() - 1;
    EXPECT_EQ(World.TextAt("MatchView/feed/[" + std::to_string(last) + "]/description"), outcome.Scored ? "GOAL!!!" : "SAVE");
}

}
}
