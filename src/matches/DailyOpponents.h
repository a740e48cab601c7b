#pragma once
#include "data/Squad.h"

#include <string>
#include <vector>

namespace korvel {

class Random;

// Today's three prepared opponents (by Overall: easy below 182, middle 182 to 185, hard above
// 185) and their rewards, one pack reward and one coin reward each, all drawn from the seeded generator while the
// catalogues load, so they stay the same through every restart on one day.
namespace DailyOpponents {
// For each band in the order easy, middle, hard: one key per prepared squad of the band in
// table order, the smallest wins (none, with an error line, for an empty band).
std::vector<Squad*> Select(std::vector<Squad>& preSavedSquads, Random& rnd);
// Appends the easy, middle and hard reward texts, in that order.
void SetChallengeSquadRewards(std::vector<std::string>& rewards, Random& rnd);
// One reward text of a band: "pa#" pack id, ":", count, "/", "co#" amount.
std::string EasyPreSavedSquadRewards(Random& rnd);
std::string MidPreSavedSquadRewards(Random& rnd);
std::string HardPreSavedSquadRewards(Random& rnd);
}

}
