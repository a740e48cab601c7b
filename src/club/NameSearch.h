#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What the player types into a card list's search field, and which footballers it finds:
// every word typed must begin a word of the name, in any order, whatever the accents and the
// case ("jose mar" finds "José María Giménez"). A name in a script written without spaces
// (Chinese, Japanese) is found by any part of it.
class NameSearch {
public:
    // The longest query a search field takes, in characters.
    static constexpr int MAX_LENGTH = 40;

    explicit NameSearch(std::string_view query = {});

    // Nothing but spaces typed: every name matches.
    bool Empty() const { return _words.empty(); }
    bool Matches(std::string_view name) const;

    // A text's words as they are compared: accents taken off, case folded, compatibility
    // forms (full-width letters, ligatures) made plain, split at spaces, hyphens, dots and
    // the like. An apostrophe joins ("N'Golo" is "ngolo").
    static std::vector<std::string> Words(std::string_view text);

private:
    std::vector<std::string> _words;
};

}
