/*
 * Turns the ratings of the two cards in a chance into a percent, then into a random set of winning
 * zones, and judges a tap against them. Set has to run before Tap and IsSuccessful, since they
 * read the zones and the side it stored.
 */
#include "matches/MatchChance.h"
#include "core/Random.h"
#include "data/Player.h"
#include "matches/MatchAction.h"
#include "matches/MatchScript.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
constexpr const char* GOALKEEPER = "GK";

int RatingOf(const Player* card)
{
    return card ? card->Rating : 0;
}
}

int MatchChance::SuccessPercent(int value, int maxPercent, int minPercent)
{
    if (value > RATING_SPAN)
        return maxPercent;
    if (value < -RATING_SPAN)
        return FLOOR_PERCENT;
    // Single precision, as the percents were tuned with.
    const float share = static_cast<float>(value) / static_cast<float>(RATING_SPAN);
    // Each side of 0 has its own slope: with 90 and 50, a difference of 5 gives 63.3, so 64, and
    // -5 gives 36.7, so 37.
    if (value >= 0)
        return static_cast<int>(std::ceil(share * static_cast<float>(maxPercent - minPercent) + static_cast<float>(minPercent)));
    return static_cast<int>(std::ceil(static_cast<float>(minPercent) + share * static_cast<float>(minPercent - FLOOR_PERCENT)));
}

int MatchChance::SuccessfulZoneCount(int percent)
{
    const int whole = percent / 10;
    const int rest = percent % 10;
    // 64 gives 6 zones, 65 stays at the even 6, and 75 goes from the odd 7 up to 8.
    if (rest > 5 || (rest == 5 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

void MatchChance::Set(const MatchAction& action, Random& random)
{
    _successfulZones.clear();
    _myShot = action.Team == MatchAction::MY_TEAM;
    int maxPercent = MAX_PERCENT;
    int minPercent = MIN_PERCENT;
    if (_myShot) {
        _title = action.Text;
    } else {
        _title = MatchScript::SAVE;
        if (!action.MyPlayer || action.MyPlayer->Position != GOALKEEPER) {
            maxPercent = MAX_PERCENT_NOT_KEEPER;
            minPercent = MIN_PERCENT_NOT_KEEPER;
        }
    }
    _percent = SuccessPercent(RatingOf(action.MyPlayer) - RatingOf(action.OpponentPlayer), maxPercent, minPercent);
    const auto wanted = static_cast<std::size_t>(std::clamp(SuccessfulZoneCount(_percent), 0, ZONE_COUNT));
    // Repeats are drawn again, so the clamp matters: a count above ZONE_COUNT could not be reached
    // and the loop would not end.
    while (_successfulZones.size() < wanted) {
        const int zone = random.Range(0, ZONE_COUNT - 1);
        if (!IsSuccessful(zone))
            _successfulZones.push_back(zone);
    }
}

bool MatchChance::IsSuccessful(int zone) const
{
    return std::find(_successfulZones.begin(), _successfulZones.end(), zone) != _successfulZones.end();
}

MatchChance::Outcome MatchChance::Tap(int zone) const
{
    const bool successful = IsSuccessful(zone);
    // The player's success is a goal when shooting and a save when keeping.
    const bool scored = _myShot == successful;
    return { scored, successful, scored ? "GOAL" : "SAVE" };
}

}
