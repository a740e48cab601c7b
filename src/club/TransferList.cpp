/*
 * Filters before the draw and cuts after it, so each eligible card has a chance of a place and a
 * shorter list comes back whole.
 */
#include "club/TransferList.h"
#include "data/DrawnKeys.h"

namespace korvel {

std::vector<Player*> TransferList::Select(std::vector<Player>& allPlayers, Random& rnd)
{
    std::vector<Player*> eligible;
    for (auto& card : allPlayers)
        if (card.Rating <= MAX_RATING)
            eligible.push_back(&card);
    auto transferPlayers = SortByDrawnKeys(eligible, rnd);
    if (transferPlayers.size() > SIZE)
        transferPlayers.resize(SIZE);
    return transferPlayers;
}

}
