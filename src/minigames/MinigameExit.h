#pragma once
#include "minigames/MinigameEnd.h"

namespace korvel {

class Advertising;
class MinigamePayout;
class UIManager;

// The end of a minigame on screen: the prize is paid (MinigamePayout), an interstitial shows
// when it is due, then the reward panel announces the coins already given, or the warning
// panel says "Better luck next time!", and the screen goes back to the minigames.
void PayOutAndLeave(UIManager& ui, MinigamePayout& payout, Advertising& ads, const MinigameEnd& end);

}
