/*
 * Keeps the textures made of one picture and decides when another size deserves its own. The
 * caller tries Find, then ShouldUpload, then either makes a texture and calls Add or falls back on
 * Nearest. Every lookup that returns a copy renews its frame stamp, which Evict compares with the
 * current frame.
 */
#include "engine/SizedCopies.h"

#include <algorithm>
#include <cmath>

namespace korvel {

std::shared_ptr<Texture> SizedCopies::Find(int width, int height, std::uint64_t frame)
{
    for (Copy& copy : _copies)
        if (copy.width == width && copy.height == height) {
            copy.lastUsed = frame;
            return copy.texture;
        }
    return nullptr;
}

// Asking has a side effect: an unmet exact size is noted in _asked, with no texture and the frame
// of the request.
bool SizedCopies::ShouldUpload(int width, int height, std::uint64_t frame, Policy policy)
{
    if (_copies.empty())
        return true;
    if (policy == Policy::Nearest)
        return false;
    auto asked = std::find_if(_asked.begin(), _asked.end(),
                              [&](const Copy& a) { return a.width == width && a.height == height; });
    if (asked == _asked.end()) {
        _asked.push_back({ width, height, nullptr, frame });
        return false;
    }
    // Requests in frames 10 and 11 settle; in 10 and 12 they do not, and the wait restarts from
    // 12.
    const bool settled = asked->lastUsed + 1 >= frame;
    if (settled)
        _asked.erase(asked);
    else
        asked->lastUsed = frame;
    return settled;
}

std::shared_ptr<Texture> SizedCopies::Nearest(int width, int height, std::uint64_t frame)
{
    if (_copies.empty())
        return nullptr;
    // Logarithms compare areas by ratio, ignoring shape. For 100 by 100, a 150 by 150 copy (2.25
    // times the area) beats a 50 by 50 one (a quarter), although its plain difference is larger.
    const double wanted = std::log(static_cast<double>(width) * height);
    auto distance = [&](const Copy& copy) { return std::abs(std::log(static_cast<double>(copy.width) * copy.height) - wanted); };
    auto nearest = std::min_element(_copies.begin(), _copies.end(),
                                    [&](const Copy& a, const Copy& b) { return distance(a) < distance(b); });
    nearest->lastUsed = frame;
    return nearest->texture;
}

void SizedCopies::Add(int width, int height, std::shared_ptr<Texture> texture, std::uint64_t frame)
{
    _copies.push_back({ width, height, std::move(texture), frame });
}

std::size_t SizedCopies::Evict(std::uint64_t frame, std::uint64_t unusedFrames)
{
    std::size_t pixels = 0;
    std::erase_if(_copies, [&](const Copy& copy) {
        // Adding, not subtracting, keeps the unsigned arithmetic from wrapping in early frames.
        if (copy.lastUsed + unusedFrames >= frame)
            return false;
        pixels += static_cast<std::size_t>(copy.width) * static_cast<std::size_t>(copy.height);
        return true;
    });
    // A request this old can no longer settle; dropping it keeps a tween's passing sizes from
    // piling up.
    std::erase_if(_asked, [&](const Copy& copy) { return copy.lastUsed + 2 < frame; });
    return pixels;
}

}
