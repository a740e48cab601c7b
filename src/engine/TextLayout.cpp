/*
 * Turns markup pieces into positioned runs of text and pictures. Build cuts the pieces into
 * tokens, fills lines greedily, joins tokens into runs, puts each line in visual order and aligns
 * it. Widths are counted in whole pixels and become design units only when a run's bounds are
 * stored. CaretX measures again with the family, weight and pixel size that Build kept, so it
 * needs the same fonts to agree with the runs.
 */
#include "engine/TextLayout.h"

#include "core/UnicodeText.h"
#include "engine/FontLibrary.h"
#include "engine/TextItems.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvel {

namespace {
// What stands for an inline picture in a paragraph's text, for the reading order.
constexpr std::string_view OBJECT_REPLACEMENT = "\xEF\xBF\xBC";

// A paragraph: the pieces' texts between two line breaks, and its items.
struct Paragraph {
    // Each picture takes three bytes here, so offsets into this text differ from offsets among the
    // pieces' texts.
    std::string Text;
    std::vector<TextItems::Item> Items;
};

// Offsets are kept in two counts, since pictures take bytes in the paragraph's text but none in
// the pieces' texts. For "a", a picture and "b", the last word has Begin 4 and TextBegin 1.
struct Token {
    enum class Kind { Word, Space, Sprite, Break };
    Kind What;
    TextMarkup::Style Look;
    int Sprite = 0;
    // Its bytes in its paragraph's text, and where they start among the pieces' texts.
    int Paragraph = 0;
    std::size_t Begin = 0, End = 0;
    std::size_t TextBegin = 0;
    int Width = 0;
};

// Measures parts of paragraphs with the fonts their items chose.
class Measure {
public:
    // Keeps references only: the family and the paragraphs must outlive it, and the items must be
    // filled in before anything is measured.
    Measure(FontLibrary& fonts, const std::string& family, int pixelSize, const std::vector<Paragraph>& paragraphs)
        : _fonts(fonts), _family(family), _pixelSize(pixelSize), _paragraphs(paragraphs)
    {
    }

    FontFace Face(int slot, bool bold) const { return _fonts.Face(_family, bold, slot, _pixelSize); }

