/*
 * The bucket refills lazily from the time between two calls, so it needs no timer: at 2 a second,
 * a 0.25 s gap adds 0.5 token.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace korvel {

RateLimiter::RateLimiter(double perSecond, double burst, Clock::time_point now)
    : _perSecond(perSecond), _burst(burst), _tokens(burst), _last(now)
{
}

bool RateLimiter::Take(Clock::time_point now)
{
    const std::chrono::duration<double> passed = now - _last;
    _last = now;
    _tokens = std::min(_burst, _tokens + std::max(0.0, passed.count()) * _perSecond);
    if (_tokens < 1.0)
        return false;
    _tokens -= 1.0;
    return true;
}

}
