/*
 * Runs higher or lower round by round over a current and a next card. Start deals both and
 * FirstRound waits for them; StartRound then draws the attribute and opens the answers. Answer
 * compares the two values and runs Guessed, which ends the game or makes the next card the current
 * one, fetches another and calls StartRound again. When time is up, TimeOver shows the next card
 * and finishes.
 */
#include "minigames/HigherOrLowerGame.h"

#include "core/Random.h"
#include "minigames/HigherOrLowerCards.h"

namespace korvel {

HigherOrLowerGame::HigherOrLowerGame(HigherOrLowerStage& stage, std::vector<Player>& catalogue, Random& unseeded,
                                     TaskScheduler& tasks)
    : Minigame(stage, tasks), _stage(stage), _catalogue(catalogue), _unseeded(unseeded)
{
}

void HigherOrLowerGame::Start()
{
    Reset();
    BeginGame();
    _current = &HigherOrLowerCards::First(_catalogue, _unseeded);
    _next = &HigherOrLowerCards::Next(_catalogue, *_current, _unseeded);
    _stage.Deal(*_current, *_next, DEAL_SECONDS);
    Run(FirstRound());
}

void HigherOrLowerGame::Answer(Guess guess)
{
    if (!AnswersOpen())
        return;
    StopClock();
    OpenAnswers(false);
    _stage.ShowQuestion("");
    _stage.RevealNext(SLIDE_SECONDS);
    // Worked out before Guessed runs, because Guessed makes _current and _next the same card.
    const bool right = IsRight(guess, HigherOrLowerCards::Value(*_current, _attribute),
                               HigherOrLowerCards::Value(*_next, _attribute));
    Run(Guessed(right));
}

void HigherOrLowerGame::Reset()
{
    Minigame::Reset();
    // _attribute keeps its last value, which stays a valid index for a screen that reads it after
    // the reset.
    _current = nullptr;
    _next = nullptr;
}

bool HigherOrLowerGame::IsRight(Guess guess, int currentValue, int nextValue)
{
    return guess == Guess::Higher ? currentValue < nextValue : nextValue < currentValue;
}

std::string HigherOrLowerGame::Question(int attribute)
{
    return std::string("will the next players <color=yellow>")
        + HigherOrLowerCards::LABELS.at(static_cast<std::size_t>(attribute)) + "</color> be higher or lower?";
}

void HigherOrLowerGame::StartRound()
{
    StartClock();
    // Drawn before the highlight, since the view reads it back through Attribute() to fill in the
    // label and value.
    _attribute = _unseeded.Range(0, HigherOrLowerCards::ATTRIBUTES - 1);
    _stage.HighlightAttribute(_attribute);
    _stage.ShowQuestion(Question(_attribute));
    OpenAnswers(true);
}

Task HigherOrLowerGame::FirstRound()
{
    co_await Delay(DEAL_SECONDS);
    StartRound();
}

Task HigherOrLowerGame::Guessed(bool right)
{
    if (!right) {
        _stage.ShowQuestion(WRONG);
        _stage.ShowOutcome(Outcome::Wrong);
        co_await Finish(MinigameEnd::Ending::Wrong);
        co_return;
    }
    // The revealed card is the current one from here on.
    _current = _next;
    StreakUp();
    _stage.ShowQuestion(CORRECT);
    _stage.ShowOutcome(Outcome::Right);
    co_await Delay(FEEDBACK_SECONDS);
    _stage.MoveOn(SLIDE_SECONDS);
    // The slide has to end first: PlaceNext reuses the slot of the card that is leaving and would
    // cut its movement short.
    co_await Delay(SLIDE_SECONDS);
    _next = &HigherOrLowerCards::Next(_catalogue, *_current, _unseeded);
    _stage.PlaceNext(*_next);
    StartRound();
}

void HigherOrLowerGame::TimeOver()
{
    _stage.ShowQuestion(TIME_UP);
    _stage.ShowOutcome(Outcome::TimeOver);
    OpenAnswers(false);
    // The cards slide apart as after a guess, showing what the next card was.
    _stage.RevealNext(SLIDE_SECONDS);
    Run(Finish(MinigameEnd::Ending::TimeOver));
}

}