    // Adds up the overlap of the range with each item, since each may need another font. Bytes 2
    // to 8 over items 0 to 5 and 5 to 9 are measured as 2 to 5 and 5 to 8.
    int Width(int paragraph, std::size_t begin, std::size_t end, bool bold) const
    {
        const Paragraph& p = _paragraphs[static_cast<std::size_t>(paragraph)];
        int width = 0;
        for (const auto& item : p.Items) {
            const std::size_t from = std::max(begin, item.Begin), to = std::min(end, item.End);
            if (from < to)
                width += Face(item.Slot, bold)
                             .Width(std::string_view(p.Text).substr(from, to - from), item.RightToLeft(), item.Script);
        }
        return width;
    }

private:
    FontLibrary& _fonts;
    const std::string& _family;
    int _pixelSize;
    const std::vector<Paragraph>& _paragraphs;
};

// The paragraphs of the pieces and their tokens: words, spaces, pictures and breaks.
std::vector<Token> Tokenise(const std::vector<TextMarkup::Piece>& pieces, std::vector<Paragraph>& paragraphs)
{
    std::vector<Token> tokens;
    // There is a paragraph even when there are no pieces, so back() below is valid.
    paragraphs.emplace_back();
    std::size_t textOffset = 0;
    for (const auto& piece : pieces) {
        const int paragraph = static_cast<int>(paragraphs.size()) - 1;
        // Fetched anew for each piece, because adding a paragraph at a break can move the others
        // in memory.
        std::string& text = paragraphs.back().Text;
        switch (piece.What) {
        case TextMarkup::Piece::Kind::LineBreak:
            // Has no byte range; Build ends the line on it before anything is measured.
            tokens.push_back({ Token::Kind::Break, piece.Look });
            paragraphs.emplace_back();
            break;
        case TextMarkup::Piece::Kind::Sprite:
            tokens.push_back({ Token::Kind::Sprite, piece.Look, piece.Sprite, paragraph, text.size(),
                               text.size() + OBJECT_REPLACEMENT.size(), textOffset });
            text += OBJECT_REPLACEMENT;
            break;
        case TextMarkup::Piece::Kind::Text: {
            const std::string& pieceText = piece.Text;
            std::size_t i = 0;
            while (i < pieceText.size()) {
                const bool space = pieceText[i] == ' ';
                std::size_t end = i;
                // The character at `i` passes its own test, so each round moves on by at least one
                // byte. "ab  c" gives a word, one space token of two bytes and a word.
                while (end < pieceText.size() && (pieceText[end] == ' ') == space)
                    ++end;
                // A word whose style changes inside comes from two pieces and gives two tokens,
                // which may land on different lines.
                tokens.push_back({ space ? Token::Kind::Space : Token::Kind::Word, piece.Look, 0, paragraph, text.size() + i,
                                   text.size() + end, textOffset + i });
                i = end;
            }
            // Appended only after the loop, which uses text.size() as the start of this piece.
            text += pieceText;
            textOffset += pieceText.size();
            break;
        }
        }
    }
    return tokens;
}

// Breaks a word wider than a line into pieces that fit (at least one character each).
std::vector<Token> SplitWord(const Token& word, const std::string& text, const Measure& measure, int maxWidth)
{
    // These bounds count from the start of the word, so word.Begin is added wherever they index
    // the paragraph.
    const auto bounds = UnicodeText::CharacterBounds(std::string_view(text).substr(word.Begin, word.End - word.Begin));
    std::vector<Token> parts;
    std::size_t first = 0;
    while (first + 1 < bounds.size()) {
        // Starts with one character even if that is already too wide; otherwise the outer loop
        // would never advance. Five characters of 10 px in a 25 px line give parts of two, two and
        // one.
        std::size_t last = first + 1;
        while (last + 1 < bounds.size()
               && measure.Width(word.Paragraph, word.Begin + bounds[first], word.Begin + bounds[last + 1], word.Look.Bold)
                   <= maxWidth)
            ++last;
        Token part = word;
        part.Begin = word.Begin + bounds[first];
        part.End = word.Begin + bounds[last];
        // Moves along with Begin, so that a caret offset still finds its place in the later parts.
        part.TextBegin = word.TextBegin + bounds[first];
        part.Width = measure.Width(part.Paragraph, part.Begin, part.End, part.Look.Bold);
        parts.push_back(part);
        first = last;
    }
    return parts;
}

// Spaces at a line's end would otherwise count in its width and shift centred and right-aligned
// text.
void TrimTrailingSpaces(std::vector<Token>& line)
{
    while (!line.empty() && line.back().What == Token::Kind::Space)
        line.pop_back();
}
}

