#pragma once
#include "data/BaseClass.h"

namespace korvel {

// A card quality (rarity or special edition). SortQuality is its tier, 1 to 5.
struct PlayerQuality : BaseClass {
    int SortQuality = 0;
    std::string TextColor;
    std::string LinesColor;
    int UniversalLink = 0;
    int BrixHero = 0;
    std::string ParticleVersion;
    int HasFaderImg = 0;

    std::string ToString() const { return "[BrixQuality: Id=" + Id + ", Name=" + Name + "]"; }

    static const RowMapping<PlayerQuality>& Mapping();
};

}
