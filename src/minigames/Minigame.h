#pragma once
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "minigames/MinigameStage.h"
#include "minigames/RoundTimer.h"

#include <string>

namespace korvel {

class TaskScheduler;

// What both minigames share: the streak and its prize, the round's clock on the frame loop's
// time, the answers opened and closed, the end after a wrong answer or a time-over, and the
// reset that forfeits a game when its screen goes. The waits run as tasks on the scheduler,
// so a test drives a game by moving the clock.
class Minigame {
public:
    using Outcome = MinigameStage::Outcome;

    static constexpr int PRIZE_PER_STREAK = 500;
    // How long the verdict stays before the game goes on or ends.
    static constexpr double FEEDBACK_SECONDS = 2.0;
    static constexpr const char* CORRECT = "correct!";
    static constexpr const char* WRONG = "wrong!";
    static constexpr const char* TIME_UP = "time's up!";

    virtual ~Minigame() = default;
    Minigame(const Minigame&) = delete;
    Minigame& operator=(const Minigame&) = delete;

    int Streak() const { return _streak; }
    int Prize() const { return _prize; }
    const RoundTimer& Timer() const { return _timer; }
    // Whether an answer is taken now.
    bool AnswersOpen() const { return _answersOpen; }
    // Whether a game is under way (from its start until it is over or reset).
    bool Playing() const { return _sequence.Running() || _countdown.Running(); }

    // The screen is going: the game stops where it is, without a payout; streak and prize 0,
    // the clock stopped and full, the answers closed, the question empty.
    virtual void Reset();

    // The top bar's texts: "Reward: <b>" prize " </b><sprite=0>" and "Streak: <b>" streak "</b>".
    static std::string RewardText(int prize);
    static std::string StreakText(int streak);

protected:
    Minigame(MinigameStage& stage, TaskScheduler& tasks);

    // A new game: streak and prize 0 on the screen.
    void BeginGame();
    // The round's clock: full and running until StopClock or the time is over (TimeOver).
    void StartClock();
    void StopClock();
    void OpenAnswers(bool open);
    // A right answer: the streak grows and the prize with it.
    void StreakUp();
    // Runs the game's next steps; they replace whatever steps were running.
    void Run(Task steps);
    // The verdict stays, then the game is over.
    Task Finish(MinigameEnd::Ending ending);
    // The round's time has run out.
    virtual void TimeOver() = 0;

    MinigameStage& _stage;
    TaskScheduler& _tasks;

private:
    Task CountDown();

    RoundTimer _timer;
    int _streak = 0;
    int _prize = 0;
    bool _answersOpen = false;
    TaskHandle _sequence;
    TaskHandle _countdown;
};

}
