#pragma once
#include "progress/OutlineColor.h"
#include "services/SettingsStore.h"

#include <array>
#include <string>

namespace korvel {

class DatabaseManager;
class GameManager;

// The daily rewards' run of seven gifts, one a calendar day: DailyRewardView shows what this
// works out. A missed day or the end of the run starts again at the first gift.
class DailyGifts {
public:
    static constexpr int DAYS = 7;
    static constexpr std::array<const char*, DAYS> GIFTS { "pa#2:1",  "co#50000",  "pa#20:1", "co#100000",
                                                           "pa#21:1", "co#150000", "pa#30:1" };

    // One day widget: DayObjectController.SetDay(day, reward, currentDay, collected).
    struct Day {
        std::string Label; // "TODAY" or "Day 3"
        OutlineColor Border = OutlineColor::White;
        std::string Reward;
    };

    // The set-up, once, when the screen is created at start-up: reads the day of the year
    // and the run from the settings store (and starts the run again when it has to).
    DailyGifts(SettingsStore& settings, DatabaseManager& database, GameManager& game);

    // Whether a gift can be collected today: nothing collected yet, or not on "DayOfYear".
    static bool IsDailyRewardAvailable(const SettingsStore& settings);

    int CurrentGiftIndex() const { return _currentGiftIndex; }
    bool Collected() const { return _collected; }
    // The collect button takes taps (and is opaque) only while today's gift is waiting.
    bool CanCollect() const { return !_collected; }
    Day DayOf(int day) const;

    // The collect button: counts the gift, stamps today and grants the gift's reward, in one
    // change. False, and nothing changes, when today's gift was collected already.
    bool Collect();

private:
    SettingsStore& _settings;
    DatabaseManager& _database;
    GameManager& _game;
    int _today;
    int _currentGiftIndex = 0;
    bool _collected = false;
};

}
