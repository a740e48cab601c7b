#include "engine/TextureScale.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace korvel {

namespace {
// Rows of a band: enough to keep a worker busy between two takes.
constexpr int BAND_ROWS = 32;

// Where a target pixel's centre falls between two source pixels along one axis.
struct Sample {
    int Low;
    int High;
    float Fraction;
};

std::vector<Sample> Samples(int sourceLength, int targetLength)
{
    std::vector<Sample> samples(static_cast<std::size_t>(targetLength));
    const float ratio = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        const float centre = std::max(0.0f, (static_cast<float>(i) + 0.5f) * ratio - 0.5f);
        const int low = std::min(static_cast<int>(centre), sourceLength - 1);
        samples[static_cast<std::size_t>(i)] = { low, std::min(low + 1, sourceLength - 1), centre - static_cast<float>(low) };
    }
    return samples;
}

void ScaleRows(const PixelImage& source, PixelImage& target, const std::vector<Sample>& columns, const std::vector<Sample>& rows,
               int firstRow, int endRow)
{
    for (int y = firstRow; y < endRow; ++y) {
        const Sample& row = rows[static_cast<std::size_t>(y)];
        std::uint8_t* out = target.At(0, y);
        for (const Sample& column : columns) {
            const std::uint8_t* topLeft = source.At(column.Low, row.Low);
            const std::uint8_t* topRight = source.At(column.High, row.Low);
            const std::uint8_t* bottomLeft = source.At(column.Low, row.High);
            const std::uint8_t* bottomRight = source.At(column.High, row.High);
            for (int c = 0; c < PixelImage::CHANNELS; ++c) {
                const float top = topLeft[c] + (topRight[c] - topLeft[c]) * column.Fraction;
                const float bottom = bottomLeft[c] + (bottomRight[c] - bottomLeft[c]) * column.Fraction;
                *out++ = static_cast<std::uint8_t>(top + (bottom - top) * row.Fraction + 0.5f);
            }
        }
    }
}
}

void TextureScale::ThreadedScale(PixelImage& image, int newWidth, int newHeight)
{
    Scale(image, newWidth, newHeight, Cores());
}

void TextureScale::Scale(PixelImage& image, int newWidth, int newHeight, int threads)
{
    if (newWidth <= 0 || newHeight <= 0 || image.Width <= 0 || image.Height <= 0)
        return;
    PixelImage target(newWidth, newHeight);
    const std::vector<Sample> columns = Samples(image.Width, newWidth);
    const std::vector<Sample> rows = Samples(image.Height, newHeight);
    if (threads <= 1) {
        ScaleRows(image, target, columns, rows, 0, newHeight);
    } else {
        // The workers only read the source and each writes its own rows of the target. They take
        // the bands in turn as they come free, so a worker the system holds back takes fewer.
        std::atomic<int> nextBand { 0 };
        const int bandCount = (newHeight + BAND_ROWS - 1) / BAND_ROWS;
        const auto work = [&] {
            for (int band = nextBand++; band < bandCount; band = nextBand++)
                ScaleRows(image, target, columns, rows, band * BAND_ROWS, std::min(newHeight, (band + 1) * BAND_ROWS));
        };
        std::vector<std::thread> workers;
        workers.reserve(static_cast<std::size_t>(threads));
        try {
            while (static_cast<int>(workers.size()) < threads)
                workers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those running share the bands.
        }
        if (workers.empty())
            work();
        for (std::thread& worker : workers)
            worker.join();
    }
    image = std::move(target);
}

int TextureScale::Cores()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}
