/*
 * Draws a game's shared cards by shuffling pointers to the whole catalogue and returning the save
 * ids of the front ones.
 */
#include "online/PlayerChooserPlayers.h"

#include "data/Player.h"
#include "draft/RandomOrder.h"
#include "online/PlayerPickerNetworking.h"

#include <algorithm>

namespace korvel {

std::vector<std::string> GetPlayerChooserMultiplayerPlayers(const std::vector<Player>& catalogue, Random& unseeded)
{
    std::vector<const Player*> order;
    order.reserve(catalogue.size());
    for (const Player& card : catalogue)
        order.push_back(&card);
    PutInRandomOrder(order, unseeded);
    std::vector<std::string> keys;
    // A smaller catalogue gives a shorter list, which SharedCards on the receiving side refuses.
    const std::size_t count = std::min(order.size(), PlayerPickerNetworking::SHARED_CARDS);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(order[i]->GetSaveId());
    return keys;
}

}
