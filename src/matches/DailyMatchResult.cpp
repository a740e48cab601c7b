/*
 * Turns a final score into a recorded win and its reward. Record finds the opponent by name,
 * leaves early unless this is a first win, and otherwise gathers the row, the counter and the
 * rewards in one SaveChange that is applied once at the end.
 */
#include "matches/DailyMatchResult.h"
#include "matches/DailyMatchList.h"
#include "core/SplitText.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"

namespace korvel {

DailyMatchResult::DailyMatchResult(DatabaseManager& database, GameManager& game, AchievementsManager& achievements)
    : _database(database), _game(game), _achievements(achievements)
{
}

DailyMatchResult::Outcome DailyMatchResult::Record(const std::string& opponentName, int myScore, int opponentScore)
{
    const auto& opponents = _database.MatchPreSavedSquads();
    Outcome outcome;
    // An entry is null when its band had no squad. It is skipped but still counted, so the index
    // also fits the rewards list.
    for (std::size_t i = 0; i < opponents.size(); ++i)
        if (opponents[i] && opponents[i]->Name == opponentName) {
            outcome.Index = static_cast<int>(i);
            break;
        }
    // Index is already set here, so a loss or a repeated win still reports which opponent it was.
    if (!outcome.Index || myScore <= opponentScore || DailyMatchList::IsBeaten(_database.DailyMatches(), *outcome.Index))
        return outcome;

    const int index = *outcome.Index;
    SaveChange change;
    // This is the row IsBeaten looks for, and it stops a second grant.
    change.InsertRow(SaveTable::DailyMatches, { { "Id", std::to_string(index) } });
    _achievements.SetAchievementCounter(WIN_COUNTER, 1, change);
    const auto& rewards = _database.MatchPreSavedSquadsRewards();
    // A reward such as "pa#2:1/co#5000" splits into "pa#2:1" and "co#5000", each dropped by
    // itself. Without an entry for the index the win is still recorded.
    if (static_cast<std::size_t>(index) < rewards.size())
        for (const std::string& reward : SplitText(rewards[static_cast<std::size_t>(index)], '/'))
            _game.DropSelectedReward(reward, change);
    _database.Apply(change);
    outcome.Granted = true;
    return outcome;
}

std::string DailyMatchResult::RewardPanelText(const std::string& opponentName, int index)
{
    return "dailyMatch:" + opponentName + ":" + std::to_string(index);
}

}
