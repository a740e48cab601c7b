#pragma once
#include "engine/PixelImage.h"

namespace korvel {

// Resizes a picture in place with a bilinear resample: each target pixel is interpolated
// from the four source pixels nearest to its centre. The rows of the target may be split
// into bands computed on worker threads; the caller waits until every band is done, and only
// then does the picture take its new size, so nothing sees it half resized.
class TextureScale {
public:
    // The bands shared by one worker thread per core.
    static void ThreadedScale(PixelImage& image, int newWidth, int newHeight);
    // With this many worker threads; one or less: on the calling thread alone.
    static void Scale(PixelImage& image, int newWidth, int newHeight, int threads);
    // The cores of this machine, at least one.
    static int Cores();
};

}
