#pragma once
#include "minigames/MinigameEnd.h"

#include <string>

namespace korvel {

class DatabaseManager;
class SettingsStore;

// What both minigames store: every start counts towards the next interstitial, and the end
// of a streak pays its prize. The payout is one change with the interstitial count, so a
// crash pays the prize whole or not at all, and never twice.
class MinigamePayout {
public:
    static constexpr const char* BETTER_LUCK = "Better luck next time!";
    // More starts than this, and the next wrong answer with a streak shows an interstitial.
    static constexpr int STARTS_BEFORE_INTERSTITIAL = 14;

    // What the screen does once the prize is paid.
    struct Result {
        // No streak: the warning panel says BETTER_LUCK and nothing is paid.
        bool Warning = false;
        bool ShowInterstitial = false;
        // The reward panel's text, its coins already given.
        std::string RewardText;
    };

    MinigamePayout(DatabaseManager& database, SettingsStore& settings);

    // A game starts: "timesPlayedMinigame" + 1.
    void CountStart();
    // Pays the streak's prize. After a wrong answer only, with more than 14 starts counted and
    // an interstitial ready, the interstitial is due and the count starts again at 0.
    Result Pay(const MinigameEnd& end, bool interstitialReady);

    // "higherorlower:" streak ":co#" prize, for both games.
    static std::string RewardText(int streak, int prize);

private:
    DatabaseManager& _database;
    SettingsStore& _settings;
};

}
