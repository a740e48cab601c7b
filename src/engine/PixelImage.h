#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), the
// alpha straight. What the screenshot is captured into, resized and padded in.
struct PixelImage {
    static constexpr int CHANNELS = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    PixelImage() = default;
    // Every pixel transparent black.
    PixelImage(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CHANNELS)
    {
    }

    std::uint8_t* At(int x, int y) { return Pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * CHANNELS;
    }
};

}
