#pragma once
#include "core/Clock.h"
#include "core/Task.h"
#include "core/TaskHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {

// Runs tasks: Start runs a task at once up to its first wait and hands back its handle; Step,
// called once per frame, resumes every task whose wait is over. A task lives as long as its
// handle: dropping the handle cancels it. Cancelling a running task (its owner dies inside
// it) is deferred until the task has suspended.
class TaskScheduler {
public:
    explicit TaskScheduler(const Clock& clock);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Task task);
    std::size_t RunningCount() const;

    // Resumes the tasks whose wait is over. An exception thrown by a task ends that task
    // and is rethrown here: failures of content are not swallowed. An AbandonedAction, which
    // the player has already been told of, only ends its task.
    void Step();

    const Clock& GetClock() const { return _clock; }

private:
    using TaskId = std::uint64_t;
    struct Entry;
    friend struct TaskWait;
    friend class TaskHandle;

    void Cancel(TaskId id);
    bool IsRunning(TaskId id) const;
    void Resume(Entry& entry);
    void RemoveEnded();

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    // What the handles hold on to: gone with the scheduler, so a handle that outlives it is inert.
    std::shared_ptr<TaskScheduler*> _alive = std::make_shared<TaskScheduler*>(this);
    TaskId _lastId = 0;
    std::uint64_t _frame = 0;
    bool _stepping = false;
    bool _removing = false;
};

}
