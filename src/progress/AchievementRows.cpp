/*
 * Works out how an achievement's row looks and pays out its reward. A saved achievement counts as
 * collected; otherwise the category's counter is compared with the achievement's value to tell a
 * row in progress from a ready one. Collecting repeats that test, then builds one change with the
 * saved row and the rewards and applies it. No state is cached here, so a row always reflects the
 * save and the counters at the time of the call.
 */
#include "progress/AchievementRows.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"
#include "core/NumberFormat.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"
#include "progress/RewardPanelContent.h"

#include <algorithm>

namespace korvel {

AchievementRows::AchievementRows(DatabaseManager& database, GameManager& game, AchievementsManager& achievements)
    : _database(database), _game(game), _achievements(achievements)
{
}

const std::vector<Achievement>& AchievementRows::All() const
{
    return _database.AllAchievements();
}

AchievementRow AchievementRows::RowOf(const Achievement& achievement) const
{
    // The branches below set only what differs from the row's defaults, so those defaults are the
    // look of a row in progress.
    AchievementRow row;
    // Tested before the counter, so a collected achievement stays collected whatever the counter
    // says later.
    if (_database.GetSavedAchievement(achievement)) {
        row.What = AchievementRow::State::Collected;
        row.SolvedMark = true;
        row.Outline = OutlineColor::Green;
        return row;
    }
    const int counter = _achievements.GetAchievementCounter(achievement.Category);
    // The count is capped at the goal: a counter of 130 against a goal of 100 shows 100 of 100.
    const std::string progress = GetFormatedInt(std::min(counter, achievement.Value)) + "/" + GetFormatedInt(achievement.Value);
    if (counter < achievement.Value) {
        row.ProgressText = progress;
        return row;
    }
    row.What = AchievementRow::State::Ready;
    row.ProgressText = "<b>" + progress + "</b>";
    row.RewardText = GetRewardText(achievement.Reward);
    row.Tappable = true;
    row.Opacity = 1.0f;
    row.Outline = OutlineColor::White;
    return row;
}

bool AchievementRows::Collect(const Achievement& achievement)
{
    if (RowOf(achievement).What != AchievementRow::State::Ready)
        return false;
    SaveChange change;
    change.InsertRow(SaveTable::SavedAchievements, { { "Id", achievement.Id } });
    for (const std::string& reward : RewardPanelContent::For(achievement).Rewards)
        _game.DropSelectedReward(reward, change);
    _database.Apply(change);
    return true;
}

std::string AchievementRows::GetRewardText(const std::string& reward) const
{
    if (reward.empty())
        return {};
    std::string line;
    bool first = true;
    for (const std::string& part : SplitText(reward, '/')) {
        line += first ? "<color=#FFDB57>REWARDS</color>: " : ", ";
        first = false;
        const auto pieces = SplitText(part, '#');
        const std::string& kind = pieces[0];
        const std::string rest = pieces.size() > 1 ? pieces[1] : std::string();
        if (kind == "pa") {
            const auto pack = SplitText(rest, ':');
            // For "pa#2:1" the rest is "2:1", so pack[0] is the store pack's id and pack[1] the
            // number of packs. An unknown pack leaves its name blank.
            const StorePack* found = _database.SelectStorePack(pack[0]);
            line += (pack.size() > 1 ? pack[1] : std::string()) + "x " + (found ? found->Name : std::string()) + " pack";
        } else if (kind == "co") {
            line += FormatGrouped(ReadWholeNumber(rest)) + " <sprite=0>";
        } else if (kind == "pl") {
            const Player* card = _database.SelectSinglePlayer(rest);
            line += "1x " + (card ? card->Name : std::string());
        } else {
            Log::Error("Reward Format is wrong!");
        }
    }
    return line;
}

}
