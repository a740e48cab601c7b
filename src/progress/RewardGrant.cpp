#include "progress/RewardGrant.h"
#include "economy/GameManager.h"

namespace korvel {

RewardGrant::RewardGrant(GameManager& game) : _game(game) { }

bool RewardGrant::Shown(const std::vector<std::string>& rewards)
{
    if (_granted)
        return false;
    _granted = true;
    for (const std::string& reward : rewards)
        _game.DropSelectedReward(reward);
    return true;
}

}
