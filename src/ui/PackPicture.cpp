#include "ui/PackPicture.h"

namespace korvel {

PackPicture PackPicture::For(const StorePack& pack)
{
    PackPicture picture { pack.ImageKey(), pack.Name, std::nullopt };
    if (!pack.AllNation.empty())
        picture.SpecialImage = "Nations/" + pack.AllNation;
    else if (!pack.AllLeague.empty())
        picture.SpecialImage = "Leagues/" + pack.AllLeague;
    else if (!pack.AllPosition.empty())
        // A position filter lists several codes; the badge stands for the group they belong to.
        picture.SpecialImage = pack.AllPosition.find("ST") != std::string::npos ? "Positions/ST"
            : pack.AllPosition.find("CM") != std::string::npos                  ? "Positions/CM"
                                                                                : "Positions/CB";
    return picture;
}

}
