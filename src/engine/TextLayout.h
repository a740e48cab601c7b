#pragma once
#include "engine/Painter.h"
#include "engine/Rect.h"
#include "engine/TextMarkup.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel {

class FontLibrary;

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// What a text's layout depends on besides its pieces.
struct TextSettings {
    std::string Family;
    float FontSize = 40.0f;
    bool Bold = false;
    bool Wrap = true;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    float LineSpacing = 1.0f;
    bool operator==(const TextSettings&) const = default;
};

// A text broken into lines and runs of one style, measured with the font at the pixel size
// it is drawn at, in design units from the top-left corner of its box.
class TextLayout {
public:
    struct Run {
        std::string Text;
        // Inline picture index, or -1 for text.
        int Sprite = -1;
        Rect Bounds;
        std::optional<Color> Tint;
        bool Bold = false;
        bool Underline = false;
        int Line = 0;
        // The font's slot in the family's chain, the direction and the script it is shaped in.
        int Font = 0;
        bool RightToLeft = false;
        std::string Script;
        // Where the run's text starts among the texts of the pieces laid out, in bytes.
        std::size_t TextBegin = 0;
        mutable TextMemo Memo;
    };

    // Lays the pieces out in a box (its width limits the lines when wrapping) for a canvas
    // of `pixelScale` pixels per design unit.
    static TextLayout Build(const std::vector<TextMarkup::Piece>& pieces, const TextSettings& settings, FontLibrary& fonts,
                            float pixelScale, Vec2 box);

    const std::vector<Run>& Runs() const { return _runs; }
    // The size of the text block.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    // The font's pixel size the runs were measured (and are drawn) at.
    int PixelSize() const { return _pixelSize; }
    float PixelScale() const { return _pixelScale; }
    float LineHeight() const { return _lineHeight; }
    // Whether the block fits the box it was laid out for.
    bool Fits() const { return _fits; }
    // Where a caret after `textOffset` bytes of the pieces' texts stands (design units from
    // the box's left), on the side of the character where reading continues.
    float CaretX(FontLibrary& fonts, std::size_t textOffset) const;
    // One line per run: "line x y w h [bold] [underline] [#colour] [font N] [rtl] "text"" or
    // "sprite N".
    std::string Dump() const;

private:
    std::vector<Run> _runs;
    Vec2 _size;
    int _lineCount = 0;
    int _pixelSize = 0;
    float _pixelScale = 1.0f;
    float _lineHeight = 0.0f;
    bool _fits = true;
    std::string _family;
    bool _bold = false;
};

}
