/*
 * Turns the four saved match entries into results, scores, the number of wins and the next match,
 * in one pass in match order.
 */
#include "draft/DraftProgress.h"

#include "core/WholeNumber.h"

namespace korvel {

DraftProgress DraftProgress::Read(const std::array<std::string, Draft::MATCH_COUNT>& matches)
{
    DraftProgress progress;
    progress.Nodes[0].Result = Outcome::Won;
    for (int i = 1; i < NODES; ++i) {
        const std::string& entry = matches[static_cast<std::size_t>(i - 1)];
        Node& node = progress.Nodes[static_cast<std::size_t>(i)];
        // A played entry is "name/ours:theirs"; the scores follow the last "/".
        const auto slash = entry.rfind('/');
        if (slash == std::string::npos) {
            node.Opponent = entry;
            // Holds for the first unplayed match after unbroken wins. With match 1 won, Wins is 1
            // and match 2 is next; with match 1 lost, Wins stays 0, match 2 does not fit and the
            // run is over.
            if (i == progress.Wins + 1) {
                progress.NextOpponent = entry;
                progress.NextMatch = i;
            }
            continue;
        }
        node.Opponent = entry.substr(0, slash);
        node.Score = entry.substr(slash + 1);
        const auto colon = node.Score.find(':');
        const int ours = ReadWholeNumber(node.Score.substr(0, colon));
        // Without a colon the opponent's score counts as 0.
        const int theirs = colon == std::string::npos ? 0 : ReadWholeNumber(node.Score.substr(colon + 1));
        // A draw such as 2:2 counts as lost. Wins takes the match's number, which equals the count
        // of wins only while no match is won after a loss.
        if (theirs < ours) {
            node.Result = Outcome::Won;
            progress.Wins = i;
        } else {
            node.Result = Outcome::Lost;
        }
    }
    return progress;
}

}
