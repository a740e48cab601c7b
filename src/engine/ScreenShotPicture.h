#pragma once
#include "engine/PixelImage.h"

namespace korvel {

// What a captured screen is made into before it is shared: no taller than 1920 pixels, and
// square on an opaque black background.
class ScreenShotPicture {
public:
    static constexpr int MAX_HEIGHT = 1920;

    // A capture taller than 1920 is resized (bilinear, on the resize bands) to that height,
    // its width in proportion and truncated; a lower one is left as it is.
    static void LimitHeight(PixelImage& image);
    // A square as wide as the picture is high, opaque black, with the picture over it from
    // column (height - width) / 2, each pixel blended over the black by its own alpha on all
    // four channels. Columns of a picture wider than high that fall outside are cut off.
    static PixelImage AddBackground(const PixelImage& image);
};

}
