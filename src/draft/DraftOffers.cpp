/*
 * Draws the choices a draft is built from. An offer of cards is narrowed in steps: the slot's code
 * gives the positions, Open drops what the placed cards rule out, a drawn band tests worth and
 * rating, and a shuffle followed by a cut leaves at most five. Offers are pointers into the
 * caller's formations or the catalogue, so those vectors must not be resized or reordered while an
 * offer is in use.
 */
#include "draft/DraftOffers.h"

#include "draft/RandomOrder.h"
#include "core/SplitText.h"

#include <algorithm>
#include <utility>

namespace korvel {

namespace {
// A single code that also offers a related one.
constexpr std::pair<const char*, const char*> RELATED_POSITIONS[] = {
    { "LWB", "LB" }, { "RWB", "RB" }, { "LW", "LM" }, { "LM", "LW" }, { "RW", "RM" },
    { "RM", "RW" },  { "LF", "LW" },  { "RF", "RW" }, { "CF", "ST" },
};

bool SameCard(const Player& a, const Player& b)
{
    return a.Id == b.Id && a.ClassId == b.ClassId;
}

bool SameFootballer(const Player& a, const Player& b)
{
    return a.Name == b.Name && a.Nation == b.Nation;
}
}

DraftOffers::DraftOffers(std::vector<Player>& catalogue, Random& random) : _catalogue(catalogue), _random(random) { }

std::vector<const Formation*> DraftOffers::FormationOffer(const std::vector<Formation>& formations)
{
    std::vector<const Formation*> offer;
    for (const Formation& formation : formations)
        offer.push_back(&formation);
    // Shuffled before the cut: the other way round, only the first five formations could be
    // offered.
    PutInRandomOrder(offer, _random);
    if (offer.size() > OFFER_SIZE)
        offer.resize(OFFER_SIZE);
    return offer;
}

int DraftOffers::CaptainSlot()
{
    return _random.Range(0, CAPTAIN_SLOTS - 1);
}

std::vector<std::string> DraftOffers::OfferedPositions(const std::string& position)
{
    std::vector<std::string> positions = SplitText(position, '/');
    // The whole slot code is compared, so "LWB" gives "LWB" and "LB", while "LW/LM" gives just its
    // own two codes.
    for (const auto& [code, related] : RELATED_POSITIONS)
        if (position == code)
            positions.emplace_back(related);
    return positions;
}

DraftOffers::Band DraftOffers::ChooseBand(bool captainSet, int roll)
{
    if (captainSet)
        return { 2.0f, 20.0f, { 84, 85 } };
    // Of the 101 rolls from 0 to 100, 25 fall in this band (0 to 24), 70 in the next (25 to 94)
    // and 6 in the last.
    if (roll <= 24)
        return { -1.0f, 4.0f, { 75, 76, 77 } };
    if (roll <= 94)
        return { -10.0f, 5.0f, { 77, 78, 79, 80, 81, 82, 83 } };
    return { 2.0f, 20.0f, { 82, 83, 84 } };
}

std::vector<Player*> DraftOffers::Open(const std::vector<std::string>& positions,
                                       const std::vector<Player*>& currentPlayers) const
{
    std::vector<Player*> open;
    for (Player& card : _catalogue) {
        if (std::find(positions.begin(), positions.end(), card.Position) == positions.end())
            continue;
        // Null entries in currentPlayers rule nothing out.
        const bool ruledOut = std::any_of(currentPlayers.begin(), currentPlayers.end(), [&card](const Player* placed) {
            return placed && (SameCard(*placed, card) || SameFootballer(*placed, card));
        });
        if (!ruledOut)
            open.push_back(&card);
    }
    return open;
}

std::vector<Player*> DraftOffers::GetDraftPlayers(const std::string& position, const std::vector<Player*>& currentPlayers,
                                                  bool captainSet)
{
    const std::vector<std::string> positions = OfferedPositions(position);
    // Drawn for every offer, the captain's too.
    const Band band = ChooseBand(captainSet, _random.Range(0, 100));
    const std::vector<Player*> open = Open(positions, currentPlayers);
    std::vector<Player*> candidates;
    for (Player* card : open) {
        if (!(card->Classworth > band.LowestWorth && card->Classworth < band.HighestWorth))
            continue;
        // The floor is drawn anew for each card of fitting worth: in the band of rolls 25 to 94, a
        // card rated 80 passes on a floor of 77 to 80 and fails on 81 to 83.
        const int floor = band.Floors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(band.Floors.size()) - 1))];
        if (card->Rating >= floor)
            candidates.push_back(card);
    }
    // Thin content: any open card of the positions, so that every slot can still be filled.
    if (candidates.size() < OFFER_SIZE)
        candidates = open;
    // The fallback replaces the candidates instead of adding to them, as the open cards already
    // include them and would repeat. With fewer than five open cards the offer is shorter, and
    // with none it is empty.
    PutInRandomOrder(candidates, _random);
    if (candidates.size() > OFFER_SIZE)
        candidates.resize(OFFER_SIZE);
    return candidates;
}

}
