#pragma once
#include "matches/MatchView.h"
#include "progress/RewardPanelContent.h"

#include <functional>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;
class Random;
class UIManager;
struct Player;
struct PlayerControllerContext;

// What the draft's screens are built with.
struct DraftScreenServices {
    PlayerControllerContext& Cards;
    GameManager& Game;
    AchievementsManager& Achievements;
    // Opens a card large (the full card panel).
    std::function<void(Player&)> ShowFullCard;
};

// Registers the draft screen with its pick panel, the summary and the draft's matches.
void RegisterDraftScreens(UIManager& ui, const DraftScreenServices& services);

// The reward panel's draft reward for a number of wins: the reward the end of a draft has just
// given while it announces it, otherwise a new draw (the online pick game's prize).
RewardPanelContent::DraftRewards DraftPanelRewards(UIManager& ui, Random& random);

// The end of a draft match on the match screen: its result goes into the saved draft's entry
// of that match, and the draft's matches show the run so far (not remembered).
MatchView::DraftMatchEnd DraftMatchResults(UIManager& ui, DatabaseManager& database, Random& random);

}
