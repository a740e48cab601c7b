#pragma once
#include <optional>
#include <string>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;

// The end of a daily match. A win against one of today's opponents records it as beaten,
// raises "WinMatchNum" and grants that opponent's reward (its packs and coins), all in one
// change of the save; a draw or a loss records and grants nothing, so it may be replayed.
class DailyMatchResult {
public:
    static constexpr const char* WIN_COUNTER = "WinMatchNum";

    struct Outcome {
        // The opponent's index among today's (0 easy, 1 middle, 2 hard); none when it is not
        // one of them, and nothing is stored.
        std::optional<int> Index;
        // The win was recorded and its reward granted.
        bool Granted = false;
    };

    DailyMatchResult(DatabaseManager& database, GameManager& game, AchievementsManager& achievements);

    // The first of today's opponents with this name. A win against an opponent already beaten
    // today grants nothing again.
    Outcome Record(const std::string& opponentName, int myScore, int opponentScore);

    // What the reward panel is shown with for a win: "dailyMatch:" name ":" index.
    static std::string RewardPanelText(const std::string& opponentName, int index);

private:
    DatabaseManager& _database;
    GameManager& _game;
    AchievementsManager& _achievements;
};

}
