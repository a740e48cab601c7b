/*
 * Picks a draft's opponents, one random prepared squad for each match's band of Overall. The
 * result points into the caller's vector, which must outlive it unchanged.
 */
#include "draft/DraftOpponents.h"

#include "core/Log.h"
#include "draft/RandomOrder.h"

namespace korvel::DraftOpponents {

bool InBand(int match, int overall)
{
    // The bands meet without a gap or an overlap, so an Overall fits exactly one match; a match
    // number outside 1 to 4 fits none.
    switch (match) {
    case 1:
        return overall <= 180;
    case 2:
        return overall >= 181 && overall <= 183;
    case 3:
        return overall >= 184 && overall <= 185;
    case 4:
        return overall > 185;
    }
    return false;
}

std::vector<const Squad*> GetDraftOpponentSquads(const std::vector<Squad>& preSavedSquads, Random& random)
{
    std::vector<const Squad*> opponents;
    if (preSavedSquads.empty())
        return opponents;
    for (int match = 1; match <= MATCHES; ++match) {
        std::vector<const Squad*> band;
        for (const Squad& squad : preSavedSquads)
            if (InBand(match, squad.Overall))
                band.push_back(&squad);
        // An entry is pushed for an empty band too, so that a squad's place in the list still
        // tells its match. The squad taken here may therefore appear twice.
        if (band.empty()) {
            Log::Error("ERROR: no prepared squad for draft match " + std::to_string(match));
            opponents.push_back(&preSavedSquads.front());
            continue;
        }
        PutInRandomOrder(band, random);
        opponents.push_back(band.front());
    }
    return opponents;
}

}
