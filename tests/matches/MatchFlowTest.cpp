/*
 * Runs whole matches on a virtual clock and checks the minutes, feed lines, scores, pauses and
 * shoot-outs that the flow reports to its screen. MatchFlowWorld is that screen: it records what
 * it is shown, and it answers an open chance one frame later through Answer, whose result means
 * that the shot was a goal, whichever side took it. A test starts a match with two sides, runs
 * frames to a pause and presses continue itself, because the flow stays at a pause until then. The
 * last argument of Start makes the match a draft, which is what allows overtime and penalties.
 */
#include "MatchFlowWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

using Pause = MatchFlow::Pause;

// In the test 4-4-2 these positions match slots 0, 1, 2 and 5; the two CM cards in slots 3 and 4
// belong to neither list.
const std::vector<std::string> ATTACKING { "CF", "ST", "RW", "LW", "RF", "LF", "CAM", "LM", "RM" };
// These match slots 6 to 9 of the test 4-4-2, so the goalkeeper in slot 10 does not count as a
// defender.
const std::vector<std::string> DEFENDING { "LWB", "CB", "RWB", "LB", "RB" };

// A null card is in no list, so a missing card fails the expectation instead of being
// dereferenced.
bool In(const std::vector<std::string>& positions, const Player* card)
{
    return card && std::find(positions.begin(), positions.end(), card->Position) != positions.end();
}

// How many lines a minute of the script shows.
std::size_t EventsOn(const MatchScript::Script& script, int minute)
{
    // Quiet minutes have no entry in the script, so a minute that is not found counts as zero
    // events.
    const auto found = script.find(minute);
    return found == script.end() ? 0 : found->second.size();
}

TEST(MatchFlow, TheClockRunsAMinuteEveryTickAndPausesForEachEvent)
{
    MatchFlowWorld world;
    MatchSide opponent("Opponents", 180);
    MatchSide mine("Mine", 180);
    world.Flow.Start(opponent.Team, mine.Team, false);
    // The script is copied before the first frame, so the durations below are compared with the
    // plan the match started from.
    const MatchScript::Script script = world.Flow.Script();
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    EXPECT_EQ(world.Flow.Minute(), 45);
    EXPECT_TRUE(world.Flow.HalfTime());
    // Twenty seconds without continue would show any minute that slips past the pause.
    world.Run(20);
    EXPECT_EQ(world.Flow.Minute(), 45) << "half-time waits for continue";
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    EXPECT_EQ(world.Flow.Minute(), 90);
    world.Run(20);
    EXPECT_EQ(world.Flow.Minute(), 90) << "the clock stops at 90";
    EXPECT_EQ(world.Clocks.back().Text, "90'");

    // "0'" on show, then every minute 0 to 90 once, in order.
    ASSERT_EQ(world.Clocks.size(), 92U);
    // Start shows the first "0'" and the first tick shows it again, so minute m sits at index m +
    // 1 and 91 minutes make 92 entries.
    EXPECT_EQ(world.Clocks[0].Text, "0'");
    for (int minute = 0; minute <= 90; ++minute)
        EXPECT_EQ(world.Clocks[static_cast<std::size_t>(minute) + 1].Text, std::to_string(minute) + "'");
    // A quiet minute lasts one tick; a minute with events at least a second for each of them
    // (chances wait for the player, half-time for continue).
    for (int minute = 0; minute < 90; ++minute) {
        // A minute lasts until the next clock entry. The loop stops at 89 because minute 90 has
        // the last index, 91, and nothing follows it.
        const double lasted = world.Clocks[static_cast<std::size_t>(minute) + 2].At
            - world.Clocks[static_cast<std::size_t>(minute) + 1].At;
        const std::size_t events = EventsOn(script, minute);
        if (events == 0) {
            EXPECT_GE(lasted, MatchFlow::TICK_SECONDS - 1e-9) << minute;
            // Ticks are noticed on a frame, so a quiet minute may run over by up to one frame.
            EXPECT_LE(lasted, MatchFlow::TICK_SECONDS + MatchFlowWorld::FRAME_SECONDS + 1e-9) << minute;
        } else {
            // There is a lower bound only, because answering chances and waiting for continue add
            // time. Minute 45, for one, includes the 20 seconds spent waiting above.
            EXPECT_GE(lasted, static_cast<double>(events) * MatchFlow::EVENT_SECONDS - 1e-6) << minute;
        }
    }
}

