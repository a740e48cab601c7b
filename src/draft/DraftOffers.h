#pragma once
#include "data/Formation.h"
#include "data/Player.h"

#include <string>
#include <vector>

namespace korvel {

class Random;

// What the draft offers: five formations from the catalogue, the captain's slot, and five
// cards for a slot. Every draw is the unseeded generator's; owned cards play no part.
class DraftOffers {
public:
    static constexpr std::size_t OFFER_SIZE = 5;
    // The captain is drawn for one of the forward slots 0 to 2.
    static constexpr int CAPTAIN_SLOTS = 3;

    // Which cards a slot may be offered: Classworth strictly between the two ends, and a
    // rating at least a floor drawn from Floors for each card.
    struct Band {
        float LowestWorth;
        float HighestWorth;
        std::vector<int> Floors;

        bool operator==(const Band&) const = default;
    };

    // The catalogue must outlive the offers, as DatabaseManager's does.
    DraftOffers(std::vector<Player>& catalogue, Random& random);

    // The catalogue in a random order, the first five (fewer when it has fewer).
    std::vector<const Formation*> FormationOffer(const std::vector<Formation>& formations);
    // 0, 1 or 2.
    int CaptainSlot();
    // Up to five cards for a slot coded `position` (codes separated by "/"): from the band
    // drawn for it, or with no band when that gives fewer than five. Never a card already
    // placed, nor a card of a footballer (same Name and Nation) who has one placed.
    std::vector<Player*> GetDraftPlayers(const std::string& position, const std::vector<Player*>& currentPlayers,
                                         bool captainSet);

    // The codes a slot code offers: its own codes, and for a single wing-back, wide or
    // forward code one related code ("CF" also offers "ST").
    static std::vector<std::string> OfferedPositions(const std::string& position);
    // The band of a captain's offer, or of the draw `roll` (0 to 100).
    static Band ChooseBand(bool captainSet, int roll);

private:
    // Cards of the positions that no placed card rules out, in catalogue order.
    std::vector<Player*> Open(const std::vector<std::string>& positions, const std::vector<Player*>& currentPlayers) const;

    std::vector<Player>& _catalogue;
    Random& _random;
};

}
