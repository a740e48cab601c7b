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

// For each target pixel along one axis, the source pixels it takes and their weights.
std::vector<std::vector<Tap>> Taps(int sourceLength, int targetLength)
{
    std::vector<std::vector<Tap>> taps(targetLength);
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        auto& list = taps[i];
        if (ratio >= 1.0) {
            const double begin = i * ratio, end = (i + 1) * ratio;
            for (int s = static_cast<int>(std::floor(begin)); s < std::min<double>(sourceLength, std::ceil(end)); ++s) {
                const double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
                if (overlap > 0)
                    list.push_back({ s, static_cast<float>(overlap / ratio) });
            }
        } else {
            const double centre = (i + 0.5) * ratio - 0.5;
            const int left = static_cast<int>(std::floor(centre));
            const float fraction = static_cast<float>(centre - left);
            list.push_back({ std::clamp(left, 0, sourceLength - 1), 1.0f - fraction });
            list.push_back({ std::clamp(left + 1, 0, sourceLength - 1), fraction });
        }
    }
    return taps;
}
}

SDL_Surface* PictureScaler::Resize(SDL_Surface* source, int width, int height)
{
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

    const auto across = Taps(sw, width);
    std::vector<float> rows(static_cast<std::size_t>(width) * sh * 4, 0.0f);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < width; ++x) {
            float* out = &rows[(static_cast<std::size_t>(y) * width + x) * 4];
            for (const Tap& tap : across[x]) {
                const float* in = &pixels[(static_cast<std::size_t>(y) * sw + tap.index) * 4];
                for (int c = 0; c < 4; ++c)
                    out[c] += in[c] * tap.weight;
            }
        }

    const auto down = Taps(sh, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < width; ++x) {
            float sum[4] = { 0, 0, 0, 0 };
            for (const Tap& tap : down[y]) {
                const float* in = &rows[(static_cast<std::size_t>(tap.index) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += in[c] * tap.weight;
            }
            const float a = std::clamp(sum[3], 0.0f, 1.0f);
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
