/*
 * Drives the draft from the formation offer to the reward for its matches by tapping widgets found
 * by path and letting time pass, then checks the texts, colours, squad and stored draft that
 * result. Tests of the picking start at OpenDraft, which brings up the formation offer. Pick
 * answers the offer that is open, and FillDraft with a number leaves the slots after that number
 * empty. Tests of the matches skip the picking and write a draft straight into Store before they
 * show a view. Each world is made anew, so coins, packs and counters don't carry over from one
 * test to the next.
 */
#include "DraftScreenWorld.h"

#include "data/DatabaseManager.h"
#include "draft/DraftMatchObject.h"
#include "draft/DraftSelectButton.h"
#include "draft/DraftRunEnd.h"
#include "economy/GameManager.h"
#include "home/MainMenuView.h"
#include "matches/MatchOpponentView.h"
#include "progress/AchievementsManager.h"
#include "progress/RewardObjectController.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace korvel {
namespace {

// The border's outline is how an offer shows its state: blue for the chosen one, white for the
// rest.
Color BorderOf(DraftScreenWorld& world, std::size_t option)
{
    return world.As<Box>("DraftSelectPanel/option" + std::to_string(option) + "/content/_borderImage").Look().Outline;
}

TEST(DraftScreensTest, FormationsThenACaptainForAForwardSlotConfirmOnlyOnceChosen)
{
    DraftScreenWorld world;
    world.OpenDraft();
    DraftSelectPanel& panel = world.Panel();
    ASSERT_TRUE(world.PanelOpen());
    EXPECT_EQ(world.TextAt("DraftSelectPanel/_titleText"), "FORMATION");
    // A set drops repeats, so five entries below mean that no formation is offered twice.
    std::set<std::string> formations;
    for (int i = 0; i < 5; ++i)
        formations.insert(
            world.TextAt("DraftSelectPanel/option" + std::to_string(i) + "/content/_formationObject/_formationText"));
    EXPECT_EQ(formations.size(), 5u);

    // Confirm does nothing until an offer is chosen.
    EXPECT_FALSE(panel.ConfirmEnabled());
    EXPECT_FLOAT_EQ(world.At("DraftSelectPanel/_confirmButton").Opacity(), DraftSelectPanel::DISABLED_OPACITY);
    // The tap goes to the faded button itself: the panel staying open shows that the button is
    // dead and not merely drawn pale.
    world.TapAndWait("DraftSelectPanel/_confirmButton");
    EXPECT_TRUE(world.PanelOpen());

    // Choosing and confirming are two steps. This tap only marks offer 3, so the panel is still
    // there for the checks that follow.
    world.TapAndWait("DraftSelectPanel/option3", 0.3);
    EXPECT_EQ(panel.CurrentSelection(), 3);
    EXPECT_FLOAT_EQ(world.At("DraftSelectPanel/_confirmButton").Opacity(), 1.0f);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(BorderOf(world, i), i == 3 ? UIManager::BlueColor : UIManager::WhiteColor) << i;
    // Y grows downwards here, so a lifted offer has a negative position.
    EXPECT_LT(world.At("DraftSelectPanel/option3/content").Position().Y, 0.0f) << "the chosen offer is lifted";
    // Read before the confirm, because the same panel is filled with captains straight afterwards
    // and the formation's text would no longer be the one chosen.
    const std::string chosen = world.TextAt("DraftSelectPanel/option3/content/_formationObject/_formationText");
    world.TapAndWait("DraftSelectPanel/_confirmButton");

    // The formation is on the pitch and five captains are offered for slot 0, 1 or 2.
    ASSERT_NE(world.Pitch().SelectedFormation(), nullptr);
    EXPECT_EQ(world.Pitch().SelectedFormation()->Name, chosen);
    ASSERT_TRUE(world.PanelOpen());
    EXPECT_EQ(world.TextAt("DraftSelectPanel/_titleText"), "PLAYER");
    // The panel is reused, so the 3 chosen among the formations must not carry over; otherwise
    // Confirm would take a captain nobody chose.
    EXPECT_EQ(panel.CurrentSelection(), -1);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(BorderOf(world, i), UIManager::WhiteColor);
    // ClickedSlot names the slot the open offer is for. No slot has been tapped yet, so the draft
    // itself has set it for the captain.
    const int captainSlot = world.Pitch().Pitch().ClickedSlot();
    ASSERT_GE(captainSlot, 0);
    ASSERT_LE(captainSlot, 2);
    for (std::size_t i = 0; i < 5; ++i) {
        // Captains come from a narrower range than other offers need to: a rating of 84 or more,
        // and a worth strictly between 2 and 20.
        const Player* captain = panel.Option(i).Card().CurrentPlayer();
        ASSERT_NE(captain, nullptr);
        EXPECT_GE(captain->Rating, 84);
        EXPECT_GT(captain->Classworth, 2.0f);
        EXPECT_LT(captain->Classworth, 20.0f);
    }
    // Offer 1 is the second of the five. Its id is noted before the pick so that the card in the
    // slot can be compared with the one that was offered.
    const std::string captain = panel.Option(1).Card().CurrentPlayer()->GetSaveId();
    world.Pick(1);
    EXPECT_EQ(world.CardIn(captainSlot), captain);
    EXPECT_FALSE(world.PanelOpen());
}

TEST(DraftScreensTest, OffersShorterThanFiveLeaveTheSpareButtonsEmpty)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // The first pick takes the formation and the second the captain, which leaves no offer open
    // when the panel is shown by hand below.
    world.Pick();
    world.Pick();
    std::vector<Player*> three { &world.Card("1:gold"), &world.Card("2:gold"), &world.Card("3:gold") };
    // Shows the panel directly with three cards, so options 0 to 2 are filled and 3 and 4 are the
    // spares.
    world.UI.ShowPanel(world.Panel(), three);
    world.Wait(0.3);
    for (int i = 3; i < 5; ++i) {
        const std::string option = "DraftSelectPanel/option" + std::to_string(i);
        EXPECT_TRUE(world.Shown(option + "/content/_emptyText")) << option;
        EXPECT_FALSE(world.As<Button>(option).Interactable());
        // The tap is made although the button is not interactable, to prove that it leaves the
        // selection at -1.
        world.Tap(option);
        EXPECT_EQ(world.Panel().CurrentSelection(), -1);
    }
    // Selects a spare from code, past the button that refuses taps. Confirm must still stay off,
    // or an empty offer could be put into the squad.
    world.Panel().SetButtonSelection(4);
    EXPECT_FALSE(world.Panel().ConfirmEnabled());
    world.Pick(2);
    // No slot was tapped for this offer, so the card goes to the slot ClickedSlot still names.
    // Option 2 is the third card, three[2].
    EXPECT_EQ(world.Pitch().Pitch().Slot(world.Pitch().Pitch().ClickedSlot()).Card, three[2]);
}

