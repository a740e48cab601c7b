#pragma once
#include "engine/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The tags of the game's texts: <color=NAME|#RRGGBB|#RRGGBBAA>...</color>, <b>...</b>,
// <u>...</u>, <sprite=N> (an inline picture; 0 is the coin), <br> and "\n" for line breaks.
// Anything else that looks like a tag is shown as written.
class TextMarkup {
public:
    struct Style {
        std::optional<Color> Tint;
        bool Bold = false;
        bool Underline = false;
        bool operator==(const Style&) const = default;
    };
    struct Piece {
        enum class Kind { Text, Sprite, LineBreak };
        Kind What = Kind::Text;
        std::string Text;
        int Sprite = 0;
        Style Look;
    };

    // The pieces of a text; with `tags` false the text is taken literally (typed input).
    static std::vector<Piece> Parse(std::string_view text, bool tags);
};

}
