#pragma once
#include "art/ArtColor.h"

#include <string>

namespace korvel {

// The colours that tell the roles apart, so that the formation pictures and the position
// badges agree.
class RoleColor {
public:
    // Goalkeeper orange, defenders blue, midfielders green, attackers red; a code of none of
    // these roles gets other.
    static ArtColor Of(const std::string& code, const ArtColor& other);
    static ArtColor Attack();
};

}
