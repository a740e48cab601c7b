#pragma once
#include <functional>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;
struct Player;
struct PlayerControllerContext;
class UIManager;

// What the challenge screens are built with.
struct SbcScreenServices {
    DatabaseManager& Database;
    GameManager& Game;
    const AchievementsManager& Achievements;
    PlayerControllerContext& Cards;
    // Opens the full-card panel with a card (a card picture of the lists is tapped).
    std::function<void(Player&)> ShowFullCard;
};

// Registers the challenges: the categories, a category's groups, a group's challenges, the
// challenge's pitch and its objectives panel. The reward panel and the player picker are the
// progress and club screens'.
void RegisterSbcScreens(UIManager& ui, const SbcScreenServices& services);

}
