#pragma once
#include "engine/PixelImage.h"

#include <cstdint>
#include <vector>

namespace korvel {

// A picture as the bytes of a PNG file.
class PngEncoder {
public:
    // Empty when it cannot be encoded (logged).
    static std::vector<std::uint8_t> Encode(const PixelImage& image);
};

}
