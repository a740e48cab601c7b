/*
 * Splits a picture code at its first "#" and maps the kind before it to picture keys, a card key
 * or a text.
 */
#include "sbc/SbcPicture.h"

namespace korvel {

SbcPicture SbcPicture::Of(const std::string& imageName)
{
    // Without a "#" the whole name is the kind and the value is empty.
    const auto hash = imageName.find('#');
    const std::string kind = imageName.substr(0, hash);
    const std::string value = hash == std::string::npos ? std::string() : imageName.substr(hash + 1);
    SbcPicture picture;
    if (kind == "r") {
        picture = { Kind::Image, "Sbc/" + value, {}, {} };
    } else if (kind == "p") {
        picture = { Kind::Card, {}, {}, value };
    } else if (kind == "n" || kind == "c" || kind == "l") {
        // "n#2" becomes "Nations/2" over the empty frame.
        const char* folder = kind == "n" ? "Nations/" : kind == "c" ? "Clubs/" : "Leagues/";
        picture = { Kind::Badge, EMPTY_FRAME, folder + value, {} };
    } else if (kind == "t") {
        picture = { Kind::Text, EMPTY_FRAME, {}, value };
    }
    return picture;
}

}
