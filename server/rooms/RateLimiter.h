#pragma once
#include <chrono>

namespace korvel {

// A token bucket: `perSecond` messages a second on average, up to `burst` at once.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst, Clock::time_point now);

    // Whether one more message may pass now; it uses a token when it may.
    bool Take(Clock::time_point now);

private:
    double _perSecond;
    double _burst;
    double _tokens;
    Clock::time_point _last;
};

}
