/*
 * Sorts a group's cards once, at construction, so that the filtered lists keep the best rating
 * first just by walking them in order.
 */
#include "club/CollectionGroup.h"

#include <algorithm>

namespace korvel {

CollectionGroup::CollectionGroup(std::string title, std::vector<Player*> cards)
    : _title(std::move(title)), _cards(std::move(cards))
{
    std::stable_sort(_cards.begin(), _cards.end(), [](const Player* a, const Player* b) { return a->Rating > b->Rating; });
    // Counted once: CountText keeps this number even if a SavedCount changes later, while Cards
    // tests SavedCount afresh.
    _ownedCount = static_cast<int>(
        std::count_if(_cards.begin(), _cards.end(), [](const Player* card) { return card->SavedCount > 0; }));
}

std::vector<Player*> CollectionGroup::Cards(Choice choice, const NameSearch& search) const
{
    std::vector<Player*> chosen;
    // For NotOwned, a card with SavedCount 0 compares false with false and passes; an owned one
    // compares false with true and is left out.
    for (Player* card : _cards)
        if ((choice == Choice::All || (choice == Choice::Owned) == (card->SavedCount > 0)) && search.Matches(card->Name))
            chosen.push_back(card);
    return chosen;
}

std::string CollectionGroup::CountText() const
{
    return std::to_string(_ownedCount) + " / " + std::to_string(TotalCount());
}

}
