#pragma once
#include "engine/Graphic.h"
#include "engine/TextLayout.h"

#include <array>
#include <string>

namespace korvel {

// A text with the game's tags (TextMarkup), laid out in its rectangle: wrapped at its width
// (or not), aligned, in a font family and size; optionally shrunk until it fits. The tint is
// the colour of untagged text. Texts let touches through unless told otherwise.
class RichText : public Graphic {
public:
    // The pictures of <sprite=N>: 0 is the coin.
    static constexpr std::array<const char*, 1> SPRITE_KEYS { "UI/coin" };

    explicit RichText(std::string name, std::string text = {});
    const char* Kind() const override { return "Text"; }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    std::optional<std::string> RawText() const override { return _text; }

    void SetFontFamily(std::string family);
    const std::string& FontFamily() const { return _settings.Family; }
    // The em height in design units.
    void SetFontSize(float size);
    float FontSize() const { return _settings.FontSize; }
    void SetBold(bool bold);
    bool Bold() const { return _settings.Bold; }
    void SetWrap(bool wrap);
    void SetAlign(TextAlign align);
    void SetVerticalAlign(TextVerticalAlign align);
    void SetLineSpacing(float spacing);
    // Shrinks the font, down to `minimum`, until the text fits its rectangle.
    void SetShrinkToFit(bool shrink, float minimum = 16.0f);
    // Whether tags are read; off shows the text as typed.
    void SetMarkup(bool markup);

    // The layout of the last layout pass, and the font size it used.
    const TextLayout& CurrentLayout() const { return _layout; }
    float UsedFontSize() const { return _usedFontSize; }

    void Layout(const Rect& rect) override;
    void Draw(Painter& painter, const DrawState& state) const override;

private:
    void Changed() { _dirty = true; }

    std::string _text;
    TextSettings _settings;
    bool _markup = true;
    bool _shrink = false;
    float _minFontSize = 16.0f;
    bool _dirty = true;
    TextLayout _layout;
    Vec2 _laidOutBox;
    float _laidOutScale = 0.0f;
    float _usedFontSize = 0.0f;
};

}
