/*
 * Resamples a picture in two passes, first across each row and then down the columns. MakeTaps
 * works out once per axis which source pixels feed each target pixel and with what weight, and
 * both passes only sum by those lists. In between, pixels are floats with colours multiplied by
 * alpha; the division by alpha happens once, when the target is packed.
 */
#include "engine/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvel {

namespace {
struct Tap {
    int index;
    float weight;
};

// For each target pixel along one axis, the source pixels it takes and their weights: target
// pixel i takes taps[begin[i]] up to taps[begin[i + 1]], all in one array for the cache.
struct Taps {
    std::vector<Tap> taps;
    std::vector<int> begin;
};

// The weights of a target pixel add up to 1, so flat areas keep their value. At equal lengths the
// shrinking branch gives each pixel itself with weight 1.
Taps MakeTaps(int sourceLength, int targetLength)
{
    Taps made;
    made.begin.reserve(static_cast<std::size_t>(targetLength) + 1);
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        made.begin.push_back(static_cast<int>(made.taps.size()));
        if (ratio >= 1.0) {
            const double begin = i * ratio, end = (i + 1) * ratio;
            for (int s = static_cast<int>(std::floor(begin)); s < std::min<double>(sourceLength, std::ceil(end)); ++s) {
                // The share of source pixel s that lies under the target pixel. From 5 to 2 pixels
                // the ratio is 2.5, so target 0 covers 0 to 2.5 and takes pixels 0, 1 and 2 with
                // weights 0.4, 0.4 and 0.2.
                const double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
                if (overlap > 0)
                    made.taps.push_back({ s, static_cast<float>(overlap / ratio) });
            }
        } else {
            // Lines up pixel centres rather than left edges. From 2 to 4 pixels, target 1 has its
            // centre at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1. Target 0 lands at
            // -0.25, where clamping puts both taps on pixel 0.
            const double centre = (i + 0.5) * ratio - 0.5;
            const int left = static_cast<int>(std::floor(centre));
            const float fraction = static_cast<float>(centre - left);
            made.taps.push_back({ std::clamp(left, 0, sourceLength - 1), 1.0f - fraction });
            made.taps.push_back({ std::clamp(left + 1, 0, sourceLength - 1), fraction });
        }
    }
    // A closing entry, so that begin[i + 1] also exists for the last target pixel.
    made.begin.push_back(static_cast<int>(made.taps.size()));
    return made;
}
}

// Null when the target surface cannot be created. The source is only read.
SDL_Surface* PictureScaler::Resize(SDL_Surface* source, int width, int height)
{
    // A size of zero or less becomes one pixel, which also keeps MakeTaps from dividing by zero.
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target)
        return nullptr;
    const int sw = source->w, sh = source->h;
    if (SDL_MUSTLOCK(source))
        SDL_LockSurface(source);

    // Premultiplied channels, 4 floats a pixel.
    std::vector<float> pixels(static_cast<std::size_t>(sw) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        // Steps by pitch, as rows of a surface may be longer than their pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        for (int x = 0; x < sw; ++x) {
            const Uint32 p = row[x];
            const float a = (p >> 24) / 255.0f;
            float* out = &pixels[(static_cast<std::size_t>(y) * sw + x) * 4];
            out[0] = ((p >> 16) & 0xFF) * a;
            out[1] = ((p >> 8) & 0xFF) * a;
            out[2] = (p & 0xFF) * a;
            out[3] = a;
        }
    }
    if (SDL_MUSTLOCK(source))
        SDL_UnlockSurface(source);

    // The result of this pass has the target's width but still the source's height.
    const Taps across = MakeTaps(sw, width);
    std::vector<float> rows(static_cast<std::size_t>(width) * sh * 4, 0.0f);
    for (int y = 0; y < sh; ++y) {
        const float* source = &pixels[static_cast<std::size_t>(y) * sw * 4];
        float* out = &rows[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4)
            for (int t = across.begin[x]; t < across.begin[x + 1]; ++t) {
                const Tap& tap = across.taps[static_cast<std::size_t>(t)];
                const float* in = source + static_cast<std::size_t>(tap.index) * 4;
                for (int c = 0; c < 4; ++c)
                    out[c] += in[c] * tap.weight;
            }
    }

    const Taps down = MakeTaps(sh, height);
    std::vector<float> sums(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        // Row by row of the source, so the reads run along memory.
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int t = down.begin[y]; t < down.begin[y + 1]; ++t) {
            const Tap& tap = down.taps[static_cast<std::size_t>(t)];
            const float* in = &rows[static_cast<std::size_t>(tap.index) * width * 4];
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += in[i] * tap.weight;
        }
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < width; ++x) {
            const float* sum = &sums[static_cast<std::size_t>(x) * 4];
            const float a = std::clamp(sum[3], 0.0f, 1.0f);
            // Undoes the multiplication by alpha. Opaque red averaged with a fully transparent
            // pixel sums to 127.5 at alpha 0.5, which gives 255 again. Zero alpha yields black
            // instead of a division by zero.
            auto channel = [a](float premultiplied) {
                return a > 0.0f ? static_cast<Uint32>(std::clamp(std::lround(premultiplied / a), 0L, 255L)) : 0U;
            };
            row[x] = (static_cast<Uint32>(std::lround(a * 255.0f)) << 24) | (channel(sum[0]) << 16) | (channel(sum[1]) << 8)
                | channel(sum[2]);
        }
    }
    return target;
}

}
