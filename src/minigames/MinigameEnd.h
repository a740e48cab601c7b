#pragma once

namespace korvel {

// How a minigame ended: the streak and the prize it reached, and what ended it.
struct MinigameEnd {
    enum class Ending {
        // A wrong answer: the payout may show an interstitial first.
        Wrong,
        // The round's time ran out: never an interstitial.
        TimeOver,
    };

    int Streak = 0;
    int Prize = 0;
    Ending How = Ending::Wrong;
};

}
