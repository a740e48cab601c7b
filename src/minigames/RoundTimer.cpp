/*
 * Counts a round's seconds down and derives the label and fill from what remains.
 */
#include "minigames/RoundTimer.h"

#include <cmath>

namespace korvel {

void RoundTimer::Restart()
{
    _remaining = ROUND_TIME;
    _running = true;
    Show();
}

void RoundTimer::Reset()
{
    _remaining = ROUND_TIME;
    _running = false;
    Show();
}

bool RoundTimer::Tick(double seconds)
{
    if (!_running)
        return false;
    // The frame that uses up the time still returns false; the next one reports the end, so Show
    // never sees a negative value.
    if (_remaining > 0.0) {
        Show();
        _remaining -= seconds;
        return false;
    }
    _running = false;
    _label = std::to_string(0);
    _fill = 0.0f;
    return true;
}

void RoundTimer::Show()
{
    // With 14.2 seconds left the label is "15".
    _label = std::to_string(static_cast<int>(std::ceil(std::fmod(_remaining, 60.0))));
    _fill = static_cast<float>(_remaining / ROUND_TIME);
}

}
