/*
 * Steps a screen set's load through a frame loop on a virtual clock, counting the build steps run
 * and the activations. Building and activation are separate: the load builds across frames, then
 * holds until AllowSceneActivation is called, which may come before or after the building ends.
 */
#include "ui/ScreenSetLoad.h"

#include "engine/FrameLoop.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ScreenSetLoadTest, HoldsAtItsHeldPointWhateverTheNumberOfSteps)
{
    // Zero is included because a load without steps must reach the held progress too.
    for (std::size_t count = 0; count <= 12; ++count) {
        SCOPED_TRACE(count);
        VirtualClock clock;
        FrameLoop loop(clock);
        std::size_t built = 0;
        int activated = 0;
        ScreenSetLoad load(std::vector<ScreenSetLoad::Step>(count, [&built] { ++built; }), [&activated] { ++activated; });
        load.Start(loop.Tasks());
        // Runs count + 3 frames, more than one step a frame needs, so a load that failed to hold
        // would activate here.
        for (std::size_t frame = 0; frame <= count + 2; ++frame) {
            clock.Advance(1.0 / 60.0);
            loop.StepFrame();
        }
        EXPECT_EQ(built, count) << "one step a frame";
        EXPECT_GE(load.Progress(), ScreenSetLoad::HELD_PROGRESS) << "a loading screen waits for this value";
        EXPECT_FALSE(load.IsDone());
        EXPECT_EQ(activated, 0) << "held back until allowed";

        load.AllowSceneActivation();
        EXPECT_EQ(activated, 1) << "built already, so it starts at once";
        EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
        clock.Advance(1.0 / 60.0);
        // Another frame after activation must not run the callback a second time.
        loop.StepFrame();
        EXPECT_EQ(activated, 1);
    }
}

TEST(ScreenSetLoadTest, AllowedEarlyItStartsWhenBuilt)
{
    VirtualClock clock;
    FrameLoop loop(clock);
    int activated = 0;
    ScreenSetLoad load({ [] {}, [] {}, [] {} }, [&activated] { ++activated; });
    load.Start(loop.Tasks());
    load.AllowSceneActivation();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(activated, 0);
        clock.Advance(1.0 / 60.0);
        loop.StepFrame();
    }
    // The fourth frame leaves room for an activation that follows the third step by a frame.
    clock.Advance(1.0 / 60.0);
    loop.StepFrame();
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(load.IsDone());
}

}
}
