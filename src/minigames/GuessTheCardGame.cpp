/*
 * Runs the game as a chain of tasks. Start runs Round, which draws the cards, shows one and opens
 * the answers; Answer closes them again and hands its verdict to Answered, which either finishes
 * the game or goes on to another Round. TimeOver is the other way out. A tap is judged by _cards
 * and _rightIndex, both set in Round.
 */
#include "minigames/GuessTheCardGame.h"

#include "core/Random.h"

namespace korvel {

GuessTheCardGame::GuessTheCardGame(GuessTheCardStage& stage, std::vector<Player>& catalogue, Random& unseeded,
                                   TaskScheduler& tasks)
    : Minigame(stage, tasks), _stage(stage), _catalogue(catalogue), _unseeded(unseeded)
{
}

void GuessTheCardGame::Start()
{
    Reset();
    BeginGame();
    Run(Round());
}

void GuessTheCardGame::Answer(int index)
{
    // A second tap in the same round stops here, since the first one closes the answers below.
    if (!AnswersOpen() || index < 0 || index >= GuessTheCardDraw::CARDS)
        return;
    StopClock();
    OpenAnswers(false);
    _stage.ShowQuestion("");
    _stage.RevealCard();
    _stage.MarkAnswers(index, _rightIndex);
    Run(Answered(IsRight(index)));
}

void GuessTheCardGame::Reset()
{
    Minigame::Reset();
    _cards = {};
    _rightIndex = 0;
}

bool GuessTheCardGame::IsRight(int index) const
{
    // Both are null before the first round, which makes the answer wrong; an index outside 0 to 2
    // throws.
    const Player* tapped = _cards.at(static_cast<std::size_t>(index));
    const Player* right = _cards.at(static_cast<std::size_t>(_rightIndex));
    return tapped && right && (index == _rightIndex || tapped->Name == right->Name);
}

Task GuessTheCardGame::Round()
{
    StartClock();
    _stage.ShowQuestion(QUESTION);
    _cards = GuessTheCardDraw::Draw(_catalogue, GuessTheCardDraw::For(Streak(), _unseeded), _unseeded);
    _rightIndex = _unseeded.Range(0, GuessTheCardDraw::CARDS - 1);
    _stage.ShowAnswers({ _cards[0]->Name, _cards[1]->Name, _cards[2]->Name });
    _stage.ShowCard(*_cards[static_cast<std::size_t>(_rightIndex)], Streak(), CARD_SECONDS);
    // The answers open once the card has come in.
    co_await Delay(CARD_SECONDS);
    OpenAnswers(true);
}

Task GuessTheCardGame::Answered(bool right)
{
    co_await Delay(CARD_SECONDS);
    if (!right) {
        _stage.ShowQuestion(WRONG);
        _stage.ShowOutcome(Outcome::Wrong);
        co_await Finish(MinigameEnd::Ending::Wrong);
        co_return;
    }
    // Raised before the next Round, which picks its pool by it: going from 2 to 3 lowers the
    // minimum rating from 83 to 80.
    StreakUp();
    _stage.ShowQuestion(CORRECT);
    _stage.ShowOutcome(Outcome::Right);
    co_await Delay(FEEDBACK_SECONDS);
    _stage.PutCardAway(CARD_SECONDS);
    co_await Delay(CARD_SECONDS);
    // Ends when the answers open, so rounds do not pile up inside each other.
    co_await Round();
}

void GuessTheCardGame::TimeOver()
{
    // The card stays hidden: the player does not learn who it was.
    _stage.ShowQuestion(TIME_UP);
    _stage.ShowOutcome(Outcome::TimeOver);
    OpenAnswers(false);
    Run(Finish(MinigameEnd::Ending::TimeOver));
}

}
