#pragma once

namespace korvel {

// Game time in seconds. Nothing but RealClock reads the wall clock, so a run on the
// VirtualClock is deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

}
