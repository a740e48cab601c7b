#pragma once
#include "engine/Ease.h"
#include "core/Event.h"
#include "engine/TweenTrack.h"

#include <memory>
#include <vector>

namespace korvel {

class Tweener;

// A reusable group of tracks that play together, each from its own delay for its own
// duration. It is not used up when it completes: Rewind puts every track back to the value
// it started from the first time, and Restart plays it again (the show and hide animations
// of a screen).
class TweenSequence {
public:
    explicit TweenSequence(Tweener& tweener);
    ~TweenSequence();
    TweenSequence(const TweenSequence&) = delete;
    TweenSequence& operator=(const TweenSequence&) = delete;

    void Add(std::unique_ptr<TweenTrack> track, double seconds, double delay = 0.0, Ease ease = Ease::OutQuad);
    // The time until the last track ends.
    double Duration() const;

    // Plays on from where it stands (from the start the first time); a completed sequence
    // stays completed until rewound.
    void Play();
    void Pause();
    // Back to the start values, paused.
    void Rewind();
    void Restart();
    bool Playing() const { return _playing; }

    // When the last track has ended.
    GameEvent Done;

private:
    friend class Tweener;
    struct Member {
        std::unique_ptr<TweenTrack> track;
        double seconds;
        double delay;
        Ease ease;
        bool begun = false;
        bool gone = false;
    };
    void Step(double now);

    Tweener* _tweener;
    std::vector<Member> _members;
    double _elapsed = 0.0;
    double _lastTime = 0.0;
    bool _playing = false;
    bool _completed = false;
};

}
