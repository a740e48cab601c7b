#pragma once
#include "data/StorePack.h"

#include <optional>
#include <string>

namespace korvel {

// What PackController.SetPack shows for a pack: its picture, its name and the second picture
// of its filter (a nation flag, a league logo or a position badge).
struct PackPicture {
    std::string PackImage; // "Packs/pack" + PackImg
    std::string Name;
    std::optional<std::string> SpecialImage; // hidden when the pack has no filter

    static PackPicture For(const StorePack& pack);
};

}
