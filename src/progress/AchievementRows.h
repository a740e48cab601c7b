#pragma once
#include "data/Achievement.h"
#include "progress/AchievementRow.h"

#include <string>
#include <vector>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;

// The achievements screen's logic: each row's state from its counter and the save, the
// reward line, and collecting, which happens once per achievement.
class AchievementRows {
public:
    AchievementRows(DatabaseManager& database, GameManager& game, AchievementsManager& achievements);

    // The screen's list: every achievement in table order.
    const std::vector<Achievement>& All() const;
    // AchievementController.SetAchievement(achievement).
    AchievementRow RowOf(const Achievement& achievement) const;
    // A tap on a row: a ready achievement is marked collected and its reward granted, in one
    // change, and true is returned; the screen then shows the reward panel with it (granting
    // nothing more) and sets the row again. False, and nothing changes, for a row in progress
    // or already collected.
    bool Collect(const Achievement& achievement);

    // The reward line: "<color=#FFDB57>REWARDS</color>: 1x Gold pack, 5,000 <sprite=0>"; empty
    // for an empty reward.
    std::string GetRewardText(const std::string& reward) const;

private:
    DatabaseManager& _database;
    GameManager& _game;
    AchievementsManager& _achievements;
};

}
