#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// The chances of a pack that depend on how its cards interact (retries for repeated names,
// the thinning of high ratings, a guarantee that applies only when no natural card meets it),
// measured by the content builder over packs opened with the game's own draw.
struct SimulatedPackOdds {
    std::string Id;
    int Packs = 0;
    // At least one card of the tier in a pack.
    float Tier1 = 0;
    float Tier2 = 0;
    float Tier3 = 0;
    float Tier4 = 0;
    float Tier5 = 0;
    // The guarantee took the place of a natural card.
    float Guarantee = 0;
    // At least one card rated this or more in a pack.
    float Rated84 = 0;
    float Rated86 = 0;
    float Rated90 = 0;

    // The chance of at least one card of the tier (1 to 5).
    float TierChance(int tier) const;

    static const RowMapping<SimulatedPackOdds>& Mapping();
};

}
