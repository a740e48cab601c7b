#pragma once
#include <SDL_ttf.h>

#include <string_view>

namespace korvel {

// One font of a family's chain at one pixel size, as text runs are measured and drawn with
// it. Outline fonts are drawn unhinted, so that every glyph advances by its true fraction of
// a pixel; at small sizes glyphs are also placed at a quarter of a pixel, by drawing four
// times as wide and averaging (whole-pixel glyph positions break small words apart). Bitmap
// fonts (colour emoji) are drawn at their one size and scaled to the em.
class FontFace {
public:
    FontFace() = default;
    FontFace(TTF_Font* font, int oversample, float scale) : _font(font), _oversample(oversample), _scale(scale) { }

    explicit operator bool() const { return _font != nullptr; }
    TTF_Font* Font() const { return _font; }

    // In output pixels. `script` is an ISO 15924 code ("Latn", "Arab"); empty for common text.
    int Width(std::string_view text, bool rightToLeft, std::string_view script) const;
    int Ascent() const;
    int Height() const;
    int LineSkip() const;
    // The run's picture (ARGB8888, the caller frees it), in `color` unless the font has its own
    // colours; null when the text is empty or cannot be drawn.
    SDL_Surface* Render(std::string_view text, bool rightToLeft, std::string_view script, SDL_Color color) const;

private:
    void Shape(bool rightToLeft, std::string_view script) const;

    TTF_Font* _font = nullptr;
    int _oversample = 1;
    float _scale = 1.0f;
};

}
