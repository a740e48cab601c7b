/*
 * Picks the cards a squad slot can take in one pass over the catalogue, testing the copy count
 * first and then the squad.
 */
#include "club/SlotCandidates.h"

#include <algorithm>

namespace korvel {

std::vector<Player*> SlotCandidates::For(std::vector<Player>& catalogue, const std::vector<Player*>& squad, int minimumCopies)
{
    // The card itself is one of its footballer's cards.
    auto footballerInSquad = [&squad](const Player& card) {
        return std::any_of(squad.begin(), squad.end(), [&card](const Player* member) {
            return member && member->Name == card.Name && member->Nation == card.Nation;
        });
    };
    // These point into the catalogue, so it must not be resized while they are in use.
    std::vector<Player*> candidates;
    for (Player& card : catalogue)
        if (card.SavedCount >= minimumCopies && !footballerInSquad(card))
            candidates.push_back(&card);
    return candidates;
}

}
