/*
 * Narrows the day's cards by the shared filters first and then, if the cost filter is on, by the
 * balance.
 */
#include "club/TransferBuyList.h"

#include "economy/GameManager.h"

#include <algorithm>

namespace korvel {

TransferBuyList::TransferBuyList(const GameManager& game) : _game(game) { }

void TransferBuyList::ToggleCostFilter()
{
    _costFilter = _costFilter == COST_DEFAULT ? COST_COINS : COST_DEFAULT;
}

std::vector<Player*> TransferBuyList::GetFilteredPlayerList() const
{
    std::vector<Player*> players = _filters.GetFilteredPlayerList();
    // The balance is asked on every call, so after a purchase the same filters can return fewer
    // cards.
    if (_costFilter == COST_COINS)
        std::erase_if(players, [this](const Player* player) { return !CanAfford(*player); });
    return players;
}

bool TransferBuyList::CanAfford(const Player& player) const
{
    return _game.HasEnoughCoins(player.Value);
}

std::string TransferBuyList::CountdownText(int currentHour)
{
    return "New players in: " + std::to_string(HOURS_PER_DAY - currentHour) + "h";
}

}
