/*
 * Checks how three cards are drawn for a round and how the game plays those rounds against a stage
 * that only records what it is told. The draw tests call the filters and the draw directly with a
 * catalogue built around their limits. The game tests start a game, answer by index and move time
 * forward through the table, because reveals, verdicts and the next round arrive only after a
 * wait. What the player would see is then read from the screen's record.
 */
#include "MinigameTable.h"

#include "minigames/GuessTheCardDraw.h"
#include "minigames/GuessTheCardGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

using Outcome = MinigameStage::Outcome;
using Ending = MinigameEnd::Ending;
using Strings = std::set<std::string>;

// The smaller sets split this one without overlap: 6 defenders and 10 others, and those 10 are 4
// midfielders and 6 attackers. A position moved between groups must be moved in each set that
// names it.
const Strings OUTFIELD { "RB", "RWB", "LB", "LWB", "CB", "CDM", "CM", "CAM", "LM", "LW", "LF", "RM", "RW", "RF", "CF", "ST" };
const Strings DEFENDERS { "RB", "RWB", "LB", "LWB", "CB", "CDM" };
const Strings MIDFIELDERS_AND_ATTACKERS { "CM", "CAM", "LM", "LW", "LF", "RM", "RW", "RF", "CF", "ST" };
const Strings MIDFIELDERS { "CM", "CAM", "LM", "RM" };
const Strings ATTACKERS { "LW", "LF", "RW", "RF", "CF", "ST" };

// Stands in for the real screen. The durations it receives are ignored, since the tests set the
// pace by waiting.
class GuessTheCardScreen : public RecordingStage<GuessTheCardStage> {
public:
    std::array<std::string, 3> Answers;
    // Points into the test's vector of cards, so it is valid only until that vector is refilled.
    Player* Shown = nullptr;
    // Gets one entry per card shown, so its length is also the number of rounds begun.
    std::vector<int> HiddenForStreak;
    int Reveals = 0;
    std::pair<int, int> Marked { -1, -1 };
    int PutAway = 0;

    void ShowAnswers(const std::array<std::string, 3>& names) override { Answers = names; }
    void ShowCard(Player& card, int streak, double) override
    {
        Shown = &card;
        HiddenForStreak.push_back(streak);
    }
    void RevealCard() override { ++Reveals; }
    void MarkAnswers(int tapped, int right) override { Marked = { tapped, right }; }
    void PutCardAway(double) override { ++PutAway; }
};

// Every position in every league the pools name and one they do not, at ratings around the
// pools' minimums.
std::vector<Player> Catalogue()
{
    // Makes 6 leagues x 17 positions x 5 ratings = 510 cards with ids of their own. Rating 76 is
    // below every minimum, while 77, 80 and 83 each sit exactly on one.
    std::vector<Player> cards;
    const char* positions[] = { "GK", "RB", "RWB", "LB", "LWB", "CB", "CDM", "CM", "CAM",
                                "LM", "LW", "LF",  "RM", "RW",  "RF", "CF",  "ST" };
    int id = 0;
    for (const char* league : { "13", "53", "31", "19", "16", "99" })
        for (const char* position : positions)
            for (int rating : { 76, 77, 80, 83, 88 }) {
                cards.push_back(Card(std::to_string(++id), position, 70, rating, league));
            }
    return cards;
}

