/*
 * Counts game starts in the settings and turns a game's end into coins, a reward text and the
 * decision about an interstitial.
 */
#include "minigames/MinigamePayout.h"

#include "data/DatabaseManager.h"
#include "data/SaveChange.h"
#include "data/SettingsKeys.h"

namespace korvel {

MinigamePayout::MinigamePayout(DatabaseManager& database, SettingsStore& settings) : _database(database), _settings(settings) { }

void MinigamePayout::CountStart()
{
    _database.Apply(SaveChange().Add(SettingsKeys::TIMES_PLAYED_MINIGAME, 1));
}

MinigamePayout::Result MinigamePayout::Pay(const MinigameEnd& end, bool interstitialReady)
{
    // Returns before any change is applied, so a game without a streak leaves the start count as
    // it is.
    if (end.Streak == 0)
        return { .Warning = true };
    Result result { .RewardText = RewardText(end.Streak, end.Prize) };
    SaveChange change;
    change.AddCoins(end.Prize);
    // The comparison is strict: 14 counted starts show nothing, 15 do.
    if (end.How == MinigameEnd::Ending::Wrong && interstitialReady
        && Get(_settings, SettingsKeys::TIMES_PLAYED_MINIGAME) > STARTS_BEFORE_INTERSTITIAL) {
        change.Set(SettingsKeys::TIMES_PLAYED_MINIGAME, 0);
        result.ShowInterstitial = true;
    }
    _database.Apply(change);
    return result;
}

std::string MinigamePayout::RewardText(int streak, int prize)
{
    // A streak of 3 with a prize of 1500 gives "higherorlower:3:co#1500".
    return "higherorlower:" + std::to_string(streak) + ":co#" + std::to_string(prize);
}

}
