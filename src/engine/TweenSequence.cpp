/*
 * Plays a group of tracks against one elapsed time. The Tweener calls Step with the clock's time;
 * a member begins when its delay is reached, and the sequence completes once the elapsed time
 * covers the longest delay plus duration. A member's `begun` outlives Rewind, so Begin runs once
 * and replays keep the first start value.
 */
#include "engine/TweenSequence.h"

#include "core/Clock.h"
#include "engine/Tween.h"
#include "engine/Tweener.h"

#include <algorithm>

namespace korvel {

TweenSequence::TweenSequence(Tweener& tweener) : _tweener(&tweener)
{
    _tweener->Register(*this);
}

TweenSequence::~TweenSequence()
{
    // Null when the Tweener was destroyed first, which clears the pointer.
    if (_tweener)
        _tweener->Unregister(*this);
}

void TweenSequence::Add(std::unique_ptr<TweenTrack> track, double seconds, double delay, Ease ease)
{
    _members.push_back({ std::move(track), seconds, delay, ease });
}

double TweenSequence::Duration() const
{
    double duration = 0.0;
    for (const Member& member : _members)
        duration = std::max(duration, member.delay + member.seconds);
    return duration;
}

void TweenSequence::Play()
{
    if (_playing || _completed)
        return;
    _playing = true;
    // Taken afresh, so time spent paused is not added.
    _lastTime = _tweener ? _tweener->GetClock().Now() : 0.0;
    // Tracks that start at once take their start values now, as a tween would.
    Step(_lastTime);
}

void TweenSequence::Pause()
{
    _playing = false;
}

void TweenSequence::Rewind()
{
    _playing = false;
    _completed = false;
    _elapsed = 0.0;
    // Backwards, so that where two tracks added in starting order share a property, the first
    // one's start value is written last and stands.
    for (auto it = _members.rbegin(); it != _members.rend(); ++it)
        if (it->begun && !it->gone && !it->track->Apply(0.0f))
            it->gone = true;
}

void TweenSequence::Restart()
{
    Rewind();
    Play();
}

void TweenSequence::Step(double now)
{
    if (!_playing)
        return;
    _elapsed += now - _lastTime;
    _lastTime = now;
    for (Member& member : _members) {
        if (member.gone)
            continue;
        const double local = _elapsed - member.delay;
        if (local + Tween::TIME_EPSILON < 0.0)
            continue;
        if (!member.begun) {
            member.begun = true;
            if (!member.track->Begin()) {
                member.gone = true;
                continue;
            }
        }
        // Tested before the division, so a member of zero seconds goes straight to 1.
        const bool ended = local + Tween::TIME_EPSILON >= member.seconds;
        const double progress = ended ? 1.0 : std::clamp(local / member.seconds, 0.0, 1.0);
        if (!member.track->Apply(EaseProgress(member.ease, static_cast<float>(progress))))
            member.gone = true;
    }
    if (_elapsed + Tween::TIME_EPSILON >= Duration()) {
        _playing = false;
        _completed = true;
        // Fired after the flags are set, so a handler can call Restart.
        Done.Fire();
    }
}

}