// The default Answer returns false, which means no goal for either side, so the match reaches 90
// minutes at 0-0.
TEST(MatchFlow, ADailyMatchLevelAfterNinetyMinutesEndsAsADraw)
{
    MatchFlowWorld world;
    MatchSide opponent("Opponents", 183);
    MatchSide mine("Mine", 183);
    world.Flow.Start(opponent.Team, mine.Team, false);
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    EXPECT_EQ(world.Scores, "0-0");
    world.Continue();
    EXPECT_EQ(world.Done, 1);
    EXPECT_FALSE(world.Flow.Overtime());
    // Thirty more seconds show that the finished match neither ticks on nor starts a shoot-out
    // late.
    world.Run(30);
    EXPECT_EQ(world.Flow.Minute(), 90);
    EXPECT_EQ(world.Shootouts, 0);
    const auto texts = world.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Overtime"), 0);
}

TEST(MatchFlow, EveryLineShowsTheCardOfItsSide)
{
    MatchFlowWorld world(11);
    MatchSide opponent("Opponents", 175, 60);
    MatchSide mine("Mine", 185, 80);
    // The player scores every chance, and saves every one of the opponent's.
    world.Answer = [](const MatchAction& action) { return action.Team == MatchAction::MY_TEAM; };
    world.Flow.Start(opponent.Team, mine.Team, false);
    int myChances = 0;
    // Counts the minutes whose first action is a scoring chance for the player's side. Each one is
    // answered with a goal, so this is also the expected score.
    for (const auto& [minute, actions] : world.Flow.Script())
        myChances += actions[0].IsAttacking && actions[0].Team == "1" && actions[0].Success == "score" ? 1 : 0;
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    EXPECT_EQ(world.Scores, std::to_string(myChances) + "-0");

    for (const MatchAction& chance : world.Offered) {
        // MyPlayer is the player's card in both roles: the shooter when the player's side attacks
        // and the keeper when the opponent does. The two pointers therefore swap meaning with the
        // team.
        const bool myShot = chance.Team == MatchAction::MY_TEAM;
        // The shooter is an attacker of the shooting side, the keeper the other side's slot 10.
        const MatchSide& shooting = myShot ? mine : opponent;
        const Player* shooter = myShot ? chance.MyPlayer : chance.OpponentPlayer;
        const Player* keeper = myShot ? chance.OpponentPlayer : chance.MyPlayer;
        EXPECT_TRUE(In(ATTACKING, shooter));
        EXPECT_LE(shooting.SlotOf(shooter), 6);
        EXPECT_EQ(keeper, (myShot ? opponent : mine).Team.GetGoalkeeper());
    }
    int goals = 0;
    for (const MatchFeedLine& line : world.Lines) {
        SCOPED_TRACE(line.Text + " of team " + line.Team + " at " + std::to_string(line.Minute));
        // Neutral lines belong to no side and carry no card, so the checks by side are skipped for
        // them.
        if (line.Team == MatchAction::NEUTRAL) {
            EXPECT_EQ(line.Card, nullptr);
            continue;
        }
        const MatchSide& side = line.Team == MatchAction::MY_TEAM ? mine : opponent;
        // SlotOf compares addresses, so a card of the other side, or a copy of a card, gives -1
        // and stops the test here.
        ASSERT_GE(side.SlotOf(line.Card), 0) << "a card of the line's own side";
        EXPECT_EQ(line.IsGoal, line.Text == "GOAL!!!");
        goals += line.IsGoal ? 1 : 0;
        // A save belongs to slot 10 and a block to slots 7 to 9. The LB in slot 6 has a defending
        // position but is below the lowest slot accepted for a block, and the remaining lines need
        // an attacker from slot 6 or lower.
        if (line.Text == "SAVE")
            EXPECT_EQ(side.SlotOf(line.Card), 10);
        else if (line.Text == "BLOCK")
            EXPECT_TRUE(In(DEFENDING, line.Card) && side.SlotOf(line.Card) >= 7);
        else
            EXPECT_TRUE(In(ATTACKING, line.Card) && side.SlotOf(line.Card) <= 6);
    }
    EXPECT_EQ(goals, myChances);
}

// Plays a draft match that stays 0-0 to its shoot-out, whose kicks score as `kicks` says (the
// player's, then the opponent's, round by round).
struct Shootout {
    const char* name;
    // Even indexes are the player's kicks and odd ones the opponent's, so one round uses two
    // entries.
    std::vector<bool> kicks;
    int rounds;
    const char* score;
};