// The finish button waits for the last of the twenty-three slots.
TEST(DraftScreensTest, FinishAppearsOnlyWithEverySlotFilled)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Fills slots 0 to 21: the eleven on the pitch and eleven of the twelve on the bench, hence
    // the 11/12 below. Slot 22 is the one left.
    world.FillDraft(21);
    EXPECT_FALSE(world.Shown("DraftView/_finishedButton"));
    EXPECT_FALSE(world.Pitch().IsDraftDone());
    EXPECT_EQ(world.TextAt("DraftView/_benchButton/Text"), "HIDE BENCH 11/12");
    world.TapAndWait(DraftScreenWorld::Slot(22));
    world.Pick();
    EXPECT_TRUE(world.Shown("DraftView/_finishedButton"));

    // Every card is another footballer's.
    std::set<std::string> footballers;
    // Name and nation together stand for a footballer, so two different cards of the same one
    // would fall together and the set would hold fewer than 23. Reading slot.Card needs the full
    // squad.
    for (const PitchSlot& slot : world.Pitch().Pitch().Slots())
        footballers.insert(slot.Card->Name + "|" + slot.Card->Nation);
    EXPECT_EQ(footballers.size(), 23u);
}

TEST(DraftScreensTest, SlotTapsSelectSwapOrOnlyLetGo)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Leaves 11 and 12 as filled bench slots and 13 as an empty one, so both kinds of tap can be
    // tried.
    world.FillDraft(12);
    const std::string first = world.CardIn(3), bench = world.CardIn(11);
    // The starting figures, compared once after the swap and again after it is undone.
    const int rating = world.Pitch().SquadRating(), chemistry = world.Pitch().SquadChemistry();

    // A selected card and an empty slot: the selection only goes, no offer opens.
    world.TapAndWait(DraftScreenWorld::Slot(3));
    EXPECT_EQ(world.Pitch().Pitch().SelectedSlot(), 3);
    // With nothing selected, a tap on an empty slot opens an offer. Here the selection uses up the
    // tap, so slot 13 stays empty, which CardIn gives as "-".
    world.TapAndWait(DraftScreenWorld::Slot(13));
    EXPECT_EQ(world.Pitch().Pitch().SelectedSlot(), SquadPitch::NO_SLOT);
    EXPECT_FALSE(world.PanelOpen());
    EXPECT_EQ(world.CardIn(13), "-");

    // Tapped again, a selected card lets go.
    world.TapAndWait(DraftScreenWorld::Slot(3));
    world.TapAndWait(DraftScreenWorld::Slot(3));
    EXPECT_EQ(world.Pitch().Pitch().SelectedSlot(), SquadPitch::NO_SLOT);
    EXPECT_EQ(world.CardIn(3), first);

    // A bench card swapped onto the pitch counts there, and the pitch card no longer does.
    world.TapAndWait(DraftScreenWorld::Slot(11));
    world.TapAndWait(DraftScreenWorld::Slot(3));
    EXPECT_EQ(world.CardIn(3), bench);
    EXPECT_EQ(world.CardIn(11), first);
    // Compared as a pair, since a swap may happen to leave one of the two figures as it was; at
    // least one has to move.
    EXPECT_NE(std::make_pair(world.Pitch().SquadRating(), world.Pitch().SquadChemistry()), std::make_pair(rating, chemistry));
    // Swapping back must give exactly the first figures, so they depend on who stands in the
    // eleven and not on the swaps that led there.
    world.TapAndWait(DraftScreenWorld::Slot(3));
    world.TapAndWait(DraftScreenWorld::Slot(11));
    EXPECT_EQ(world.Pitch().SquadRating(), rating);
    EXPECT_EQ(world.Pitch().SquadChemistry(), chemistry);
}

