/*
 * Turns a streak into filters and draws three different cards of the catalogue that pass them. For
 * settles the pool, using a random number from streak 3 on; Draw collects the matching cards and
 * shuffles them just as far as it needs. The results point into the caller's catalogue, so they
 * hold as long as its elements stay where they are.
 */
#include "minigames/GuessTheCardDraw.h"

#include "core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace korvel {

namespace {
const std::vector<std::string> OUTFIELD { "RB", "RWB", "LB", "LWB", "CB", "CDM", "CM", "CAM",
                                          "LM", "LW",  "LF", "RM",  "RW", "RF",  "CF", "ST" };
// Together with the next list this splits the sixteen outfield positions, CDM counting as a
// defender; the two lists after that split the other ten again.
const std::vector<std::string> DEFENDERS { "RB", "RWB", "LB", "LWB", "CB", "CDM" };
const std::vector<std::string> MIDFIELDERS_AND_ATTACKERS { "CM", "CAM", "LM", "LW", "LF", "RM", "RW", "RF", "CF", "ST" };
const std::vector<std::string> MIDFIELDERS { "CM", "CAM", "LM", "RM" };
const std::vector<std::string> ATTACKERS { "LW", "LF", "RW", "RF", "CF", "ST" };

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
}

GuessTheCardDraw::Filters GuessTheCardDraw::For(int streak, Random& unseeded)
{
    if (streak <= 2)
        return { 83, { "13", "53" }, OUTFIELD };
    if (streak <= 7)
        return { 80, { "13", "53", "31" }, unseeded.Range(0, 1) == 0 ? DEFENDERS : MIDFIELDERS_AND_ATTACKERS };
    const std::vector<std::string>* groups[] = { &DEFENDERS, &MIDFIELDERS, &ATTACKERS };
    return { 77, { "13", "53", "31", "19", "16" }, *groups[unseeded.Range(0, 2)] };
}

std::array<Player*, GuessTheCardDraw::CARDS> GuessTheCardDraw::Draw(std::vector<Player>& catalogue, const Filters& filters,
                                                                    Random& unseeded)
{
    std::vector<Player*> candidates;
    for (Player& card : catalogue)
        if (card.Rating >= filters.MinimumRating && Contains(filters.Leagues, card.League)
            && Contains(filters.Positions, card.Position))
            candidates.push_back(&card);
    // Checked before the draw: with two candidates the third pick would ask for a number from 2 to
    // 1.
    if (candidates.size() < CARDS)
        throw std::logic_error("guess the card needs three cards from " + std::to_string(filters.MinimumRating)
                               + " in its pool, found " + std::to_string(candidates.size()));
    // The first three places of a random order: each drawn among the cards not yet placed.
    const int count = static_cast<int>(candidates.size());
    std::array<Player*, CARDS> drawn {};
    for (int i = 0; i < CARDS; ++i) {
        // With A to E and 3 drawn first, the order becomes D, B, C, A, E; the second pick starts
        // at place 1, so D cannot come twice.
        std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(unseeded.Range(i, count - 1))]);
        drawn[static_cast<std::size_t>(i)] = candidates[static_cast<std::size_t>(i)];
    }
    return drawn;
}

}
