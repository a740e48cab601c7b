#pragma once
#include "core/Clock.h"

namespace korvel {

// Time that moves only when told to: headless runs, tests and scripts.
class VirtualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}
