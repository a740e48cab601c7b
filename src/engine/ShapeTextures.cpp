/*
 * Rasterises rounded boxes and soft dots on the CPU and hands out textures of them. A request
 * first looks for a copy of the exact size, then asks SizedCopies whether to draw one or to make
 * do with the nearest. Box keeps one set of copies per look, Dot a single set. Both stamp copies
 * with the frame counter that EndFrame advances, so EndFrame has to run once per frame for
 * settling and eviction to work.
 */
#include "engine/ShapeTextures.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
constexpr std::uint64_t UNUSED_FRAMES = 600;

std::uint32_t Packed(const Color& color)
{
    // Each byte is widened before its shift so that a high alpha does not overflow a signed int.
    // Colours with the same four bytes share a key.
    return (static_cast<std::uint32_t>(color.AByte()) << 24) | (static_cast<std::uint32_t>(color.RByte()) << 16)
        | (static_cast<std::uint32_t>(color.GByte()) << 8) | color.BByte();
}

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedDistance(float x, float y, float halfWidth, float halfHeight, float radius)
{
    // With half sizes of 10 and a radius of 4, the point (10, 0) gives qx 4 and qy -6, so the
    // distance is 4 - 4 = 0, on the edge; the centre gives -6 - 4 = -10.
    const float qx = std::abs(x) - (halfWidth - radius);
    const float qy = std::abs(y) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance)
{
    // Turns distance into a one-pixel soft edge: a pixel centre on the edge is half covered, one
    // 0.5 inside fully, one 0.5 outside not at all.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

SDL_Surface* DrawBox(const BoxLook& look, int width, int height, float pixelsPerUnit)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    const float halfWidth = width * 0.5f, halfHeight = height * 0.5f;
    // The radius stops at half the shorter side: 30 pixels on a 100 by 40 box become 20, giving
    // round ends.
    const float radius = std::clamp(look.CornerRadius * pixelsPerUnit, 0.0f, std::min(halfWidth, halfHeight));
    const float outline = std::max(0.0f, look.OutlineWidth * pixelsPerUnit);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch in bytes, as SDL may pad them beyond the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const float d = RoundedDistance(x + 0.5f - halfWidth, y + 0.5f - halfHeight, halfWidth, halfHeight, radius);
            const float outer = Coverage(d);
            // The fill's edge lies one outline width further in. With an outline of 2 pixels, d =
            // -1 is all outline, d = -2 half of each and d = -3 all fill. Without an outline,
            // inner equals outer and the outline's share is zero.
            const float inner = outline > 0.0f ? Coverage(d + outline) : outer;
            const float fillShare = inner * look.Fill.A;
            const float outlineShare = (outer - inner) * look.Outline.A;
            const float alpha = fillShare + outlineShare;
            Uint32 pixel = 0;
            if (alpha > 0.0f) {
                // Dividing by alpha stores colours that are not premultiplied. A fill share of 0.5
                // with red 1 over an outline share of 0.25 with red 0 gives red 0.5 / 0.75, stored
                // as 170, and alpha 191. The test for alpha above zero guards this division.
                auto channel = [&](float fill, float edge) {
                    return static_cast<Uint32>(
                        std::lround(std::clamp((fill * fillShare + edge * outlineShare) / alpha, 0.0f, 1.0f) * 255.0f));
                };
                pixel = (static_cast<Uint32>(std::lround(std::min(alpha, 1.0f) * 255.0f)) << 24)
                    | (channel(look.Fill.R, look.Outline.R) << 16) | (channel(look.Fill.G, look.Outline.G) << 8)
                    | channel(look.Fill.B, look.Outline.B);
            }
            row[x] = pixel;
        }
    }
    return surface;
}
}

ShapeTextures::ShapeTextures(Renderer& renderer) : _renderer(renderer) { }

std::shared_ptr<Texture> ShapeTextures::Box(const BoxLook& look, int width, int height, float pixelsPerUnit)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // A new look gets an empty set here, so its first size is drawn at once.
    SizedCopies& copies = _boxes[BoxKey { Packed(look.Fill), Packed(look.Outline), look.OutlineWidth, look.CornerRadius }];
    if (auto exact = copies.Find(width, height, _frame))
        return exact;
    if (!copies.ShouldUpload(width, height, _frame, SizedCopies::Policy::Exact))
        return copies.Nearest(width, height, _frame);
    SDL_Surface* surface = DrawBox(look, width, height, pixelsPerUnit);
    if (!surface)
        return nullptr;
    auto texture = _renderer.Upload(surface);
    SDL_FreeSurface(surface);
    copies.Add(width, height, texture, _frame);
    return texture;
}

std::shared_ptr<Texture> ShapeTextures::Dot(int diameter)
{
    diameter = std::max(2, diameter);
    if (auto exact = _dots.Find(diameter, diameter, _frame))
        return exact;
    // Under this policy a second diameter is not drawn while any copy exists: after a dot of 8, a
    // request for 32 gets the 8 back to be stretched.
    if (!_dots.ShouldUpload(diameter, diameter, _frame, SizedCopies::Policy::Nearest))
        return _dots.Nearest(diameter, diameter, _frame);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    const float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < diameter; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            // Squaring makes the fade steeper near the centre. At diameter 4 a pixel beside the
            // centre lies at 0.354 of the radius, so alpha is 0.646 squared, stored as 107. The
            // corner pixels lie beyond the radius and clamp to 0.
            const float alpha = std::clamp(1.0f - distance, 0.0f, 1.0f);
            row[x] = (static_cast<Uint32>(std::lround(alpha * alpha * 255.0f)) << 24) | 0xFFFFFFU;
        }
    }
    auto texture = _renderer.Upload(surface);
    SDL_FreeSurface(surface);
    _dots.Add(diameter, diameter, texture, _frame);
    return texture;
}

void ShapeTextures::EndFrame()
{
    ++_frame;
    // Eviction runs on every 60th frame only: a box last used in frame 5 survives the pass at 600
    // and goes at 660.
    if (_frame % 60 != 0)
        return;
    for (auto& [key, copies] : _boxes)
        copies.Evict(_frame, UNUSED_FRAMES);
    std::erase_if(_boxes, [](const auto& item) { return item.second.Empty(); });
    _dots.Evict(_frame, UNUSED_FRAMES);
}

}
