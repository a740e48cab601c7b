#pragma once
#include <cstdint>
#include <memory>

namespace korvel {

class TaskScheduler;

// The hold on a started task, kept by whoever the task works for: dropping the handle (or
// Cancel) cancels the task, so nothing resumes on a screen or manager that has gone. A task
// cancelled from inside itself runs on until it next waits. Move-only; harmless once the task
// has ended or its scheduler has gone.
class [[nodiscard]] TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(TaskHandle&& other) noexcept;
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;
    ~TaskHandle();

    // Cancels the task; the handle then holds nothing.
    void Cancel();
    // Whether the task has neither ended nor been cancelled.
    bool Running() const;

private:
    friend class TaskScheduler;
    TaskHandle(std::weak_ptr<TaskScheduler*> scheduler, std::uint64_t id);

    std::weak_ptr<TaskScheduler*> _scheduler;
    std::uint64_t _id = 0;
};

}
