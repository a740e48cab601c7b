/*
 * Encodes a small picture and decodes it again with SDL_image, a reader independent of the
 * encoder, then compares each channel of each pixel.
 */
#include "engine/PngEncoder.h"
#include "engine/SdlLibraries.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(PngEncoderTest, ThePictureComesBackPixelForPixel)
{
    SdlLibraries sdl(SdlLibraries::Devices::None);
    PixelImage image(3, 2);
    // The 24 bytes all differ, the later ones wrapping at 256 (the last is 490 - 256 = 234), so
    // swapped channels, rows or pixels show up. Alpha varies too.
    for (std::size_t i = 0; i < image.Pixels.size(); ++i)
        image.Pixels[i] = static_cast<std::uint8_t>(i * 21 + 7);
    const std::vector<std::uint8_t> png = PngEncoder::Encode(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 4), (std::vector<std::uint8_t> { 0x89, 'P', 'N', 'G' }));

    // The final 1 makes SDL_image close the stream, whether or not loading succeeds.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means R, G, B, A in memory order on any machine, which matches the byte-wise
    // comparison below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 3);
    ASSERT_EQ(rgba->h, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + c], image.At(x, y)[c]);
    SDL_FreeSurface(rgba);
}

}
}
