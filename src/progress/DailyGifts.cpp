/*
 * Tracks the run of daily gifts through two settings: how many gifts of the run were taken and the
 * day of the year of the last one. The constructor settles today's position once, and DayOf and
 * Collect then work from those fields. Collect writes both settings and the reward in a single
 * change.
 */
#include "progress/DailyGifts.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "core/Log.h"

namespace korvel {

DailyGifts::DailyGifts(SettingsStore& settings, DatabaseManager& database, GameManager& game)
    : _settings(settings), _database(database), _game(game), _today(Get(settings, SettingsKeys::DAY_OF_YEAR))
{
    const int last = Get(settings, SettingsKeys::GIFT_DAY);
    if (last != -1 && last == _today) {
        // The stored count already includes today's gift, so a count of 3 means the gift at index
        // 2 was today's.
        _currentGiftIndex = Get(settings, SettingsKeys::CURRENT_GIFT_DAY) - 1;
        _collected = true;
        return;
    }
    Log::Line("available reward");
    // Only a gap of more than one day breaks the run: across the new year the difference is
    // negative, and the run goes on.
    if (last == -1 || Get(settings, SettingsKeys::CURRENT_GIFT_DAY) == DAYS || _today - last > 1)
        Set(settings, SettingsKeys::CURRENT_GIFT_DAY, 0);
    // Before collecting, the count of gifts taken is also the index of the next one: after 3
    // gifts, index 3 is "Day 4".
    _currentGiftIndex = Get(settings, SettingsKeys::CURRENT_GIFT_DAY);
}

bool DailyGifts::IsDailyRewardAvailable(const SettingsStore& settings)
{
    const int last = Get(settings, SettingsKeys::GIFT_DAY);
    return last == -1 || last != Get(settings, SettingsKeys::DAY_OF_YEAR);
}

DailyGifts::Day DailyGifts::DayOf(int day) const
{
    Day shown;
    shown.Reward = GIFTS.at(static_cast<std::size_t>(day));
    if (day == _currentGiftIndex) {
        shown.Label = "TODAY";
        shown.Border = _collected ? OutlineColor::Green : OutlineColor::White;
    } else {
        shown.Label = "Day " + std::to_string(day + 1);
        shown.Border = day < _currentGiftIndex ? OutlineColor::Green : OutlineColor::Red;
    }
    return shown;
}

bool DailyGifts::Collect()
{
    if (_collected)
        return false;
    SaveChange change;
    // Only the stored count goes up; _currentGiftIndex stays, so DayOf keeps labelling this gift
    // "TODAY", now with a green border.
    change.Add(SettingsKeys::CURRENT_GIFT_DAY, 1).Set(SettingsKeys::GIFT_DAY, _today);
    _game.DropSelectedReward(GIFTS.at(static_cast<std::size_t>(_currentGiftIndex)), change);
    _database.Apply(change);
    _collected = true;
    return true;
}

}