TextLayout TextLayout::Build(const std::vector<TextMarkup::Piece>& pieces, const TextSettings& settings, FontLibrary& fonts,
                             float pixelScale, Vec2 box)
{
    TextLayout layout;
    layout._pixelScale = pixelScale;
    layout._family = settings.Family;
    layout._bold = settings.Bold;
    // Never below one pixel; a font size of 40 at scale 1.5 gives 60.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(settings.FontSize * pixelScale)));
    layout._pixelSize = pixelSize;
    const FontFace primary = fonts.Face(settings.Family, settings.Bold, 0, pixelSize);
    // Without the family's own font the layout has no runs and no lines, and it still counts as
    // fitting.
    if (!primary)
        return layout;

    std::vector<Paragraph> paragraphs;
    std::vector<Token> tokens = Tokenise(pieces, paragraphs);
    // Done on whole paragraphs before any line is broken, because a character's direction and
    // script can depend on the text around it.
    for (auto& paragraph : paragraphs)
        paragraph.Items = TextItems::Split(paragraph.Text, settings.Family, fonts);
    const Measure measure(fonts, settings.Family, pixelSize, paragraphs);
    auto bold = [&](const TextMarkup::Style& look) { return look.Bold || settings.Bold; };

    // The family's own font sets the height and spacing of all lines, so a line with a fallback
    // font is no taller.
    const int ascent = primary.Ascent();
    const int fontHeight = primary.Height();
    const float lineSkip = primary.LineSkip() * settings.LineSpacing;
    // At 40 px a picture is 34 px wide and moves the pen by 37, which leaves a gap of 3.
    const int spriteSide = static_cast<int>(std::lround(pixelSize * 0.85f));
    const int spriteAdvance = spriteSide + static_cast<int>(std::lround(pixelSize * 0.08f));
    // Zero means that lines have no limit. Otherwise the width is rounded to the nearest pixel:
    // 100.4 units at scale 1.5 allow 151 px.
    const int maxWidth = settings.Wrap && box.X > 0.0f ? static_cast<int>(std::floor(box.X * pixelScale + 0.5f)) : 0;

    // Greedy line breaking at spaces; a word longer than a line is broken between characters.
    std::vector<std::vector<Token>> lines(1);
    int x = 0;
    // Whether the current line began by wrapping. Spaces at its start are then dropped, while
    // those after an explicit break are kept as an indent.
    bool wrapped = false;
    auto newLine = [&](bool byWrap) {
        TrimTrailingSpaces(lines.back());
        lines.emplace_back();
        x = 0;
        wrapped = byWrap;
    };
    // A line with only spaces does not count, so wrapping a word never leaves a blank line behind.
    auto hasContent = [&] {
        return std::any_of(lines.back().begin(), lines.back().end(), [](const Token& t) { return t.What != Token::Kind::Space; });
    };
    for (Token& token : tokens) {
        if (token.What == Token::Kind::Break) {
            newLine(false);
            continue;
        }
        token.Width = token.What == Token::Kind::Sprite
            ? spriteAdvance
            : measure.Width(token.Paragraph, token.Begin, token.End, bold(token.Look));
        if (token.What == Token::Kind::Space) {
            if (wrapped && lines.back().empty())
                continue;
            // A space may pass the limit without wrapping. The next word wraps instead, and the
            // space is trimmed from the line it ended.
            x += token.Width;
            lines.back().push_back(token);
            continue;
        }
        // With a limit of 100, a word of 60, a space of 10 and a word of 40 reach 110, so the last
        // word starts a new line.
        if (maxWidth > 0 && x + token.Width > maxWidth && hasContent())
            newLine(true);
        // Too wide even for a line of its own. The last part leaves `x` at its end, so the
        // following words continue on that line.
        if (maxWidth > 0 && token.What == Token::Kind::Word && token.Width > maxWidth) {
            auto parts = SplitWord(token, paragraphs[static_cast<std::size_t>(token.Paragraph)].Text, measure, maxWidth);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    newLine(true);
                x += parts[i].Width;
                lines.back().push_back(parts[i]);
            }
            continue;
        }
        x += token.Width;
        lines.back().push_back(token);
    }
    TrimTrailingSpaces(lines.back());

    // Runs of one style, font, direction and script per line, measured as a whole (kerning
    // across words), then put in reading order.
    struct PixelRun {
        // A run under construction. The byte range grows as tokens join it, and text and width are
        // filled in once it is complete; a picture has its width from the start.
        Run run;
        int paragraph;
        std::size_t begin, end;
        int level;
        int width;
    };
    std::vector<std::vector<PixelRun>> lineRuns(lines.size());
    std::vector<int> lineWidths(lines.size(), 0);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        auto& runs = lineRuns[l];
        for (const Token& token : lines[l]) {
            const Paragraph& paragraph = paragraphs[static_cast<std::size_t>(token.Paragraph)];
            for (const auto& item : paragraph.Items) {
                // A word that mixes fonts or scripts overlaps several items and becomes several
                // runs.
                const std::size_t from = std::max(token.Begin, item.Begin), to = std::min(token.End, item.End);
                if (from >= to)
                    continue;
                if (token.What == Token::Kind::Sprite) {
                    Run run;
                    run.Sprite = token.Sprite;
                    run.Tint = token.Look.Tint;
                    run.Line = static_cast<int>(l);
                    runs.push_back({ std::move(run), token.Paragraph, from, to, item.Level, token.Width });
                    continue;
                }
                if (!runs.empty()) {
                    PixelRun& last = runs.back();
                    // Grows the last run when the bytes follow on directly and everything that
                    // affects drawing is equal. "ab cd" in one style is three tokens but one run.
                    if (last.run.Sprite < 0 && last.paragraph == token.Paragraph && last.end == from
                        && last.run.Tint == token.Look.Tint && last.run.Bold == token.Look.Bold
                        && last.run.Underline == token.Look.Underline && last.run.Font == item.Slot && last.level == item.Level
                        && last.run.Script == item.Script) {
                        last.end = to;
                        continue;
                    }
                }
                Run run;
                run.Tint = token.Look.Tint;
                run.Bold = token.Look.Bold;
                run.Underline = token.Look.Underline;
                run.Line = static_cast<int>(l);
                run.Font = item.Slot;
                run.RightToLeft = item.RightToLeft();
                run.Script = item.Script;
                // `from` can lie inside the token when an item starts there, so that distance is
                // added.
                run.TextBegin = token.TextBegin + (from - token.Begin);
                runs.push_back({ std::move(run), token.Paragraph, from, to, item.Level, 0 });
            }
        }
        for (auto& pixelRun : runs) {
            if (pixelRun.run.Sprite >= 0)
                continue;
            // Measured as one string and not as a sum of token widths, so the result can differ
            // slightly from the width used to break the line.
            const std::string& text = paragraphs[static_cast<std::size_t>(pixelRun.paragraph)].Text;
            pixelRun.run.Text = text.substr(pixelRun.begin, pixelRun.end - pixelRun.begin);
            pixelRun.width = measure
                                 .Face(pixelRun.run.Font, bold({ pixelRun.run.Tint, pixelRun.run.Bold, pixelRun.run.Underline }))
                                 .Width(pixelRun.run.Text, pixelRun.run.RightToLeft, pixelRun.run.Script);
        }
        // Has to follow line breaking, since each line is reordered on its own: wrapped
        // right-to-left text keeps its first words on the upper line.
        std::vector<int> levels;
        for (const auto& pixelRun : runs)
            levels.push_back(pixelRun.level);
        std::vector<PixelRun> visual;
        // The order names each run exactly once, so moving them out is fine.
        for (int index : TextItems::VisualOrder(levels))
            visual.push_back(std::move(runs[static_cast<std::size_t>(index)]));
        runs = std::move(visual);
        for (const auto& pixelRun : runs)
            lineWidths[l] += pixelRun.width;
    }

    // There is at least one line, even for an empty text, so the maximum exists.
    const int blockWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
    // The last line adds the font's height rather than a full skip: three lines with a skip of 50
    // and a height of 48 make 148.
    const float blockHeight = (lines.size() - 1) * lineSkip + fontHeight;
    const float boxWidth = box.X * pixelScale, boxHeight = box.Y * pixelScale;
    // Negative when the block is taller than the box: centred text then sticks out at both ends,
    // bottom-aligned text at the top.
    float top = 0.0f;
    if (settings.VerticalAlign == TextVerticalAlign::Middle)
        top = std::round((boxHeight - blockHeight) * 0.5f);
    else if (settings.VerticalAlign == TextVerticalAlign::Bottom)
        top = std::round(boxHeight - blockHeight);

    const float toDesign = 1.0f / pixelScale;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float left = 0.0f;
        if (settings.Align == TextAlign::Centre)
            left = std::round((boxWidth - lineWidths[l]) * 0.5f);
        else if (settings.Align == TextAlign::Right)
            left = std::round(boxWidth - lineWidths[l]);
        // Rounded from the exact product, so errors do not add up: a skip of 46.4 puts lines at 0,
        // 46 and 93.
        const float lineTop = top + std::round(l * lineSkip);
        int cursor = 0;
        for (auto& pixelRun : lineRuns[l]) {
            Run& run = pixelRun.run;
            float y = lineTop, height = static_cast<float>(fontHeight);
            // Read before the picture branch cuts the width down to the drawn side, so the gap
            // after a picture stays in the advance.
            const int advance = pixelRun.width;
            if (run.Sprite >= 0) {
                // Centred on the digits, which span roughly the top 72% of the em below the ascent.
                y = lineTop + ascent - pixelSize * 0.36f - spriteSide * 0.5f;
                height = static_cast<float>(spriteSide);
                pixelRun.width = spriteSide;
            } else {
                // Every font of the chain sits on the family's baseline.
                const FontFace face = measure.Face(run.Font, bold({ run.Tint, run.Bold, run.Underline }));
                // With a family ascent of 38 and a fallback ascent of 44, the run starts 6 px
                // above the line's top and the baselines meet.
                y = lineTop + ascent - face.Ascent();
                height = static_cast<float>(face.Height());
            }
            run.Bounds = { (left + cursor) * toDesign, y * toDesign, pixelRun.width * toDesign, height * toDesign };
            cursor += advance;
            // The runs end up line by line, and from left to right within each.
            layout._runs.push_back(std::move(run));
        }
    }
    layout._lineCount = static_cast<int>(lines.size());
    layout._lineHeight = lineSkip * toDesign;
    layout._size = { blockWidth * toDesign, blockHeight * toDesign };
    // A box side of zero or less sets no limit, and half a pixel of excess is forgiven to absorb
    // rounding.
    const bool widthFits = box.X <= 0.0f || blockWidth <= boxWidth + 0.5f;
    const bool heightFits = box.Y <= 0.0f || blockHeight <= boxHeight + 0.5f;
    layout._fits = widthFits && heightFits;
    return layout;
}

