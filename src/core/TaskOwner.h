#pragma once
#include <cstdint>
#include <memory>

namespace korvel {

class TaskScheduler;

// Whoever starts tasks owns them: when the owner is destroyed (or calls CancelTasks),
// its tasks are cancelled, so nothing resumes on a screen or manager that has gone.
class TaskOwner {
public:
    TaskOwner();
    virtual ~TaskOwner();
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    // Cancels every task this owner started on any scheduler.
    void CancelTasks();
    std::uint64_t OwnerId() const { return _ownerId; }

private:
    friend class TaskScheduler;
    std::uint64_t _ownerId;
    std::weak_ptr<void> _scheduler; // the scheduler's liveness token, set by the first Start
    TaskScheduler* _schedulerPointer = nullptr;
};

}
