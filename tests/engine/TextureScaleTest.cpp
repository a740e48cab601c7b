/*
 * Checks the image resampler against a slow, plain bilinear version kept here. Random pictures are
 * scaled in place with various thread counts and must match that version byte for byte, so the way
 * the work is split can't show in the result. A flat picture and an unchanged size then cover the
 * cases whose answer is known without a reference.
 */
#include "engine/TextureScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvel {
namespace {

PixelImage RandomImage(int width, int height, unsigned seed)
{
    PixelImage image(width, height);
    std::mt19937 random(seed);
    // Drawn as int and narrowed below, because the standard does not allow a byte type as the type
    // of this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& value : image.Pixels)
        value = static_cast<std::uint8_t>(byte(random));
    return image;
}

// The resample written out plainly, pixel by pixel: the target pixel's centre mapped into the
// source, its four neighbours weighted by the distances.
PixelImage Reference(const PixelImage& source, int width, int height)
{
    PixelImage target(width, height);
    // Source pixels per target pixel. The comparison with this result is exact, so regrouping the
    // float arithmetic here can change a rounding and fail the test.
    const float ratioX = static_cast<float>(source.Width) / static_cast<float>(width);
    const float ratioY = static_cast<float>(source.Height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Enlarging maps the first centres outside the source: from one row to two, row 0 gives
        // 0.5 * 0.5 - 0.5 = -0.25. Clamping to 0 keeps the weight from going negative.
        const float sy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * ratioY - 0.5f);
        // On the last row both neighbours are the same row, so nothing is read past the end of the
        // picture.
        const int y0 = std::min(static_cast<int>(sy), source.Height - 1), y1 = std::min(y0 + 1, source.Height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * ratioX - 0.5f);
            const int x0 = std::min(static_cast<int>(sx), source.Width - 1), x1 = std::min(x0 + 1, source.Width - 1);
            const float fx = sx - static_cast<float>(x0);
            for (int c = 0; c < PixelImage::CHANNELS; ++c) {
                const float a = source.At(x0, y0)[c], b = source.At(x1, y0)[c];
                const float d = source.At(x0, y1)[c], e = source.At(x1, y1)[c];
                const float top = a + (b - a) * fx, bottom = d + (e - d) * fx;
                // The cast cuts off the fraction, so adding 0.5 rounds to the nearest value; 255
                // becomes 255.5 and still fits in a byte.
                target.At(x, y)[c] = static_cast<std::uint8_t>(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
    return target;
}

TEST(TextureScaleTest, BandsOnAnyNumberOfThreadsGiveThePixelsOfOnePlainPass)
{
    struct Case {
        int width, height, newWidth, newHeight;
    };
    // Shrinking a tall capture as the share does, odd sizes both ways, enlarging, one pixel.
    for (const Case& c :
         { Case { 1080, 2340, 886, 1920 }, Case { 37, 53, 23, 31 }, Case { 50, 40, 101, 83 }, Case { 1, 1, 3, 2 } }) {
        // The seed is fixed by the size, so a failing case gives the same picture on the next run.
        const PixelImage source = RandomImage(c.width, c.height, static_cast<unsigned>(c.width * 7919 + c.height));
        const PixelImage expected = Reference(source, c.newWidth, c.newHeight);
        // More workers than rows leaves some idle.
        for (int threads : { 1, 3, 8, TextureScale::Cores(), c.newHeight + 5 }) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " + std::to_string(threads)
                         + " threads");
            // Scale replaces the picture it is given, so each thread count needs its own copy of
            // the source.
            PixelImage image = source;
            TextureScale::Scale(image, c.newWidth, c.newHeight, threads);
            ASSERT_EQ(image.Width, c.newWidth);
            ASSERT_EQ(image.Height, c.newHeight);
            EXPECT_TRUE(image.Pixels == expected.Pixels);
        }
    }
}

TEST(TextureScaleTest, AnEvenColourStaysEvenAndTheSameSizeStaysTheSame)
{
    PixelImage plain(64, 48);
    for (int y = 0; y < plain.Height; ++y)
        for (int x = 0; x < plain.Width; ++x)
            std::copy_n(std::array<std::uint8_t, 4> { 10, 200, 30, 255 }.begin(), 4, plain.At(x, y));
    PixelImage shrunk = plain;
    // Blending equal neighbours gives the same value back whatever the weights, so any other byte
    // means a wrong read or a rounding drift.
    TextureScale::ThreadedScale(shrunk, 17, 13);
    for (int i = 0; i < shrunk.Width * shrunk.Height; ++i)
        ASSERT_EQ(std::vector<std::uint8_t>(shrunk.Pixels.begin() + i * 4, shrunk.Pixels.begin() + i * 4 + 4),
                  (std::vector<std::uint8_t> { 10, 200, 30, 255 }));

    const PixelImage source = RandomImage(33, 21, 5);
    PixelImage same = source;
    // At a ratio of 1 the centre of pixel x maps to (x + 0.5) - 0.5 = x with no weight on its
    // neighbour, so the picture must come back unchanged.
    TextureScale::ThreadedScale(same, 33, 21);
    EXPECT_TRUE(same.Pixels == source.Pixels);
}

}
}
