#include "ui/ScreenSetLoad.h"

#include "core/TaskScheduler.h"

namespace korvel {

ScreenSetLoad::ScreenSetLoad(std::vector<Step> steps, Step activate)
    : _steps(std::move(steps)), _activate(std::move(activate)) { }

void ScreenSetLoad::Start(TaskScheduler& tasks)
{
    _load = tasks.Start(Load());
}

float ScreenSetLoad::Progress() const
{
    if (_done)
        return 1.0f;
    // All steps done is exactly the held value: 0.9 * 6 / 6 rounds below 0.9 in floats.
    if (_stepsDone == _steps.size())
        return HELD_PROGRESS;
    return HELD_PROGRESS * static_cast<float>(_stepsDone) / static_cast<float>(_steps.size());
}

void ScreenSetLoad::AllowSceneActivation()
{
    _activationAllowed = true;
    // Built already: the screens start in this frame, so nothing blank is drawn in between.
    if (_stepsDone == _steps.size())
        Activate();
}

void ScreenSetLoad::Activate()
{
    if (_done)
        return;
    _done = true;
    _activate();
}

Task ScreenSetLoad::Load()
{
    for (const Step& step : _steps) {
        co_await NextFrame();
        step();
        ++_stepsDone;
    }
    co_await Until([this] { return _activationAllowed; });
    Activate();
}

}
