/*
 * Prepares a captured picture in two independent steps: scaling it down in place to a height
 * limit, and composing it centred onto a new black square whose side is the picture's height.
 */
#include "engine/ScreenShotPicture.h"

#include "engine/TextureScale.h"

#include <algorithm>

namespace korvel {

void ScreenShotPicture::LimitHeight(PixelImage& image)
{
    if (image.Height <= MAX_HEIGHT)
        return;
    // A 1170x2532 capture becomes 887x1920, as 1170 * 1920 / 2532 is 887.2.
    const int width = static_cast<int>(static_cast<float>(image.Width) * static_cast<float>(MAX_HEIGHT)
                                       / static_cast<float>(image.Height));
    TextureScale::ThreadedScale(image, width, MAX_HEIGHT);
}

PixelImage ScreenShotPicture::AddBackground(const PixelImage& image)
{
    const int side = image.Height;
    PixelImage square(side, side);
    constexpr std::uint8_t BLACK[PixelImage::CHANNELS] = { 0, 0, 0, 255 };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            std::copy(BLACK, BLACK + PixelImage::CHANNELS, square.At(x, y));
    const int start = (side - image.Width) / 2;
    // These bounds keep start + x inside the square: a 300x100 picture has start -100, so its
    // columns 100 to 199 land on 0 to 99.
    const int first = std::max(0, -start), end = std::min(image.Width, side - start);
    for (int y = 0; y < side; ++y)
        for (int x = first; x < end; ++x) {
            const std::uint8_t* pixel = image.At(x, y);
            std::uint8_t* out = square.At(start + x, y);
            const float alpha = std::clamp(pixel[3] / 255.0f, 0.0f, 1.0f);
            for (int c = 0; c < PixelImage::CHANNELS; ++c) {
                const float background = BLACK[c] / 255.0f;
                const float blended = background + (pixel[c] / 255.0f - background) * alpha;
                // Adding 0.5 rounds to the nearest value: a colour of 200 at alpha 128 comes to
                // 100.39 and is stored as 100.
                out[c] = static_cast<std::uint8_t>(blended * 255.0f + 0.5f);
            }
        }
    return square;
}

}
