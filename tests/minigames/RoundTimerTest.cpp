#include "minigames/RoundTimer.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(RoundTimerTest, ShowsTheSecondsLeftRoundedUpAndEndsOnceWhenNothingIsLeft)
{
    RoundTimer timer;
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Label(), "15");
    timer.Restart();
    // Frames of a quarter second: each shows what is left before the frame's time goes.
    struct Step {
        std::string label;
        float fill;
    };
    const std::vector<Step> expected {
        { "15", 1.0f }, { "15", 14.75f / 15 }, { "15", 14.5f / 15 }, { "15", 14.25f / 15 }, { "14", 14.0f / 15 }
    };
    for (const Step& step : expected) {
        EXPECT_FALSE(timer.Tick(0.25));
        EXPECT_EQ(timer.Label(), step.label);
        EXPECT_FLOAT_EQ(timer.Fill(), step.fill);
    }
    int frames = static_cast<int>(expected.size());
    bool over = false;
    while (!over && frames < 100) {
        over = timer.Tick(0.25);
        ++frames;
    }
    // Sixty frames take the fifteen seconds; the next one finds nothing left.
    EXPECT_EQ(frames, 61);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Label(), "0");
    EXPECT_EQ(timer.Fill(), 0.0f);
    EXPECT_FALSE(timer.Tick(0.25)) << "time over comes once";

    timer.Restart();
    timer.Tick(3.0);
    timer.Stop();
    EXPECT_FALSE(timer.Tick(20.0));
    EXPECT_DOUBLE_EQ(timer.Remaining(), 12.0);
    timer.Reset();
    EXPECT_EQ(timer.Label(), "15");
    EXPECT_EQ(timer.Fill(), 1.0f);
    EXPECT_FALSE(timer.Running());
}

}
}
