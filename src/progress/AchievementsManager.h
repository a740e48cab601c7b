#pragma once
#include "core/Subscription.h"
#include "services/GameServices.h"
#include "services/SettingsStore.h"

#include <string>

namespace korvel {

class DatabaseManager;
class SaveChange;
struct SaveResult;

// The achievement counters: one settings key per category, raised by every mode. A counter
// is held near 10000 (it may pass it by one step, the next step brings it back).
class AchievementsManager {
public:
    static constexpr int COUNTER_LIMIT = 10000;

    // `gameServices` may be null: unlocking is then skipped, collecting still works.
    AchievementsManager(SettingsStore& settings, DatabaseManager& database, GameServices* gameServices);
    ~AchievementsManager();
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    static AchievementsManager* Instance() { return _instance; }

    int GetAchievementCounter(const std::string& category) const;
    // Adds to the counter and unlocks, on the game services, every achievement of the
    // category that the new count reaches and that has not been collected.
    void SetAchievementCounter(const std::string& category, int incrementValue);
    // The same step as part of `change`: the count moves when the change is applied, and the
    // unlocks follow its commit.
    void SetAchievementCounter(const std::string& category, int incrementValue, SaveChange& change) const;

private:
    // After every committed change: the unlocks for each counter it raised.
    void CountersStored(const SaveResult& result);
    void Unlock(const std::string& category, int count);

    static AchievementsManager* _instance;

    SettingsStore& _settings;
    DatabaseManager& _database;
    GameServices* _gameServices;
    Subscription _saveApplied;
};

}
