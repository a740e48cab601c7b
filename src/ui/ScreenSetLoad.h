#pragma once
#include "core/Task.h"
#include "core/TaskHandle.h"

#include <functional>
#include <vector>

namespace korvel {

class TaskScheduler;

// The background load of a set of screens: one building step a frame, so that the loading
// screen keeps moving meanwhile. Like a scene load held back from activating, its progress
// stops at 0.9 until activation is allowed; activating runs the set's start and completes it.
class ScreenSetLoad {
public:
    static constexpr float HELD_PROGRESS = 0.9f;
    using Step = std::function<void()>;

    ScreenSetLoad(std::vector<Step> steps, Step activate);

    void Start(TaskScheduler& tasks);
    // 0 to 0.9 while the steps run, 0.9 while held, 1 once activated.
    float Progress() const;
    bool IsDone() const { return _done; }
    // Lets the set activate once its steps have run (at once when they have).
    void AllowSceneActivation();

private:
    Task Load();
    void Activate();

    std::vector<Step> _steps;
    Step _activate;
    std::size_t _stepsDone = 0;
    bool _activationAllowed = false;
    bool _done = false;
    TaskHandle _load;
};

}
