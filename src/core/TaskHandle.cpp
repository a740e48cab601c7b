/*
 * Refers to a task by id and reaches its scheduler through a weak pointer, so a handle may outlive
 * both; id 0 means nothing is held.
 */
#include "core/TaskHandle.h"

#include "core/TaskScheduler.h"

#include <utility>

namespace korvel {

TaskHandle::TaskHandle(std::weak_ptr<TaskScheduler*> scheduler, std::uint64_t id) : _scheduler(std::move(scheduler)), _id(id) { }

TaskHandle::TaskHandle(TaskHandle&& other) noexcept
    : _scheduler(std::move(other._scheduler)), _id(std::exchange(other._id, 0)) { }

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept
{
    if (this != &other) {
        Cancel();
        _scheduler = std::move(other._scheduler);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

TaskHandle::~TaskHandle()
{
    Cancel();
}

void TaskHandle::Cancel()
{
    // Both fields are emptied before the scheduler is called, since cancelling can destroy the
    // task's frame and whatever it holds, perhaps this handle.
    const std::uint64_t id = std::exchange(_id, 0);
    if (auto scheduler = std::exchange(_scheduler, {}).lock(); scheduler && id != 0)
        (*scheduler)->Cancel(id);
}

bool TaskHandle::Running() const
{
    auto scheduler = _scheduler.lock();
    return scheduler && _id != 0 && (*scheduler)->IsRunning(_id);
}

}
