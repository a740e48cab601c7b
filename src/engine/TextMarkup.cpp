/*
 * Turns a string with tags into a flat list of text, picture and line break pieces, each with its
 * style. Parse scans once; at each tag it knows, it first emits the plain text waiting before the
 * tag, then works out the new style. Unknown tags stay in the text as typed.
 */
#include "engine/TextMarkup.h"

#include <charconv>

namespace korvel {

namespace {
// Drops empty text and extends the last piece if the style is equal, so "a<b></b>b" ends as one
// piece "ab".
void AddText(std::vector<TextMarkup::Piece>& pieces, std::string_view text, const TextMarkup::Style& style)
{
    if (text.empty())
        return;
    if (!pieces.empty() && pieces.back().What == TextMarkup::Piece::Kind::Text && pieces.back().Look == style) {
        pieces.back().Text += text;
        return;
    }
    pieces.push_back({ TextMarkup::Piece::Kind::Text, std::string(text), 0, style });
}

void AddBreaks(std::vector<TextMarkup::Piece>& pieces, std::string_view text, const TextMarkup::Style& style)
{
    std::size_t start = 0;
    // Runs one step past the end to emit the last stretch. "a\n" gives a text and a break, with no
    // empty text after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            AddText(pieces, text.substr(start, i - start), style);
            if (i < text.size())
                pieces.push_back({ TextMarkup::Piece::Kind::LineBreak, {}, 0, style });
            start = i + 1;
        }
    }
}
}

std::vector<TextMarkup::Piece> TextMarkup::Parse(std::string_view text, bool tags)
{
    std::vector<Piece> pieces;
    Style style;
    std::vector<Color> colours;
    // Counted so that tags can nest: in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, underline = 0;
    auto current = [&] {
        Style look;
        if (!colours.empty())
            look.Tint = colours.back();
        look.Bold = bold > 0;
        look.Underline = underline > 0;
        return look;
    };

    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!tags || text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        // No tag can close any more, so the rest is plain text.
        if (close == std::string_view::npos)
            break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        Piece sprite;
        bool isSprite = false, isBreak = false;
        if (tag.starts_with("color=")) {
            if (auto colour = Color::FromHtml(tag.substr(6)))
                colours.push_back(*colour);
            else
                known = false;
        } else if (tag == "/color") {
            // A closing tag with nothing open is swallowed without effect.
            if (!colours.empty())
                colours.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = bold > 0 ? bold - 1 : 0;
        } else if (tag == "u") {
            ++underline;
        } else if (tag == "/u") {
            underline = underline > 0 ? underline - 1 : 0;
        } else if (tag == "br") {
            isBreak = true;
        } else if (tag.starts_with("sprite=")) {
            const std::string_view number = tag.substr(7);
            int index = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
            // The number must fill the tag: "sprite=3x" and "sprite=-1" stay visible as text.
            known = error == std::errc() && end == number.data() + number.size() && index >= 0;
            isSprite = known;
            sprite.Sprite = index;
        } else {
            known = false;
        }
        if (!known) {
            // Steps over the "<" alone, because a real tag may start inside: "<<b>" keeps one "<"
            // and turns bold on.
            ++i;
            continue;
        }
        // Must come before the style changes, as this text was written under the old one.
        AddBreaks(pieces, text.substr(plainStart, i - plainStart), style);
        if (isSprite) {
            sprite.What = Piece::Kind::Sprite;
            sprite.Look = style;
            pieces.push_back(std::move(sprite));
        } else if (isBreak) {
            pieces.push_back({ Piece::Kind::LineBreak, {}, 0, style });
        }
        style = current();
        i = close + 1;
        plainStart = i;
    }
    AddBreaks(pieces, text.substr(plainStart), style);
    return pieces;
}

}
