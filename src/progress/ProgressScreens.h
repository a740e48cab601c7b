#pragma once
#include "progress/RewardPanelContent.h"

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;
struct PlayerControllerContext;
class SettingsStore;
class UIManager;

// What the progress screens are built with.
struct ProgressScreenServices {
    DatabaseManager& Database;
    GameManager& Game;
    AchievementsManager& Achievements;
    SettingsStore& Settings;
    PlayerControllerContext& Cards;
    // The draft's reward for a number of wins; empty until the draft gives one.
    RewardPanelContent::DraftRewards DraftRewards;
};

// Registers the achievements, the daily gifts and the reward panel with the interface.
void RegisterProgressScreens(UIManager& ui, const ProgressScreenServices& services);

}
