/*
 * Plays both minigames through their screens, tapping the buttons a player would and reading back
 * titles, panels, coins and settings. The helpers look into the running game to find a right or a
 * wrong button, so a test can build a streak without knowing which cards were dealt. After each
 * answer the test waits through the feedback and the change of cards before it looks up the next
 * one, because the lookup reads the current round. Cases in a loop share one world, so each must
 * end at the minigames menu with its panel closed.
 */
#include "MinigameScreenWorld.h"

#include "data/SettingsKeys.h"
#include "minigames/FrostedCovers.h"
#include "minigames/HigherOrLowerCards.h"
#include "minigames/MinigamePayout.h"
#include "progress/RewardObjectController.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;
using Guess = HigherOrLowerGame::Guess;

class MinigameScreensTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so coins and counts start fresh there, while the
    // content package is built once and shared.
    MinigameScreenWorld world;

    // The higher or lower button that wins the round, or loses it.
    std::string Answer(bool right)
    {
        const HigherOrLowerGame& game = world.HigherOrLower().Game();
        const int current = HigherOrLowerCards::Value(*game.Current(), game.Attribute());
        const int next = HigherOrLowerCards::Value(*game.Next(), game.Attribute());
        // A tie would count as lower here, but the test content has none: the same attribute
        // differs by 3 from one card to the next, such as a Pace of 33 on the first card and 36 on
        // the second.
        const bool higherWins = next > current;
        // The comparison turns the choice round when a wrong answer is wanted. With 33 showing and
        // 36 next, higher wins: option0 is the right answer and option1 the wrong one. With the
        // two swapped, so are the buttons.
        return std::string("HigherOrLowerMinigameView/") + (higherWins == right ? "option0" : "option1");
    }
    void OpenHigherOrLower()
    {
        // The extra tenth of a second carries the wait past the deal, so the first round is ready
        // to be answered.
        world.TapAndWait("MinigamesView/_higherOrLowerButton", HigherOrLowerGame::DEAL_SECONDS + 0.1);
        ASSERT_EQ(world.View(), "HigherOrLowerMinigameView");
    }
    void OpenGuessCard()
    {
        world.TapAndWait("MinigamesView/_guessCardButton", GuessTheCardGame::CARD_SECONDS + 0.1);
        ASSERT_EQ(world.View(), "GuessCardMinigameView");
    }
    std::string GuessCardAnswer(bool right)
    {
        const GuessTheCardGame& game = world.GuessCard().Game();
        // The first button of the wanted kind is taken. For a wrong answer that is option0, or
        // option1 when option0 holds the right card.
        for (int i = 0; i < 3; ++i)
            if (game.IsRight(i) == right)
                return "GuessCardMinigameView/option" + std::to_string(i);
        return "";
    }
};

TEST_F(MinigameScreensTest, TheMenuOpensEachGameAndBackLeadsToIt)
{
    EXPECT_EQ(world.Title(), MinigamesView::TITLE);
    struct Case {
        const char* tile;
        const char* view;
    };
    // Neither game is answered here, so both show a reward and a streak of zero, and going back
    // brings the menu's own title again. Opening alone is enough to count a start, which gives the
    // 2 checked after the loop.
    for (const Case& c : { Case { "MinigamesView/_higherOrLowerButton", HigherOrLowerMinigameView::NAME },
                           Case { "MinigamesView/_guessCardButton", GuessCardMinigameView::NAME } }) {
        world.TapAndWait(c.tile);
        EXPECT_EQ(world.View(), c.view);
        EXPECT_EQ(world.Title(), "Reward: <b>0 </b><sprite=0>");
        EXPECT_EQ(world.Subtitle(), "Streak: <b>0</b>");
        world.TapAndWait("TopMenu/LeftButton/Button");
        EXPECT_EQ(world.View(), MinigamesView::NAME);
        EXPECT_EQ(world.Title(), MinigamesView::TITLE);
    }
    EXPECT_EQ(world.Setting(SettingsKeys::TIMES_PLAYED_MINIGAME), 2) << "each game start counts";
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.View(), "HomeView");
}