// Rating and chemistry are the eleven's: a full bench changes neither.
TEST(DraftScreensTest, TheBenchCountsForNothingUntilItsCardsPlay)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Slots 0 to 10 are filled, so the eleven is complete and the bench still empty when the
    // figures are noted.
    world.FillDraft(10);
    const int rating = world.Pitch().SquadRating(), chemistry = world.Pitch().SquadChemistry();
    EXPECT_GT(rating, 0);
    // The bench has to be shown first: hidden, its slots take no taps and no offer would open in
    // the loop.
    world.TapAndWait("DraftView/_benchButton");
    for (int slot = 11; slot <= 22; ++slot) {
        world.TapAndWait(DraftScreenWorld::Slot(slot));
        world.Pick(4);
    }
    EXPECT_EQ(world.Pitch().SquadRating(), rating);
    EXPECT_EQ(world.Pitch().SquadChemistry(), chemistry);
    // The top menu shows the same rating as the pitch, so a bench card must not slip into that
    // text either.
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/RatingValue"), std::to_string(rating));
}

TEST(DraftScreensTest, TheBenchShowsAndHidesAndTakesTapsOnlyWhenShown)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Formation and captain are picked first, because the open offer would otherwise lie over the
    // bench button.
    world.Pick();
    world.Pick();
    EXPECT_FALSE(world.Pitch().BenchShown());
    EXPECT_FALSE(world.Tap(DraftScreenWorld::Slot(11))) << "a hidden bench takes no taps";
    // Waits just 0.1 so that the next check falls while the bench is still moving. The further 0.2
    // after it lets the movement end.
    world.TapAndWait("DraftView/_benchButton", 0.1);
    EXPECT_FALSE(world.As<Button>("DraftView/_benchButton").TakesTouches()) << "not while the bench moves";
    world.Wait(0.2);
    EXPECT_TRUE(world.Pitch().BenchShown());
    EXPECT_FLOAT_EQ(world.At(DraftScreenWorld::Slot(11)).Opacity(), 1.0f);
    world.TapAndWait(DraftScreenWorld::Slot(14));
    EXPECT_TRUE(world.PanelOpen());
    // A bench slot for either full-back offers both.
    std::set<std::string> positions;
    // Gathers the positions of all five offers. The set may hold LB, RB or both, and anything else
    // fails below.
    for (std::size_t i = 0; i < 5; ++i)
        positions.insert(world.Panel().Option(i).Card().CurrentPlayer()->Position);
    EXPECT_EQ(world.Pitch().Pitch().Slot(14).Place.Position, "LB/RB");
    for (const std::string& position : positions)
        EXPECT_TRUE(position == "LB" || position == "RB") << position;
}

