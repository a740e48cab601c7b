#include "engine/TextLayout.h"

#include "engine/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvel {

namespace {
struct Token {
    enum class Kind { Word, Space, Sprite, Break };
    Kind What;
    std::string Text;
    TextMarkup::Style Look;
    int Sprite = 0;
    int Width = 0;
};

struct Fonts {
    TTF_Font* regular;
    TTF_Font* bold;
    TTF_Font* For(const TextMarkup::Style& look) const { return look.Bold ? bold : regular; }
};

int Measure(TTF_Font* font, const std::string& text)
{
    int width = 0, height = 0;
    if (font && !text.empty())
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

// The byte length of the UTF-8 character starting at `text[i]`.
std::size_t CharLength(const std::string& text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return std::min(length, text.size() - i);
}

std::vector<Token> Tokenise(const std::vector<TextMarkup::Piece>& pieces, const Fonts& fonts, int spriteAdvance)
{
    std::vector<Token> tokens;
    for (const auto& piece : pieces) {
        switch (piece.What) {
        case TextMarkup::Piece::Kind::LineBreak:
            tokens.push_back({ Token::Kind::Break, {}, piece.Look });
            break;
        case TextMarkup::Piece::Kind::Sprite:
            tokens.push_back({ Token::Kind::Sprite, {}, piece.Look, piece.Sprite, spriteAdvance });
            break;
        case TextMarkup::Piece::Kind::Text: {
            const std::string& text = piece.Text;
            std::size_t i = 0;
            while (i < text.size()) {
                const bool space = text[i] == ' ';
                std::size_t end = i;
                while (end < text.size() && (text[end] == ' ') == space)
                    ++end;
                Token token { space ? Token::Kind::Space : Token::Kind::Word, text.substr(i, end - i), piece.Look };
                token.Width = Measure(fonts.For(piece.Look), token.Text);
                tokens.push_back(std::move(token));
                i = end;
            }
            break;
        }
        }
    }
    return tokens;
}

// Breaks a word wider than a line into pieces that fit (at least one character each).
std::vector<Token> SplitWord(const Token& word, TTF_Font* font, int maxWidth)
{
    std::vector<Token> parts;
    std::size_t start = 0;
    while (start < word.Text.size()) {
        std::size_t end = start + CharLength(word.Text, start);
        while (end < word.Text.size()) {
            const std::size_t next = end + CharLength(word.Text, end);
            if (Measure(font, word.Text.substr(start, next - start)) > maxWidth)
                break;
            end = next;
        }
        Token part = word;
        part.Text = word.Text.substr(start, end - start);
        part.Width = Measure(font, part.Text);
        parts.push_back(std::move(part));
        start = end;
    }
    return parts;
}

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
    const int pixelSize = std::max(1, static_cast<int>(std::lround(settings.FontSize * pixelScale)));
    layout._pixelSize = pixelSize;
    const Fonts faces { fonts.Font(settings.Family, settings.Bold, pixelSize), fonts.Font(settings.Family, true, pixelSize) };
    if (!faces.regular)
        return layout;

    const int ascent = TTF_FontAscent(faces.regular);
    const int fontHeight = TTF_FontHeight(faces.regular);
    const float lineSkip = TTF_FontLineSkip(faces.regular) * settings.LineSpacing;
    const int spriteSide = static_cast<int>(std::lround(pixelSize * 0.85f));
    const int spriteAdvance = spriteSide + static_cast<int>(std::lround(pixelSize * 0.08f));
    const int maxWidth = settings.Wrap && box.X > 0.0f ? static_cast<int>(std::floor(box.X * pixelScale + 0.5f)) : 0;

    // Greedy line breaking at spaces; a word longer than a line is broken between characters.
    std::vector<std::vector<Token>> lines(1);
    int x = 0;
    bool wrapped = false;
    auto newLine = [&](bool byWrap) {
        TrimTrailingSpaces(lines.back());
        lines.emplace_back();
        x = 0;
        wrapped = byWrap;
    };
    auto hasContent = [&] {
        return std::any_of(lines.back().begin(), lines.back().end(), [](const Token& t) { return t.What != Token::Kind::Space; });
    };
    for (Token& token : Tokenise(pieces, faces, spriteAdvance)) {
        if (token.What == Token::Kind::Break) {
            newLine(false);
            continue;
        }
        if (token.What == Token::Kind::Space) {
            if (wrapped && lines.back().empty())
                continue;
            x += token.Width;
            lines.back().push_back(std::move(token));
            continue;
        }
        if (maxWidth > 0 && x + token.Width > maxWidth && hasContent())
            newLine(true);
        if (maxWidth > 0 && token.What == Token::Kind::Word && token.Width > maxWidth) {
            auto parts = SplitWord(token, faces.For(token.Look), maxWidth);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    newLine(true);
                x += parts[i].Width;
                lines.back().push_back(std::move(parts[i]));
            }
            continue;
        }
        x += token.Width;
        lines.back().push_back(std::move(token));
    }
    TrimTrailingSpaces(lines.back());

