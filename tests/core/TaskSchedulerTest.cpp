/*
 * Drives coroutine tasks and events by hand. Time stands still until a test advances the virtual
 * clock, and a waiting task goes on only inside Step, so each result follows from the order of
 * those two calls. A task lives as long as its handle: destroying, cancelling or overwriting the
 * handle ends it at its wait. Logs are passed to the tasks by reference and record which lines ran
 * and in what order.
 */
#include "core/Event.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

// A screen holds the handles of the tasks it started; they die with it.
struct Screen {
    std::vector<TaskHandle> tasks;
};

// The mark is taken by value, so it lives in the coroutine's frame across the wait; a reference to
// the caller's temporary would dangle by then. The log is a reference and has to outlive the task.
Task WaitThenMark(double seconds, std::vector<std::string>& log, std::string mark)
{
    co_await Delay(seconds);
    log.push_back(std::move(mark));
}

TEST(TaskScheduler, DelaysResumeOnTheClockNeverInTheFrameTheyStarted)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    Screen screen;
    std::vector<std::string> log;
    // Even a delay of zero waits for the next Step, which is why the log is still empty after both
    // starts.
    screen.tasks.push_back(tasks.Start(WaitThenMark(0.0, log, "zero")));
    screen.tasks.push_back(tasks.Start(WaitThenMark(0.5, log, "half")));
    EXPECT_TRUE(log.empty());
    tasks.Step();
    EXPECT_EQ(log, std::vector<std::string> { "zero" });
    clock.Advance(0.49);
    tasks.Step();
    EXPECT_EQ(log.size(), 1u);
    // 0.49 + 0.01 reaches the 0.5 s, and reaching it is enough.
    clock.Advance(0.01);
    tasks.Step();
    EXPECT_EQ(log, (std::vector<std::string> { "zero", "half" }));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST(TaskScheduler, ADelayEndsOnTheFrameThatReachesIt)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    std::vector<std::string> log;
    const TaskHandle task = tasks.Start(WaitThenMark(0.5, log, "done"));
    int frames = 0;
    // 0.5 s at 1/60 s a frame is 30 frames, and rounding in the sum must not cost a 31st. The
    // limit of 100 ends the loop if the delay never does.
    while (log.empty() && frames < 100) {
        clock.Advance(1.0 / 60.0);
        tasks.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
}

TEST(TaskScheduler, OwnerDestroyedWhileItsTaskWaits)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    std::vector<std::string> log;
    auto screen = std::make_unique<Screen>();
    Screen other;
    screen->tasks.push_back(tasks.Start(WaitThenMark(1.0, log, "screen")));
    other.tasks.push_back(tasks.Start(WaitThenMark(1.0, log, "other")));
    // Dropping the screen destroys its handles, which cancels its task at once, before any Step.
    screen.reset();
    EXPECT_EQ(tasks.RunningCount(), 1u);
    clock.Advance(1.0);
    tasks.Step();
    EXPECT_EQ(log, std::vector<std::string> { "other" });
}

Task CancelOwnOwner(std::unique_ptr<Screen>& owner, std::vector<std::string>& log)
{
    // This first wait lets the caller store the handle in the owner before the reset below
    // destroys it.
    co_await NextFrame();
    log.push_back("before");
    // Destroys the handle of the very coroutine that is running. Its frame has to survive until
    // the next wait, where it ends instead of resuming. `owner` refers to the test's own pointer,
    // so it stays valid after the reset.
    owner.reset();
    log.push_back("after, still running until it waits");
    co_await NextFrame();
    log.push_back("never");
}

TEST(TaskScheduler, TaskCancellingItsOwnOwnerFromInside)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    std::vector<std::string> log;
    auto owner = std::make_unique<Screen>();
    owner->tasks.push_back(tasks.Start(CancelOwnOwner(owner, log)));
    tasks.Step();
    EXPECT_EQ(tasks.RunningCount(), 0u);
    tasks.Step();
    tasks.Step();
    EXPECT_EQ(log, (std::vector<std::string> { "before", "after, still running until it waits" }));
    EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST(TaskScheduler, AHandleKeepsItsTaskUntilDroppedAndMovesWithIt)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    std::vector<std::string> log;
    {
        const TaskHandle dropped = tasks.Start(WaitThenMark(1.0, log, "dropped"));
        EXPECT_TRUE(dropped.Running());
    }
    TaskHandle first = tasks.Start(WaitThenMark(1.0, log, "moved"));
    TaskHandle second(std::move(first));
    EXPECT_FALSE(first.Running());
    EXPECT_TRUE(second.Running());
    first.Cancel(); // an empty handle cancels nothing
    // Moved over a handle that holds a task: that task is cancelled, the moved one kept.
    TaskHandle third = tasks.Start(WaitThenMark(1.0, log, "replaced"));
    third = std::move(second);
    EXPECT_TRUE(third.Running());
    EXPECT_EQ(tasks.RunningCount(), 1u);

    clock.Advance(1.0);
    tasks.Step();
    EXPECT_EQ(log, std::vector<std::string> { "moved" });
    EXPECT_FALSE(third.Running()) << "ended";

    TaskHandle cancelled = tasks.Start(WaitThenMark(1.0, log, "cancelled"));
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Running());
    clock.Advance(1.0);
    tasks.Step();
    EXPECT_EQ(log.size(), 1u);
}

