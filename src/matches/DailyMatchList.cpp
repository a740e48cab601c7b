/*
 * Works out the daily match list's extra facts purely from the arguments, keeping no state between
 * calls.
 */
#include "matches/DailyMatchList.h"

#include <algorithm>

namespace korvel::DailyMatchList {

namespace {
constexpr int HOURS_A_DAY = 24;
}

bool IsBeaten(const std::vector<DailyMatch>& beaten, int index)
{
    // Rows hold the index as decimal text, so index 2 matches the Id "2".
    const std::string id = std::to_string(index);
    return std::any_of(beaten.begin(), beaten.end(), [&](const DailyMatch& row) { return row.Id == id; });
}

// The result points into savedSquads and is valid only while that vector is unchanged.
const Squad* BestSavedSquad(const std::vector<Squad>& savedSquads)
{
    const Squad* best = nullptr;
    for (const Squad& squad : savedSquads)
        if (!best || squad.Overall > best->Overall)
            best = &squad;
    return best;
}

// Hour 0 gives "24h" and hour 23 gives "1h".
std::string RefreshText(int currentHour)
{
    return "New matches in: " + std::to_string(HOURS_A_DAY - currentHour) + "h";
}

}
