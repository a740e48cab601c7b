#pragma once
#include <string>

namespace korvel {

// What an entry's picture code ("kind#value") shows.
struct SbcPicture {
    enum class Kind {
        None, // an unknown kind: nothing
        Image, // "r": the picture "Sbc/" + value
        Card, // "p": the card whose key is the value
        Badge, // "n", "c", "l": the empty frame with a flag, a crest or a league's emblem
        Text, // "t": the empty frame with the value written in it
    };

    static constexpr const char* EMPTY_FRAME = "Sbc/emptySelection";

    Kind What = Kind::None;
    // Image and Badge, Text: the main picture's key.
    std::string MainKey;
    // Badge: the picture over the frame ("Nations/2").
    std::string ExtraKey;
    // Card: the card key; Text: the text.
    std::string Value;

    // SetPicture(imageName) reads its code here.
    static SbcPicture Of(const std::string& imageName);
};

}
