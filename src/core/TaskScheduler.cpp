#include "core/TaskScheduler.h"

#include "core/AbandonedAction.h"

#include <cassert>

namespace korvel {

struct TaskScheduler::Entry {
    Entry(TaskId taskId, Task started) : id(taskId), task(std::move(started)), resumePoint(task._handle) { }

    TaskId id;
    Task task;
    std::coroutine_handle<> resumePoint;
    std::function<bool()> ready;
    std::uint64_t suspendedInFrame = 0;
    bool running = false;
    bool cancelled = false;
};

namespace {
// The task being resumed, so that an awaitable can record what it waits for.
struct CurrentTask {
    TaskScheduler* scheduler = nullptr;
    void* entry = nullptr;
};
thread_local CurrentTask t_current;
}

void TaskWait::await_suspend(std::coroutine_handle<> handle) const
{
    assert(t_current.entry && "a task can only wait while its scheduler runs it");
    auto* entry = static_cast<TaskScheduler::Entry*>(t_current.entry);
    entry->resumePoint = handle;
    entry->ready = ready;
}

TaskWait Delay(double seconds)
{
    assert(t_current.scheduler);
    const Clock& clock = t_current.scheduler->GetClock();
    // Thirty frames of 1/60 s add up to a hair under 0.5 s; a delay that close is over.
    const double until = clock.Now() + seconds - 1e-6;
    return TaskWait { [&clock, until] { return clock.Now() >= until; } };
}

TaskWait NextFrame()
{
    return TaskWait { [] { return true; } };
}

TaskWait Until(std::function<bool()> predicate)
{
    return TaskWait { std::move(predicate) };
}

TaskScheduler::TaskScheduler(const Clock& clock) : _clock(clock) { }

TaskScheduler::~TaskScheduler()
{
    // First: handles kept inside the tasks' frames must find the scheduler gone.
    _alive.reset();
    _entries.clear();
}

TaskHandle TaskScheduler::Start(Task task)
{
    const TaskId id = ++_lastId;
    auto entry = std::make_unique<Entry>(id, std::move(task));
    Entry* started = entry.get();
    _entries.push_back(std::move(entry));
    TaskHandle handle(_alive, id);
    Resume(*started);
    RemoveEnded();
    return handle;
}

void TaskScheduler::Cancel(TaskId id)
{
    for (auto& entry : _entries)
        if (entry->id == id)
            entry->cancelled = true;
    RemoveEnded();
}

bool TaskScheduler::IsRunning(TaskId id) const
{
    for (const auto& entry : _entries)
        if (entry->id == id)
            return !entry->cancelled && !entry->task.Done();
    return false;
}

std::size_t TaskScheduler::RunningCount() const
{
    std::size_t count = 0;
    for (const auto& entry : _entries)
        count += (!entry->cancelled && !entry->task.Done()) ? 1 : 0;
    return count;
}

void TaskScheduler::Step()
{
    ++_frame;
    _stepping = true;
    const auto count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        if (entry->cancelled || entry->task.Done() || entry->suspendedInFrame == _frame)
            continue;
        if (entry->ready && !entry->ready())
            continue;
        try {
            Resume(*entry);
        } catch (...) {
            _stepping = false;
            RemoveEnded();
            throw;
        }
    }
    _stepping = false;
    RemoveEnded();
}

void TaskScheduler::Resume(Entry& entry)
{
    const auto saved = t_current;
    t_current = CurrentTask { this, &entry };
    entry.running = true;
    entry.ready = nullptr;
    entry.resumePoint.resume();
    entry.running = false;
    entry.suspendedInFrame = _frame;
    t_current = saved;

    auto& promise = entry.task._handle.promise();
    if (entry.task.Done() && promise.exception) {
        auto exception = std::exchange(promise.exception, nullptr);
        entry.cancelled = true;
        try {
            std::rethrow_exception(exception);
        } catch (const AbandonedAction&) {
            // The player was told; the task ends and the game goes on.
        }
    }
}

void TaskScheduler::RemoveEnded()
{
    if (_stepping || _removing)
        return; // Step walks the list by index; it removes the ended tasks when it is done
    _removing = true;
    for (;;) {
        // Entries are erased only when not running; a running one is erased after it suspends.
        std::vector<std::unique_ptr<Entry>> ended;
        for (auto& entry : _entries)
            if (!entry->running && (entry->cancelled || entry->task.Done()))
                ended.push_back(std::move(entry));
        if (ended.empty())
            break;
        std::erase(_entries, nullptr);
        // Destroying a frame destroys what it holds, perhaps the handle of another task, which
        // that cancels: the next round takes it away.
        ended.clear();
    }
    _removing = false;
}

}
