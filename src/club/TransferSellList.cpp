/*
 * Narrows what the filters let through to spare copies within the rating bounds, and words the
 * sell-all amount.
 */
#include "club/TransferSellList.h"

#include "club/TransferPrices.h"

namespace korvel {

void TransferSellList::SetMinMaxFilter(int minFilter, int maxFilter)
{
    _minFilter = minFilter;
    _maxFilter = maxFilter;
}

std::vector<Player*> TransferSellList::GetFilteredPlayerList() const
{
    std::vector<Player*> players = _filters.GetFilteredPlayerList();
    // Both bounds are inclusive. Erasing keeps the order the filters gave, so nothing is sorted
    // again.
    std::erase_if(players, [this](const Player* player) {
        return player->Rating < _minFilter || player->Rating > _maxFilter || player->SavedCount <= 1;
    });
    return players;
}

std::string TransferSellList::SellAllText(int coins)
{
    return "sell all: " + TransferPrices::AmountText(coins);
}

}
