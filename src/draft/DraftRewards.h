#pragma once
#include <string>

namespace korvel {

class Random;

// The reward of a draft by its number of wins: one pack kind with a count and one coin amount,
// each drawn from the row of that many wins (four or more share the top row). The online pick
// game pays the row of no wins.
namespace DraftRewards {
inline constexpr int MAX_WINS = 4;

// "pa#<id>:<count>/co#<amount>"; `random` is the unseeded generator. Fewer than no wins counts
// as none.
std::string GetDraftRewards(int wins, Random& random);
}

}
