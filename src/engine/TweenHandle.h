#pragma once
#include "engine/Ease.h"
#include "engine/Tween.h"

#include <functional>
#include <memory>

namespace korvel {

// A weak handle on a running tween, to set it up in a chain
// (tweens.Opacity(node, 1, 0.3).Delay(1).SetEase(Ease::Linear).OnComplete(...)) and to stop
// it. Once the tween has ended the handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) { }

    TweenHandle& Delay(double seconds)
    {
        if (auto tween = _tween.lock())
            tween->DelaySeconds = seconds;
        return *this;
    }
    TweenHandle& SetEase(Ease ease)
    {
        if (auto tween = _tween.lock())
            tween->Easing = ease;
        return *this;
    }
    // Plays `loops` times in all (-1: for ever), restarting or going back and forth.
    TweenHandle& SetLoops(int loops, Tween::LoopType type = Tween::LoopType::Restart)
    {
        if (auto tween = _tween.lock()) {
            tween->Loops = loops;
            tween->Looping = type;
        }
        return *this;
    }
    // Called when the tween reaches its end (not when it is killed or its node goes).
    TweenHandle& OnComplete(std::function<void()> completed)
    {
        if (auto tween = _tween.lock())
            tween->Completed = std::move(completed);
        return *this;
    }
    // Stops the tween where it is.
    void Kill()
    {
        if (auto tween = _tween.lock())
            tween->End();
    }

private:
    std::weak_ptr<Tween> _tween;
};

}
