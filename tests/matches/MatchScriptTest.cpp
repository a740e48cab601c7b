/*
 * Builds match scripts from seeded random sources and checks what they hold. A script maps each
 * minute to a list of actions, and the tests walk that map to count chances by side and result,
 * check which minutes are taken, and compare a failed chance with the answer stored behind it.
 * Limits are checked on each script, while variety is checked on what all the scripts of a loop
 * gave together.
 */
#include "core/Random.h"
#include "matches/MatchScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

using MatchScript::Script;

// Seeds run from 0 to 399, so a failing script can be built again from its seed. Tests that wait
// for a certain count or kind to turn up need this number to be large enough.
constexpr int SCRIPTS = 400;

// The answer to a failed chance has this flag off, so it does not count as a second chance.
bool IsChance(const MatchAction& action)
{
    return action.IsAttacking;
}

// How many chances of a side and kind the script holds.
int Count(const Script& script, const char* team, const char* success)
{
    int count = 0;
    for (const auto& [minute, actions] : script)
        for (const MatchAction& action : actions)
            count += IsChance(action) && action.Team == team && action.Success == success ? 1 : 0;
    return count;
}

TEST(MatchScript, ChanceCountsStayWithinTheirBoundsAndReachBoth)
{
    struct Case {
        int difference;
        MatchScript::ChanceCounts expected;
    };
    // Differences come in pairs that share their ranges, and most mark the edge of a band: -5 and
    // -4 differ, -4 and -3 agree, -3 and -2 differ again.
    const Case cases[] = {
        { -9, { { 1, 1 }, { 2, 4 }, { 1, 2 }, { 2, 4 } } }, { -5, { { 1, 1 }, { 2, 4 }, { 1, 2 }, { 2, 4 } } },
        { -4, { { 1, 2 }, { 1, 4 }, { 1, 3 }, { 1, 4 } } }, { -3, { { 1, 2 }, { 1, 4 }, { 1, 3 }, { 1, 4 } } },
        { -2, { { 1, 3 }, { 2, 3 }, { 2, 3 }, { 2, 3 } } }, { -1, { { 1, 3 }, { 2, 3 }, { 2, 3 }, { 2, 3 } } },
        { 0, { { 2, 3 }, { 1, 2 }, { 2, 3 }, { 2, 3 } } },  { 2, { { 2, 3 }, { 1, 2 }, { 2, 3 }, { 2, 3 } } },
        { 3, { { 1, 4 }, { 1, 2 }, { 2, 4 }, { 1, 3 } } },  { 4, { { 1, 4 }, { 1, 2 }, { 2, 4 }, { 1, 3 } } },
        { 5, { { 2, 4 }, { 1, 1 }, { 2, 5 }, { 1, 2 } } },  { 30, { { 2, 4 }, { 1, 1 }, { 2, 5 }, { 1, 2 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d = " + std::to_string(c.difference));
        // The position in this array is also the index into seen below, so both must keep the same
        // length and order.
        const struct {
            const char* team;
            const char* success;
            MatchScript::CountRange range;
        } kinds[] = { { MatchAction::MY_TEAM, MatchAction::SCORE, c.expected.MyScore },
                      { MatchAction::OPPONENT_TEAM, MatchAction::SCORE, c.expected.OpponentScore },
                      { MatchAction::MY_TEAM, MatchAction::FAIL, c.expected.MyFail },
                      { MatchAction::OPPONENT_TEAM, MatchAction::FAIL, c.expected.OpponentFail } };
        std::set<int> seen[4];
        for (int seed = 0; seed < SCRIPTS; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            // The first rating minus the second gives the difference: -9 becomes 171 against 180.
            // With draft off, no overtime chances enter the counts.
            const Script script = MatchScript::SetMatchInfo(180 + c.difference, 180, false, random);
            for (int kind = 0; kind < 4; ++kind) {
                const int count = Count(script, kinds[kind].team, kinds[kind].success);
                ASSERT_GE(count, kinds[kind].range.Min) << kinds[kind].team << " " << kinds[kind].success;
                ASSERT_LE(count, kinds[kind].range.Max) << kinds[kind].team << " " << kinds[kind].success;
                seen[kind].insert(count);
            }
        }
        // The limits alone would also pass a generator that gives one fixed count, so both ends
        // must have occurred. For a range of 1 to 1 the two checks ask for the same value.
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_TRUE(seen[kind].contains(kinds[kind].range.Min)) << kinds[kind].team << " " << kinds[kind].success;
            EXPECT_TRUE(seen[kind].contains(kinds[kind].range.Max)) << kinds[kind].team << " " << kinds[kind].success;
        }
    }
}

TEST(MatchScript, ChancesFallOnFreeMinutesOfTheirPeriod)
{
    for (const bool draft : { false, true }) {
        SCOPED_TRACE(draft ? "draft" : "daily");
        for (int seed = 0; seed < SCRIPTS; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            // The first rating runs from 178 at seed 0 to 192 at seed 14 and then repeats, so the
            // difference covers -7 to 7.
            const Script script = MatchScript::SetMatchInfo(185 + seed % 15 - 7, 185, draft, random);
            const std::pair<int, const char*> events[] = { { 0, MatchScript::KICK_OFF },
                                                           { 45, MatchScript::HALF_TIME },
                                                           { 90, MatchScript::FULL_TIME },
                                                           { 120, MatchScript::OVERTIME_FINISHED } };
            for (const auto& [minute, text] : events) {
                // at() throws on a missing minute, and a size of 1 shows that no chance landed on
                // an event's minute.
                ASSERT_EQ(script.at(minute).size(), 1U);
                EXPECT_EQ(script.at(minute)[0].Text, text);
                EXPECT_EQ(script.at(minute)[0].Team, MatchAction::NEUTRAL);
            }
            int overtimeChances = 0;
            for (const auto& [minute, actions] : script) {
                if (minute == 0 || minute == 45 || minute == 90 || minute == 120)
                    continue;
                ASSERT_TRUE((minute >= 2 && minute <= 89) || (minute >= 91 && minute <= 119)) << minute;
                // One chance a minute, first on its minute.
                ASSERT_TRUE(IsChance(actions[0])) << minute;
                EXPECT_EQ(std::count_if(actions.begin(), actions.end(), IsChance), 1) << minute;
                overtimeChances += minute > 90 ? 1 : 0;
            }
            EXPECT_EQ(overtimeChances, draft ? 4 : 0);
        }
    }
}

TEST(MatchScript, DraftsGetOneChanceOfEachKindInOvertime)
{
    Random random(5);
    const Script script = MatchScript::SetMatchInfo(170, 190, true, random);
    // A multiset keeps repeats, so a fifth chance that doubles one of the four makes the
    // comparison fail, where a set would hide it.
    std::multiset<std::pair<std::string, std::string>> overtime;
    // Strict limits leave out the events at 90 and 120. Only the first action is read, because a
    // failed chance has its answer behind it.
    for (const auto& [minute, actions] : script)
        if (minute > 90 && minute < 120)
            overtime.insert({ actions[0].Team, actions[0].Success });
    EXPECT_EQ(overtime,
              (std::multiset<std::pair<std::string, std::string>> {
                  { "1", "score" }, { "2", "score" }, { "1", "fail" }, { "2", "fail" } }));
}

TEST(MatchScript, AFailingChanceIsSavedOrBlockedByTheOtherSide)
{
    std::set<std::string> kinds;
    int blocks = 0;
    int saves = 0;
    for (int seed = 0; seed < SCRIPTS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        for (const auto& [minute, actions] : MatchScript::SetMatchInfo(183, 180, true, random)) {
            const MatchAction& first = actions[0];
            if (!IsChance(first))
                continue;
            kinds.insert(first.Text);
            if (first.Success == MatchAction::SCORE) {
                EXPECT_EQ(actions.size(), 1U);
                continue;
            }
            ASSERT_EQ(actions.size(), 2U) << minute;
            const MatchAction& answer = actions[1];
            EXPECT_EQ(answer.Team, MatchScript::GetOppositeTeam(first.Team));
            EXPECT_FALSE(answer.IsAttacking);
            EXPECT_EQ(answer.Success, "");
            ASSERT_TRUE(answer.Text == MatchScript::SAVE || answer.Text == MatchScript::BLOCK) << answer.Text;
            if (first.Text == "1-on-1") {
                EXPECT_EQ(answer.Text, MatchScript::SAVE) << "a failed 1-on-1 is never blocked";
            }
            (answer.Text == MatchScript::BLOCK ? blocks : saves) += 1;
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string> { "1-on-1", "FREE-KICK", "LONG SHOT", "HEADER", "SHOT" }));
    EXPECT_GT(blocks, 0);
    // Failed 1-on-1s tip the total: with 10 of them and 40 others split evenly, there would be 30
    // saves and 20 blocks.
    EXPECT_GT(saves, blocks) << "every failed 1-on-1 and about half of the others are saved";
}

}
}
