/*
 * Gives a show's rewards in a single change and remembers that in one flag, which NewShow sets
 * afresh for the next show.
 */
#include "progress/RewardGrant.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"

namespace korvel {

RewardGrant::RewardGrant(DatabaseManager& database, GameManager& game) : _database(database), _game(game) { }

bool RewardGrant::Shown(const std::vector<std::string>& rewards)
{
    if (_granted)
        return false;
    SaveChange change;
    for (const std::string& reward : rewards)
        _game.DropSelectedReward(reward, change);
    _database.Apply(change);
    _granted = true;
    return true;
}

}
