#pragma once
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "data/Squad.h"
#include "matches/MatchAction.h"
#include "matches/MatchFeedLine.h"
#include "matches/MatchScript.h"

#include <deque>
#include <string>

namespace korvel {

class Advertising;
class Random;
class SettingsStore;
class TaskScheduler;

// One match as the match screen plays it, without drawing anything: the script built on
// show, the clock that runs one minute every 0.55 s and shows each event of a minute with a
// pause of 1 s, the chances the player plays out, the pauses at half-time and full time that
// wait for continue, and for a draft that ends level overtime and then the penalty shoot-out.
// What it shows goes to its Screen; the steps with pauses are tasks on the frame loop's
// scheduler, and Frame is called every frame.
class MatchFlow {
public:
    static constexpr double TICK_SECONDS = 0.55;
    static constexpr double EVENT_SECONDS = 1.0;
    static constexpr int SHOOTOUT_ROUNDS = 5;
    // The kickers of the first ten rounds are the cards of slots 0 to 9.
    static constexpr int KICKER_SLOTS = 10;

    // Where play waits for the continue button.
    enum class Pause { HalfTime, FullTime, OvertimeFinished, GameOver };

    // What the match shows.
    class Screen {
    public:
        virtual ~Screen() = default;
        virtual void ClearFeed() = 0;
        virtual void ShowScores(int mine, int opponent) = 0;
        // The minute followed by "'".
        virtual void ShowClock(const std::string& clock) = 0;
        virtual void AddFeedLine(const MatchFeedLine& line) = 0;
        // The player plays the chance out; ChanceDone follows with the result.
        virtual void ShowChancePanel(MatchAction& action) = 0;
        virtual void ShowContinueButton(Pause pause) = 0;
        virtual void ShootoutStarted() = 0;
        // Continue was pressed after the last pause: the result is to be written.
        virtual void MatchDone() = 0;
    };

    // `random` is the unseeded generator; `settings` keeps "timesMatchPlayed".
    MatchFlow(TaskScheduler& tasks, Random& random, SettingsStore& settings, Advertising& ads, Screen& screen);

    // The match screen is shown: a clean state (scores 0, minute -1, every flag off, no
    // penalty round), "timesMatchPlayed" one higher, the clock at "0'" and the script built.
    void Start(const Squad& opponent, const Squad& mine, bool isDraft);
    // The screen is hidden: nothing more runs.
    void Stop();
    // The clock, once a frame: one minute step when its time has come and nothing waits.
    void Frame();
    // MatchChancePanelDone: the result of a chance as a feed line (and a goal); play resumes.
    void ChanceDone(MatchAction& action, bool scored);
    // ContinueButtonClick: ends the pause that waits (or the match).
    void ContinueButtonClick();

    bool IsDraft() const { return _isDraft; }
    int MyScore() const { return _myScore; }
    int OpponentScore() const { return _opponentScore; }
    int Minute() const { return _minute; }
    int PenaltyCounter() const { return _penaltyCounter; }
    bool Overtime() const { return _overtime; }
    bool PenaltyShootout() const { return _penaltyShootout; }
    bool MatchOver() const { return _matchOver; }
    bool HalfTime() const { return _halfTime; }
    bool ActionNeeded() const { return _actionNeeded; }
    const MatchScript::Script& Script() const { return _script; }

private:
    void MinuteStep();
    Task ShowMinute(int minute);
    Task StartPenaltyShootout();
    Task Penalty(const char* team);
    void ShowClock();
    void ShowScores();
    // Adds the line of the action, choosing its card (and keeping the cards of a chance).
    void AddLine(MatchAction& action);
    void OfferChance(MatchAction& action);
    void WaitForContinue(Pause pause);
    bool Level() const { return _myScore == _opponentScore; }

    TaskScheduler& _tasks;
    Random& _random;
    SettingsStore& _settings;
    Advertising& _ads;
    Screen& _screen;

    Squad _opponent;
    Squad _mine;
    bool _isDraft = false;
    int _myScore = 0;
    int _opponentScore = 0;
    int _minute = -1;
    double _nextTickTime = 0.0;
    bool _overtime = false;
    bool _penaltyShootout = false;
    bool _matchOver = false;
    bool _halfTime = false;
    bool _inserting = false;
    bool _actionNeeded = false;
    int _penaltyCounter = 0;
    MatchScript::Script _script;
    // The shoot-out's kicks, kept where the chance panel's references stay valid.
    std::deque<MatchAction> _penalties;
    TaskHandle _step;
};

}
