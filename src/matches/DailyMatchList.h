#pragma once
#include "data/SavedId.h"
#include "data/Squad.h"

#include <string>
#include <vector>

namespace korvel {

// What the daily match list shows besides the opponents: which of them are beaten, the
// player's squad a match starts with, and when the next opponents come.
namespace DailyMatchList {
// Whether a row of today's beaten opponents has this index.
bool IsBeaten(const std::vector<DailyMatch>& beaten, int index);
// The saved squad with the highest Overall, the first of them on a tie; none without squads.
const Squad* BestSavedSquad(const std::vector<Squad>& savedSquads);
// "New matches in: " 24 - the hour of the day's values, then "h".
std::string RefreshText(int currentHour);
}

}