TEST_F(MinigameScreensTest, AFirstRoundLossWarnsAndAStreakOpensTheRewardPanelWithItsCoinsGivenOnce)
{
    struct Case {
        int rightGuesses;
        Strings panels;
        int coins;
    };
    // Two right answers at 500 coins each make the 1000 of the second case. The first case loses
    // at once, so it gets the warning and no coins.
    for (const Case& c : { Case { 0, { "WarningPanel" }, 0 }, Case { 2, { "RewardPanel" }, 1000 } }) {
        SCOPED_TRACE(c.rightGuesses);
        const int before = world.Game.Coins();
        OpenHigherOrLower();
        for (int i = 0; i < c.rightGuesses; ++i) {
            // The short wait stops while the verdict still stands in the question text. The longer
            // one below then runs through the feedback and the slide, so the next answer is taken
            // from the new pair of cards.
            world.TapAndWait(Answer(true), 0.1);
            EXPECT_EQ(world.TextAt("HigherOrLowerMinigameView/question/_questionText"), Minigame::CORRECT);
            world.Wait(Minigame::FEEDBACK_SECONDS + HigherOrLowerGame::SLIDE_SECONDS);
        }
        EXPECT_EQ(world.Title(), Minigame::RewardText(500 * c.rightGuesses));
        EXPECT_EQ(world.Subtitle(), Minigame::StreakText(c.rightGuesses));
        world.TapAndWait(Answer(false), 0.1);
        EXPECT_EQ(world.TextAt("HigherOrLowerMinigameView/question/_questionText"), Minigame::WRONG);
        // The verdict is shown for its full time before the game closes and the payout comes, so
        // the menu and the panel can only be checked after this wait.
        world.Wait(Minigame::FEEDBACK_SECONDS + 0.3);

        EXPECT_EQ(world.View(), MinigamesView::NAME);
        EXPECT_EQ(world.Panels(), c.panels);
        // The coins are already in the account while the reward panel is still open. Collecting
        // must therefore leave the same difference, which is checked again after the tap.
        EXPECT_EQ(world.Game.Coins() - before, c.coins);
        if (c.coins == 0) {
            EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), MinigamePayout::BETTER_LUCK);
            world.TapAndWait("WarningPanel/_closeButton");
        } else {
            EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "higher or lower");
            EXPECT_EQ(world.TextAt("RewardPanel/_descriptionText"), "you had streak of:\n<color=#ffff00ff>2</color>");
            EXPECT_EQ(world.UI.GetPanel<RewardPanel>()->Content().Rewards, Strings { "co#1000" });
            world.TapAndWait("RewardPanel/_collectButton");
            EXPECT_EQ(world.Game.Coins() - before, c.coins) << "the panel gives nothing again";
            EXPECT_EQ(world.TextAt("TopMenu/CoinsText"), CoinsText(world.Game.Coins()));
        }
    }
}

TEST_F(MinigameScreensTest, LeavingInTheMiddleOfAGameForfeitsIt)
{
    for (const char* leave : { "TopMenu/LeftButton/Button", "key back" }) {
        SCOPED_TRACE(leave);
        OpenHigherOrLower();
        // One right answer first puts 500 coins at stake, so a payout that came in spite of
        // leaving would show in the coins and as a panel.
        world.TapAndWait(Answer(true), 0.1);
        world.Wait(Minigame::FEEDBACK_SECONDS + HigherOrLowerGame::SLIDE_SECONDS);
        world.TapAndWait(Answer(false), 0.5);
        // The verdict shows, the payout has not come yet: back now forfeits the streak.
        if (std::string(leave) == "key back")
            world.Engine.GetInput().PressKey(InputKey::Back);
        else
            world.Tap(leave);
        // This waits past the moment when the payout would have come, so that a late one would be
        // noticed.
        world.Wait(Minigame::FEEDBACK_SECONDS + 1.0);
        EXPECT_EQ(world.View(), MinigamesView::NAME);
        EXPECT_TRUE(world.Panels().empty());
        // Both passes compare with the starting coins, as the first one must not have paid
        // anything either.
        EXPECT_EQ(world.Game.Coins(), GameManager::STARTING_COINS);
        EXPECT_EQ(world.HigherOrLower().Game().Streak(), 0);
        EXPECT_FALSE(world.HigherOrLower().Game().Playing());
    }
}