// Holds the handle of another task for as long as it waits.
Task HoldAnother([[maybe_unused]] TaskHandle other)
{
    // The parameter is part of this coroutine's frame, so the held task is cancelled when the
    // frame is destroyed.
    co_await Delay(10.0);
}

TEST(TaskScheduler, HandlesOutlivingTheSchedulerOrHeldByTasks)
{
    VirtualClock clock;
    std::vector<std::string> log;
    // Declared outside the scheduler's block to outlive it; from then on it must report no task
    // and accept Cancel.
    TaskHandle survivor;
    {
        TaskScheduler tasks(clock);
        // Cancelling a task that holds another's handle takes the other one along.
        TaskHandle holder = tasks.Start(HoldAnother(tasks.Start(WaitThenMark(1.0, log, "held"))));
        EXPECT_EQ(tasks.RunningCount(), 2u);
        holder.Cancel();
        EXPECT_EQ(tasks.RunningCount(), 0u);
        // Still waiting, and holding a handle of its own, when the scheduler goes.
        survivor = tasks.Start(HoldAnother(tasks.Start(WaitThenMark(1.0, log, "never"))));
    }
    EXPECT_FALSE(survivor.Running());
    survivor.Cancel();
    EXPECT_TRUE(log.empty());
}

Task Child(std::vector<std::string>& log)
{
    co_await Delay(0.2);
    log.push_back("child");
}

Task Parent(std::vector<std::string>& log, bool& flag)
{
    co_await Child(log);
    log.push_back("parent");
    co_await Until([&] { return flag; });
    log.push_back("flag");
}

TEST(TaskScheduler, AwaitingATaskAndAPredicate)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    std::vector<std::string> log;
    bool flag = false;
    const TaskHandle task = tasks.Start(Parent(log, flag));
    // 20 frames make about 0.33 s, past the child's 0.2 s, so the parent is left waiting for the
    // flag. The later Step resumes it without moving the clock.
    for (int frame = 0; frame < 20; ++frame) {
        clock.Advance(1.0 / 60.0);
        tasks.Step();
    }
    EXPECT_EQ(log, (std::vector<std::string> { "child", "parent" }));
    flag = true;
    tasks.Step();
    EXPECT_EQ(log.back(), "flag");
}

Task Fails()
{
    // Waiting first makes the throw happen inside Step and not in Start.
    co_await NextFrame();
    throw std::runtime_error("broken content");
}

TEST(TaskScheduler, AnExceptionEndsItsTaskAndReachesTheLoop)
{
    VirtualClock clock;
    TaskScheduler tasks(clock);
    const TaskHandle task = tasks.Start(Fails());
    EXPECT_THROW(tasks.Step(), std::runtime_error);
    EXPECT_EQ(tasks.RunningCount(), 0u);
    // The failed task is already gone, so the next Step does not throw again.
    EXPECT_NO_THROW(tasks.Step());
}

TEST(Event, HandlersRunInSubscriptionOrderAndMayUnsubscribeDuringADispatch)
{
    Event<int> changed;
    std::vector<std::string> log;
    Subscription second;
    Subscription third;
    Subscription first = changed.Subscribe([&](int value) {
        log.push_back("first " + std::to_string(value));
        // Removes a later handler: it is skipped in this very dispatch.
        third.Reset();
    });
    second = changed.Subscribe([&](int value) {
        log.push_back("second " + std::to_string(value));
        // Removes itself while running, and adds one that runs from the next dispatch.
        second.Reset();
    });
    third = changed.Subscribe([&](int value) { log.push_back("third " + std::to_string(value)); });
    Subscription late;
    Subscription adder = changed.Subscribe([&](int) {
        if (!late.Active())
            late = changed.Subscribe([&](int value) { log.push_back("late " + std::to_string(value)); });
    });

    changed.Fire(1);
    changed.Fire(2);

    // In dispatch 1 the first handler removes the third and the second removes itself; `late`
    // joins too late to run. Dispatch 2 reaches the first and `late`, leaving these two and the
    // adder subscribed.
    EXPECT_EQ(log, (std::vector<std::string> { "first 1", "second 1", "first 2", "late 2" }));
    EXPECT_EQ(changed.HandlerCount(), 3u);
}

TEST(Event, SubscriptionSetClearsItsOwnBindingsOnly)
{
    GameEvent clicked;
    int oldView = 0, newView = 0;
    SubscriptionSet oldBindings, newBindings;
    oldBindings += clicked.Subscribe([&] { ++oldView; });
    newBindings += clicked.Subscribe([&] { ++newView; });
    oldBindings.Clear();
    clicked.Fire();
    EXPECT_EQ(oldView, 0);
    EXPECT_EQ(newView, 1);
}

}
}