// A draft not finished is not kept: coming back starts a new one.
TEST(DraftScreensTest, LeavingBeforeTheLastPickStartsANewDraft)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Stops at slot 15, so the finish button has not appeared and nothing has been stored when the
    // back button is tapped.
    world.FillDraft(15);
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.View(), "HomeView");
    // Left another way while an offer is open (the offer covers the back button), the offer
    // goes with the screen.
    world.OpenDraft();
    ASSERT_TRUE(world.PanelOpen());
    // Goes back through the view history instead of the covered button. The empty panel list
    // afterwards shows that the offer was not left behind over the other view.
    world.UI.ShowPreviousView();
    world.Wait(0.5);
    EXPECT_TRUE(world.Panels().empty());
    world.OpenDraft();
    // Both the cards and the formation must be gone. With an old formation kept, the screen would
    // not begin with the formation offer.
    EXPECT_EQ(world.Pitch().CurrentSquadPlayers().size(), 0u);
    EXPECT_EQ(world.Pitch().SelectedFormation(), nullptr);
    EXPECT_TRUE(world.PanelOpen());
    EXPECT_EQ(world.TextAt("DraftSelectPanel/_titleText"), "FORMATION");
    EXPECT_EQ(world.Store.SavedDraft(), nullptr);
}

TEST(DraftScreensTest, FinishingSavesTheDraftAndTheSummaryBuildsUp)
{
    DraftScreenWorld world;
    world.OpenDraft();
    // Without a number all 23 slots are filled, which the finish button needs.
    world.FillDraft();
    const int rating = world.Pitch().SquadRating(), chemistry = world.Pitch().SquadChemistry();
    std::vector<std::string> keys;
    // Notes the ids in slot order while the draft view is showing, to compare them with what gets
    // stored.
    for (int slot = 0; slot < 23; ++slot)
        keys.push_back(world.CardIn(slot));
    world.TapAndWait("DraftView/_finishedButton");
    EXPECT_EQ(world.View(), "DraftSummaryView");
    ASSERT_NE(world.Store.SavedDraft(), nullptr);
    const Draft& draft = *world.Store.SavedDraft();
    EXPECT_EQ(draft.Rating, rating);
    EXPECT_EQ(draft.Chemistry, chemistry);
    EXPECT_EQ(draft.Player[0], keys[0]);
    // The bench starts at slot 11, so slot 22 is Bench[22 - 11], the last of its twelve entries.
    EXPECT_EQ(draft.Bench[11], keys[22]);

    // The summary builds up in steps, so right after the tap the gauge has no number yet.
    EXPECT_EQ(world.TextAt("DraftSummaryView/_ratingGaugeValue"), "");
    // After 1.6 the rating and chemistry are shown, but the way on is still closed.
    world.Wait(1.6);
    EXPECT_EQ(world.TextAt("DraftSummaryView/_ratingGaugeValue"), std::to_string(rating));
    EXPECT_EQ(world.TextAt("DraftSummaryView/_chemistryGaugeValue"), std::to_string(chemistry));
    EXPECT_FALSE(world.Shown("DraftSummaryView/_finishedButton"));
    // 3.8 in all: the overall, which is the plain sum of the two, the top lists and the finish
    // button are there by now.
    world.Wait(2.2);
    EXPECT_EQ(world.TextAt("DraftSummaryView/_overallGaugeValue"), std::to_string(rating + chemistry));
    EXPECT_TRUE(world.Shown("DraftSummaryView/_finishedButton"));
    EXPECT_FLOAT_EQ(world.At("DraftSummaryView/_topNations").Opacity(), 1.0f);
    std::smatch leagues;
    const std::string text = world.TextAt("DraftSummaryView/_topLeagues/Text");
    // The word stays LEAGUES for a count of one too, so the pattern allows "1 LEAGUES".
    EXPECT_TRUE(std::regex_match(text, leagues, std::regex("[12] LEAGUES"))) << text;

    world.TapAndWait("DraftSummaryView/_finishedButton");
    EXPECT_EQ(world.View(), "DraftMatchesView");
    EXPECT_EQ(world.Pitch().CurrentSquadPlayers().size(), 23u) << "the draft screen is only left";
}

