#pragma once
#include "club/NameSearch.h"
#include "data/Player.h"

#include <string>
#include <vector>

namespace korvel {

// The cards of one collection group (a quality, a nation or a club), as
// CollectionsPlayersView shows them: best rating first, with the owned and total counts.
class CollectionGroup {
public:
    // The dropdown's choices: all cards, only those not owned, only those owned.
    enum class Choice { All, NotOwned, Owned };

    CollectionGroup(std::string title, std::vector<Player*> cards);

    // The group's Name, the view's title.
    const std::string& Title() const { return _title; }
    // Every card of the group by Rating from highest to lowest, equal ratings in catalogue order.
    const std::vector<Player*>& Cards() const { return _cards; }
    // The cards of a choice whose name the search finds, in the same order.
    std::vector<Player*> Cards(Choice choice, const NameSearch& search = NameSearch()) const;
    // Cards in the group.
    int TotalCount() const { return static_cast<int>(_cards.size()); }
    // The second top-menu line: "12 / 40".
    std::string CountText() const;

private:
    std::string _title;
    std::vector<Player*> _cards;
    int _ownedCount = 0;
};

}
