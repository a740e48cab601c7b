// Screenshot resize benchmark: a 1080 x 2340 capture brought down to 886 x 1920 with the
// bilinear resample, on the calling thread alone and in row bands shared by one worker thread
// per core. Prints the median of each, the speed-up and the cores (goal: the bands at least 4
// times faster than one thread on 8 or more cores, and under 10 ms).
#include "engine/ScreenShotPicture.h"
#include "engine/TextureScale.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {
using namespace korvel;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 2340;
constexpr int NEW_WIDTH = 886;
constexpr int ROUNDS = 41;

PixelImage Capture()
{
    PixelImage image(WIDTH, HEIGHT);
    std::mt19937 random(23);
    for (auto& value : image.Pixels)
        value = static_cast<std::uint8_t>(random());
    return image;
}

// The median milliseconds of one resize on `threads` worker threads, and its result.
double MedianMilliseconds(const PixelImage& capture, int threads, PixelImage& result)
{
    std::vector<double> times;
    for (int round = 0; round < ROUNDS; ++round) {
        PixelImage image = capture;
        const auto start = std::chrono::steady_clock::now();
        TextureScale::Scale(image, NEW_WIDTH, ScreenShotPicture::MAX_HEIGHT, threads);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        result = std::move(image);
    }
    std::nth_element(times.begin(), times.begin() + ROUNDS / 2, times.end());
    return times[ROUNDS / 2];
}
}

int main()
{
    const PixelImage capture = Capture();
    const int cores = TextureScale::Cores();
    PixelImage alone, banded;
    const double single = MedianMilliseconds(capture, 1, alone);
    const double bands = MedianMilliseconds(capture, cores, banded);
    std::printf("screenshot resize benchmark: %dx%d to %dx%d bilinear, median of %d rounds\n", WIDTH, HEIGHT, NEW_WIDTH,
                ScreenShotPicture::MAX_HEIGHT, ROUNDS);
    std::printf("one thread: %.2f ms\n", single);
    std::printf("bands on %d worker threads (%d cores): %.2f ms (speed-up %.1fx; goal at least 4x on 8 or more cores, under "
                "10 ms)\n",
                cores, cores, bands, single / bands);
    if (alone.Pixels != banded.Pixels) {
        std::printf("the bands gave other pixels than one thread\n");
        return 1;
    }
    return 0;
}
