#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What a reader calls a character in UTF-8 text: the user-perceived characters (extended
// grapheme clusters, so a letter with its accents or an emoji with its joiners and modifiers
// is one), and the spaces around a text. Byte offsets always fall on the text's own bytes;
// text that is not valid UTF-8 counts each bad byte as a character.
class UnicodeText {
public:
    // The byte offset where each character starts, then the text's length; {0} for "".
    static std::vector<std::size_t> CharacterBounds(std::string_view text);
    static int CountCharacters(std::string_view text);
    // The first `count` characters, never part of one.
    static std::string_view FirstCharacters(std::string_view text, int count);
    // Without the spaces of any kind (non-breaking, ideographic, zero-width...) at both ends.
    static std::string_view TrimSpaces(std::string_view text);

    // The code point at `offset` and its byte length; U+FFFD and 1 for a bad byte.
    static char32_t Decode(std::string_view text, std::size_t offset, std::size_t& length);
    static void Append(std::string& text, char32_t code);
};

}
