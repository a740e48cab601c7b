/*
 * Caches rasterised strings as textures and bounds the memory they take. Get stamps an entry with
 * the current frame number, rasterising and uploading on a miss; Settled keeps a separate table of
 * when sizes were last asked for. EndFrame advances the number both compare against and drops old
 * entries, so it belongs after a frame's drawing, once.
 */
#include "engine/TextTextures.h"

#include "core/Log.h"
#include "engine/Renderer.h"

namespace korvel {

namespace {
constexpr std::uint64_t UNUSED_FRAMES = 600;

// Alpha takes no part: (255, 128, 0) packs to 0xFF8000 whatever its alpha.
std::uint32_t Packed(SDL_Color color)
{
    return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}
}

std::size_t TextTextures::KeyHash::operator()(const Key& key) const
{
    const std::size_t text = std::hash<std::string>()(key.text);
    const std::size_t font = std::hash<const void*>()(key.font) + static_cast<std::size_t>(key.height) * 31 + key.rightToLeft;
    return text ^ (font * 0x9E3779B97F4A7C15ULL) ^ (static_cast<std::size_t>(key.color) << 1);
}

TextTextures::TextTextures(Renderer& renderer) : _renderer(renderer) { }

std::shared_ptr<Texture> TextTextures::Get(const FontFace& face, std::string_view text, bool rightToLeft, std::string_view script,
                                           SDL_Color color)
{
    if (!face || text.empty())
        return nullptr;
    Key key { face.Font(), face.Height(), rightToLeft, std::string(script), Packed(color), std::string(text) };
    if (auto it = _strings.find(key); it != _strings.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }
    SDL_Surface* surface = face.Render(key.text, rightToLeft, script, color);
    ++_renderer.Stats().TextRasterisations;
    if (!surface) {
        Log::Error(std::string("Cannot rasterise a text: ") + TTF_GetError());
        // Nothing is stored on failure, so the next call for the same string tries again.
        return nullptr;
    }
    auto texture = _renderer.Upload(surface);
    SDL_FreeSurface(surface);
    // Four bytes a pixel, so 100 x 20 counts 8000; EndFrame must subtract by the same formula or
    // the total drifts.
    _bytes += static_cast<std::size_t>(texture ? texture->Width() * texture->Height() * 4 : 0);
    _strings.emplace(std::move(key), Entry { texture, _frame });
    return texture;
}

bool TextTextures::Settled(std::string_view family, bool bold, int font, int pixelSize, std::string_view text, SDL_Color color)
{
    std::string key(family);
    key += bold ? "|b|" : "|r|";
    key += std::to_string(font) + "|";
    key += std::to_string(pixelSize) + "|" + std::to_string(Packed(color)) + "|";
    key += text;
    auto [it, inserted] = _asked.try_emplace(std::move(key), _frame);
    // Last asked for in frame 9, a string is settled in frame 10 (9 + 1 >= 10) but not in frame
    // 11.
    const bool settled = !inserted && it->second + 1 >= _frame;
    it->second = _frame;
    return settled;
}

void TextTextures::EndFrame()
{
    ++_frame;
    const bool overBudget = _bytes > BUDGET_BYTES;
    if (_frame % 60 != 0 && !overBudget)
        return;
    // A string drawn now is kept either way: its node holds its picture too.
    const std::uint64_t unused = overBudget ? 2 : UNUSED_FRAMES;
    // The number has already advanced: after frame 20 it is 21, so with `unused` at 2 a string
    // drawn in frame 19 stays and one from 18 goes.
    std::erase_if(_strings, [&](const auto& item) {
        if (item.second.lastUsed + unused >= _frame)
            return false;
        if (const auto& texture = item.second.texture)
            _bytes -= static_cast<std::size_t>(texture->Width() * texture->Height() * 4);
        return true;
    });
    // Settled looks back one frame, so forgetting older requests changes no answer.
    std::erase_if(_asked, [&](const auto& item) { return item.second + 2 < _frame; });
}

}
