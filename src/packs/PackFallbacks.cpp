/*
 * Chooses cards where the ordinary draw has none to give. Both fallbacks first gather the best
 * candidates and then pick one evenly at random; the result is null only when the pool they are
 * given is empty.
 */
#include "packs/PackFallbacks.h"
#include "core/Log.h"

#include <algorithm>

namespace korvel {

bool PackFallbacks::HasName(const std::vector<Player*>& cards, const std::string& name)
{
    return std::any_of(cards.begin(), cards.end(), [&](const Player* card) { return card->Name == name; });
}

Player* PackFallbacks::FillUnfillable(const StorePack& pack, const std::vector<Player*>& inPacks,
                                      const std::vector<Player*>& drawn, Random& random)
{
    auto matches = [&](const Player* card) {
        return (pack.AllNation.empty() || card->Nation == pack.AllNation)
            && (pack.AllLeague.empty() || card->League == pack.AllLeague)
            && (pack.AllPosition.empty() || pack.AllPosition.find(card->Position) != std::string::npos);
    };
    std::vector<Player*> candidates;
    for (Player* card : inPacks)
        if (matches(card) && !HasName(drawn, card->Name))
            candidates.push_back(card);
    // Reached when every matching card's name is already drawn, or none matches; each pass runs
    // only if the one before found nothing.
    if (candidates.empty())
        for (Player* card : inPacks)
            if (matches(card))
                candidates.push_back(card);
    if (candidates.empty())
        candidates = inPacks;
    return PickUniform(candidates, random);
}

Player* PackFallbacks::GuaranteeFallback(const std::vector<Player*>& pool, const std::string& quality, int overrideRating,
                                         Random& random)
{
    Log::Error("ERROR: no card of quality " + quality + " rated " + std::to_string(overrideRating) + " to "
               + std::to_string(overrideRating + 4) + " for a pack guarantee");
    // The nearest rating of the guaranteed quality keeps the promise of the quality; without
    // a quality, the nearest card at or above the rating keeps the promise of the rating.
    std::vector<Player*> nearest;
    int bestDistance = 0;
    for (Player* card : pool) {
        // The 1000 puts cards below the rating behind those that reach it, as long as ratings span
        // less than that: for 84, a 90 is at 6 and an 83 at 1001, so the 90 wins.
        const int distance = card->Rating >= overrideRating ? card->Rating - overrideRating
                                                            : 1000 + overrideRating - card->Rating;
        // A closer card clears the earlier ones; ties are kept for the pick.
        if (nearest.empty() || distance < bestDistance) {
            nearest.assign(1, card);
            bestDistance = distance;
        } else if (distance == bestDistance) {
            nearest.push_back(card);
        }
    }
    return PickUniform(nearest, random);
}

}
