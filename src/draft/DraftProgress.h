#pragma once
#include "data/Draft.h"

#include <array>
#include <string>

namespace korvel {

// How far a draft's run has come, read from its four match entries: node 0 stands for the
// draft squad, nodes 1 to 4 for the matches. The wins count the matches won before the first
// loss; the next opponent is the first unplayed match's while every played one was won.
struct DraftProgress {
    static constexpr int NODES = Draft::MATCH_COUNT + 1;

    enum class Outcome { Unplayed, Won, Lost };
    struct Node {
        // The squad's node counts as won.
        Outcome Result = Outcome::Unplayed;
        // "3:1" once played.
        std::string Score;
        // The entry's opponent name.
        std::string Opponent;
    };

    std::array<Node, NODES> Nodes;
    int Wins = 0;
    // Empty when the run is over: a loss, or four wins.
    std::string NextOpponent;
    // The match (1 to 4) the next opponent is met in; 0 when the run is over.
    int NextMatch = 0;

    bool Over() const { return NextMatch == 0; }

    static DraftProgress Read(const std::array<std::string, Draft::MATCH_COUNT>& matches);
};

}