float TextLayout::CaretX(FontLibrary& fonts, std::size_t textOffset) const
{
    const Run* at = nullptr;
    // Where one run ends and another starts at the same offset, the one that starts wins; a run's
    // end is used only if nothing begins there. Between "a" and "b" with a picture between them,
    // offset 1 stands before "b".
    for (const Run& run : _runs) {
        if (run.Sprite >= 0 || textOffset < run.TextBegin || textOffset > run.TextBegin + run.Text.size())
            continue;
        at = &run;
        if (textOffset < run.TextBegin + run.Text.size())
            break;
    }
    // No text run holds this offset, as with trimmed spaces, so the caret goes to the right edge
    // of the last run.
    if (!at)
        return _runs.empty() ? 0.0f : _runs.back().Bounds.X + _runs.back().Bounds.Width;
    // The same slot, weight and size as in Build, or the caret would drift away from the drawn
    // letters.
    const FontFace face = fonts.Face(_family, at->Bold || _bold, at->Font, _pixelSize);
    const float before = face.Width(std::string_view(at->Text).substr(0, textOffset - at->TextBegin), at->RightToLeft, at->Script)
        / _pixelScale;
    // Right-to-left text is read from the run's right edge: with X 10, width 50 and 20 before the
    // caret, it stands at 40 instead of 30.
    return at->RightToLeft ? at->Bounds.X + at->Bounds.Width - before : at->Bounds.X + before;
}

std::string TextLayout::Dump() const
{
    std::string dump;
    // Holds only the numbers; texts are appended to the string directly, so their length is not
    // limited by this buffer.
    char line[160];
    for (const Run& run : _runs) {
        std::snprintf(line, sizeof line, "%d %.1f %.1f %.1f %.1f", run.Line, run.Bounds.X, run.Bounds.Y, run.Bounds.Width,
                      run.Bounds.Height);
        dump += line;
        if (run.Bold)
            dump += " bold";
        if (run.Underline)
            dump += " underline";
        if (run.Tint)
            dump += " " + run.Tint->ToHtml();
        if (run.Font != 0)
            dump += " font " + std::to_string(run.Font);
        if (run.RightToLeft)
            dump += " rtl";
        if (run.Sprite >= 0)
            dump += " sprite " + std::to_string(run.Sprite);
        else
            dump += " \"" + run.Text + "\"";
        dump += '\n';
    }
    return dump;
}

}
