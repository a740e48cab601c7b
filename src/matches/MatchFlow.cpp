/*
 * Runs a match from its script, minute by minute, and decides how it ends. Frame ticks the clock,
 * MinuteStep starts ShowMinute for a minute that has actions, and a chance goes out through
 * OfferChance and comes back through ChanceDone. The flags _inserting, _actionNeeded, _halfTime,
 * _matchOver and _penaltyShootout each hold the clock; ContinueButtonClick moves between the
 * phases and leads a level draft into overtime and then the shootout. Start has to come first,
 * since it builds the script and resets this state.
 */
#include "matches/MatchFlow.h"
#include "core/Random.h"
#include "core/TaskScheduler.h"
#include "data/SettingsKeys.h"
#include "services/Advertising.h"

namespace korvel {

namespace {
// The half-time interstitial is shown at most every second match.
constexpr int INTERSTITIAL_AFTER_MATCHES = 1;

Player* CardAt(const Squad& squad, int slot)
{
    return slot < static_cast<int>(squad.Players.size()) ? squad.Players[static_cast<std::size_t>(slot)] : nullptr;
}
}

MatchFlow::MatchFlow(TaskScheduler& tasks, Random& random, SettingsStore& settings, Advertising& ads, Screen& screen)
    : _tasks(tasks), _random(random), _settings(settings), _ads(ads), _screen(screen)
{
}

void MatchFlow::Start(const Squad& opponent, const Squad& mine, bool isDraft)
{
    // The running task holds references into _script, so it has to end before the script is
    // replaced below.
    _step.Cancel();
    _opponent = opponent;
    _mine = mine;
    _isDraft = isDraft;
    _myScore = 0;
    _opponentScore = 0;
    // MinuteStep adds one before it shows the clock, so the first tick is minute 0.
    _minute = -1;
    _nextTickTime = _tasks.GetClock().Now();
    _overtime = _penaltyShootout = _matchOver = _halfTime = _inserting = _actionNeeded = false;
    _penaltyCounter = 0;
    _penalties.clear();
    Set(_settings, SettingsKeys::TIMES_MATCH_PLAYED, Get(_settings, SettingsKeys::TIMES_MATCH_PLAYED) + 1);
    ShowScores();
    _screen.ShowClock("0'");
    _screen.ClearFeed();
    _script = MatchScript::SetMatchInfo(_mine.Overall, _opponent.Overall, _isDraft, _random);
}

void MatchFlow::Stop()
{
    _step.Cancel();
    // A cancelled ShowMinute does not reach its last line, which would have cleared this.
    _inserting = false;
}

void MatchFlow::Frame()
{
    const double now = _tasks.GetClock().Now();
    if (now < _nextTickTime || _matchOver || _inserting || _halfTime || _actionNeeded || _penaltyShootout)
        return;
    // Counted from now and not from the time that was due, so a long frame is not followed by a
    // burst of minutes.
    _nextTickTime = now + TICK_SECONDS;
    MinuteStep();
}

void MatchFlow::MinuteStep()
{
    if ((!_overtime && _minute > MatchScript::FULL_TIME_MINUTE) || (_overtime && _minute >= MatchScript::OVERTIME_END_MINUTE))
        return;
    ++_minute;
    ShowClock();
    if (_script.contains(_minute)) {
        _inserting = true;
        _step = _tasks.Start(ShowMinute(_minute));
    }
}

Task MatchFlow::ShowMinute(int minute)
{
    std::vector<MatchAction>& actions = _script.at(minute);
    for (MatchAction& action : actions) {
        AddLine(action);
        co_await Delay(EVENT_SECONDS);
        if (action.Text == MatchScript::HALF_TIME) {
            // Start has already counted this match: from 0, the first gives 1 and shows nothing,
            // the second gives 2, shows the interstitial and sets the count back to 0. When none
            // is ready the count stays, and the next match tries again.
            if (Get(_settings, SettingsKeys::TIMES_MATCH_PLAYED) > INTERSTITIAL_AFTER_MATCHES && _ads.IsInterstitialReady()) {
                _ads.ShowInterstitial();
                Set(_settings, SettingsKeys::TIMES_MATCH_PLAYED, 0);
            }
            _halfTime = true;
            WaitForContinue(Pause::HalfTime);
        } else if (action.Text == MatchScript::FULL_TIME) {
            _matchOver = true;
            WaitForContinue(Pause::FullTime);
        } else if (action.Text == MatchScript::OVERTIME_FINISHED) {
            // No flag is set here: _overtime is still true and brings the click to its own branch.
            WaitForContinue(Pause::OvertimeFinished);
        }
        if (action.Success == MatchAction::SCORE)
            OfferChance(action);
    }
    // An open chance still holds the clock through _actionNeeded.
    _inserting = false;
}

void MatchFlow::ChanceDone(MatchAction& action, bool scored)
{
    const bool mine = action.Team == MatchAction::MY_TEAM;
    if (scored) {
        action.Text = MatchScript::GOAL;
        action.Success = MatchAction::GOAL;
        AddLine(action);
        ++(mine ? _myScore : _opponentScore);
        ShowScores();
    } else {
        // The other side's keeper saved it.
        action.Text = MatchScript::SAVE;
        // The line now belongs to the keeper's side: a saved shot of team "2" becomes a save of
        // team "1", and with IsAttacking false AddLine picks that side's goalkeeper.
        action.Team = MatchScript::GetOppositeTeam(action.Team);
        action.Success = MatchAction::FAIL;
        action.IsAttacking = false;
        AddLine(action);
    }
    // Released last: it lets Frame tick again, or Penalty finish its kick.
    _actionNeeded = false;
}

void MatchFlow::ContinueButtonClick()
{
    if (_halfTime) {
        _halfTime = false;
    } else if (_matchOver) {
        if (_isDraft && Level()) {
            _overtime = true;
            _matchOver = false;
            MatchAction overtime(MatchScript::OVERTIME, MatchAction::NEUTRAL, false, "");
            AddLine(overtime);
        } else {
            _screen.MatchDone();
        }
    } else if (_overtime) {
        if (_isDraft && Level()) {
            // Cleared so that the click after the shootout gets past this branch to the next one.
            _overtime = false;
            _penaltyShootout = true;
            _screen.ShootoutStarted();
            _step = _tasks.Start(StartPenaltyShootout());
        } else {
            _screen.MatchDone();
        }
    } else if (_penaltyShootout) {
        _screen.MatchDone();
    }
}

Task MatchFlow::StartPenaltyShootout()
{
    // The scores count every goal of the match; a side that can no longer catch up still
    // takes the rest of the five rounds.
    while (_penaltyCounter < SHOOTOUT_ROUNDS || Level()) {
        ShowClock();
        // Raised before the kicks, because Penalty takes slot _penaltyCounter - 1: round 1 uses
        // slot 0.
        ++_penaltyCounter;
        co_await Delay(EVENT_SECONDS);
        co_await Penalty(MatchAction::MY_TEAM);
        co_await Delay(EVENT_SECONDS);
        co_await Penalty(MatchAction::OPPONENT_TEAM);
        ++_minute;
    }
    MatchAction gameOver(MatchScript::GAME_OVER, MatchAction::NEUTRAL, false, "");
    AddLine(gameOver);
    WaitForContinue(Pause::GameOver);
}

Task MatchFlow::Penalty(const char* team)
{
    MatchAction& kick = _penalties.emplace_back(MatchScript::PENALTY, team, true, MatchAction::SCORE);
    const bool mine = kick.Team == MatchAction::MY_TEAM;
    const Squad& kickers = mine ? _mine : _opponent;
    const int slot = _penaltyCounter - 1;
    // The first kickers follow the order of the squad and later ones are drawn at random; where
    // this gives no card, AddLine draws an attacking player instead.
    Player* kicker = slot < KICKER_SLOTS ? CardAt(kickers, slot) : kickers.GetSingleAttackingPlayer(_random);
    (mine ? kick.MyPlayer : kick.OpponentPlayer) = kicker;
    AddLine(kick);
    co_await Delay(EVENT_SECONDS);
    OfferChance(kick);
    co_await Until([this] { return !_actionNeeded; });
}

void MatchFlow::OfferChance(MatchAction& action)
{
    // Set first: a screen may answer at once.
    _actionNeeded = true;
    _screen.ShowChancePanel(action);
}

void MatchFlow::WaitForContinue(Pause pause)
{
    _screen.ShowContinueButton(pause);
}

void MatchFlow::ShowClock()
{
    _screen.ShowClock(std::to_string(_minute) + "'");
}

void MatchFlow::ShowScores()
{
    _screen.ShowScores(_myScore, _opponentScore);
}

void MatchFlow::AddLine(MatchAction& action)
{
    MatchFeedLine line { action.Text, action.Team, _minute, nullptr, action.Success == MatchAction::GOAL };
    const bool mine = action.Team == MatchAction::MY_TEAM;
    if (mine || action.Team == MatchAction::OPPONENT_TEAM) {
        // The side of the line, and the other one whose keeper faces a chance.
        const Squad& side = mine ? _mine : _opponent;
        const Squad& other = mine ? _opponent : _mine;
        // Here ours means the side of the line, not the player's. These are references, so a card
        // chosen below is kept in the action for the chance and its goal line.
        Player*& ours = mine ? action.MyPlayer : action.OpponentPlayer;
        Player*& theirs = mine ? action.OpponentPlayer : action.MyPlayer;
        if (action.Success == MatchAction::GOAL) {
            line.Card = ours;
        } else if (action.IsAttacking && ours) {
            line.Card = ours;
            theirs = other.GetGoalkeeper();
        } else if (action.IsAttacking) {
            // Only a chance needs the drawn card again; other attacks use it for this line alone.
            line.Card = side.GetSingleAttackingPlayer(_random);
            if (action.Success == MatchAction::SCORE) {
                ours = line.Card;
                theirs = other.GetGoalkeeper();
            }
        } else if (action.Text == MatchScript::SAVE) {
            line.Card = side.GetGoalkeeper();
        } else {
            line.Card = side.GetSingleDefendingPlayer(_random);
        }
    }
    _screen.AddFeedLine(line);
}

}
