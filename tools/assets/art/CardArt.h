#pragma once
#include <string>

namespace korvel {

// What the card art needs to know of a quality (the PlayerQuality row).
struct CardArt {
    std::string Id;
    int SortQuality = 1;
    std::string TextColor;
    std::string LinesColor;
    int BrixHero = 0;
    int UniversalLink = 0;
    int HasFaderImg = 0;
};

}
