#pragma once
#include "data/Player.h"

#include <string>
#include <vector>

namespace korvel {

class Random;

// The cards one roll of a quality can give under a pack's filters, ready for a pick in
// constant time. Every card rated 84 or more must survive its own roll of 69 in 99 before the
// pick among the survivors (all of them when none survives). By symmetry the pick then lands
// on a uniform card of the rated-83-or-less group or of the high group, and only the chance
// of the first is needed: the expected share of the low cards among the survivors, summed
// once over the binomial count of surviving high cards.
class PackCandidates {
public:
    static constexpr int THINNED_FROM_RATING = 84;
    // A high card survives a roll from 1 to 99 below this.
    static constexpr int SURVIVES_BELOW = 70;
    static constexpr int SURVIVAL_ROLLS = 99;

    // The cards of `ofQuality` whose nation and league equal the filters (empty: any) and
    // whose position is a piece of the `position` text (empty: any).
    PackCandidates(const std::vector<Player*>& ofQuality, const std::string& nation, const std::string& league,
                   const std::string& position);

    // Whether a card passes the filters.
    static bool Admits(const Player& card, const std::string& nation, const std::string& league, const std::string& position);

    bool Empty() const { return _low.empty() && _high.empty(); }
    // One card as the thinning pass and the uniform pick give it; none when there is none.
    Player* Pick(Random& random) const;
    // The chance that a pick is a card rated 83 or less.
    double LowChance() const { return _lowChance; }

private:
    std::vector<Player*> _low;
    std::vector<Player*> _high;
    double _lowChance = 0;
};

}
