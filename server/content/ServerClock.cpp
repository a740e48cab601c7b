#include "ServerClock.h"

namespace korvel {

ServerClock::ServerClock(const ContentServerSettings& settings)
    : _dayOfYear(settings.DayOfYear), _dayStamp(settings.DayStamp), _hour(settings.Hour), _decoy(settings.Decoy)
{
}

std::string ServerClock::TimeText(std::time_t now) const
{
    std::tm local {};
    localtime_r(&now, &local);
    // The day stamp only has to change from one day to the next: the day of the week,
    // Monday 1 to Sunday 7.
    int dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    return std::to_string(_dayOfYear.value_or(local.tm_yday + 1)) + "\n" + std::to_string(_dayStamp.value_or(dayOfWeek)) + "\n"
        + std::to_string(_hour.value_or(local.tm_hour)) + "\n" + std::to_string(_decoy);
}

}
