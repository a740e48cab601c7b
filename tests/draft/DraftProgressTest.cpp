/*
 * Checks how a draft's state is read back from its four match entries. An entry is the opponent's
 * name, followed by a slash and the score once the match is played. From these, Read works out the
 * wins, the next opponent and the nodes to show.
 */
#include "draft/DraftProgress.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Outcome = DraftProgress::Outcome;

TEST(DraftProgress, WinsNextOpponentAndNodesFromTheEntries)
{
    struct Case {
        const char* Name;
        std::array<std::string, 4> Matches;
        int Wins;
        std::string Next;
        int NextMatch;
        std::array<Outcome, 4> Results;
        std::array<std::string, 4> Scores;
    };
    const auto U = Outcome::Unplayed, W = Outcome::Won, L = Outcome::Lost;
    // The draft's own goals come first, and only more goals than the opponent's count as a win, so
    // "D/1:1" is a loss. After a loss or a fourth win there is no next opponent and NextMatch is
    // 0; otherwise it counts from 1.
    const Case cases[] = {
        { "a new draft", { "A", "B", "C", "D" }, 0, "A", 1, { U, U, U, U }, { "", "", "", "" } },
        { "one win", { "A/2:1", "B", "C", "D" }, 1, "B", 2, { W, U, U, U }, { "2:1", "", "", "" } },
        { "won, lost, unplayed, unplayed", { "A/3:1", "B/0:2", "C", "D" }, 1, "", 0, { W, L, U, U }, { "3:1", "0:2", "", "" } },
        { "three wins and a loss",
          { "A/1:0", "B/4:3", "C/2:0", "D/1:1" },
          3,
          "",
          0,
          { W, W, W, L },
          { "1:0", "4:3", "2:0", "1:1" } },
        { "four wins", { "A/1:0", "B/2:1", "C/5:4", "D/9:8" }, 4, "", 0, { W, W, W, W }, { "1:0", "2:1", "5:4", "9:8" } },
        { "a first-match loss", { "A/0:1", "B", "C", "D" }, 0, "", 0, { L, U, U, U }, { "0:1", "", "", "" } },
        { "penalty goals in the scores", { "A/7:6", "B", "C", "D" }, 1, "B", 2, { W, U, U, U }, { "7:6", "", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const DraftProgress progress = DraftProgress::Read(c.Matches);
        EXPECT_EQ(progress.Wins, c.Wins);
        EXPECT_EQ(progress.NextOpponent, c.Next);
        EXPECT_EQ(progress.NextMatch, c.NextMatch);
        EXPECT_EQ(progress.Over(), c.Next.empty());
        // The squad's own node is always a success.
        EXPECT_EQ(progress.Nodes[0].Result, Outcome::Won);
        for (std::size_t i = 0; i < 4; ++i) {
            // Node 0 is the squad itself, so match i is at node i + 1.
            EXPECT_EQ(progress.Nodes[i + 1].Result, c.Results[i]) << "match " << i + 1;
            EXPECT_EQ(progress.Nodes[i + 1].Score, c.Scores[i]) << "match " << i + 1;
            EXPECT_EQ(progress.Nodes[i + 1].Opponent, std::string(1, static_cast<char>('A' + i)));
        }
    }
}

}
}
