#pragma once
#include <functional>

namespace korvel {

class AchievementsManager;
class Advertising;
class DatabaseManager;
class GameManager;
struct Player;
struct PlayerControllerContext;
class SettingsStore;
class SoundManager;
class UIManager;

// What the pack screens are built with.
struct PackScreenServices {
    DatabaseManager& Database;
    GameManager& Game;
    AchievementsManager& Achievements;
    SettingsStore& Settings;
    SoundManager& Sound;
    Advertising& Ads;
    PlayerControllerContext& Cards;
    // Opens the full-card panel for a card of the results; empty while there is none.
    std::function<void(Player&)> ShowFullCard;
    // Opens the drop-down menu of the results' right top-menu button; without it the results
    // have no right button.
    std::function<void()> ShowMenu;
};

// Registers the pack store, the buy panel, the opening and the results with the interface.
void RegisterPackScreens(UIManager& ui, const PackScreenServices& services);

}