// One row of the table below: the scores of a run and what the matches screen and the reward panel
// must make of them. Scores[0] belongs to match 1. Outlines has one entry more than Scores because
// node 0 comes before the four matches. Reward is a pattern and not a text, since pack, count and
// coins are drawn from several values. DraftsWon is the expected win counter, 1 only for the row
// with four wins.
struct DraftRun {
    const char* Name;
    std::array<std::string, 4> Scores; // "3:1", or "" while unplayed
    std::array<Color, 5> Outlines;
    int Wins;
    const char* Reward;
    int DraftsWon;
};

// Node 0 is always green, a played match green or red by its score, an unplayed one white; Next
// ends a finished run with the reward of its wins, shown without being given a second time.
TEST(DraftScreensTest, TheMatchesShowTheRunAndNextEndsItWithItsReward)
{
    const Color G = UIManager::GreenColor, R = UIManager::RedColor, W = UIManager::WhiteColor;
    const DraftRun runs[] = {
        { "won, lost, unplayed, unplayed",
          { "3:1", "0:2", "", "" },
          { G, G, R, W, W },
          1,
          "pa#(2|3|6):[1-3]/co#(20000|25000|27500)",
          0 },
        { "four wins", { "1:0", "2:1", "5:4", "3:0" }, { G, G, G, G, G }, 4, "pa#(5|20|10):[12]/co#(90000|95000|100000)", 1 },
        { "three wins and a loss",
          { "1:0", "2:1", "5:4", "1:2" },
          { G, G, G, G, R },
          3,
          "pa#(4|8|9):[12]/co#(60000|67500|70000)",
          0 },
        { "a first-match loss", { "0:1", "", "", "" }, { G, R, W, W, W }, 0, "pa#(3|6):[12]/co#(9000|10000|11000)", 0 },
    };
    for (const DraftRun& run : runs) {
        SCOPED_TRACE(run.Name);
        DraftScreenWorld world;
        // The run needs a stored draft with its four opponents, not a squad, so 23 empty cards
        // will do.
        world.Store.InsertIntoDraftSave(world.Data.Database->SquadFormations().front(), std::vector<Player*>(23, nullptr), 80,
                                        90);
        for (int match = 1; match <= 4; ++match) {
            // Matches are numbered from 1 and the arrays from 0, hence the - 1 here and for the
            // stored entry.
            const std::string& score = run.Scores[static_cast<std::size_t>(match - 1)];
            // Unplayed matches are left without a result. The score is read by character: "3:1"
            // gives 3 from place 0 and 1 from place 2, so a row can hold only goals of one digit.
            if (!score.empty())
                world.Store.SetDraftMatch(match, world.Store.SavedDraft()->Match[static_cast<std::size_t>(match - 1)],
                                          score[0] - '0', score[2] - '0');
        }
        // Taken before Next is tapped, as the coins are given when the run ends and not when the
        // reward is collected.
        const int coins = world.Game.Coins();
        world.UI.ShowView<DraftMatchesView>(true);
        world.Wait(0.5);
        auto& matches = *world.UI.GetView<DraftMatchesView>();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(matches.MatchObject(i).Outline(), run.Outlines[static_cast<std::size_t>(i)]) << "node " << i;
        EXPECT_EQ(world.TextAt("DraftMatchesView/node1/_scoreText"), run.Scores[0]);
        // Each row is a finished run, by a loss or by the fourth win, so Next offers the reward
        // even where matches are unplayed.
        EXPECT_EQ(world.TextAt("DraftMatchesView/_nextButton/Text"), "COLLECT REWARD");

        world.TapAndWait("DraftMatchesView/_nextButton");
        EXPECT_EQ(world.View(), "HomeView");
        // The draft is deleted as the run ends, so the same reward can't be drawn from it again.
        EXPECT_EQ(world.Store.SavedDraft(), nullptr);
        ASSERT_EQ(world.Panels(), std::vector<std::string> { "RewardPanel" });
        RewardPanel& panel = *world.UI.GetPanel<RewardPanel>();
        EXPECT_EQ(panel.Content().Title, "draft done");
        EXPECT_EQ(panel.Content().Description,
                  "your draft matches wins:\n<color=#ffff00ff>" + std::to_string(run.Wins) + "</color>");
        ASSERT_EQ(panel.Content().Rewards.size(), 2u);
        // Pack and coins are joined by a slash to be matched as one, for example
        // "pa#6:2/co#20000".
        const std::string reward = panel.Content().Rewards[0] + "/" + panel.Content().Rewards[1];
        EXPECT_TRUE(std::regex_match(reward, std::regex(run.Reward))) << reward;
        // Exactly what the end of the run gave, once.
        const int amount = std::stoi(panel.Content().Rewards[1].substr(3));
        // The "co#" before the amount is three characters long, so substr(3) leaves the number. A
        // reward given twice would show here as twice the amount.
        EXPECT_EQ(world.Game.Coins(), coins + amount);
        // Cuts the pack's id from between the # and the colon: in "pa#20:1" the colon is at place
        // 5, so two characters from place 3 give "20". The number after the colon must be the
        // whole count owned.
        const std::string pack = panel.Content().Rewards[0].substr(3, panel.Content().Rewards[0].find(':') - 3);
        EXPECT_EQ(world.Data.Database->SelectStorePack(pack)->Count,
                  std::stoi(panel.Content().Rewards[0].substr(panel.Content().Rewards[0].find(':') + 1)));
        EXPECT_EQ(world.Achievements.GetAchievementCounter(DraftRunEnd::WIN_COUNTER), run.DraftsWon);
        // Collecting only closes the matter: the balance is the same after the tap as before it.
        world.TapAndWait("RewardPanel/_collectButton");
        EXPECT_EQ(world.Game.Coins(), coins + amount);
    }
}

