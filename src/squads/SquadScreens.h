#pragma once

namespace korvel {

class AchievementsManager;
struct PlayerControllerContext;
class UIManager;

// What the squads' screens are built with.
struct SquadScreenServices {
    PlayerControllerContext& Cards;
    AchievementsManager& Achievements;
};

// Registers the squads screen, its save panel and the show-or-delete panel of saved squads.
// They use the club's shared pickers (player selection, filter list, dropdown), registered
// before the interface is initialised.
void RegisterSquadScreens(UIManager& ui, const SquadScreenServices& services);

}
