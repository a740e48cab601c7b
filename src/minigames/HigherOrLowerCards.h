#pragma once
#include "data/Player.h"

#include <array>
#include <vector>

namespace korvel {

class Random;

// The cards of higher or lower: any outfield card of the catalogue, never a goalkeeper, and
// their six attributes compared as numbers.
class HigherOrLowerCards {
public:
    static constexpr int ATTRIBUTES = 6;
    // The attributes' labels as the card shows them on an outfield card.
    static constexpr std::array<const char*, ATTRIBUTES> LABELS { "pac", "sho", "pas", "dri", "def", "phy" };

    // Any card but a goalkeeper, each as likely.
    static Player& First(std::vector<Player>& catalogue, Random& unseeded);
    // A card to follow `current`: another footballer (not the card, not the name), not a
    // goalkeeper, whose six attribute texts all differ from the current card's; when there is
    // none, any other footballer but a goalkeeper. Each candidate is as likely.
    static Player& Next(std::vector<Player>& catalogue, const Player& current, Random& unseeded);

    // Pace, shooting, passing, dribbling, defending, physical (0 to 5) as a whole number.
    static int Value(const Player& card, int attribute);
};

}
