#include "MinigameTable.h"

#include "minigames/HigherOrLowerCards.h"
#include "minigames/HigherOrLowerGame.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

using Guess = HigherOrLowerGame::Guess;
using Outcome = MinigameStage::Outcome;
using Ending = MinigameEnd::Ending;

class HigherOrLowerScreen : public RecordingStage<HigherOrLowerStage> {
public:
    std::vector<Player*> Dealt;
    int Highlighted = -1;
    int Reveals = 0;
    int MovesOn = 0;

    void Deal(Player& current, Player& next, double) override { Dealt = { &current, &next }; }
    void HighlightAttribute(int attribute) override { Highlighted = attribute; }
    void RevealNext(double) override { ++Reveals; }
    void MoveOn(double) override
    {
        ++MovesOn;
        Highlighted = -1;
    }
    void PlaceNext(Player& next) override { Dealt.push_back(&next); }
};

// Outfield cards whose attributes all differ from card to card, and goalkeepers around them.
std::vector<Player> Catalogue()
{
    std::vector<Player> cards;
    for (int i = 0; i < 12; ++i) {
        cards.push_back(Card("o" + std::to_string(i), i % 2 ? "ST" : "CB", 40 + 5 * i));
        cards.push_back(Card("g" + std::to_string(i), "GK", 42 + 5 * i));
    }
    return cards;
}

class HigherOrLowerGameTest : public testing::Test {
protected:
    MinigameTable table;
    HigherOrLowerScreen screen;
    std::vector<Player> cards = Catalogue();
    HigherOrLowerGame game { screen, cards, table.Unseeded, table.Tasks };

    int Value(const Player* card) const { return HigherOrLowerCards::Value(*card, game.Attribute()); }
    Guess RightGuess() const { return Value(game.Next()) > Value(game.Current()) ? Guess::Higher : Guess::Lower; }
    Guess WrongGuess() const { return RightGuess() == Guess::Higher ? Guess::Lower : Guess::Higher; }

    // From the start to the first round: the first card grows in for a second.
    void StartGame()
    {
        game.Start();
        table.Wait(HigherOrLowerGame::DEAL_SECONDS);
        ASSERT_TRUE(screen.Record.Tappable);
    }
    // A right guess, and the 2.3 s until the next round.
    void GuessRight()
    {
        game.Answer(RightGuess());
        table.Wait(Minigame::FEEDBACK_SECONDS + HigherOrLowerGame::SLIDE_SECONDS);
        ASSERT_TRUE(screen.Record.Tappable);
    }
};

TEST_F(HigherOrLowerGameTest, AWrongFirstGuessOrATimeOverPaysNothing)
{
    struct Case {
        const char* name;
        bool timeOver;
        const char* verdict;
        Outcome outcome;
        Ending ending;
    };
    for (const Case& c : { Case { "wrong guess", false, Minigame::WRONG, Outcome::Wrong, Ending::Wrong },
                           Case { "time over", true, Minigame::TIME_UP, Outcome::TimeOver, Ending::TimeOver } }) {
        SCOPED_TRACE(c.name);
        screen = {};
        StartGame();
        if (c.timeOver)
            table.Wait(RoundTimer::ROUND_TIME + 2 * MinigameTable::FRAME);
        else
            game.Answer(WrongGuess());
        // Either way the next card slides in and shows its value, and nothing answers a tap.
        EXPECT_EQ(screen.Reveals, 1);
        EXPECT_FALSE(screen.Record.Tappable);
        EXPECT_EQ(screen.Record.Question(), c.verdict);
        EXPECT_EQ(screen.Record.Outcomes, std::vector<Outcome> { c.outcome });
        if (c.timeOver) {
            EXPECT_EQ(screen.Record.TimerLabel, "0");
            EXPECT_EQ(screen.Record.TimerFill, 0.0f);
        }
        // The verdict stays two seconds, then the game is over with no streak.
        table.Wait(Minigame::FEEDBACK_SECONDS - 0.1);
        EXPECT_TRUE(screen.Record.Ends.empty());
        table.Wait(0.1);
        ASSERT_EQ(screen.Record.Ends.size(), 1u);
        EXPECT_EQ(screen.Record.Ends[0].Streak, 0);
        EXPECT_EQ(screen.Record.Ends[0].Prize, 0);
        EXPECT_EQ(screen.Record.Ends[0].How, c.ending);
        table.Wait(5.0);
        EXPECT_EQ(screen.Record.Ends.size(), 1u);
    }
}

TEST_F(HigherOrLowerGameTest, SevenRightGuessesPayThirtyFiveHundred)
{
    StartGame();
    EXPECT_EQ(screen.Record.Streak, 0);
    EXPECT_EQ(screen.Record.Question(), HigherOrLowerGame::Question(game.Attribute()));
    for (int streak = 1; streak <= 7; ++streak) {
        Player* revealed = game.Next();
        game.Answer(RightGuess());
        EXPECT_EQ(screen.Record.Question(), Minigame::CORRECT);
        EXPECT_EQ(screen.Record.Streak, streak);
        EXPECT_EQ(screen.Record.Prize, streak * 500);
        // The revealed card is the current one from now on, and a new one comes after it.
        EXPECT_EQ(game.Current(), revealed);
        table.Wait(Minigame::FEEDBACK_SECONDS + HigherOrLowerGame::SLIDE_SECONDS);
        EXPECT_EQ(screen.MovesOn, streak);
        EXPECT_NE(game.Next(), revealed);
        EXPECT_EQ(screen.Dealt.back(), game.Next());
        EXPECT_TRUE(screen.Record.Tappable);
        EXPECT_EQ(screen.Record.TimerLabel, "15") << "each round has its fifteen seconds";
    }
    game.Answer(WrongGuess());
    table.Wait(Minigame::FEEDBACK_SECONDS);
    ASSERT_EQ(screen.Record.Ends.size(), 1u);
    EXPECT_EQ(screen.Record.Ends[0].Streak, 7);
    EXPECT_EQ(screen.Record.Ends[0].Prize, 3500);
    EXPECT_EQ(screen.Record.Ends[0].How, Ending::Wrong);
}

