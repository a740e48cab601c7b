#pragma once

namespace korvel {

class Advertising;
class DatabaseManager;
struct PlayerControllerContext;
class SettingsStore;
class UIManager;

// What the minigames' screens are built with.
struct MinigameScreenServices {
    DatabaseManager& Database;
    SettingsStore& Settings;
    Advertising& Ads;
    PlayerControllerContext& Cards;
};

// Registers the minigames' menu and the screens of higher or lower and guess the card. Their
// payouts open the reward panel and the warning panel, registered by others.
void RegisterMinigameScreens(UIManager& ui, const MinigameScreenServices& services);

}
