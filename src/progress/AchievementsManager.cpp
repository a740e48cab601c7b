/*
 * Raises achievement counters and reports reached achievements to the game services. Raising only
 * adds a step to a save change; the unlocks are not made there. They follow from the database's
 * SaveApplied event, whose result names the counters that moved, so both overloads of
 * SetAchievementCounter end in the same path.
 */
#include "progress/AchievementsManager.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"

#include <vector>

namespace korvel {

AchievementsManager* AchievementsManager::_instance = nullptr;

// The callback captures this, so the manager has to stay at the address where it was built.
AchievementsManager::AchievementsManager(SettingsStore& settings, DatabaseManager& database, GameServices* gameServices)
    : _settings(settings),
      _database(database),
      _gameServices(gameServices),
      _saveApplied(database.SaveApplied.Subscribe([this](const SaveResult& result) { CountersStored(result); }))
{
    _instance = this;
}

AchievementsManager::~AchievementsManager()
{
    // If a newer manager has taken over the instance pointer, destroying the older one leaves it
    // alone.
    if (_instance == this)
        _instance = nullptr;
}

int AchievementsManager::GetAchievementCounter(const std::string& category) const
{
    // The category is itself the settings key; a counter that was never written reads as 0.
    return _settings.GetInt(category, 0);
}

void AchievementsManager::SetAchievementCounter(const std::string& category, int incrementValue)
{
    SaveChange change;
    SetAchievementCounter(category, incrementValue, change);
    _database.Apply(change);
}

void AchievementsManager::SetAchievementCounter(const std::string& category, int incrementValue, SaveChange& change) const
{
    change.AddToCounter(category, incrementValue, COUNTER_LIMIT);
}

void AchievementsManager::CountersStored(const SaveResult& result)
{
    for (const std::string& category : result.Counters)
        Unlock(category, result.Stored(category).value_or(0));
}

void AchievementsManager::Unlock(const std::string& category, int count)
{
    std::vector<const Achievement*> ofCategory;
    for (const auto& achievement : _database.AllAchievements())
        if (achievement.Category == category)
            ofCategory.push_back(&achievement);
    if (ofCategory.empty()) {
        Log::Line("Achievement not found: " + category);
        return;
    }
    std::vector<const Achievement*> reached;
    // Goals are tested against the whole count, not the last step: with goals 10 and 50, a count
    // of 60 and the first one collected, only the second is reported. A reached achievement is
    // reported again at each raise until it is collected.
    for (const auto* achievement : ofCategory)
        if (achievement->Value <= count && !_database.GetSavedAchievement(*achievement))
            reached.push_back(achievement);
    if (reached.empty()) {
        Log::Line("No new achievements!");
        return;
    }
    if (_gameServices && _gameServices->IsSignedIn())
        for (const auto* achievement : reached)
            _gameServices->UnlockAchievement(achievement->Name);
}

}
