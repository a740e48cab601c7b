#pragma once
#include "data/Player.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

class Random;

// The cards of a round of guess the card. The longer the streak, the wider the pool: more
// leagues and lower ratings, while each round from streak 3 keeps to one group of positions.
class GuessTheCardDraw {
public:
    static constexpr int CARDS = 3;

    // The pool of a round.
    struct Filters {
        int MinimumRating = 0;
        std::vector<std::string> Leagues;
        std::vector<std::string> Positions;
    };

    // The pool for the streak before the round: 0 to 2 every outfield position of leagues
    // "13" and "53" from 83; 3 to 7 defenders or the rest (one drawn of two) of three leagues
    // from 80; 8 and more defenders, midfielders or attackers (one drawn of three) of five
    // leagues from 77.
    static Filters For(int streak, Random& unseeded);
    // The cards of the catalogue in the pool, in a random order, the first three. The content
    // holds at least three for every pool; a pool with fewer is a content error (thrown).
    static std::array<Player*, CARDS> Draw(std::vector<Player>& catalogue, const Filters& filters, Random& unseeded);
};

}
