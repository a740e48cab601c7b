#pragma once
#include "data/Squad.h"

#include <vector>

namespace korvel {

class Random;

// The four opponents of a draft, of rising strength: one prepared squad from each band of
// Overall (up to 180, 181 to 183, 184 to 185, above 185), drawn with the unseeded generator.
namespace DraftOpponents {
inline constexpr int MATCHES = 4;

// Whether a squad of this Overall belongs to match `match` (1 to 4).
bool InBand(int match, int overall);
// One squad per band, in match order. A band the content leaves empty takes the first prepared
// squad (logged), as a match against an unknown name would; none without prepared squads.
std::vector<const Squad*> GetDraftOpponentSquads(const std::vector<Squad>& preSavedSquads, Random& random);
}

}
