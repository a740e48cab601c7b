/*
 * Checks the two steps that turn a screen capture into a square picture: LimitHeight shrinks the
 * capture in place, then AddBackground returns a new square, as wide as the capture is high, with
 * the capture in the middle over black. Small images of one colour make each expected pixel easy
 * to work out by hand.
 */
#include "engine/ScreenShotPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace korvel {
namespace {

using Rgba = std::array<int, 4>;

PixelImage Filled(int width, int height, Rgba colour)
{
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                image.At(x, y)[c] = static_cast<std::uint8_t>(colour[static_cast<std::size_t>(c)]);
    return image;
}

// Copies the four bytes into ints, so a whole pixel compares with one == and matches the int
// results of the blending formula.
Rgba At(const PixelImage& image, int x, int y)
{
    const std::uint8_t* pixel = image.At(x, y);
    return { pixel[0], pixel[1], pixel[2], pixel[3] };
}

constexpr Rgba BLACK { 0, 0, 0, 255 };
constexpr Rgba SCREEN { 200, 100, 50, 255 };

TEST(ScreenShotPictureTest, ACaptureIsKeptTo1920HighAndCentredOnABlackSquare)
{
    struct Case {
        int width, height;
        // The capture once limited, and the columns it covers in the square.
        int limitedWidth, limitedHeight;
        int firstColumn, lastColumn;
    };
    // First row: 1080 * 1920 / 2340 gives a width of 886, the left margin is (1920 - 886) / 2 =
    // 517, and the last covered column is 517 + 886 - 1 = 1402. The other two are not higher than
    // 1920 and keep their size.
    for (const Case& c : { Case { 1080, 2340, 886, 1920, 517, 1402 }, Case { 720, 1280, 720, 1280, 280, 999 },
                           Case { 1080, 1920, 1080, 1920, 420, 1499 } }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PixelImage capture = Filled(c.width, c.height, SCREEN);
        ScreenShotPicture::LimitHeight(capture);
        ASSERT_EQ(capture.Width, c.limitedWidth);
        ASSERT_EQ(capture.Height, c.limitedHeight);

        const PixelImage square = ScreenShotPicture::AddBackground(capture);
        ASSERT_EQ(square.Width, c.limitedHeight);
        ASSERT_EQ(square.Height, c.limitedHeight);
        for (int y : { 0, square.Height / 2, square.Height - 1 }) {
            EXPECT_EQ(At(square, 0, y), BLACK);
            EXPECT_EQ(At(square, c.firstColumn - 1, y), BLACK);
            EXPECT_EQ(At(square, c.firstColumn, y), SCREEN);
            EXPECT_EQ(At(square, c.lastColumn, y), SCREEN);
            EXPECT_EQ(At(square, c.lastColumn + 1, y), BLACK);
            EXPECT_EQ(At(square, square.Width - 1, y), BLACK);
        }
    }
}

TEST(ScreenShotPictureTest, SemiTransparentPixelsAreDarkenedAgainstTheBlack)
{
    // Each channel goes from black towards the pixel by its alpha, the alpha too.
    const auto blended = [](int value, int background, int alpha) {
        const float a = alpha / 255.0f;
        return static_cast<int>(std::lround((background / 255.0f + (value / 255.0f - background / 255.0f) * a) * 255.0f));
    };
    struct Case {
        Rgba pixel;
    };
    // For the first pixel, red is 200 * 128 / 255, rounded to 100, and alpha is 255 + (128 - 255)
    // * 128 / 255, rounded to 191. Red must be above 0 in every row, or the check that it got
    // darker could not hold.
    for (const Case& c : { Case { { 200, 100, 50, 128 } }, Case { { 255, 255, 255, 64 } }, Case { { 90, 180, 255, 0 } } }) {
        // A capture 2 wide and 4 high gives a square of 4, so it covers columns 1 and 2 and column
        // 0 stays black.
        const PixelImage square = ScreenShotPicture::AddBackground(Filled(2, 4, c.pixel));
        const Rgba result = At(square, 1, 2);
        const int alpha = c.pixel[3];
        EXPECT_EQ(result,
                  (Rgba { blended(c.pixel[0], 0, alpha), blended(c.pixel[1], 0, alpha), blended(c.pixel[2], 0, alpha),
                          blended(c.pixel[3], 255, alpha) }));
        EXPECT_LT(result[0], c.pixel[0]);
        EXPECT_EQ(At(square, 0, 2), BLACK);
    }
    // A transparent pixel leaves the black as it is.
    EXPECT_EQ(At(ScreenShotPicture::AddBackground(Filled(2, 4, { 90, 180, 255, 0 })), 1, 0), BLACK);
}

TEST(ScreenShotPictureTest, AWiderThanHighCaptureKeepsItsMiddleColumns)
{
    PixelImage capture = Filled(6, 4, SCREEN);
    // Marks the leftmost column. The square keeps the middle four of six columns, so a crop that
    // started at the left edge would show red 1 instead of 200 at (0, 0).
    for (int y = 0; y < 4; ++y)
        capture.At(0, y)[0] = 1;
    const PixelImage square = ScreenShotPicture::AddBackground(capture);
    ASSERT_EQ(square.Width, 4);
    EXPECT_EQ(At(square, 0, 0), SCREEN);
    EXPECT_EQ(At(square, 3, 3), SCREEN);
}

}
}
