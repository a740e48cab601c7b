#pragma once
#include "ContentServerSettings.h"

#include <ctime>
#include <string>

namespace korvel {

// The day's values the game asks for at start: day of year, day stamp, hour and decoy switch,
// from the local clock unless pinned on the command line.
class ServerClock {
public:
    explicit ServerClock(const ContentServerSettings& settings);

    // The four "\n"-separated lines of getTime.php for the moment `now`.
    std::string TimeText(std::time_t now) const;

private:
    std::optional<int> _dayOfYear;
    std::optional<int> _dayStamp;
    std::optional<int> _hour;
    int _decoy;
};

}
