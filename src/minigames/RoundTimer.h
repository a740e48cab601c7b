#pragma once
#include <string>

namespace korvel {

// The clock of one round of a minigame: 15 seconds, counted down frame by frame, with the
// label and the bar the screen shows.
class RoundTimer {
public:
    static constexpr double ROUND_TIME = 15.0;

    // Full and running.
    void Restart();
    void Stop() { _running = false; }
    // Stopped and full again: label "15", bar full.
    void Reset();

    // One frame of `seconds` while running: the label and the bar show the time left, then
    // the frame's time goes. Once nothing is left the timer stops, shows "0" and an empty bar,
    // and Tick returns true (time over), once.
    bool Tick(double seconds);

    bool Running() const { return _running; }
    double Remaining() const { return _remaining; }
    // The seconds left modulo 60, rounded up.
    const std::string& Label() const { return _label; }
    // How much of the bar is filled, 0 to 1.
    float Fill() const { return _fill; }

private:
    void Show();

    double _remaining = ROUND_TIME;
    bool _running = false;
    std::string _label = "15";
    float _fill = 1.0f;
};

}
