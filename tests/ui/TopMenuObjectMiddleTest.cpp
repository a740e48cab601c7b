#include "ui/PlayerControllerWorld.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UiLook.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel {
namespace {

// The middle object alone on a full-size frame (a design unit is a pixel) with the art the
// asset generator draws.
class TopMenuGauges : public testing::Test {
protected:
    App app { AppOptions { .RunMode = AppOptions::Mode::Headless,
                           .Width = 1080,
                           .Height = 1920,
                           .PackageFolder = CardArtPackage(),
                           .Background = UiLook::BACKDROP } };
    TopMenuObjectMiddle& middle = app.Root().Add<TopMenuObjectMiddle>("MiddleButton");

    TopMenuGauges() { middle.SetRect({ 240, 100, 600, 130 }); }

    // The frame's colour at `radius` from the gauge's centre, `turn` of a full turn clockwise
    // from the top, as 0xRRGGBB.
    Uint32 PixelOnGauge(const Image& gauge, float turn, float radius)
    {
        const float angle = turn * 2.0f * static_cast<float>(M_PI);
        const Vec2 centre = gauge.WorldPoint({ 0.5f, 0.5f });
        const Vec2 pixel = app.Root().DesignToOutput().Apply(
            { centre.X + radius * std::sin(angle), centre.Y - radius * std::cos(angle) });
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        SDL_Surface* frame = app.GetRenderer().ReadFrame();
        const Uint32 argb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch)[x];
        SDL_FreeSurface(frame);
        return argb & 0xFFFFFF;
    }
};

constexpr Uint32 BACKDROP = 0x121C30;

TEST_F(TopMenuGauges, RingsFillClockwiseInTheViewsColourAndTheirTracksGoWithThem)
{
    Image& rating = middle.RatingImage();
    Image& chemistry = middle.ChemistryImage();
    for (Image* gauge : { &rating, &chemistry })
        gauge->SetActive(true);
    rating.SetTint(Color::FromBytes(0, 200, 0));
    rating.SetFillAmount(0.25f);
    chemistry.SetTint(Color::FromBytes(200, 0, 0));
    chemistry.SetFillAmount(1.0f);
    app.Render();

    // Radii in a 110-unit gauge: the ring's middle, the track's outer line, the empty centre.
    const float RING = 47.0f, TRACK = 52.0f, CENTRE = 10.0f;
    EXPECT_EQ(PixelOnGauge(rating, 0.125f, RING), 0x00C800u);
    EXPECT_EQ(PixelOnGauge(rating, 0.625f, RING), BACKDROP) << "a quarter full: nothing past three o'clock";
    EXPECT_EQ(PixelOnGauge(chemistry, 0.625f, RING), 0xC80000u);
    for (Image* gauge : { &rating, &chemistry }) {
        EXPECT_NE(PixelOnGauge(*gauge, 0.5f, TRACK), BACKDROP) << gauge->Name() << ": the track shows";
        EXPECT_EQ(PixelOnGauge(*gauge, 0.5f, CENTRE), BACKDROP) << gauge->Name() << ": room for the number";
    }

    middle.ShowTitle("", "");
    app.Render();
    for (Image* gauge : { &rating, &chemistry }) {
        EXPECT_EQ(PixelOnGauge(*gauge, 0.125f, RING), BACKDROP) << gauge->Name();
        EXPECT_EQ(PixelOnGauge(*gauge, 0.5f, TRACK), BACKDROP) << gauge->Name() << ": the track went with its gauge";
    }
}

}
}
