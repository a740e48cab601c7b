#pragma once
#include "economy/TopMenuTexts.h"
#include "core/Event.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "services/SettingsStore.h"

#include <string>

namespace korvel {

class DatabaseManager;
class OnlineSync;
class SaveChange;
class TaskScheduler;

// Owns the coin balance, the online stage of the start-up and the reward drop.
class GameManager {
public:
    using GameEvent = korvel::GameEvent;

    static constexpr int STARTING_COINS = 50000;

    // Fired once, at the end of the online stage.
    static GameEvent OnlineDataDownloadDone;

    GameManager(SettingsStore& settings, DatabaseManager& database);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    static GameManager* Instance() { return _instance; }

    // Starts the online stage on the scheduler; OnlineDataDownloadDone follows it, never
    // sooner than one frame later, so every subscriber is in place by then.
    void Start(TaskScheduler& tasks, OnlineSync& sync);
    Task GetInternetData(OnlineSync& sync);

    // Whether the day's values arrived in this run.
    bool InternetUpdateDone() const;

    // Reads the balance as stored: when the world is made, or once its settings store is open.
    void ReadBalance();
    // The balance as stored: every committed change of the save brings it up to date.
    int Coins() const { return _coins; }
    bool HasEnoughCoins(int ammount) const { return _coins >= ammount; }
    void AddCoins(int ammount);
    // Does not check the balance: every caller checks first.
    void RemoveCoins(int ammount);
    void UpdateCoins();
    void UpdateClubName();
    // Gives one reward: "co#N", "pa#id:count" or "pl#id:class"; anything else is ignored.
    void DropSelectedReward(const std::string& reward);
    // The same reward as steps of `change`, which grants it when it is applied with the rest.
    void DropSelectedReward(const std::string& reward, SaveChange& change);

    // The top menu registers itself here when it exists.
    void SetTopMenu(TopMenuTexts* topMenu) { _topMenu = topMenu; }

private:
    static GameManager* _instance;

    SettingsStore& _settings;
    DatabaseManager& _database;
    Subscription _saveApplied;
    TopMenuTexts* _topMenu = nullptr;
    OnlineSync* _sync = nullptr;
    int _coins = 0;
    TaskHandle _internetData;
};

// The balance as the top menu shows it: "0", or the "0,0" pattern, then the coin icon.
std::string CoinsText(int coins);

}
