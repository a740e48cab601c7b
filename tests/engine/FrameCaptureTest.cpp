/*
 * Asks a FrameCapture for a picture, changes the scene during the same frame, and checks what the
 * callback receives. The request itself delivers nothing; StepFrame runs the Tasks phase, draws,
 * and then hands the picture over, so it shows the red set in that phase and not the green the box
 * began with.
 */
#include "EnginePackage.h"

#include "engine/App.h"
#include "engine/Box.h"
#include "engine/FrameCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel {
namespace {

TEST(FrameCaptureTest, TheFrameIsTakenAsItEndsWithWhatItsStepsChanged)
{
    EnginePackage package;
    App app { AppOptions {
        .RunMode = AppOptions::Mode::Headless, .Width = 270, .Height = 480, .PackageFolder = package.Path() } };
    auto& box = app.Root().Add<Box>("box", BoxLook { Color::FromBytes(0, 255, 0) });
    box.Stretch();
    FrameCapture capture(app);
    std::optional<PixelImage> taken;
    capture.CaptureAtEndOfFrame([&](PixelImage frame) { taken = std::move(frame); });
    EXPECT_FALSE(taken) << "nothing before the frame ends";

    // Something of the frame changes after the request: the capture shows it.
    auto change = app.Loop().On(FramePhase::Tasks, [&](double) { box.SetFill(Color::FromBytes(255, 0, 0)); });
    app.StepFrame();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Width, 270);
    EXPECT_EQ(taken->Height, 480);
    // The middle of the 270 by 480 frame, where the stretched box covers everything.
    const std::uint8_t* pixel = taken->At(135, 240);
    EXPECT_EQ((std::array<int, 4> { pixel[0], pixel[1], pixel[2], pixel[3] }), (std::array<int, 4> { 255, 0, 0, 255 }));

    // Once: the next frame hands nothing more.
    taken.reset();
    app.StepFrame();
    EXPECT_FALSE(taken);
}

}
}