TEST_F(HigherOrLowerGameTest, EqualValuesAreWrongForBothButtons)
{
    struct Case {
        Guess guess;
        int current, next;
        bool right;
    };
    for (const Case& c :
         { Case { Guess::Higher, 70, 70, false }, Case { Guess::Lower, 70, 70, false }, Case { Guess::Higher, 69, 70, true },
           Case { Guess::Lower, 69, 70, false }, Case { Guess::Lower, 71, 70, true }, Case { Guess::Higher, 71, 70, false } })
        EXPECT_EQ(HigherOrLowerGame::IsRight(c.guess, c.current, c.next), c.right) << c.current << " then " << c.next;

    // Two footballers alike in every attribute: the next card is the other one all the same,
    // and whichever button is tapped, the game ends.
    cards = { Card("a", "ST", 70), Card("b", "CM", 70) };
    for (Guess guess : { Guess::Higher, Guess::Lower }) {
        screen = {};
        StartGame();
        EXPECT_NE(game.Next(), game.Current());
        game.Answer(guess);
        table.Wait(Minigame::FEEDBACK_SECONDS);
        ASSERT_EQ(screen.Record.Ends.size(), 1u);
        EXPECT_EQ(screen.Record.Ends[0].How, Ending::Wrong);
    }
}

TEST_F(HigherOrLowerGameTest, NoGoalkeeperEverTakesPartAndTheNextCardDiffersInEveryAttribute)
{
    // One footballer whose single attribute text matches the first card's: he never follows it.
    Player twin = Card("twin", "ST", 999);
    twin.Pace = "40";
    cards.push_back(twin);
    const auto allDiffer = [](const Player& a, const Player& b) {
        return a.Pace != b.Pace && a.Shoot != b.Shoot && a.Passing != b.Passing && a.Dribbling != b.Dribbling
            && a.Defending != b.Defending && a.Physical != b.Physical;
    };
    for (int run = 0; run < 30; ++run) {
        screen = {};
        StartGame();
        for (int round = 0; round < 4; ++round)
            GuessRight();
        // Each card dealt follows the one before it.
        for (std::size_t i = 0; i < screen.Dealt.size(); ++i) {
            EXPECT_NE(screen.Dealt[i]->Position, "GK");
            if (i > 0) {
                EXPECT_NE(screen.Dealt[i]->Name, screen.Dealt[i - 1]->Name);
                EXPECT_TRUE(allDiffer(*screen.Dealt[i], *screen.Dealt[i - 1]))
                    << screen.Dealt[i]->Id << " after " << screen.Dealt[i - 1]->Id;
            }
        }
        game.Reset();
    }

    // When no footballer differs in every attribute, any other outfield footballer follows.
    std::vector<Player> alike { Card("a", "ST", 70), Card("b", "GK", 60), Card("c", "ST", 70) };
    const Player& next = HigherOrLowerCards::Next(alike, alike[0], table.Unseeded);
    EXPECT_EQ(next.Id, "c");
}

TEST_F(HigherOrLowerGameTest, LeavingForfeitsTheGameWhereverItIs)
{
    // In a round, during the verdict of a right guess and during that of a wrong one.
    for (int moment = 0; moment < 3; ++moment) {
        SCOPED_TRACE(moment);
        screen = {};
        StartGame();
        if (moment == 1)
            game.Answer(RightGuess());
        if (moment == 2)
            game.Answer(WrongGuess());
        table.Wait(0.5);
        game.Reset();
        EXPECT_EQ(game.Streak(), 0);
        EXPECT_EQ(game.Prize(), 0);
        EXPECT_FALSE(game.Playing());
        EXPECT_FALSE(screen.Record.Tappable);
        EXPECT_EQ(screen.Record.Question(), "");
        EXPECT_EQ(screen.Record.TimerLabel, "15");
        EXPECT_EQ(screen.Record.TimerFill, 1.0f);
        table.Wait(RoundTimer::ROUND_TIME + 5.0);
        EXPECT_TRUE(screen.Record.Ends.empty());
        game.Answer(Guess::Higher);
        EXPECT_TRUE(screen.Record.Ends.empty());
    }
}

TEST_F(HigherOrLowerGameTest, AnswersCountOnlyWhileARoundWaitsForOne)
{
    game.Start();
    game.Answer(Guess::Higher); // the first card is still growing in
    EXPECT_EQ(screen.Reveals, 0);
    table.Wait(HigherOrLowerGame::DEAL_SECONDS);
    game.Answer(RightGuess());
    game.Answer(RightGuess());
    EXPECT_EQ(screen.Reveals, 1);
    EXPECT_EQ(game.Streak(), 1);
}

}
}
