#pragma once
#include "engine/Ease.h"
#include "engine/TweenTrack.h"

#include <functional>
#include <memory>

namespace korvel {

// One tween: a track played over a duration after a delay, eased, possibly looped. Its value
// is a pure function of the time it has run. Made and stepped by the Tweener.
class Tween {
public:
    enum class LoopType { Restart, Yoyo };
    // Time sums of 1/60 s frames fall short by a hair (30 frames make 0.49999999999999994 s);
    // a tween counts as having reached a time this close to it.
    static constexpr double TIME_EPSILON = 1e-6;

    Tween(std::unique_ptr<TweenTrack> track, double duration, double now);

    double DelaySeconds = 0.0;
    Ease Easing = Ease::OutQuad;
    // Plays in all (-1: for ever).
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    std::function<void()> Completed;

    // Advances to the clock's time. False once the tween has ended (completed or its target
    // gone); the completion callback is then due when Finished() holds.
    bool Step(double now);
    // Jumps to the end value (of the last loop).
    void Finish();
    bool Finished() const { return _finished; }
    bool Ended() const { return _ended; }
    void End() { _ended = true; }
    const Node* Target() const { return _track->Target(); }
    TweenProperty Property() const { return _track->Property(); }

private:
    bool ApplyAt(double local);

    std::unique_ptr<TweenTrack> _track;
    double _duration;
    double _elapsed = 0.0;
    double _lastTime;
    bool _started = false;
    bool _finished = false;
    bool _ended = false;
};

}
