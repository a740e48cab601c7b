/*
 * Ends a finished run: the draft's deletion, its reward and the achievement for a full set of wins
 * are gathered in one SaveChange and applied together.
 */
#include "draft/DraftRunEnd.h"

#include "core/SplitText.h"
#include "data/DatabaseManager.h"
#include "draft/DraftProgress.h"
#include "draft/DraftRewards.h"
#include "draft/DraftStore.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"

namespace korvel {

DraftRunEnd::DraftRunEnd(DatabaseManager& database, DraftStore& store, GameManager& game, const AchievementsManager& achievements,
                         Random& random)
    : _database(database), _store(store), _game(game), _achievements(achievements), _random(random)
{
}

std::optional<DraftRunEnd::Ending> DraftRunEnd::EndDraft()
{
    const Draft* draft = _store.SavedDraft();
    if (!draft)
        return std::nullopt;
    const DraftProgress progress = DraftProgress::Read(DraftStore::GetMatches(*draft));
    if (!progress.Over())
        return std::nullopt;
    // Drawn after both checks, so a missing or unfinished draft takes nothing from the generator.
    // The ending holds its own values and does not depend on the draft once that is deleted.
    Ending ending { progress.Wins, DraftRewards::GetDraftRewards(progress.Wins, _random) };
    SaveChange change;
    DraftStore::DeleteDraft(change);
    // A reward of "pa#3:2/co#20000" is dropped as two parts, "pa#3:2" and "co#20000".
    for (const std::string& reward : SplitText(ending.Reward, '/'))
        _game.DropSelectedReward(reward, change);
    if (ending.Wins >= DraftRewards::MAX_WINS)
        _achievements.SetAchievementCounter(WIN_COUNTER, 1, change);
    _database.Apply(change);
    return ending;
}

}
