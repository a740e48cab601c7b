/*
 * Writes a whole match in advance as a map from minute to actions. SetMatchInfo turns the Overall
 * difference into count ranges, draws the counts, then gives each chance a kind and a free minute,
 * and Place adds the reply to a failing one. One generator is passed through all of it, so the
 * order of the draws decides the script.
 */
#include "matches/MatchScript.h"
#include "core/Random.h"

namespace korvel::MatchScript {

namespace {
constexpr int FIRST_MINUTE = 1;
constexpr int LAST_REGULAR_MINUTE = 89;
constexpr int FIRST_OVERTIME_MINUTE = 91;
constexpr int LAST_OVERTIME_MINUTE = 119;
// A failing chance is blocked rather than saved when a draw of 0 to 100 is above this.
constexpr int BLOCK_ABOVE = 50;

int Draw(const CountRange& range, Random& random)
{
    return random.Range(range.Min, range.Max);
}

MatchAction Chance(const char* team, const char* success, Random& random)
{
    // Range includes both ends, so the size less one keeps the index at 0 to 4.
    const char* kind = CHANCE_KINDS[static_cast<std::size_t>(random.Range(0, static_cast<int>(CHANCE_KINDS.size()) - 1))];
    return MatchAction(kind, team, true, success);
}

void Place(Script& script, int minute, MatchAction action, Random& random)
{
    // These are read before the move below, which may leave the action's strings empty.
    const bool fails = action.Success == MatchAction::FAIL;
    const std::string kind = action.Text;
    const std::string team = action.Team;
    auto& actions = script[minute];
    actions.push_back(std::move(action));
    if (!fails)
        return;
    // Draws of 51 to 100 give a block, 50 of 101 values. The draw is made before the kind is
    // looked at, so a 1-on-1 uses one up too.
    const bool blocked = random.Range(0, 100) > BLOCK_ABOVE && kind != CHANCE_KINDS[0];
    actions.emplace_back(blocked ? BLOCK : SAVE, GetOppositeTeam(team), false, "");
}
}

ChanceCounts ChanceCountsFor(int difference)
{
    // Bands are tested from the lowest up, so each needs only its upper bound: 82 against 85 gives
    // -3 and the second row.
    if (difference <= -5)
        return { { 1, 1 }, { 2, 4 }, { 1, 2 }, { 2, 4 } };
    if (difference <= -3)
        return { { 1, 2 }, { 1, 4 }, { 1, 3 }, { 1, 4 } };
    if (difference <= -1)
        return { { 1, 3 }, { 2, 3 }, { 2, 3 }, { 2, 3 } };
    if (difference <= 2)
        return { { 2, 3 }, { 1, 2 }, { 2, 3 }, { 2, 3 } };
    if (difference <= 4)
        return { { 1, 4 }, { 1, 2 }, { 2, 4 }, { 1, 3 } };
    return { { 2, 4 }, { 1, 1 }, { 2, 5 }, { 1, 2 } };
}

Script SetMatchInfo(int myOverall, int opponentOverall, bool isDraft, Random& random)
{
    const ChanceCounts ranges = ChanceCountsFor(myOverall - opponentOverall);
    const int myScore = Draw(ranges.MyScore, random);
    const int opponentScore = Draw(ranges.OpponentScore, random);
    const int myFail = Draw(ranges.MyFail, random);
    const int opponentFail = Draw(ranges.OpponentFail, random);

    Script script;
    // The event at 45 is placed before the chances, so the search for a free minute passes over
    // it.
    script[0].emplace_back(KICK_OFF, MatchAction::NEUTRAL, false, "");
    script[HALF_TIME_MINUTE].emplace_back(HALF_TIME, MatchAction::NEUTRAL, false, "");
    script[FULL_TIME_MINUTE].emplace_back(FULL_TIME, MatchAction::NEUTRAL, false, "");

    const struct {
        int Count;
        const char* Team;
        const char* Success;
    } chances[] = { { myScore, MatchAction::MY_TEAM, MatchAction::SCORE },
                    { opponentScore, MatchAction::OPPONENT_TEAM, MatchAction::SCORE },
                    { myFail, MatchAction::MY_TEAM, MatchAction::FAIL },
                    { opponentFail, MatchAction::OPPONENT_TEAM, MatchAction::FAIL } };
    for (const auto& [count, team, success] : chances)
        for (int i = 0; i < count; ++i)
            TryInsertMatchInfo(script, Chance(team, success, random), random);
    // Each row is used once here whatever its Count, so a draft adds four chances on 29 minutes.
    if (isDraft)
        for (const auto& chance : chances)
            TryInsertMatchInfoOvertime(script, Chance(chance.Team, chance.Success, random), random);

    script[OVERTIME_END_MINUTE].emplace_back(OVERTIME_FINISHED, MatchAction::NEUTRAL, false, "");
    return script;
}

void TryInsertMatchInfo(Script& script, MatchAction action, Random& random)
{
    // Minute 1 can be drawn but is rejected. The loop needs a free minute to end: 87 are open, and
    // the largest ranges add up to 13 chances.
    int minute;
    do
        minute = random.Range(FIRST_MINUTE, LAST_REGULAR_MINUTE);
    while (script.contains(minute) || minute == FIRST_MINUTE);
    Place(script, minute, std::move(action), random);
}

void TryInsertMatchInfoOvertime(Script& script, MatchAction action, Random& random)
{
    int minute;
    do
        minute = random.Range(FIRST_OVERTIME_MINUTE, LAST_OVERTIME_MINUTE);
    while (script.contains(minute));
    Place(script, minute, std::move(action), random);
}

std::string GetOppositeTeam(const std::string& team)
{
    if (team == MatchAction::MY_TEAM)
        return MatchAction::OPPONENT_TEAM;
    if (team == MatchAction::OPPONENT_TEAM)
        return MatchAction::MY_TEAM;
    return "";
}

}
