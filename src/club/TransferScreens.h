#pragma once

namespace korvel {

class AchievementsManager;
struct PlayerControllerContext;
class UIManager;

// What the transfer market's screens are built with.
struct TransferScreenServices {
    PlayerControllerContext& Cards;
    const AchievementsManager& Achievements;
};

// Registers the transfer market: its hub, the buy and sell lists and the confirmation panel.
// The lists use the shared pickers (filter list, rating range) that the club registers.
void RegisterTransferScreens(UIManager& ui, const TransferScreenServices& services);

}
