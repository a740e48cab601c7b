/*
 * Reads a colour gradient from text such as "#FF0000,0.3:#00FF00,1" and looks colours up in it.
 * Parse sorts the keys by position, which ColorAt relies on to stop at the first match.
 */
#include "packs/ParticleGradient.h"
#include "core/Log.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace korvel {

namespace {
// The position is written with "." whatever the device language; from_chars never uses the locale.
std::optional<float> ReadPosition(std::string_view text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "0.5x" is rejected instead of read as 0.5.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}

std::optional<ParticleGradient> ParticleGradient::Parse(std::string_view particleVersion)
{
    if (particleVersion == "0")
        return std::nullopt;
    ParticleGradient gradient;
    std::size_t start = 0;
    // With <=, an empty text or a trailing ':' still yields one empty key, which is logged and
    // skipped.
    while (start <= particleVersion.size()) {
        const auto end = std::min(particleVersion.find(':', start), particleVersion.size());
        const auto key = particleVersion.substr(start, end - start);
        const auto comma = key.find(',');
        const auto colour = comma == std::string_view::npos ? std::nullopt : Color::FromHtml(key.substr(0, comma));
        const auto position = comma == std::string_view::npos ? std::nullopt : ReadPosition(key.substr(comma + 1));
        if (colour && position)
            gradient._keys.push_back({ colour->WithAlpha(1.0f), std::clamp(*position, 0.0f, 1.0f) });
        else
            Log::Error("ERROR: particle colour key \"" + std::string(key) + "\" cannot be read");
        start = end + 1;
    }
    if (gradient._keys.empty())
        return std::nullopt;
    // Keys at equal positions keep their written order, so ColorAt finds the earlier one.
    std::stable_sort(gradient._keys.begin(), gradient._keys.end(),
                     [](const Key& a, const Key& b) { return a.Position < b.Position; });
    return gradient;
}

Color ParticleGradient::ColorAt(float position) const
{
    // Colours step rather than blend: with keys at 0.3 and 1, position 0.3 gives the first colour
    // and 0.4 the second.
    for (const Key& key : _keys)
        if (key.Position >= position)
            return key.Colour;
    // Past the last key its colour holds; back() needs at least one key, which Parse ensures.
    return _keys.back().Colour;
}

}
