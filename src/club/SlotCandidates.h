#pragma once
#include "data/Player.h"

#include <vector>

namespace korvel {

// The cards the player picker offers for a squad slot: owned cards not in the squad, of
// footballers (same Name and Nation) not in the squad either.
class SlotCandidates {
public:
    // The squad builder keeps one copy: any owned card will do.
    static constexpr int SQUAD_BUILDER_COPIES = 1;
    // A challenge takes the card away: only cards owned at least twice, so one copy stays.
    static constexpr int CHALLENGE_COPIES = 2;

    // The catalogue's cards with at least `minimumCopies` copies that the squad (its cards,
    // empty slots as null) does not hold, nor another card of the same footballer.
    static std::vector<Player*> For(std::vector<Player>& catalogue, const std::vector<Player*>& squad, int minimumCopies);
};

}
