/*
 * Measures and draws text runs with one open SDL_ttf font, undoing the enlargement it was opened
 * with. Both paths set direction and script on the font first; the result is then either scaled
 * (when the scale is not 1) or narrowed by the oversample factor, not both. The font is only
 * borrowed: nothing here closes it.
 */
#include "engine/FontFace.h"

#include "engine/PictureScaler.h"

#include <cmath>
#include <string>

namespace korvel {

namespace {
// Averages each `factor` columns into one; the picture's width becomes ceil(width / factor).
SDL_Surface* NarrowBy(SDL_Surface* wide, int factor)
{
    // Rounded up so that no column is lost: 10 columns by 4 give 3.
    const int width = (wide->w + factor - 1) / factor;
    SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, width, wide->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!narrow)
        return nullptr;
    for (int y = 0; y < wide->h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(wide->pixels) + y * wide->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(narrow->pixels) + y * narrow->pitch);
        for (int x = 0; x < width; ++x) {
            // Premultiplied sums, so that the colour of transparent pixels does not bleed in.
            unsigned a = 0, r = 0, g = 0, b = 0;
            for (int k = x * factor; k < std::min(wide->w, (x + 1) * factor); ++k) {
                const Uint32 p = in[k];
                const unsigned alpha = p >> 24;
                a += alpha;
                r += ((p >> 16) & 0xFF) * alpha;
                g += ((p >> 8) & 0xFF) * alpha;
                b += (p & 0xFF) * alpha;
            }
            // Alpha is divided by the full factor, so columns past the right edge count as
            // transparent: two opaque columns of four give (510 + 2) / 4 = 128. The colours divide
            // by the alpha sum, which undoes the weighting.
            const unsigned alpha = (a + factor / 2) / factor;
            out[x] = a == 0 ? 0u : (alpha << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return narrow;
}
}

void FontFace::Shape(bool rightToLeft, std::string_view script) const
{
    // These settings stay on the font, which other runs may share, so they are set before each
    // measurement and drawing.
    TTF_SetFontDirection(_font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const std::string code = script.size() == 4 ? std::string(script) : "Zyyy";
    TTF_SetFontScriptName(_font, code.c_str());
}

int FontFace::Width(std::string_view text, bool rightToLeft, std::string_view script) const
{
    if (!_font || text.empty())
        return 0;
    Shape(rightToLeft, script);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(_font, std::string(text).c_str(), &width, &height) != 0)
        return 0;
    if (_scale != 1.0f)
        return static_cast<int>(std::lround(width * _scale));
    return (width + _oversample - 1) / _oversample;
}

int FontFace::Ascent() const
{
    // Only the width is oversampled, so the vertical metrics need no division by that factor.
    return _font ? static_cast<int>(std::lround(TTF_FontAscent(_font) * _scale)) : 0;
}

int FontFace::Height() const
{
    return _font ? static_cast<int>(std::lround(TTF_FontHeight(_font) * _scale)) : 0;
}

int FontFace::LineSkip() const
{
    return _font ? static_cast<int>(std::lround(TTF_FontLineSkip(_font) * _scale)) : 0;
}

SDL_Surface* FontFace::Render(std::string_view text, bool rightToLeft, std::string_view script, SDL_Color color) const
{
    if (!_font || text.empty())
        return nullptr;
    Shape(rightToLeft, script);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(_font, std::string(text).c_str(), SDL_Color { color.r, color.g, color.b, 255 });
    if (!drawn || (_oversample == 1 && _scale == 1.0f))
        return drawn;
    SDL_Surface* sized = nullptr;
    if (_scale != 1.0f)
        sized = PictureScaler::Resize(drawn, std::max(1, static_cast<int>(std::lround(drawn->w * _scale))),
                                      std::max(1, static_cast<int>(std::lround(drawn->h * _scale))));
    else
        sized = NarrowBy(drawn, _oversample);
    // The first picture is freed whether or not the resizing worked; the caller owns only the
    // resized one.
    SDL_FreeSurface(drawn);
    return sized;
}

}
