#pragma once
#include "core/Clock.h"
#include "core/Event.h"
#include "core/TaskScheduler.h"

#include <array>
#include <cstdint>

namespace korvel {

// The phases of one frame, in the order they run.
enum class FramePhase { Input, Dispatch, Tasks, Tweens, Services, Layout, Render, Present };

// One frame loop drives everything on the main thread. Each subsystem hooks itself into the
// phase it belongs to; StepFrame runs one frame. The headless runner steps it on a
// virtual clock, the window back end on the real one.
class FrameLoop {
public:
    explicit FrameLoop(const Clock& clock);

    // Called every frame in `phase` with the seconds since the previous frame.
    Subscription On(FramePhase phase, std::function<void(double)> handler);

    void StepFrame();

    TaskScheduler& Tasks() { return _tasks; }
    std::uint64_t FrameCount() const { return _frameCount; }

private:
    const Clock& _clock;
    TaskScheduler _tasks;
    std::array<Event<double>, 8> _phases;
    std::uint64_t _frameCount = 0;
    double _lastFrameTime;
    double _lastFrameSeconds = 0.0;
};

}
