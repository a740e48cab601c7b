#pragma once
#include "data/Player.h"

#include <cstddef>
#include <vector>

namespace korvel {

class Random;

// The day's transfer list: the cards rated 90 or less in an order drawn from the seeded
// generator, the first 250 of them. The same for every player with the same "Seed" and content.
namespace TransferList {
inline constexpr std::size_t SIZE = 250;
inline constexpr int MAX_RATING = 90;

// Draws one key from `rnd` for every card rated MAX_RATING or less, in catalogue order.
std::vector<Player*> Select(std::vector<Player>& allPlayers, Random& rnd);
}

}