TEST(MatchFlow, ADraftLevelAfterOvertimeGoesToPenaltiesUntilOneSideLeads)
{
    // Builds `both` rounds in which both sides score and then appends the deciding kicks. With 7
    // and { false, true } that is fourteen goals, a miss and a goal: 7-8 after eight rounds.
    auto scores = [](int both, std::vector<bool> then) {
        std::vector<bool> kicks(static_cast<std::size_t>(2 * both), true);
        kicks.insert(kicks.end(), then.begin(), then.end());
        return kicks;
    };
    // In the first case the player leads 3-0 after three rounds and the opponent has two kicks
    // left, yet all five rounds are expected. Later rounds are played one at a time until a round
    // separates the sides.
    const Shootout cases[] = {
        { "no early finish when one side cannot catch up",
          scores(0, { true, false, true, false, true, false, true, false, true, false }), 5, "5-0" },
        { "level after five, then round by round", scores(7, { false, true }), 8, "7-8" },
        { "into the eleventh round and beyond", scores(11, { true, false }), 12, "12-11" },
    };
    for (const Shootout& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFlowWorld world(3);
        MatchSide opponent("Opponents", 180);
        MatchSide mine("Mine", 180);
        std::size_t kick = 0;
        // Chances in open play are refused without using up a kick, which keeps the match at 0-0
        // until the shoot-out and the kicks in step with the rounds.
        world.Answer = [&](const MatchAction& action) {
            if (action.Text != "Penalty")
                return false;
            // The bound is tested before the index moves, so a kick beyond the list is a miss and
            // not a read past its end.
            return kick < c.kicks.size() && c.kicks[kick++];
        };
        world.Flow.Start(opponent.Team, mine.Team, true);
        ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
        world.Continue();
        ASSERT_TRUE(world.RunToPause(Pause::FullTime));
        world.Continue();
        EXPECT_TRUE(world.Flow.Overtime());
        EXPECT_EQ(world.Lines.back().Text, "Overtime");
        ASSERT_TRUE(world.RunToPause(Pause::OvertimeFinished));
        EXPECT_EQ(world.Flow.Minute(), 120);
        world.Run(20);
        EXPECT_EQ(world.Flow.Minute(), 120) << "the clock stops at 120";
        // A level overtime does not end a draft; continue has to lead to the shoot-out first.
        EXPECT_EQ(world.Done, 0);
        world.Continue();
        EXPECT_EQ(world.Shootouts, 1);
        EXPECT_TRUE(world.Flow.PenaltyShootout());
        ASSERT_TRUE(world.RunToPause(Pause::GameOver));
        EXPECT_EQ(world.Flow.PenaltyCounter(), c.rounds);
        EXPECT_EQ(world.Scores, c.score);
        EXPECT_EQ(world.Lines.back().Text, "Game over");
        // The first round is shown at 120', and each further round adds a minute: five rounds end
        // at 124' and twelve at 131'.
        EXPECT_EQ(world.Clocks.back().Text, std::to_string(120 + c.rounds - 1) + "'");

        // The kickers: slots 0 to 9 in order on both sides, then each side's attacker.
        std::vector<const Player*> myKickers;
        std::vector<const Player*> theirKickers;
        // Offered holds copies of the actions, but their pointers still lead to the cards of both
        // sides, so slots can be looked up by address. Chances from open play are filtered out by
        // their text.
        for (const MatchAction& offered : world.Offered)
            if (offered.Text == "Penalty") {
                (offered.Team == "1" ? myKickers : theirKickers)
                    .push_back(offered.Team == "1" ? offered.MyPlayer : offered.OpponentPlayer);
                EXPECT_EQ(offered.Team == "1" ? offered.OpponentPlayer : offered.MyPlayer,
                          (offered.Team == "1" ? opponent : mine).Team.GetGoalkeeper());
            }
        ASSERT_EQ(myKickers.size(), static_cast<std::size_t>(c.rounds));
        ASSERT_EQ(theirKickers.size(), static_cast<std::size_t>(c.rounds));
        for (int round = 0; round < c.rounds; ++round) {
            const auto at = static_cast<std::size_t>(round);
            // The first ten rounds use up slots 0 to 9. From the eleventh on, the kicker is an
            // attacker again and not the goalkeeper in slot 10.
            if (round < 10) {
                EXPECT_EQ(mine.SlotOf(myKickers[at]), round);
                EXPECT_EQ(opponent.SlotOf(theirKickers[at]), round);
            } else {
                EXPECT_TRUE(In(ATTACKING, myKickers[at]) && mine.SlotOf(myKickers[at]) <= 6) << round;
                EXPECT_TRUE(In(ATTACKING, theirKickers[at]) && opponent.SlotOf(theirKickers[at]) <= 6) << round;
            }
        }
        world.Continue();
        EXPECT_EQ(world.Done, 1);
    }
}

