#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace korvel {

// A resumable task: a coroutine that waits with co_await Delay(s), NextFrame(), Until(pred)
// or another Task. Tasks are started on a TaskScheduler, which resumes them once per frame
// when what they wait for has come; a task never resumes in the frame it suspended in.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept
        {
            if (auto parent = finished.promise().continuation)
                return parent;
            return std::noop_coroutine();
        }
        void await_resume() noexcept { }
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) { }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a task runs it inside the awaiting one; the awaiter continues when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept
    {
        _handle.promise().continuation = parent;
        return _handle;
    }
    void await_resume() const
    {
        if (_handle && _handle.promise().exception)
            std::rethrow_exception(_handle.promise().exception);
    }

private:
    friend class TaskScheduler;
    explicit Task(Handle handle) : _handle(handle) { }
    void Destroy()
    {
        if (_handle)
            std::exchange(_handle, nullptr).destroy();
    }

    Handle _handle;
};

// What a suspended task waits for; the scheduler polls it once per frame.
struct TaskWait {
    std::function<bool()> ready;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept { }
};

// Waits until the clock has moved on by this many seconds (at least one frame).
TaskWait Delay(double seconds);
// Waits for the next frame.
TaskWait NextFrame();
// Waits until the predicate holds; it is checked once per frame.
// GCC 12 destroys a lambda written inside a co_await expression twice: capture only `this`
// or references there, or build the wait on its own line before awaiting it.
TaskWait Until(std::function<bool()> predicate);

}