// Outside the end of a draft the reward panel draws the draft's reward anew: the online pick
// game's prize is the row of no wins, given as the panel is shown.
TEST(DraftScreensTest, ThePickGamesPrizeIsTheRowOfNoWins)
{
    DraftScreenWorld world;
    // Noted before the panel is shown, because showing it is what gives the prize here.
    const int coins = world.Game.Coins();
    world.UI.ShowPanel(*world.UI.GetPanel<RewardPanel>(), std::string("playerPicker:3:1"));
    world.Wait(0.5);
    const auto& rewards = world.UI.GetPanel<RewardPanel>()->Content().Rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_TRUE(std::regex_match(rewards[0] + "/" + rewards[1], std::regex("pa#(3|6):[12]/co#(9000|10000|11000)")));
    // The collect button has not been tapped, and yet the coins are already in the balance.
    EXPECT_EQ(world.Game.Coins(), coins + std::stoi(rewards[1].substr(3)));
}

// Next plays the next match: the opponent's squad with the draft, which then plays it on the
// match screen; the match's end writes its entry and shows the run again.
TEST(DraftScreensTest, NextPlaysTheNextMatchAndItsResultGoesIntoItsEntry)
{
    DraftScreenWorld world;
    world.Store.InsertIntoDraftSave(world.Data.Database->SquadFormations().front(), std::vector<Player*>(23, nullptr), 80, 90);
    // Match 1 is stored as won by 2:1, so the run goes on and match 2 is next.
    world.Store.SetDraftMatch(1, world.Store.SavedDraft()->Match[0], 2, 1);
    // A copy of the entries at this point: matches[1] is still the bare name of the opponent, with
    // no score after it.
    const auto matches = DraftStore::GetMatches(*world.Store.SavedDraft());
    world.UI.ShowView<DraftMatchesView>(true);
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("DraftMatchesView/_nextButton/Text"), "PLAY MATCH 2");
    world.TapAndWait("DraftMatchesView/_nextButton");
    ASSERT_EQ(world.View(), "MatchOpponentView");
    const auto& opponent = *world.UI.GetView<MatchOpponentView>();
    EXPECT_TRUE(opponent.IsDraft());
    EXPECT_EQ(world.TextAt("MatchOpponentView/_nameObj/_nameText"), matches[1]);

    // The match screen hands the end of the match on, the history back at the home view.
    world.UI.ResetHistoryToMainView();
    // Calls the end of match 2 directly with a 4:3 win instead of playing it. The name handed in
    // becomes the first part of the stored entry, the score following after a slash.
    DraftMatchResults(world.UI, *world.Data.Database, world.Data.Unseeded)(2, matches[1], 4, 3);
    world.Wait(0.5);
    EXPECT_EQ(world.View(), "DraftMatchesView");
    EXPECT_EQ(world.Store.SavedDraft()->Match[1], matches[1] + "/4:3");
    EXPECT_EQ(world.TextAt("DraftMatchesView/node2/_scoreText"), "4:3");
    EXPECT_EQ(world.TextAt("DraftMatchesView/_nextButton/Text"), "PLAY MATCH 3");
    // Back from the matches leads home and not to the opponent's screen, since the history was
    // reset before the result was handed on.
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.View(), "HomeView");
}

// The main menu's draft button: a new draft without a saved one, its matches with one.
TEST(DraftScreensTest, TheMainMenuOpensANewDraftOrTheSavedOnesMatches)
{
    DraftScreenWorld world;
    world.UI.AddView<MainMenuView>(world.Game, *world.Data.Database, world.Cards);
    world.UI.ShowView<MainMenuView>(false);
    world.Wait(0.5);
    world.TapAndWait("MainMenuView/_draftOfflineButton");
    EXPECT_EQ(world.View(), "DraftView");
    // Returns to the menu without having picked anything, so there is still no saved draft until
    // the next step stores one.
    world.UI.ShowPreviousView();
    world.Wait(0.5);
    world.Store.InsertIntoDraftSave(world.Data.Database->SquadFormations().front(), std::vector<Player*>(23, nullptr), 80, 90);
    world.TapAndWait("MainMenuView/_draftOfflineButton");
    EXPECT_EQ(world.View(), "DraftMatchesView");
}

}
}
