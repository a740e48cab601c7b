#pragma once
#include "matches/MatchAction.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace korvel {

class Random;

// The whole match written before kick-off: match events on their minutes, and chances for
// both sides on random free minutes, as many as the difference of the squads' Overall gives.
// Every draw is the unseeded generator's.
namespace MatchScript {
// The kinds of chance, in the order they are drawn from.
inline constexpr std::array<const char*, 5> CHANCE_KINDS { "1-on-1", "FREE-KICK", "LONG SHOT", "HEADER", "SHOT" };
inline constexpr const char* KICK_OFF = "Kick-off";
inline constexpr const char* HALF_TIME = "Half-time";
inline constexpr const char* FULL_TIME = "Full-time";
inline constexpr const char* OVERTIME = "Overtime";
inline constexpr const char* OVERTIME_FINISHED = "Overtime finished";
inline constexpr const char* GAME_OVER = "Game over";
inline constexpr const char* GOAL = "GOAL!!!";
inline constexpr const char* SAVE = "SAVE";
inline constexpr const char* BLOCK = "BLOCK";
inline constexpr const char* PENALTY = "Penalty";

inline constexpr int HALF_TIME_MINUTE = 45;
inline constexpr int FULL_TIME_MINUTE = 90;
inline constexpr int OVERTIME_END_MINUTE = 120;

// Minute -> the actions of that minute, in the order they are shown.
using Script = std::map<int, std::vector<MatchAction>>;

// A count drawn between both bounds, included.
struct CountRange {
    int Min;
    int Max;
};
// How many chances each side gets, of each kind.
struct ChanceCounts {
    CountRange MyScore;
    CountRange OpponentScore;
    CountRange MyFail;
    CountRange OpponentFail;
};

// The ranges for d = the player's Overall - the opponent's.
ChanceCounts ChanceCountsFor(int difference);

// SetMatchInfo: the match events at 0, 45, 90 and 120; the chances of both sides on minutes 2
// to 89; for a draft one more of each kind in overtime (91 to 119).
Script SetMatchInfo(int myOverall, int opponentOverall, bool isDraft, Random& random);

// Places a chance on a free minute from 2 to 89 (TryInsertMatchInfo) or 91 to 119
// (TryInsertMatchInfoOvertime). A failing chance is followed on its minute by the other
// side's "BLOCK" or "SAVE" (always "SAVE" after a "1-on-1").
void TryInsertMatchInfo(Script& script, MatchAction action, Random& random);
void TryInsertMatchInfoOvertime(Script& script, MatchAction action, Random& random);

// "1" <-> "2"; empty for anything else.
std::string GetOppositeTeam(const std::string& team);
}

}