    // Runs of one style per line, measured as a whole (kerning across words).
    struct PixelRun {
        Run run;
        int x, width;
    };
    std::vector<std::vector<PixelRun>> lineRuns(lines.size());
    std::vector<int> lineWidths(lines.size(), 0);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int cursor = 0;
        for (const Token& token : lines[l]) {
            auto& runs = lineRuns[l];
            if (token.What == Token::Kind::Sprite) {
                Run run;
                run.Sprite = token.Sprite;
                run.Tint = token.Look.Tint;
                run.Line = static_cast<int>(l);
                runs.push_back({ std::move(run), cursor, token.Width });
                cursor += token.Width;
                continue;
            }
            if (!runs.empty() && runs.back().run.Sprite < 0 && runs.back().run.Tint == token.Look.Tint
                && runs.back().run.Bold == token.Look.Bold && runs.back().run.Underline == token.Look.Underline) {
                runs.back().run.Text += token.Text;
            } else {
                Run run;
                run.Text = token.Text;
                run.Tint = token.Look.Tint;
                run.Bold = token.Look.Bold;
                run.Underline = token.Look.Underline;
                run.Line = static_cast<int>(l);
                runs.push_back({ std::move(run), cursor, 0 });
            }
            auto& last = runs.back();
            last.width = Measure(faces.For({ last.run.Tint, last.run.Bold, last.run.Underline }), last.run.Text);
            cursor = last.x + last.width;
        }
        lineWidths[l] = cursor;
    }

    const int blockWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
    const float blockHeight = (lines.size() - 1) * lineSkip + fontHeight;
    const float boxWidth = box.X * pixelScale, boxHeight = box.Y * pixelScale;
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
        const float lineTop = top + std::round(l * lineSkip);
        for (auto& pixelRun : lineRuns[l]) {
            Run& run = pixelRun.run;
            float y = lineTop, height = static_cast<float>(fontHeight);
            if (run.Sprite >= 0) {
                // Centred on the digits, which span roughly the top 72% of the em below the ascent.
                y = lineTop + ascent - pixelSize * 0.36f - spriteSide * 0.5f;
                height = static_cast<float>(spriteSide);
                pixelRun.width = spriteSide;
            } else {
                TTF_Font* font = faces.For({ run.Tint, run.Bold, run.Underline });
                y = lineTop + ascent - TTF_FontAscent(font);
                height = static_cast<float>(TTF_FontHeight(font));
            }
            run.Bounds = { (left + pixelRun.x) * toDesign, y * toDesign, pixelRun.width * toDesign, height * toDesign };
            layout._runs.push_back(std::move(run));
        }
    }
    layout._lineCount = static_cast<int>(lines.size());
    layout._lineHeight = lineSkip * toDesign;
    layout._size = { blockWidth * toDesign, blockHeight * toDesign };
    const bool widthFits = box.X <= 0.0f || blockWidth <= boxWidth + 0.5f;
    const bool heightFits = box.Y <= 0.0f || blockHeight <= boxHeight + 0.5f;
    layout._fits = widthFits && heightFits;
    return layout;
}

std::string TextLayout::Dump() const
{
    std::string dump;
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
        if (run.Sprite >= 0)
            dump += " sprite " + std::to_string(run.Sprite);
        else
            dump += " \"" + run.Text + "\"";
        dump += '\n';
    }
    return dump;
}

}
