#pragma once

namespace korvel {

struct Player;

// One round of the pick game, my card against the opponent's: the higher rating wins it,
// equal ratings give both players a point. A missing card (a pick that never arrived) loses
// to any card.
struct RoundResult {
    static constexpr const char* WON = "Won";
    static constexpr const char* LOST = "Lost";
    static constexpr const char* TIED = "Tied";

    const char* Text = TIED;
    int MyPoints = 1;
    int TheirPoints = 1;

    static RoundResult Of(const Player* mine, const Player* theirs);
};

}
