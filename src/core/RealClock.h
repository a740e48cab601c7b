#pragma once
#include "core/Clock.h"

#include <chrono>

namespace korvel {

// Seconds since the clock was made, from the monotonic system clock.
class RealClock final : public Clock {
public:
    double Now() const override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}
