/*
 * Gathers the steps of a hand-in or a group reward in one SaveChange and passes it to the database
 * in a single Apply. Both paths share Reward, which only adds steps and stores nothing itself.
 */
#include "sbc/SbcHandIn.h"

#include "core/SplitText.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"

namespace korvel {

SbcHandIn::SbcHandIn(DatabaseManager& database, GameManager& game, const AchievementsManager& achievements)
    : _database(database), _game(game), _achievements(achievements), _catalogue(database)
{
}

const Sbc* SbcHandIn::HandIn(const SbcInfo& info, const std::vector<Player*>& pitchCards)
{
    // Without its challenge there is nothing to reward: the cards stay.
    const Sbc* challenge = _catalogue.GetSbc(info.Id);
    if (!challenge)
        return nullptr;
    SaveChange change;
    _achievements.SetAchievementCounter(SOLVED_COUNTER, 1, change);
    // Each pointer is dereferenced, so the list must hold no null.
    for (const Player* card : pitchCards)
        change.RemoveCard(*card);
    Reward(*challenge, change);
    _database.Apply(change);
    return challenge;
}

bool SbcHandIn::CollectGroupReward(const Sbc& group)
{
    // Checked before any step is gathered, so a refused tap leaves the save alone.
    if (_catalogue.TapOnGroup(group) != SbcCatalogue::GroupTap::CollectReward)
        return false;
    SaveChange change;
    Reward(group, change);
    _database.Apply(change);
    return true;
}

void SbcHandIn::Reward(const Sbc& sbc, SaveChange& change)
{
    // A NoSaving of 1 leaves no solved row; any other value records one.
    if (sbc.NoSaving != 1)
        change.InsertRow(SaveTable::SavedSbc, { { "Id", sbc.Id } });
    if (sbc.Rewards.empty())
        return;
    for (const std::string& reward : SplitText(sbc.Rewards, '/'))
        _game.DropSelectedReward(reward, change);
}

}
