/*
 * Turns clock time into eased progress for one track. Step adds up the time since the last call,
 * waits out the delay, begins the track once and hands the local time to ApplyAt, which picks the
 * play and phase. Neither Step nor Finish runs the completion callback; that is left to the
 * caller.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace korvel {

Tween::Tween(std::unique_ptr<TweenTrack> track, double duration, double now)
    : _track(std::move(track)), _duration(duration), _lastTime(now)
{
}

bool Tween::ApplyAt(double local)
{
    if (_duration <= 0.0)
        return _track->Apply(EaseProgress(Easing, 1.0f));
    const double plays = std::floor((local + TIME_EPSILON) / _duration);
    if (Loops >= 0 && plays >= Loops) {
        // An even number of yoyo plays ends where it began: 2 loops go forth and back, to progress
        // 0.
        const bool backwards = Looping == LoopType::Yoyo && Loops % 2 == 0;
        _finished = true;
        return _track->Apply(backwards ? 0.0f : 1.0f);
    }
    // The epsilon can count a play a hair early, which would make the phase negative. At 0.6 s
    // with 0.5 s plays, one play is done and the phase is 0.2, or 0.8 when yoyo reverses it.
    double phase = std::max(0.0, local - plays * _duration) / _duration;
    if (Looping == LoopType::Yoyo && static_cast<long long>(plays) % 2 == 1)
        phase = 1.0 - phase;
    return _track->Apply(EaseProgress(Easing, static_cast<float>(phase)));
}

bool Tween::Step(double now)
{
    if (_ended)
        return false;
    _elapsed += now - _lastTime;
    _lastTime = now;
    if (_elapsed + TIME_EPSILON < DelaySeconds)
        return true;
    if (!_started) {
        _started = true;
        // Begun after the delay, so the start value is the one the target has by then.
        if (!_track->Begin()) {
            _ended = true;
            return false;
        }
    }
    const double local = std::max(0.0, _elapsed - DelaySeconds);
    if (_duration <= 0.0)
        _finished = true;
    if (!ApplyAt(local)) {
        _finished = false;
        _ended = true;
        return false;
    }
    if (_finished)
        _ended = true;
    return !_ended;
}

void Tween::Finish()
{
    if (_ended)
        return;
    if (!_started) {
        _started = true;
        if (!_track->Begin()) {
            _ended = true;
            return;
        }
    }
    const int plays = Loops < 0 ? 1 : Loops;
    ApplyAt(plays * (_duration > 0.0 ? _duration : 1.0));
    _finished = true;
    _ended = true;
}

}
