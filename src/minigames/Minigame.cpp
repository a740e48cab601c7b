/*
 * Keeps one game's streak and prize, runs the round's countdown as a scheduler task and passes
 * every change to the stage. Run holds the game's steps in one handle and StartClock the countdown
 * in another, so Reset can cancel both before it clears the state.
 */
#include "minigames/Minigame.h"

#include "core/TaskScheduler.h"

namespace korvel {

Minigame::Minigame(MinigameStage& stage, TaskScheduler& tasks) : _stage(stage), _tasks(tasks) { }

void Minigame::Reset()
{
    _sequence.Cancel();
    _countdown.Cancel();
    _streak = 0;
    _prize = 0;
    _timer.Reset();
    _stage.ShowTimer(_timer.Label(), _timer.Fill());
    OpenAnswers(false);
    _stage.ShowQuestion("");
}

std::string Minigame::RewardText(int prize)
{
    return "Reward: <b>" + std::to_string(prize) + " </b><sprite=0>";
}

std::string Minigame::StreakText(int streak)
{
    return "Streak: <b>" + std::to_string(streak) + "</b>";
}

void Minigame::BeginGame()
{
    _streak = 0;
    _prize = 0;
    _stage.ShowStreak(_streak, _prize);
}

void Minigame::StartClock()
{
    // The timer must run before the task starts, because CountDown ends as soon as it finds it
    // stopped.
    _timer.Restart();
    _stage.ShowTimer(_timer.Label(), _timer.Fill());
    _countdown = _tasks.Start(CountDown());
}

void Minigame::StopClock()
{
    _timer.Stop();
    _countdown.Cancel();
}

void Minigame::OpenAnswers(bool open)
{
    _answersOpen = open;
    _stage.SetAnswersTappable(open);
}

void Minigame::StreakUp()
{
    ++_streak;
    // Recomputed from the whole streak, so a third right answer makes the prize 3 * 500 = 1500.
    _prize = _streak * PRIZE_PER_STREAK;
    _stage.ShowStreak(_streak, _prize);
}

void Minigame::Run(Task steps)
{
    _sequence = _tasks.Start(std::move(steps));
}

Task Minigame::Finish(MinigameEnd::Ending ending)
{
    co_await Delay(FEEDBACK_SECONDS);
    const MinigameEnd end { .Streak = _streak, .Prize = _prize, .How = ending };
    _stage.GameOver(end);
}

Task Minigame::CountDown()
{
    const Clock& clock = _tasks.GetClock();
    double last = clock.Now();
    while (_timer.Running()) {
        co_await NextFrame();
        const double now = clock.Now();
        // Tick returns true once and stops the timer, so TimeOver is called once and the loop
        // ends.
        const bool over = _timer.Tick(now - last);
        last = now;
        _stage.ShowTimer(_timer.Label(), _timer.Fill());
        if (over)
            TimeOver();
    }
}

}