TEST(MatchFlow, ADraftWonInNinetyMinutesNeedsNoOvertime)
{
    MatchFlowWorld world(5);
    MatchSide opponent("Opponents", 170);
    MatchSide mine("Mine", 190);
    // The player's chances all score and the opponent's all fail, so one chance for the player is
    // enough to win in normal time.
    world.Answer = [](const MatchAction& action) { return action.Team == MatchAction::MY_TEAM; };
    world.Flow.Start(opponent.Team, mine.Team, true);
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    world.Continue();
    EXPECT_EQ(world.Done, 1);
    EXPECT_FALSE(world.Flow.Overtime());
}

TEST(MatchFlow, EveryMatchStartsFromACleanState)
{
    MatchFlowWorld world(3);
    MatchSide opponent("Opponents", 180);
    MatchSide mine("Mine", 180);
    // The player's penalties are the only goals, so the draft is level after 120 minutes and still
    // in its five rounds when it is abandoned.
    world.Answer = [](const MatchAction& action) { return action.Text == "Penalty" && action.Team == "1"; };
    world.Flow.Start(opponent.Team, mine.Team, true);
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::OvertimeFinished));
    world.Continue();
    // Left in the middle of the shoot-out.
    ASSERT_TRUE(world.RunUntil([&] { return world.Flow.PenaltyCounter() == 2; }));

    // Stopping in the middle of the shoot-out leaves the score, counters and flags set, and the
    // next Start on the same flow has to clear them.
    world.Flow.Stop();
    world.Flow.Start(opponent.Team, mine.Team, false);
    EXPECT_EQ(world.Scores, "0-0");
    EXPECT_EQ(world.Clocks.back().Text, "0'");
    EXPECT_TRUE(world.Lines.empty());
    // The clock already shows "0'", but no minute has been played: the first tick moves from -1 to
    // 0.
    EXPECT_EQ(world.Flow.Minute(), -1);
    EXPECT_EQ(world.Flow.PenaltyCounter(), 0);
    EXPECT_FALSE(world.Flow.IsDraft());
    EXPECT_FALSE(world.Flow.Overtime() || world.Flow.PenaltyShootout() || world.Flow.MatchOver() || world.Flow.HalfTime()
                 || world.Flow.ActionNeeded());
    for (const auto& [minute, actions] : world.Flow.Script())
        EXPECT_TRUE(minute <= 90 || minute == 120) << "no overtime chances outside a draft";
    // The recorder keeps its own state across matches. A chance left from the stopped match would
    // be answered into the new one, and a leftover pause would satisfy RunToPause before any frame
    // had run.
    world.Pending = nullptr;
    world.Paused.reset();
    ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
    world.Continue();
    ASSERT_TRUE(world.RunToPause(Pause::FullTime));
    world.Continue();
    // Done counts over both matches of this world, so 1 also shows that the abandoned match was
    // not reported as finished.
    EXPECT_EQ(world.Done, 1);
    EXPECT_FALSE(world.Flow.Overtime());
}

TEST(MatchFlow, TheHalfTimeInterstitialComesAtMostEverySecondMatch)
{
    struct Case {
        int playedBefore;
        bool ready;
        int shown;
        int playedAfter;
    };
    // Start adds one to the counter, and half-time shows an interstitial if the counter is then at
    // least 2 and one is ready. One match before gives 2, which shows it and resets to 0. With
    // none ready the 2 stays, so the next match can show it.
    const Case cases[] = {
        { 0, true, 0, 1 },
        { 1, true, 1, 0 },
        { 4, true, 1, 0 },
        { 1, false, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playedBefore) + (c.ready ? " ready" : " none ready"));
        MatchFlowWorld world;
        MatchSide opponent("Opponents", 180);
        MatchSide mine("Mine", 180);
        // The counter has to be stored before Start, which raises it.
        Set(world.Settings, SettingsKeys::TIMES_MATCH_PLAYED, c.playedBefore);
        world.Ads.InterstitialReady = c.ready;
        world.Flow.Start(opponent.Team, mine.Team, false);
        EXPECT_EQ(Get(world.Settings, SettingsKeys::TIMES_MATCH_PLAYED), c.playedBefore + 1);
        ASSERT_TRUE(world.RunToPause(Pause::HalfTime));
        EXPECT_EQ(world.Ads.InterstitialsShown, c.shown);
        EXPECT_EQ(Get(world.Settings, SettingsKeys::TIMES_MATCH_PLAYED), c.playedAfter);
    }
}

}
}
