#pragma once
#include "data/StorePack.h"

#include <cstddef>
#include <vector>

namespace korvel {

class Random;

// The day's promo packs: four of the paid promo packs, chosen by keys drawn from the seeded
// generator. The same for every player with the same "Seed" and content.
namespace PromoPacks {
inline constexpr std::size_t COUNT = 4;

// Draws one key from `rnd` for every pack with IsPromo "1" and a Cost above 0, in table order.
std::vector<StorePack*> Select(std::vector<StorePack>& storePacks, Random& rnd);
}

}
