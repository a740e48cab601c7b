/*
 * Steps one frame by firing the phase events in enum order, each with the seconds since the
 * previous step.
 */
#include "engine/FrameLoop.h"

namespace korvel {

FrameLoop::FrameLoop(const Clock& clock) : _clock(clock), _tasks(clock), _lastFrameTime(clock.Now()) { }

Subscription FrameLoop::On(FramePhase phase, std::function<void(double)> handler)
{
    return _phases[static_cast<std::size_t>(phase)].Subscribe(std::move(handler));
}

void FrameLoop::StepFrame()
{
    const double now = _clock.Now();
    _lastFrameSeconds = now - _lastFrameTime;
    _lastFrameTime = now;
    ++_frameCount;
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        // The scheduler steps before the handlers subscribed to Tasks, so they run after its work.
        if (phase == static_cast<std::size_t>(FramePhase::Tasks))
            _tasks.Step();
        _phases[phase].Fire(_lastFrameSeconds);
    }
}

}
