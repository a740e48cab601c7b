#pragma once
#include "core/Clock.h"
#include "core/Task.h"
#include "core/TaskOwner.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {

// Runs tasks: Start runs a task at once up to its first wait; Step, called once per frame,
// resumes every task whose wait is over. Cancelling a running task (its owner dies inside
// it) is deferred until the task has suspended.
class TaskScheduler {
public:
    using TaskId = std::uint64_t;

    explicit TaskScheduler(const Clock& clock);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskId Start(TaskOwner& owner, Task task);
    void Cancel(TaskId id);
    void CancelOwner(const TaskOwner& owner);
    bool IsRunning(TaskId id) const;
    std::size_t RunningCount() const;

    // Resumes the tasks whose wait is over. An exception thrown by a task ends that task
    // and is rethrown here: failures of content are not swallowed.
    void Step();

    const Clock& GetClock() const { return _clock; }

private:
    struct Entry;
    friend struct TaskWait;

    void Resume(Entry& entry);
    void RemoveEnded();

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    TaskId _lastId = 0;
    std::uint64_t _frame = 0;
    bool _stepping = false;
};

}
