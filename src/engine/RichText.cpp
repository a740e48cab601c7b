/*
 * Turns marked-up text into positioned runs and draws them. The text and font setters only store a
 * value and mark the layout stale; the next Layout call parses the text and builds the runs, so
 * Draw and UsedFontSize reflect a change only after that pass. Layout keeps its result while the
 * text, the settings, the box size and the pixel scale stay the same.
 */
#include "engine/RichText.h"

#include "engine/Canvas.h"
#include "engine/FontLibrary.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>

namespace korvel {

RichText::RichText(std::string name, std::string text) : Graphic(std::move(name)), _text(std::move(text))
{
    _settings.Family = FontLibrary::DEFAULT_FAMILY;
    SetBlocksTouches(false);
}

void RichText::SetText(std::string text)
{
    // Setting the same text again keeps the finished layout, so repeating it costs no rebuild.
    if (text != _text) {
        _text = std::move(text);
        Changed();
    }
}

void RichText::SetFontFamily(std::string family)
{
    _settings.Family = std::move(family);
    Changed();
}

void RichText::SetFontSize(float size)
{
    _settings.FontSize = size;
    Changed();
}

void RichText::SetBold(bool bold)
{
    _settings.Bold = bold;
    Changed();
}

void RichText::SetWrap(bool wrap)
{
    _settings.Wrap = wrap;
    Changed();
}

void RichText::SetAlign(TextAlign align)
{
    _settings.Align = align;
    Changed();
}

void RichText::SetVerticalAlign(TextVerticalAlign align)
{
    _settings.VerticalAlign = align;
    Changed();
}

void RichText::SetLineSpacing(float spacing)
{
    _settings.LineSpacing = spacing;
    Changed();
}

void RichText::SetShrinkToFit(bool shrink, float minimum)
{
    _shrink = shrink;
    _minFontSize = minimum;
    Changed();
}

void RichText::SetMarkup(bool markup)
{
    _markup = markup;
    Changed();
}

void RichText::Layout(const Rect& rect)
{
    Canvas* canvas = GetCanvas();
    FontLibrary* fonts = canvas ? canvas->Fonts() : nullptr;
    // Without a canvas or fonts nothing is built, and the stale mark stays set so that a later
    // pass does the work.
    if (!fonts)
        return;
    const float scale = canvas->PixelScale();
    // Only the size of the rectangle is compared, since Draw adds the position to the runs; moving
    // a text needs no new layout.
    if (!_dirty && rect.Size() == _laidOutBox && scale == _laidOutScale)
        return;
    _dirty = false;
    _laidOutBox = rect.Size();
    _laidOutScale = scale;

    const auto pieces = TextMarkup::Parse(_text, _markup);
    TextSettings settings = _settings;
    _layout = TextLayout::Build(pieces, settings, *fonts, scale, rect.Size());
    _usedFontSize = settings.FontSize;
    if (!_shrink || _layout.Fits())
        return;
    // The largest whole pixel size that fits, by halving the range.
    int low = std::max(1, static_cast<int>(std::lround(_minFontSize * scale)));
    int high = _layout.PixelSize() - 1;
    settings.FontSize = low / scale;
    // The minimum size is the fallback, kept even when the text does not fit at that size either.
    TextLayout best = TextLayout::Build(pieces, settings, *fonts, scale, rect.Size());
    float bestSize = settings.FontSize;
    while (low < high) {
        // With low 16 and high 39 the middle is 28: if it fits, the range becomes 28 to 39, else
        // 16 to 27. Rounding up is needed for the loop to end: 20 and 21 give 21, where rounding
        // down would try 20 again and again while it fits.
        const int middle = (low + high + 1) / 2;
        settings.FontSize = middle / scale;
        TextLayout attempt = TextLayout::Build(pieces, settings, *fonts, scale, rect.Size());
        if (attempt.Fits()) {
            best = std::move(attempt);
            bestSize = settings.FontSize;
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    _layout = std::move(best);
    _usedFontSize = bestSize;
}

void RichText::Draw(Painter& painter, const DrawState& state) const
{
    const Vec2 origin = state.Bounds.Min();
    for (const auto& run : _layout.Runs()) {
        const Rect rect { origin.X + run.Bounds.X, origin.Y + run.Bounds.Y, run.Bounds.Width, run.Bounds.Height };
        if (run.Sprite >= 0) {
            // A sprite number past the table draws nothing, and the other runs stay where the
            // layout put them.
            if (run.Sprite < static_cast<int>(SPRITE_KEYS.size()))
                painter.DrawImage(SPRITE_KEYS[run.Sprite], rect, state, Color::White());
            continue;
        }
        const Color colour = run.Tint.value_or(Tint());
        const TextFace face {
            _settings.Family, run.Bold || _settings.Bold, _layout.PixelSize(), _layout.PixelScale(), run.Font, run.RightToLeft,
            run.Script
        };
        painter.DrawText(face, run.Text, colour, rect, state, run.Memo);
        if (run.Underline) {
            // A sixteenth of the font's pixel size but at least one pixel, then turned into design
            // units: 48 pixels at scale 2 give 3 / 2 = 1.5.
            const float thickness = std::max(1.0f, _layout.PixelSize() / 16.0f) / _layout.PixelScale();
            painter.FillRect({ rect.X, rect.Y + rect.Height * 0.86f, rect.Width, thickness }, state, colour);
        }
    }
}

}