// States the pool's rule separately from the draw, so that the two can be compared. A rating equal
// to the minimum counts as in.
bool InPool(const Player& card, const GuessTheCardDraw::Filters& filters)
{
    const auto has = [](const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    return card.Rating >= filters.MinimumRating && has(filters.Leagues, card.League) && has(filters.Positions, card.Position);
}

TEST(GuessTheCardDrawTest, ThePoolWidensAndKeepsToOneGroupOfPositionsAsTheStreakGrows)
{
    Random unseeded(5);
    struct Case {
        std::vector<int> streaks;
        int minimumRating;
        std::vector<std::string> leagues;
        std::vector<Strings> groups;
    };
    // The streaks sit on both sides of each change: 2 and 3, then 7 and 8. The value 30 shows that
    // the last step goes on.
    for (const Case& c : { Case { { 0, 1, 2 }, 83, { "13", "53" }, { OUTFIELD } },
                           Case { { 3, 5, 7 }, 80, { "13", "53", "31" }, { DEFENDERS, MIDFIELDERS_AND_ATTACKERS } },
                           Case { { 8, 12, 30 }, 77, { "13", "53", "31", "19", "16" }, { DEFENDERS, MIDFIELDERS, ATTACKERS } } })
        for (int streak : c.streaks) {
            SCOPED_TRACE(streak);
            std::set<Strings> drawn;
            // Sixty draws make it very unlikely that one of three equally likely groups never
            // appears.
            for (int i = 0; i < 60; ++i) {
                const GuessTheCardDraw::Filters filters = GuessTheCardDraw::For(streak, unseeded);
                EXPECT_EQ(filters.MinimumRating, c.minimumRating);
                EXPECT_EQ(filters.Leagues, c.leagues);
                // Turning the list into a set lets it be compared in any order, but would also
                // hide a position listed twice, so the sizes are compared too.
                const Strings positions(filters.Positions.begin(), filters.Positions.end());
                EXPECT_EQ(positions.size(), filters.Positions.size());
                EXPECT_NE(std::find(c.groups.begin(), c.groups.end(), positions), c.groups.end());
                drawn.insert(positions);
            }
            EXPECT_EQ(drawn.size(), c.groups.size()) << "each group as likely, so each comes up";
        }
}

TEST(GuessTheCardDrawTest, ThreeDifferentCardsOfThePoolAndNothingElse)
{
    Random unseeded(9);
    std::vector<Player> cards = Catalogue();
    std::set<std::string> seen;
    for (int streak : { 0, 4, 9 })
        for (int i = 0; i < 50; ++i) {
            const auto filters = GuessTheCardDraw::For(streak, unseeded);
            const auto drawn = GuessTheCardDraw::Draw(cards, filters, unseeded);
            // The set holds pointers, so a card drawn twice would leave fewer than three entries.
            EXPECT_EQ(std::set<Player*>(drawn.begin(), drawn.end()).size(), 3u);
            for (Player* card : drawn) {
                EXPECT_TRUE(InPool(*card, filters)) << card->Id;
                seen.insert(card->Id);
            }
        }
    // At streak 0 only 64 cards qualify (2 leagues x 16 positions x 2 ratings), so passing 100
    // needs the wider pools as well.
    EXPECT_GT(seen.size(), 100u) << "the order is random over the whole pool";

    // The third card's 60 is under the minimum of 83 for streak 0, so three cards cannot be found
    // and the draw must throw.
    std::vector<Player> two { Card("1", "ST", 70, 90), Card("2", "ST", 70, 90), Card("3", "ST", 70, 60) };
    EXPECT_THROW(GuessTheCardDraw::Draw(two, GuessTheCardDraw::For(0, unseeded), unseeded), std::logic_error);
}

class GuessTheCardGameTest : public testing::Test {
protected:
    MinigameTable table;
    GuessTheCardScreen screen;
    std::vector<Player> cards = Catalogue();
    // Must stay last: members are built in order of declaration, and the game is given the ones
    // above. Tests later refill cards and clear screen in place, and the game works with the new
    // contents.
    GuessTheCardGame game { screen, cards, table.Unseeded, table.Tasks };

    // Has to be called before answering, while the round's cards are still the current ones. Gives
    // -1, which is no valid answer, if all three are right.
    int WrongIndex() const
    {
        for (int i = 0; i < 3; ++i)
            if (!game.IsRight(i))
                return i;
        return -1;
    }
    // A failed ASSERT here leaves only this helper, and the calling test runs on.
    void StartGame()
    {
        game.Start();
        table.Wait(GuessTheCardGame::CARD_SECONDS);
        ASSERT_TRUE(screen.Record.Tappable);
    }
    // A right answer and the 2.6 s until the next round's answers open.
    void AnswerRight()
    {
        game.Answer(game.RightIndex());
        // One card time for the reveal, then the verdict, then two more for the old card to leave
        // and the next to come in.
        table.Wait(GuessTheCardGame::CARD_SECONDS + Minigame::FEEDBACK_SECONDS + 2 * GuessTheCardGame::CARD_SECONDS);
        ASSERT_TRUE(screen.Record.Tappable);
    }
};

TEST_F(GuessTheCardGameTest, ARoundShowsTheRightCardUnderItsNameAmongThreeHiddenForTheStreak)
{
    game.Start();
    EXPECT_EQ(screen.Record.Streak, 0);
    EXPECT_EQ(screen.Record.Question(), GuessTheCardGame::QUESTION);
    EXPECT_EQ(screen.Shown, game.Cards()[static_cast<std::size_t>(game.RightIndex())]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen.Answers[static_cast<std::size_t>(i)], game.Cards()[static_cast<std::size_t>(i)]->Name);
    // The answers open once the card has come in.
    EXPECT_FALSE(screen.Record.Tappable);
    table.Wait(GuessTheCardGame::CARD_SECONDS);
    EXPECT_TRUE(screen.Record.Tappable);
    for (int streak = 1; streak <= 8; ++streak)
        AnswerRight();
    // Eight right answers make nine rounds, and the ninth card is still on show, so only eight
    // were put away.
    EXPECT_EQ(screen.HiddenForStreak, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(screen.PutAway, 8);

    // The right index is drawn anew each round.
    std::set<int> rightIndices;
    for (int i = 0; i < 30; ++i) {
        AnswerRight();
        rightIndices.insert(game.RightIndex());
    }
    EXPECT_EQ(rightIndices, (std::set<int> { 0, 1, 2 }));
}

TEST_F(GuessTheCardGameTest, PositionsByStreak)
{
    // The first rounds: every outfield position comes up, never a goalkeeper; from streak 3
    // each round keeps to defenders, or to midfielders and attackers.
    Strings firstRounds;
    std::set<Strings> laterRounds;
    for (int run = 0; run < 40; ++run) {
        // Clears the record but keeps the same object, so the game goes on reporting to it.
        screen = {};
        StartGame();
        for (int streak = 0; streak <= 5; ++streak) {
            Strings positions;
            for (Player* card : game.Cards())
                positions.insert(card->Position);
            if (streak < 3) {
                firstRounds.insert(positions.begin(), positions.end());
            } else {
                // A round has three cards and so at most three positions, which is why this asks
                // for a subset and not for equality. std::includes needs sorted ranges, which
                // std::set provides.
                const bool defenders = std::includes(DEFENDERS.begin(), DEFENDERS.end(), positions.begin(), positions.end());
                const bool others = std::includes(MIDFIELDERS_AND_ATTACKERS.begin(), MIDFIELDERS_AND_ATTACKERS.end(),
                                                  positions.begin(), positions.end());
                EXPECT_TRUE(defenders || others);
                laterRounds.insert(defenders ? DEFENDERS : MIDFIELDERS_AND_ATTACKERS);
            }
            AnswerRight();
        }
        game.Reset();
    }
    EXPECT_EQ(firstRounds, OUTFIELD);
    EXPECT_EQ(laterRounds.size(), 2u);
}

TEST_F(GuessTheCardGameTest, ATimeOverLeavesTheCardHiddenAWrongAnswerRevealsIt)
{
    struct Case {
        const char* name;
        bool timeOver;
        int reveals;
        const char* verdict;
        Outcome outcome;
        Ending ending;
    };
    for (const Case& c : { Case { "wrong answer", false, 1, Minigame::WRONG, Outcome::Wrong, Ending::Wrong },
                           Case { "time over", true, 0, Minigame::TIME_UP, Outcome::TimeOver, Ending::TimeOver } }) {
        SCOPED_TRACE(c.name);
        screen = {};
        StartGame();
        // One right answer first, so that the end must still report a streak of 1 and its prize of
        // 500.
        AnswerRight();
        if (c.timeOver) {
            // Two frames beyond the round time make sure that the timer has run out.
            table.Wait(RoundTimer::ROUND_TIME + 2 * MinigameTable::FRAME);
        } else {
            const int wrong = WrongIndex();
            game.Answer(wrong);
            EXPECT_EQ(screen.Marked, std::make_pair(wrong, game.RightIndex()));
            // The card is revealed at once; the verdict comes a moment later.
            EXPECT_EQ(screen.Record.Question(), "");
            table.Wait(GuessTheCardGame::CARD_SECONDS);
        }
        EXPECT_EQ(screen.Reveals, c.reveals + 1) << "the right answer before revealed the card once";
        EXPECT_FALSE(screen.Record.Tappable);
        EXPECT_EQ(screen.Record.Question(), c.verdict);
        // Only the last outcome is compared, because the right answer before it left one too.
        EXPECT_EQ(screen.Record.Outcomes.back(), c.outcome);
        table.Wait(Minigame::FEEDBACK_SECONDS);
        ASSERT_EQ(screen.Record.Ends.size(), 1u);
        EXPECT_EQ(screen.Record.Ends[0].Streak, 1);
        EXPECT_EQ(screen.Record.Ends[0].Prize, 500);
        EXPECT_EQ(screen.Record.Ends[0].How, c.ending);
    }
}

TEST_F(GuessTheCardGameTest, TwoRightAnswersPayAThousand)
{
    StartGame();
    AnswerRight();
    AnswerRight();
    EXPECT_EQ(screen.Record.Streak, 2);
    EXPECT_EQ(screen.Record.Prize, 1000);
    game.Answer(WrongIndex());
    table.Wait(GuessTheCardGame::CARD_SECONDS + Minigame::FEEDBACK_SECONDS);
    ASSERT_EQ(screen.Record.Ends.size(), 1u);
    EXPECT_EQ(screen.Record.Ends[0].Streak, 2);
    EXPECT_EQ(screen.Record.Ends[0].Prize, 1000);
}

TEST_F(GuessTheCardGameTest, TwoCardsOfOneFootballerMakeBothOfHisNamesRight)
{
    // Three cards in the pool, two of them one footballer in two qualities.
    cards = { Card("1", "ST", 70, 90), Card("2", "ST", 70, 90), Card("1", "ST", 70, 91) };
    cards[2].ClassId = "special";
    // The first and third card share an id and keep one name. This one gets another, so a round
    // has two right answers or one, depending on which card is drawn as right.
    cards[1].Name = "Somebody Else";
    for (int run = 0; run < 20; ++run) {
        screen = {};
        StartGame();
        for (int i = 0; i < 3; ++i) {
            const Player* card = game.Cards()[static_cast<std::size_t>(i)];
            const Player* right = game.Cards()[static_cast<std::size_t>(game.RightIndex())];
            EXPECT_EQ(game.IsRight(i), card->Name == right->Name) << i;
        }
        game.Reset();
    }
}

TEST_F(GuessTheCardGameTest, LeavingForfeitsTheGame)
{
    StartGame();
    AnswerRight();
    game.Answer(WrongIndex());
    // Stops between the answer and the end of the game, while the end is still to come.
    table.Wait(1.0);
    game.Reset();
    // Long enough for that pending end to arrive if Reset had not cancelled it.
    table.Wait(5.0);
    EXPECT_TRUE(screen.Record.Ends.empty());
    EXPECT_EQ(game.Streak(), 0);
    EXPECT_FALSE(screen.Record.Tappable);
    EXPECT_EQ(screen.Record.Question(), "");
}

}
}
