/*
 * Checks that the target frame rate follows the display's rate, with 60 as the floor.
 */
#include "engine/App.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(AppFrameRate, AtLeastSixtyAndTheDisplayRateAbove)
{
    EXPECT_EQ(App::TargetFrameRate(144), 144);
    EXPECT_EQ(App::TargetFrameRate(120), 120);
    EXPECT_EQ(App::TargetFrameRate(60), 60);
    EXPECT_EQ(App::TargetFrameRate(50), 60);
}

}
}