TEST_F(MinigameScreensTest, AfterFifteenStartsAWrongAnswerShowsAnInterstitialButATimeOverNever)
{
    struct Case {
        const char* name;
        bool timeOver;
        bool interstitial;
        int startsAfter;
    };
    for (const Case& c : { Case { "time over", true, false, 15 }, Case { "wrong answer", false, true, 0 } }) {
        SCOPED_TRACE(c.name);
        // Opening the game counts one more start, so 14 becomes the 15 that is needed. Setting it
        // in each pass keeps the cases independent of what the one before left in the store.
        Set(*world.Data.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME, 14);
        OpenGuessCard();
        // A streak of one is needed in both cases, since a game without any prize shows no
        // interstitial. It also gives the 500 coins expected in the reward panel.
        world.TapAndWait(GuessCardAnswer(true), 0.1);
        world.Wait(GuessTheCardGame::CARD_SECONDS + Minigame::FEEDBACK_SECONDS + 2 * GuessTheCardGame::CARD_SECONDS);
        if (c.timeOver)
            world.Wait(RoundTimer::ROUND_TIME + 0.1);
        else
            world.TapAndWait(GuessCardAnswer(false), GuessTheCardGame::CARD_SECONDS + 0.05);
        world.Wait(Minigame::FEEDBACK_SECONDS);
        EXPECT_EQ(world.Ads.FullScreenShown(), c.interstitial);
        EXPECT_EQ(world.Setting(SettingsKeys::TIMES_PLAYED_MINIGAME), c.startsAfter);
        EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
        EXPECT_EQ(world.UI.GetPanel<RewardPanel>()->Content().Rewards, Strings { "co#500" });
        world.UI.HidePanel(*world.UI.GetPanel<RewardPanel>());
        world.Wait(HouseAdvertising::COUNTDOWN_SECONDS + 0.5);
        // The ad can be closed only after its countdown. In the time-over case there is no ad, so
        // nothing is found and the tap is skipped.
        if (Node* close = world.Engine.Root().Find("AdInterstitial/_closeButton")) {
            world.Engine.Root().UpdateLayout();
            EXPECT_TRUE(world.Engine.GetInput().Tap(*close));
        }
        world.Wait(0.5);
        EXPECT_FALSE(world.Ads.FullScreenShown());
    }
}

TEST_F(MinigameScreensTest, FromStreakSevenTheCardHidesFaceNameAndThreeOfFourDetailsUnderFrost)
{
    struct Case {
        const char* name;
        bool timeOver;
        // Whether the card is revealed once the round is over.
        bool revealed;
    };
    for (const Case& c : { Case { "time over", true, false }, Case { "wrong answer", false, true } }) {
        SCOPED_TRACE(c.name);
        OpenGuessCard();
        // Seven right answers bring the streak to 7, where the covers checked below apply, and the
        // prize to 7 times 500, or 3500 coins.
        for (int streak = 0; streak < 7; ++streak) {
            world.TapAndWait(GuessCardAnswer(true), 0.1);
            world.Wait(GuessTheCardGame::CARD_SECONDS + Minigame::FEEDBACK_SECONDS + 2 * GuessTheCardGame::CARD_SECONDS);
        }
        ASSERT_EQ(world.GuessCard().Game().Streak(), 7);
        PlayerController& card = world.GuessCard().Card();
        const FrostedCovers& covers = world.GuessCard().Covers();
        // Reads the card at the moment of the call, so the same check serves during the round and
        // again after its end.
        const auto hidden = [&](const char* part) { return card.Find(part)->Opacity() == 0.0f; };
        EXPECT_TRUE(hidden("face"));
        EXPECT_TRUE(hidden("name"));
        // Each hidden part adds one to the sum, so 3 means that exactly one of the four details is
        // left to guess from. Which one it is does not matter to the test.
        EXPECT_EQ(hidden("club") + hidden("nation") + hidden("position") + hidden("rating"), 3);
        // The attribute groups are counted the same way. Between one and three of the six may be
        // hidden, so the test holds a range, not a fixed number.
        int attributes = 0;
        for (const char* group : { "rest/pac", "rest/sho", "rest/pas", "rest/dri", "rest/def", "rest/phy" })
            attributes += hidden(group);
        EXPECT_GE(attributes, 1);
        EXPECT_LE(attributes, 3);
        // Every hidden part lies under frost, nothing shown does.
        for (const char* part : { "face", "name", "club", "nation", "position", "rating" })
            EXPECT_EQ(covers.CoverOpacity(part), hidden(part) ? 1.0f : 0.0f) << part;

        if (c.timeOver)
            world.Wait(RoundTimer::ROUND_TIME + 0.1);
        else
            world.TapAndWait(GuessCardAnswer(false), GuessTheCardGame::CARD_SECONDS + 0.05);
        EXPECT_EQ(world.TextAt("GuessCardMinigameView/question/_questionText"), c.timeOver ? Minigame::TIME_UP : Minigame::WRONG);
        // A wrong answer uncovers the card and takes the frost off the face, while a time over
        // leaves both as they were. This has to be read before the feedback ends and the game
        // closes.
        EXPECT_EQ(!hidden("face") && !hidden("name"), c.revealed);
        EXPECT_EQ(covers.CoverOpacity("face"), c.revealed ? 0.0f : 1.0f);
        world.Wait(Minigame::FEEDBACK_SECONDS);
        EXPECT_EQ(world.UI.GetPanel<RewardPanel>()->Content().Rewards, Strings { "co#3500" });
        // Collecting closes the panel, so the next pass can open the game from the menu again.
        world.TapAndWait("RewardPanel/_collectButton");
    }
}

}
}
